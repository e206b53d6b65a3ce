// Dims what lies outside the open pop-up. A pop-up's own layer dims the village under it, but the top bar
// and the stage label lie on the game's canvas above the village's, and the panels where the hero stands in
// front of a dark backdrop leave their layer clear: those parts are drawn darkened while such a pop-up is
// open, as if the layer lay over them too.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"

namespace eng {
class ui_graphic;
}

namespace qm {

class hud_dimmer : public eng::component {
 public:
  // What a dimming layer leaves of a colour (black at 55 % over it).
  static constexpr float kept = 0.45f;

  // The pop-ups' click layers: dimmed ones dim what lies under them, clear ones leave that to the dimmer.
  // `above`: the parts drawn over every layer (the game canvas's); `below`: the village's own parts, which
  // a dimmed layer covers and a clear one leaves lit.
  std::vector<const eng::scene_object*> dim_layers;
  std::vector<const eng::scene_object*> clear_layers;
  std::vector<eng::scene_object*> above;
  std::vector<eng::scene_object*> below;

  // Watches every pop-up layer (an image of `sprite` as large as the canvas) under `root`.
  void watch_layers(const eng::scene_object& root, std::string_view sprite);

  void update() override;
  // Whether the parts above the layers, and those under a clear layer, are drawn darkened now.
  bool over_dimmed() const { return over_on_; }
  bool under_dimmed() const { return under_on_; }

 private:
  struct darkened {
    eng::ui_graphic* graphic;
    eng::color lit;
  };
  void set(std::vector<eng::scene_object*>& roots, std::vector<darkened>& done, bool on);
  bool over_on_ = false;
  bool under_on_ = false;
  std::vector<darkened> over_done_;
  std::vector<darkened> under_done_;
};

}  // namespace qm
