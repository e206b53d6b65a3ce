/*
 * Keeps sprite entries, atlas pages and part-by-part figures by name and hands out pointers and
 * references into its own storage. A new name or a clear takes a fresh generation number, which
 * sprite_renderer compares before it trusts the entry it has cached. Entries refer to pages by
 * index, so both are dropped together in clear(). setup_extent() needs no catalogue: it reads the
 * atlas pictures its figure parts point to and measures the body and head boxes from them.
 */
#include "engine/render/sprite_catalog.hpp"

#include <algorithm>
#include <atomic>

#include "engine/core/log.hpp"

namespace eng {

namespace {
// Generations are unique across catalogues: one made where another was destroyed never takes up its numbers.
std::uint64_t fresh_generation() {
  static std::atomic<std::uint64_t> last{0};
  // Counts from 1, so 0 is never handed out and can stand for "not looked up yet", as in
  // sprite_renderer.
  return ++last;
}
}  // namespace

sprite_catalog::sprite_catalog() : generation_(fresh_generation()) {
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
    // Art replaces either kind of entry, while a procedural one arriving after the art is dropped
    // without a log line.
    if (it->second.is_art() && !def.is_art()) return;
    // Assigned in place: figures keep pointing at the entry.
    it->second = std::move(def);
    return;
  }
  // The key is a separate copy, because moving def takes its name along.
  std::string key = def.name;
  sprites_.emplace(std::move(key), std::move(def));
  // A renderer may have cached the missing sprite for this name, and the new number makes it look
  // again. Entries already stored keep their addresses even when the table rehashes.
  generation_ = fresh_generation();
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
  generation_ = fresh_generation();
  figures_.clear();
  sprites_.clear();
  pages_.clear();
  reported_.clear();
}

int sprite_catalog::add_page(atlas_page page) {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const atlas_page& p = pages_[i];
    // The bytes are compared by address and length, not by content: an equal PNG held at a second
    // address becomes a new page.
    if (p.name == page.name && p.png.data() == page.png.data() && p.png.size() == page.png.size()) return int(i);
  }
  pages_.push_back(std::move(page));
  return int(pages_.size()) - 1;
}

void sprite_catalog::add_figure(figure_def fig) {
  if (fig.name.empty()) return;
  std::string key = fig.name;
  // A replaced figure keeps its address but gets new parts, so a figure_part pointer from
  // figure_def::find() does not outlive this call.
  figures_.insert_or_assign(std::move(key), std::move(fig));
}

const figure_def* sprite_catalog::figure(std::string_view name) const {
  auto it = figures_.find(name);
  return it == figures_.end() ? nullptr : &it->second;
}

std::vector<std::string> sprite_catalog::figure_names() const {
  std::vector<std::string> out;
  out.reserve(figures_.size());
  // The map is ordered by key, so the names come out sorted without a further step.
  for (const auto& [k, v] : figures_) out.push_back(k);
  return out;
}

bool setup_extent(const figure_def& base, const figure_def* own, figure_extent& out) {
  struct span {
    // The bounds start inverted, so the first add() sets all four and any() stays false until
    // something with an area is added.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void add(float a0, float b0, float a1, float b1) {
      x0 = std::min(x0, a0), y0 = std::min(y0, b0), x1 = std::max(x1, a1), y1 = std::max(y1, b1);
    }
    bool any() const { return x1 > x0 && y1 > y0; }
    rect as_rect() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, x1 - x0, y1 - y0}; }
  };
  span body;
  span head;
  auto visit = [&](const figure_part& part) {
    if (part.picture == nullptr || !part.picture->is_art() || part.role == part_role::shadow) return;
    const sprite_art& a = part.picture->art;
    // The picture's pivot sits on the part's joint; its rect is in picture units from its top-left, y down.
    const float x0 = part.joint.x + a.full.left - a.pivot.x;
    // Turns y-down picture units into y-up figure units. With the joint at 50, the pivot at 30 and
    // the ink starting at 10, the top edge is 70; a height of 40 puts the bottom at 30.
    const float y1 = part.joint.y + a.pivot.y - a.full.top;
    body.add(x0, y1 - a.full.height, x0 + a.full.width, y1);
    if (part.role == part_role::head || part.parent == part_parent::head) {
      head.add(x0, y1 - a.full.height, x0 + a.full.width, y1);
    }
  };
  if (own == &base) own = nullptr;
  for (const figure_part& part : base.parts) {
    // The replacement is measured with its own joint, role and picture, so one without art takes
    // the base part out of the boxes.
    const figure_part* replaced = own != nullptr ? own->find(part.name) : nullptr;
    visit(replaced != nullptr ? *replaced : part);
  }
  if (own != nullptr) {
    for (const figure_part& part : own->parts) {
      if (base.find(part.name) == nullptr) visit(part);
    }
  }
  if (!body.any()) return false;
  // A body from y 0 to 200 gives a head box from y 120 to 200, at full body width.
  if (!head.any()) head.add(body.x0, body.y1 - 0.4f * (body.y1 - body.y0), body.x1, body.y1);
  out.body = body.as_rect();
  out.head = head.as_rect();
  return true;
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
