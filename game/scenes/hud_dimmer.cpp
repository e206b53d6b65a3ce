/*
 * Darkens interface parts while a full-screen layer is shown and gives them their colours back
 * afterwards. watch_layers sorts the layers into dimming and clear ones, and update compares what
 * is shown with the last state and calls set only on a change. The parts in "above" darken under
 * either kind of layer, those in "below" only under a clear one.
 */
#include "game/scenes/hud_dimmer.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"

namespace qm {

namespace {

bool any_shown(const std::vector<const eng::scene_object*>& layers) {
  for (const eng::scene_object* o : layers) {
    if (o != nullptr && o->active_in_hierarchy()) return true;
  }
  return false;
}

// Exact comparison works because the dark colour is recomputed from the same stored values by the
// same products.
bool same_rgb(eng::color a, eng::color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

// A layer is sorted by its alpha at the time of this call; a later change of alpha does not move
// it. The root itself is not tested.
void hud_dimmer::watch_layers(const eng::scene_object& root, std::string_view sprite) {
  for (const eng::scene_object* ch : root.children()) {
    const auto* img = ch->get_component<eng::ui_image>();
    const auto* r = ch->get_component<eng::ui_rect>();
    if (img != nullptr && r != nullptr && img->sprite_name() == sprite &&
        r->width() >= eng::ui_canvas::reference_width && r->height() >= eng::ui_canvas::reference_height) {
      (img->color().a > 0.0f ? dim_layers : clear_layers).push_back(ch);
    }
    watch_layers(*ch, sprite);
  }
}

void hud_dimmer::update() {
  const bool dim = any_shown(dim_layers);
  const bool clear = any_shown(clear_layers);
  const bool over = dim || clear;
  // Calling set on every update would darken the parts again and record the dark colours as the
  // lit ones.
  if (over != over_on_) set(above, over_done_, over);
  over_on_ = over;
  // Under a dimmed layer too the parts are dimmed already: darkening them again would show.
  const bool under = clear && !dim;
  if (under != under_on_) set(below, under_done_, under);
  under_on_ = under;
}

// The records hold plain pointers, so a darkened graphic must live until it is restored. Roots in
// one list must not repeat or contain one another, or a part would be darkened twice.
void hud_dimmer::set(std::vector<eng::scene_object*>& roots, std::vector<darkened>& done, bool on) {
  if (!on) {
    // Back to the lit colour, unless the game has given the part a colour of its own meanwhile; the alpha
    // stays as the game has it.
    for (const darkened& d : done) {
      const eng::color now = d.graphic->color();
      const eng::color dark{d.lit.r * kept, d.lit.g * kept, d.lit.b * kept, now.a};
      if (same_rgb(now, dark)) d.graphic->set_color({d.lit.r, d.lit.g, d.lit.b, now.a});
    }
    done.clear();
    return;
  }
  // The walk covers the roots and all their descendants; null roots are skipped.
  std::vector<eng::scene_object*> stack(roots.begin(), roots.end());
  while (!stack.empty()) {
    eng::scene_object* o = stack.back();
    stack.pop_back();
    if (o == nullptr) continue;
    for (const auto& c : o->components()) {
      auto* g = dynamic_cast<eng::ui_graphic*>(c.get());
      if (g == nullptr) continue;
      const eng::color lit = g->color();
      done.push_back({g, lit});
      g->set_color({lit.r * kept, lit.g * kept, lit.b * kept, lit.a});
    }
    for (eng::scene_object* ch : o->children()) stack.push_back(ch);
  }
}

}  // namespace qm
