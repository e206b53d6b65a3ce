// A skeleton figure on a scene object: owns an eng::skeleton built on a rig from the rig library
// and moves it on every frame by the scaled frame delta (times the figure's own time scale).
//
// Facing is the renderer's business: a negative world x scale on the object mirrors the figure, so a rig
// drawn facing right looks left at a negative scale and a rig drawn facing left (rig_def::drawn_facing) looks
// left at a positive one (facing() reads both); the skeleton itself knows nothing of direction.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/drawable.hpp"
#include "engine/skeleton/rig.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace eng {

class skeleton_animation : public drawable {
 public:
  // An unknown rig name leaves an empty figure (logged) that draws nothing.
  explicit skeleton_animation(std::string_view rig_name, const rig_library& library = rig_library::shared());

  // The figure, for animations, skins and attachments.
  eng::skeleton& skeleton() { return skeleton_; }
  const eng::skeleton& skeleton() const { return skeleton_; }
  const std::string& rig_name() const { return rig_name_; }
  bool has_rig() const { return has_rig_; }

  // Shortcuts the game uses most (track 0 is the body).
  bool set_animation(int track, std::string_view animation, bool loop) {
    return skeleton_.set_animation(track, animation, loop);
  }
  bool add_animation(int track, std::string_view animation, bool loop, float delay = 0.0f) {
    return skeleton_.add_animation(track, animation, loop, delay);
  }
  const std::string& current_animation(int track = 0) const { return skeleton_.current_animation(track); }

  // Kept exactly as written (fades overshoot below 0); clamped only when drawn.
  float alpha() const { return skeleton_.alpha(); }
  void set_alpha(float a) { skeleton_.set_alpha(a); }
  color get_color() const { return skeleton_.get_color(); }
  void set_color(color c) { skeleton_.set_color(c); }

  // The figure's own speed factor on top of the global time scale.
  float time_scale() const { return skeleton_.time_scale(); }
  void set_time_scale(float s) { skeleton_.set_time_scale(s); }

  // "_Black" is the skeleton's tint-black colour; other names are plain material properties.
  void set_material_color(std::string_view property, color c) override;
  color get_material_color(std::string_view property) const override;
  bool has_material_color(std::string_view property) const override;

  // +1 looking right, -1 looking left: the sign of the object's world x scale, turned for a rig drawn
  // facing left.
  float facing() const {
    const float sign = object().world_scale().x < 0.0f ? -1.0f : 1.0f;
    return skeleton_.rig().drawn_facing == rig_facing::left ? -sign : sign;
  }

  // Moves the figure on by dt scaled seconds (update() does this with the frame's scaled delta).
  void advance(float dt) { skeleton_.update(double(dt)); }
  void update() override;

 private:
  std::string rig_name_;
  bool has_rig_;
  eng::skeleton skeleton_;
};

}  // namespace eng
