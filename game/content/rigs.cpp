// The rigs: each figure's animations with their lengths, its skins and its slots, built from the rig table.
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/skeleton/rig.hpp"
#include "game/content/content.hpp"
#include "game/content/content_data.hpp"

namespace qm::content {

namespace {

// "name" or "name:seconds".
eng::rig_animation parse_animation(std::string_view word) {
  eng::rig_animation a;
  const auto colon = word.find(':');
  a.name = std::string(word.substr(0, colon));
  // The default for the name is set first and stays unless a usable number follows the colon.
  a.duration = data::default_duration(a.name);
  if (colon != std::string_view::npos) {
    const std::string_view num = word.substr(colon + 1);
    float v = 0.0f;
    const auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
    // The number must fill the rest of the word and be positive: "run:0.5" gives 0.5 s, while
    // "run:0.5s" and "run:0" keep the default.
    if (ec == std::errc() && ptr == num.data() + num.size() && v > 0.0f) a.duration = v;
  }
  return a;
}

// Keeps names unique within a rig: a repeated name replaces the duration and leaves the animation
// at its old place in the order.
void add_animation(eng::rig_def& def, std::string_view word) {
  eng::rig_animation a = parse_animation(word);
  for (auto& existing : def.animations)
    if (existing.name == a.name) {
      existing.duration = a.duration;
      return;
    }
  def.animations.push_back(std::move(a));
}

// Order matters here. The common animations go in first so that the rig's own words can change
// their durations, and the keys come last because they attach to animations already in the list.
eng::rig_def build(const data::rig_row& row) {
  eng::rig_def def;
  def.name = std::string(row.name);
  def.drawn_facing = row.drawn_facing == data::facing::left ? eng::rig_facing::left : eng::rig_facing::right;
  for (auto w : data::words(data::common_animations)) add_animation(def, w);
  for (auto w : data::words(row.animations)) add_animation(def, w);
  for (auto w : data::words(row.skins)) def.skins.emplace_back(w);
  // A rig always has at least one skin; rig_skin_sprite() accepts the same "default" for a row
  // without skins.
  if (def.skins.empty()) def.skins.emplace_back("default");
  for (auto w : data::words(row.slots)) {
    const auto eq = w.find('=');
    eng::rig_slot slot;
    slot.name = std::string(w.substr(0, eq));
    if (eq != std::string_view::npos) slot.default_attachment = std::string(w.substr(eq + 1));
    def.slots.push_back(std::move(slot));
  }
  // A key row's family is a name prefix: "attack" puts its slot and attachment on "attack_1" and
  // "attack_2" alike. Several matching rows add up in table order.
  for (const auto& key : data::key_rows()) {
    if (key.rig != row.name) continue;
    for (auto& a : def.animations)
      if (a.name.starts_with(key.family))
        a.keys.push_back({std::string(key.slot), std::string(key.attachment)});
  }
  return def;
}

}  // namespace

void register_rigs(eng::rig_library& library) {
  for (const auto& row : data::rig_rows()) library.add(build(row));
}

// Looks up two figures under "rig/<rig>/<skin>", the base skin's and the worn skin's, and measures
// them together. Returns false without a rig or when neither figure is in the catalogue.
bool figure_setup_extent(const eng::skeleton_animation& figure, eng::figure_extent& out) {
  if (!figure.has_rig()) return false;
  const eng::sprite_catalog& catalog = eng::sprite_catalog::global();
  const eng::skeleton& sk = figure.skeleton();
  const std::string& def = sk.rig().default_skin();
  const std::string base_skin = def.empty() ? std::string("default") : def;
  const std::string& skin = sk.skin().empty() ? (def.empty() ? base_skin : def) : sk.skin();
  const std::string prefix = "rig/" + figure.rig_name() + "/";
  const eng::figure_def* base = catalog.figure(prefix + base_skin);
  const eng::figure_def* own = catalog.figure(prefix + skin);
  // With no base figure the worn skin's figure takes its place and null goes on as the second one;
  // if both are missing, base stays null and the result is false.
  if (base == nullptr) std::swap(base, own);
  return base != nullptr && eng::setup_extent(*base, own, out);
}

float figure_setup_top(const eng::skeleton_animation& figure) {
  eng::figure_extent e;
  if (!figure_setup_extent(figure, e)) return 0.0f;
  // The centre plus half the height gives the upper edge: a body with cy 0.8 and h 1.6 tops out at
  // 1.6.
  return e.body.cy + e.body.h * 0.5f;
}

// Answers from the table without building the rig. The rig's own words are compared up to their
// colon, so "run:0.5" matches "run".
bool rig_has_animation(std::string_view rig, std::string_view animation) {
  for (const auto& row : data::rig_rows()) {
    if (row.name != rig) continue;
    for (auto w : data::words(data::common_animations))
      if (w == animation) return true;
    for (auto w : data::words(row.animations))
      if (w.substr(0, w.find(':')) == animation) return true;
    return false;
  }
  return false;
}

const std::vector<std::string>& rig_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& row : data::rig_rows()) out.emplace_back(row.name);
    std::sort(out.begin(), out.end());
    return out;
  }();
  return names;
}

}  // namespace qm::content
