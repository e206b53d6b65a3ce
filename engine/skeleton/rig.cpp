/*
 * Looks names up in a rig by linear scan and keeps the registered rigs in a map. add() repairs
 * durations and removes keys for absent slots before it stores a rig, so figures built on a stored
 * rig can time its animations without repeating those checks.
 */
#include "engine/skeleton/rig.hpp"

#include <cmath>
#include <vector>

#include "engine/core/log.hpp"

namespace eng {

namespace {
// default_skin() returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNone;
}  // namespace

int rig_def::animation_index(std::string_view animation) const {
  for (std::size_t i = 0; i < animations.size(); ++i)
    if (animations[i].name == animation) return static_cast<int>(i);
  return -1;
}

int rig_def::slot_index(std::string_view slot) const {
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == slot) return static_cast<int>(i);
  return -1;
}

bool rig_def::has_skin(std::string_view skin) const {
  for (const auto& s : skins)
    if (s == skin) return true;
  return false;
}

const std::string& rig_def::default_skin() const { return skins.empty() ? kNone : skins.front(); }

rig_library& rig_library::shared() {
  static rig_library library;
  return library;
}

std::shared_ptr<const rig_def> rig_library::add(rig_def def) {
  if (def.name.empty()) {
    log::debug("rig_library: a rig without a name was not registered");
    return nullptr;
  }
  for (auto& a : def.animations) {
    if (!std::isfinite(a.duration) || a.duration < 0.0f) {
      log::debug("rig_library: rig '" + def.name + "' animation '" + a.name + "' has a bad duration; using 0");
      a.duration = 0.0f;
    }
    // A key on a slot the rig does not have could never show.
    std::erase_if(a.keys, [&](const rig_slot_key& k) {
      if (def.slot_index(k.slot) >= 0) return false;
      log::debug("rig_library: rig '" + def.name + "' animation '" + a.name + "' keys no slot '" + k.slot + "'");
      return true;
    });
  }
  // The definition becomes const here, so every repair has to come before this line. def is moved
  // from, which is why the map key is taken from stored.
  auto stored = std::make_shared<const rig_def>(std::move(def));
  rigs_.insert_or_assign(stored->name, stored);
  return stored;
}

std::shared_ptr<const rig_def> rig_library::find(std::string_view name) const {
  // The map's std::less<> comparator lets find take a string_view without building a std::string.
  auto it = rigs_.find(name);
  if (it == rigs_.end()) {
    log::debug("rig_library: no rig named '" + std::string(name) + "'");
    return nullptr;
  }
  return it->second;
}

bool rig_library::contains(std::string_view name) const { return rigs_.find(name) != rigs_.end(); }

std::vector<std::string> rig_library::names() const {
  std::vector<std::string> out;
  out.reserve(rigs_.size());
  // Walking the map yields the names in sorted order, not in order of registration.
  for (const auto& [name, def] : rigs_) out.push_back(name);
  return out;
}

}  // namespace eng
