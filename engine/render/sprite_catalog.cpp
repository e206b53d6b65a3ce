#include "engine/render/sprite_catalog.hpp"

#include <algorithm>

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
  missing_.label = '?';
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
  auto it = sprites_.find(def.name);
  if (it != sprites_.end()) {
    if (it->second.is_art() && !def.is_art()) return;
    // Assigned in place: figures keep pointing at the entry.
    it->second = std::move(def);
    return;
  }
  std::string key = def.name;
  sprites_.emplace(std::move(key), std::move(def));
}

bool sprite_catalog::contains(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

const sprite_def* sprite_catalog::find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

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
  std::sort(out.begin(), out.end());
  return out;
}

void sprite_catalog::clear() {
  figures_.clear();
  sprites_.clear();
  pages_.clear();
  reported_.clear();
}

int sprite_catalog::add_page(atlas_page page) {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const atlas_page& p = pages_[i];
    if (p.name == page.name && p.png.data() == page.png.data() && p.png.size() == page.png.size()) return int(i);
  }
  pages_.push_back(std::move(page));
  return int(pages_.size()) - 1;
}

void sprite_catalog::add_figure(figure_def fig) {
  if (fig.name.empty()) return;
  std::string key = fig.name;
  figures_.insert_or_assign(std::move(key), std::move(fig));
}

const figure_def* sprite_catalog::figure(std::string_view name) const {
  auto it = figures_.find(name);
  return it == figures_.end() ? nullptr : &it->second;
}

std::vector<std::string> sprite_catalog::figure_names() const {
  std::vector<std::string> out;
  out.reserve(figures_.size());
  for (const auto& [k, v] : figures_) out.push_back(k);
  return out;
}

const figure_part* figure_def::find(std::string_view part) const {
  for (const figure_part& p : parts)
    if (p.name == part) return &p;
  return nullptr;
}

part_role part_role_of(std::string_view n) {
  struct entry {
    std::string_view name;
    part_role role;
  };
  static constexpr entry roles[] = {
      {"shadow", part_role::shadow},       {"body", part_role::body},           {"head", part_role::head},
      {"back_arm", part_role::back_arm},   {"front_arm", part_role::front_arm}, {"back_leg", part_role::back_leg},
      {"front_leg", part_role::front_leg}, {"wing_back", part_role::wing_back}, {"wing_front", part_role::wing_front},
      {"tail", part_role::tail},
  };
  for (const auto& e : roles)
    if (e.name == n) return e.role;
  return part_role::other;
}

}  // namespace eng
