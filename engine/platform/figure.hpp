// Skeleton figures, posed by the figure's current animations. The pose is read from the animation's name and
// its normalised time (idle breathing, walk and run cycles, attack lunges, a hit flash, the fall of a death, a
// jump, a cheer).
//
// A skin with parts in the atlas (the figure "rig/<rig>/<skin>", parts it lacks taken from the rig's default
// skin) is drawn part by part: each part's picture turns about its pivot, where the setup pose puts its joint.
// A part that has the name of one of the rig's slots is drawn only while that slot shows it (so an animation
// that keys the slot puts a mask on or takes it off).
// The body leans about the hip and carries the head, the arms, wings, tail and anything parented to it; arms
// swing about the shoulders, legs about the hips; the shadow stays on the ground and shrinks as the figure
// lifts; a figure without arms and legs bobs, squashes and tilts. A hit flash adds white light on top.
//
// Otherwise the figure is procedural. Its look is the catalogue sprite "rig/<rig>/<skin>" while that skin is
// set and the catalogue has it, else "rig/<rig>"; it is in rig units, centred on the figure. Its size gives
// the figure's height and build, its shape the kind of body (a rounded or plain rect: a person, or a banner
// when much wider than tall; an ellipse: a crawling creature; a circle: a flyer; a triangle: a tree; anything
// else: the picture itself) and its colour the body's colour. Without a look the figure is a person
// figure_height tall in colours hashed from its skin name.
//
// Either way the figure stands on its object's position, faces right unless its x scale is negative (the other
// way round for a rig whose drawn_facing is left), carries no name plate (figures are told apart by silhouette
// and colour), and slot attachments that name a catalogue sprite (rig units too) are drawn in its front hand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/platform/pictures.hpp"
#include "engine/platform/shapes.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_catalog.hpp"

namespace eng::platform {

// Height of a figure without a look, in world units at object scale 1 (rig units: a person is about 1.6 tall,
// and the scene scales figures up, e.g. the hero by 175).
inline constexpr float figure_height = 1.6f;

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
  float phase = 0.0f;  // the body track's normalised time (wing beats, sway)
};

// The pose of one animation at phase t in [0, 1].
figure_pose pose_for(pose_kind kind, float t);
// Track 0 poses the whole body; higher tracks with an attack or cheer take over the arms, a hurt adds its flash.
figure_pose pose_of(const skeleton& sk);

enum class figure_body : std::uint8_t { person, crawler, flyer, tree, banner, picture };

// A banner (a figure whose look is much wider than tall) shows only while the animation on its track 0 plays:
// it slides in from the side it faces, easing out, as it pops to full size, stands, and fades out over the
// last part; before its animation and once a one-shot is over it is not drawn.
struct banner_motion {
  bool shown = false;
  float slide = 0.0f;  // along its width, in widths (positive: toward the side it faces)
  float pop = 1.0f;    // scale
  float fade = 1.0f;   // alpha factor
};
inline constexpr float banner_in = 0.16f;   // share of the animation the slide-in takes
inline constexpr float banner_out = 0.8f;   // from here it fades out
inline constexpr float banner_slide = 0.9f;  // where it comes in from, in widths
// The motion at a share t of the animation (t in [0, 1)); nothing outside it.
banner_motion banner_motion_at(float t);
banner_motion banner_motion_of(const skeleton& sk);

// The look sprite of a figure, or null. `name` is scratch space for the lookup.
const sprite_def* figure_look(const sprite_catalog& catalog, std::string_view rig, std::string_view skin,
                              std::string& name);
figure_body body_of(const sprite_def* look);

struct figure_palette {
  color body;
  color limbs;
  color head;
  color eye;
};
// From the skin name (the rig name when the figure has no skin).
figure_palette palette_for(std::string_view skin, std::string_view rig);

// The text a banner or picture figure shows on itself (the painter owns the text).
struct figure_label {
  std::string_view text;  // empty: none
  vec2 centre{};          // target pixels
  float px = 0.0f;        // text height in pixels
  color tint{};
};

// Where a figure stands in its setup pose (see setup_extent), its look's box for a procedural figure. False for
// a banner, a figure without a rig and one whose pictures are not in the catalogue and that has no look.
bool figure_bounds(const skeleton_animation& figure, const sprite_catalog& catalog, figure_extent& out);

// Draws the figure. origin: the object's position in target pixels; px_per_unit: target pixels per world
// unit; scale: the object's world scale; rotation: its world rotation in degrees. Without `pictures` every
// figure is procedural.
figure_label draw_figure(shape_painter& painter, picture_painter* pictures, const skeleton_animation& figure,
                         const sprite_catalog& catalog, vec2 origin, float px_per_unit, vec2 scale, float rotation);
// Asks for the pages of the pictures draw_figure() would draw now (its parts and what it holds), so that a
// frame decodes them with its other pages, side by side, before it draws.
void want_figure(picture_painter& pictures, const skeleton_animation& figure, const sprite_catalog& catalog);

}  // namespace eng::platform
