#include "engine/render/sprite_catalog.hpp"

#include "engine/core/log.hpp"

namespace eng {

sprite_catalog::sprite_catalog() {
  // Loud on purpose: a magenta box with a question mark is easy to spot on screen.
  missing_.name = "missing";
  missing_.size = {100.0f, 100.0f};
  missing_.shape = shape_kind::rect;
  missing_.fill = color::rgb(0xFF00FF);
  missing_.outline = color::black();
  missing_.outline_width = 4.0f;
  missing_.label = "?";
  missing_.label_color = color::black();
}

sprite_catalog& sprite_catalog::global() {
  static sprite_catalog c;
  return c;
}

void sprite_catalog::add(sprite_def def) {
  if (def.name.empty()) {
    log::debug("sprite_catalog: refusing a sprite without a name");
    return;
  }
  std::string key = def.name;
  sprites_.insert_or_assign(std::move(key), std::move(def));
}

bool sprite_catalog::contains(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

const sprite_def& sprite_catalog::get(std::string_view name) const {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  if (reported_.find(name) == reported_.end()) {
    reported_.emplace(name);
    log::debug("sprite_catalog: unknown sprite '" + std::string(name) + "', drawing the missing sprite");
  }
  return missing_;
}

std::vector<std::string> sprite_catalog::names() const {
  std::vector<std::string> out;
  out.reserve(sprites_.size());
  for (const auto& [k, v] : sprites_) out.push_back(k);
  return out;
}

void sprite_catalog::clear() {
  sprites_.clear();
  reported_.clear();
}

}  // namespace eng
