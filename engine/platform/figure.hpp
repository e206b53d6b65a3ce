// Skeleton figures drawn procedurally: a body, a head, two arms and two legs, posed by the figure's current
// animations. The pose is read from the animation's name and its normalised time (idle breathing, walk and
// run cycles, attack lunges, a hit flash, the fall of a death, a jump, a cheer); the colours come from the
// skin (hashed to a palette, so every skin looks the same every run). The figure stands on its object's
// position, faces right unless its x scale is negative, and attachments that name a catalogue sprite are
// drawn in its front hand.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/platform/shapes.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_catalog.hpp"

namespace eng::platform {

// Height of a figure at object scale 1, in world units.
inline constexpr float figure_height = 300.0f;

enum class pose_kind : std::uint8_t { idle, walk, run, attack, hurt, die, jump, cheer };
pose_kind pose_kind_of(std::string_view animation);

// Angles in degrees; limbs at 0 hang straight down, positive swings them forward. Lengths in figure heights.
struct figure_pose {
  float lift = 0.0f;   // the whole body up
  float shift = 0.0f;  // the body forward
  float lean = 0.0f;   // the body forward around the hips
  float fall = 0.0f;   // the whole figure backwards around its feet
  float front_arm = 0.0f;
  float back_arm = 0.0f;
  float front_leg = 0.0f;
  float back_leg = 0.0f;
  float flash = 0.0f;  // 0..1 toward white
};

// The pose of one animation at phase t in [0, 1].
figure_pose pose_for(pose_kind kind, float t);
// Track 0 poses the whole body; higher tracks with an attack or cheer take over the arms, a hurt adds its flash.
figure_pose pose_of(const skeleton& sk);

struct figure_palette {
  color body;
  color limbs;
  color head;
  color eye;
};
// From the skin name (the rig name when the figure has no skin).
figure_palette palette_for(std::string_view skin, std::string_view rig);

// Draws the figure. origin: the object's position in target pixels; px_per_unit: target pixels per world
// unit; scale: the object's world scale; rotation: its world rotation in degrees.
void draw_figure(shape_painter& painter, const skeleton_animation& figure, const sprite_catalog& catalog, vec2 origin,
                 float px_per_unit, vec2 scale, float rotation);

}  // namespace eng::platform
