/*
 * Turns a skeleton's animation names and progress into a simple pose, and draws a figure in that
 * pose with catalogue pictures or plain shapes. draw_figure() is the centre: pose_of() gives
 * angles and offsets, figure_look() and body_of() pick the kind of body, and draw_parts() places
 * the pictures where the catalogue has a figure for the skin; otherwise figure_painter builds the
 * body from limbs and blobs. Both ways work with feet at the origin, y up, facing right, and
 * mirror at the end. want_figure() repeats the drawing's choices to ask for the same pictures, so
 * the two must change together.
 */
#include "engine/platform/figure.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/platform/lru.hpp"
#include "engine/render/drawable.hpp"

namespace eng::platform {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The needle has to be given in lower case, since the haystack alone is lowered. An empty needle
// is found in any text. The cast to unsigned char is needed because std::tolower is undefined for
// negative values.
bool contains_ci(std::string_view hay, std::string_view needle) {
  if (needle.size() > hay.size()) return false;
  for (std::size_t i = 0; i + needle.size() <= hay.size(); ++i) {
    bool same = true;
    for (std::size_t k = 0; k < needle.size() && same; ++k) {
      same = std::tolower(static_cast<unsigned char>(hay[i + k])) == needle[k];
    }
    if (same) return true;
  }
  return false;
}

// One full swing for t from 0 to 1, starting and ending at 0, so a looping animation has no jump
// at its seam.
float wave(float t) { return std::sin(2.0f * kPi * t); }
float smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3.0f - 2.0f * x);
}

// Counter-clockwise for positive degrees, because y points up in figure space.
vec2 rotate(vec2 p, vec2 pivot, float degrees) {
  const float r = degrees * kPi / 180.0f;
  const float c = std::cos(r);
  const float s = std::sin(r);
  const vec2 d = p - pivot;
  return {pivot.x + c * d.x - s * d.y, pivot.y + s * d.x + c * d.y};
}

// Hue in degrees, saturation and value in [0, 1].
color hsv(float h, float s, float v) {
  // After the division h is the sector of the colour wheel, 0 to 5, and f the place within it. Hue
  // 120 gives sector 2 with f = 0, so t equals p and the result is {p, v, p}, a green. Hues are
  // expected not to be negative.
  h = std::fmod(h, 360.0f) / 60.0f;
  const int i = int(h);
  const float f = h - float(i);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (i) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
  }
}

// The alpha stays that of a, and k is not clamped here, so callers keep it within [0, 1].
color mix(color a, color b, float k) {
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a};
}

// One body part in figure space, carried to the screen.
class figure_space {
 public:
  // The fall is kept apart from the placement because it turns the figure about its feet in its
  // own space, before mirroring and screen rotation; a mirrored figure therefore falls to its
  // other side without a special case.
  figure_space(vec2 origin, float sx, float sy, float rotation, float fall) : fall_(fall) {
    place_.centre = origin;
    place_.sx = sx;
    place_.sy = sy;
    place_.set_rotation(rotation);
  }
  vec2 to_px(vec2 local) const { return place_.apply(fall_ != 0.0f ? rotate(local, {0.0f, 0.0f}, fall_) : local); }

 private:
  placement place_;
  float fall_;
};

}  // namespace

// Names are matched by substring and the first group that fits wins, so the order of the tests is
// the priority: run_attack is an attack and not a run, and walk_hit is a hurt. A name that fits no
// group, an empty one included, is idle.
pose_kind pose_kind_of(std::string_view a) {
  if (contains_ci(a, "die") || contains_ci(a, "death") || contains_ci(a, "dead")) return pose_kind::die;
  if (contains_ci(a, "attack") || contains_ci(a, "atk") || contains_ci(a, "skill") || contains_ci(a, "slash") ||
      contains_ci(a, "strike") || contains_ci(a, "shoot") || contains_ci(a, "cast") || contains_ci(a, "punch") ||
      contains_ci(a, "work") || contains_ci(a, "hammer")) {  // a smith's work swings his hammer
    return pose_kind::attack;
  }
  if (contains_ci(a, "damage") || contains_ci(a, "hurt") || contains_ci(a, "hit")) return pose_kind::hurt;
  if (contains_ci(a, "run") || contains_ci(a, "dash") || contains_ci(a, "rush")) return pose_kind::run;
  if (contains_ci(a, "walk") || contains_ci(a, "move")) return pose_kind::walk;
  if (contains_ci(a, "jump")) return pose_kind::jump;
  if (contains_ci(a, "win") || contains_ci(a, "victory") || contains_ci(a, "cheer") || contains_ci(a, "happy")) {
    return pose_kind::cheer;
  }
  return pose_kind::idle;
}

figure_pose pose_for(pose_kind kind, float t) {
  // A progress that is not finite counts as 0 before the clamp, since std::clamp would pass a NaN
  // through into every angle.
  t = std::clamp(std::isfinite(t) ? t : 0.0f, 0.0f, 1.0f);
  figure_pose p;
  switch (kind) {
    case pose_kind::idle:
      p.lift = 0.008f * wave(t);
      p.front_arm = 4.0f * wave(t);
      p.back_arm = -4.0f * wave(t);
      break;
    case pose_kind::walk:
      // Arms swing against the legs on their own side, as in a real stride. The lift takes the
      // absolute value of the wave, so the body rises twice a cycle, once for each step.
      p.front_leg = 25.0f * wave(t);
      p.back_leg = -25.0f * wave(t);
      p.front_arm = -20.0f * wave(t);
      p.back_arm = 20.0f * wave(t);
      p.lift = 0.015f * std::fabs(wave(t));
      break;
    case pose_kind::run:
      p.front_leg = 45.0f * wave(t);
      p.back_leg = -45.0f * wave(t);
      p.front_arm = -40.0f * wave(t) + 20.0f;
      p.back_arm = 40.0f * wave(t) + 20.0f;
      p.lean = 12.0f;
      p.lift = 0.03f * std::fabs(wave(t));
      break;
    case pose_kind::attack: {
      // Wind up (arm raised behind), strike forward, recover.
      if (t < 0.35f) {
        // The three pieces meet at their ends, so the arm does not jump: it rises from 0 to 160
        // degrees at t = 0.35, comes down to 70 at 0.6 and settles at 20 at the end. Changing one
        // piece's end angle means changing the next one's start.
        p.front_arm = 160.0f * smooth(t / 0.35f);
      } else if (t < 0.6f) {
        p.front_arm = 160.0f - 90.0f * smooth((t - 0.35f) / 0.25f);
      } else {
        p.front_arm = 70.0f - 50.0f * smooth((t - 0.6f) / 0.4f);
      }
      // Rises from 0 to 1 at mid-attack and returns to 0, so body, back arm and legs end where
      // they began.
      const float lunge = std::sin(kPi * t);
      p.shift = 0.12f * lunge;
      p.lean = 10.0f * lunge;
      p.back_arm = -20.0f * lunge;
      p.front_leg = 25.0f * lunge;
      p.back_leg = -20.0f * lunge;
      break;
    }
    case pose_kind::hurt:
      // The flash is gone at t = 0.4, while lean, shift and arms ease back over the whole
      // animation.
      p.flash = std::max(0.0f, 1.0f - t * 2.5f);
      p.lean = -12.0f * (1.0f - t);
      p.shift = -0.05f * (1.0f - t);
      p.front_arm = 30.0f * (1.0f - t);
      p.back_arm = 30.0f * (1.0f - t);
      break;
    case pose_kind::die: {
      // The fall is complete at t = 0.625 (1.6 * 0.625 = 1), as smooth() clamps its input; from
      // there on the figure lies still at 85 degrees.
      const float k = smooth(t * 1.6f);
      p.fall = 85.0f * k;
      p.flash = std::max(0.0f, 0.6f - t * 3.0f);
      p.front_arm = 60.0f * k;
      p.back_arm = 40.0f * k;
      p.front_leg = 10.0f * k;
      break;
    }
    case pose_kind::jump: {
      const float up = std::sin(kPi * t);
      p.lift = 0.35f * up;
      p.front_leg = 40.0f * up;
      p.back_leg = -20.0f * up;
      p.front_arm = 120.0f * up;
      p.back_arm = 100.0f * up;
      break;
    }
    case pose_kind::cheer:
      // Two swings a cycle about a raised position. The arms move in opposite directions: when the
      // front one reaches 170 degrees the back one is at 140.
      p.front_arm = 160.0f + 10.0f * std::sin(4.0f * kPi * t);
      p.back_arm = 150.0f - 10.0f * std::sin(4.0f * kPi * t);
      p.lift = 0.05f * std::fabs(wave(t));
      break;
  }
  return p;
}

// The lowest track with an animation poses the whole body and sets the phase used for breathing,
// wings and tails. Later tracks add to it: an attack or cheer there takes over both arms but not
// the legs, lean or shift, so a figure can strike while it runs. The strongest flash of the tracks
// is kept. With no animation the result is the default pose.
figure_pose pose_of(const skeleton& sk) {
  figure_pose p;
  bool body_set = false;
  for (int track = 0; track < skeleton::track_count; ++track) {
    if (!sk.has_animation(track)) continue;
    const pose_kind kind = pose_kind_of(sk.current_animation(track));
    const figure_pose q = pose_for(kind, sk.progress(track));
    if (!body_set) {
      p = q;
      p.phase = sk.progress(track);
      body_set = true;
      continue;
    }
    if (kind == pose_kind::attack || kind == pose_kind::cheer) {
      p.front_arm = q.front_arm;
      p.back_arm = q.back_arm;
    }
    p.flash = std::max(p.flash, q.flash);
  }
  return p;
}

figure_palette palette_for(std::string_view skin, std::string_view rig) {
  // The colours come from hashes of the names, so the same skin has the same colours each time it
  // is drawn. The hue follows the skin (the rig when there is no skin), but the head's tone
  // follows the rig, so a rig's skins share it.
  const std::uint64_t h = hash_bytes(skin.empty() ? rig : skin);
  const std::uint64_t hr = hash_bytes(rig);
  const float hue = float(h % 360);
  static constexpr std::array<std::uint32_t, 4> tones = {0xF2D0B0, 0xD9A982, 0xA87452, 0xE8C8A0};
  figure_palette pal;
  pal.body = hsv(hue, 0.55f, 0.85f);
  pal.limbs = hsv(hue, 0.6f, 0.55f);
  pal.head = color::rgb(tones[(hr >> 8) % tones.size()]);
  pal.eye = color::rgb(0x1A1A22);
  return pal;
}

// Tries rig/<rig>/<skin> first and then rig/<rig>, cutting the skin off the same string. The
// caller passes the string in so that its storage can be reused from call to call; its old content
// is overwritten. Null when the catalogue has neither name.
const sprite_def* figure_look(const sprite_catalog& catalog, std::string_view rig, std::string_view skin,
                              std::string& name) {
  name.assign("rig/");
  name.append(rig);
  const std::size_t base = name.size();
  if (!skin.empty()) {
    name.push_back('/');
    name.append(skin);
    if (catalog.contains(name)) return &catalog.get(name);
    name.resize(base);
  }
  return catalog.contains(name) ? &catalog.get(name) : nullptr;
}

figure_body body_of(const sprite_def* look) {
  if (look == nullptr) return figure_body::person;
  switch (look->shape) {
    case shape_kind::rect:
    case shape_kind::rounded_rect:
      // A box counts as a banner when it is more than one and a half times as wide as it is high:
      // 4 by 2 is a banner, 3 by 2 is still a person.
      return look->size.x > 1.5f * look->size.y ? figure_body::banner : figure_body::person;
    case shape_kind::ellipse: return figure_body::crawler;
    case shape_kind::circle: return figure_body::flyer;
    case shape_kind::triangle: return figure_body::tree;
    default: return figure_body::picture;
  }
}

namespace {

// Holds references to the painter, space and pose, so it must not outlive the draw_figure() call
// that makes it. The points of each shape are built in pts, which the next shape overwrites.
struct figure_painter {
  shape_painter& painter;
  const figure_space& space;
  const figure_pose& p;
  color tint;
  color black;
  std::array<vec2, 24> pts{};

  // The flash is mixed in after the tint, so even a darkly tinted figure goes white when hit; the
  // alpha stays the tinted one, so a faded figure does not turn solid.
  color paint(color base) const {
    const color c = shade(base, tint, black);
    return p.flash > 0.0f ? mix(c, color{1.0f, 1.0f, 1.0f, c.a}, p.flash) : c;
  }
  // A limb from a joint at an angle (0 straight down, positive forward); returns its far end.
  vec2 limb(vec2 joint, float angle, float length, float width, color c) {
    const float r = angle * kPi / 180.0f;
    // Angle 0 gives (0, -1), straight down, and 90 gives (1, 0), forward. n is at right angles to
    // it and half the width long, so the quad lies evenly on both sides of the bone.
    const vec2 d{std::sin(r), -std::cos(r)};
    const vec2 n{-d.y * width * 0.5f, d.x * width * 0.5f};
    const vec2 end = joint + d * length;
    const vec2 quad[4] = {joint + n, end + n, end - n, joint - n};
    for (int i = 0; i < 4; ++i) pts[std::size_t(i)] = space.to_px(quad[i]);
    painter.fill(std::span<const vec2>(pts.data(), 4), c, true);
    // The end is returned in figure space, before the fall, so that a hand placed there goes
    // through to_px() once like everything else.
    return end;
  }
  void blob(vec2 centre, float rx, float ry, float tilt, color c, int n = 20) {
    // More corners than pts can hold are cut down to its size, 24.
    n = std::min(n, int(pts.size()));
    for (int i = 0; i < n; ++i) {
      const float t = 2.0f * kPi * float(i) / float(n);
      pts[std::size_t(i)] = space.to_px(rotate(centre + vec2{rx * std::cos(t), ry * std::sin(t)}, centre, tilt));
    }
    painter.fill(std::span<const vec2>(pts.data(), std::size_t(n)), c, true);
  }
  void triangle(vec2 a, vec2 b, vec2 c, color col) {
    pts[0] = space.to_px(a);
    pts[1] = space.to_px(b);
    pts[2] = space.to_px(c);
    painter.fill(std::span<const vec2>(pts.data(), 3), col, true);
  }
};

// ---------------------------------------------------------------- banners

float ease_out(float u) {
  // Fast at first and slow at the end: half the time covers 0.875 of the way.
  const float v = 1.0f - std::clamp(u, 0.0f, 1.0f);
  return 1.0f - v * v * v;
}

}  // namespace

banner_motion banner_motion_at(float t) {
  banner_motion m;
  // Written as a negated test so that a NaN progress also counts as not shown.
  if (!(t >= 0.0f && t < 1.0f)) return m;  // before its start, or over: nothing
  m.shown = true;
  if (t < banner_in) {
    // While entering, the slide runs down to 0 and the size grows from 0.85 to 1. The fade is
    // three times as quick as the entry, so the banner is fully opaque after its first third.
    const float e = ease_out(t / banner_in);
    m.slide = banner_slide * (1.0f - e);
    m.pop = 0.85f + 0.15f * e;
    m.fade = std::min(1.0f, 3.0f * t / banner_in);
  } else if (t > banner_out) {
    // While leaving, it grows by up to 8 percent as it fades to nothing; it does not slide back
    // out.
    const float u = (t - banner_out) / (1.0f - banner_out);
    m.pop = 1.0f + 0.08f * u;
    m.fade = 1.0f - u;
  }
  return m;
}

banner_motion banner_motion_of(const skeleton& sk) {
  // A banner shows during a single run of track 0's animation. Without one, or once it is
  // complete, the default motion is returned, which draw_figure() and want_figure() take as
  // nothing to draw.
  if (!sk.has_animation(0) || sk.is_complete(0)) return {};
  return banner_motion_at(sk.progress(0));
}

namespace {

// ---------------------------------------------------------------- figures drawn part by part

const figure_def* find_figure(const sprite_catalog& catalog, std::string_view rig, std::string_view skin,
                              std::string& name) {
  name.assign("rig/");
  name.append(rig);
  name.push_back('/');
  name.append(skin);
  return catalog.figure(name);
}

// The figures of the skeleton's skin and of its rig's default skin (the same one when it wears the default).
struct skin_figures {
  // Either may be null. When both are the same pointer the skeleton wears the default skin, and
  // callers then pass no own figure on, so the parts are not merged with themselves.
  const figure_def* own;
  const figure_def* base;
};
skin_figures figures_of(const skeleton_animation& figure, const sprite_catalog& catalog) {
  const skeleton& sk = figure.skeleton();
  // Kept per thread so that building the two names for each figure of each frame can reuse their
  // storage.
  thread_local std::string own_name;
  thread_local std::string base_name;
  const std::string& def_skin = sk.rig().default_skin();
  const std::string_view skin = sk.skin().empty() ? std::string_view(def_skin) : std::string_view(sk.skin());
  const figure_def* own = find_figure(catalog, figure.rig_name(), skin, own_name);
  const std::string_view base_skin = def_skin.empty() ? std::string_view("default") : std::string_view(def_skin);
  // With the default skin worn, the second lookup is saved and base is simply own. A rig that
  // names no default skin is looked up under the name default when another skin is worn.
  const figure_def* base = skin == def_skin ? own : find_figure(catalog, figure.rig_name(), base_skin, base_name);
  return {own, base};
}

// A part named as one of the rig's slots is worn only while that slot holds it (a helmet, a mask).
bool worn(const skeleton& sk, const figure_part& part) {
  // A part whose name is not a slot is worn whatever the attachments are.
  return sk.rig().slot_index(part.name) < 0 || sk.attachment(part.name) == part.name;
}

// Which slots hold a catalogue sprite (bit per slot, the first 32).
std::uint32_t attachment_mask(const skeleton& sk, const sprite_catalog& catalog) {
  std::uint32_t m = 0;
  const auto& slots = sk.rig().slots;
  // Stops at 32 slots because the mask has 32 bits and a longer shift would be undefined.
  // for_each_held() has the same limit.
  for (std::size_t i = 0; i < slots.size() && i < 32; ++i) {
    const std::string& a = sk.attachment(slots[i].name);
    if (!a.empty() && catalog.contains(a)) m |= 1u << i;
  }
  return m;
}

// Also the size of part_list. Parts beyond it are left out, in drawing and in want_figure() alike.
constexpr std::size_t kMaxParts = 32;

// Where one part goes in figure space (feet at the origin, y up, facing right).
struct posed_part {
  vec2 pivot{};
  float angle = 0.0f;  // degrees counter-clockwise
  vec2 scale{1.0f, 1.0f};
  bool falls = true;  // turned with the figure's fall (not the shadow)
};

vec2 turn(vec2 v, float degrees) {
  if (degrees == 0.0f) return v;
  const float r = degrees * kPi / 180.0f;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

using part_list = std::array<const figure_part*, kMaxParts>;

// The parts in drawing order: the default skin's, each replaced by the skin's own of that name; a part only
// the skin has goes after the skin's previous part. Returns how many.
std::size_t parts_of(const figure_def& base, const figure_def* own, part_list& list) {
  std::size_t n = 0;
  for (const figure_part& part : base.parts)
    if (n < kMaxParts) list[n++] = &part;
  if (own != nullptr) {
    // Where the next part known to the skin alone goes. With a base of shadow, body, head and a
    // skin of body, cape, head: body replaces entry 1 and sets the cursor to 2, cape is inserted
    // there, and head, now entry 3, is replaced. A new part before any shared one lands at the
    // front, under everything.
    std::size_t cursor = 0;
    for (const figure_part& part : own->parts) {
      std::size_t at = n;
      for (std::size_t i = 0; i < n; ++i)
        if (list[i]->name == part.name) at = i;
      if (at < n) {
        list[at] = &part;
        cursor = at + 1;
      } else if (n < kMaxParts) {
        // Shifts the tail up by one from its end, so nothing is overwritten before it is moved.
        // The test for n below kMaxParts keeps list[n] inside the array.
        for (std::size_t i = n; i > cursor; --i) list[i] = list[i - 1];
        list[cursor++] = &part;
        ++n;
      }
    }
  }
  return n;
}

// Each catalogue sprite the slots in `slots` (attachment_mask()) hold, in the rig's order of slots.
template <class Fn>
void for_each_held(const skeleton& sk, const sprite_catalog& catalog, std::uint32_t slots, Fn&& fn) {
  const auto& rig_slots = sk.rig().slots;
  for (std::size_t i = 0; i < rig_slots.size() && i < 32; ++i) {
    if ((slots & (1u << i)) != 0) fn(catalog.get(sk.attachment(rig_slots[i].name)));
  }
}

void draw_parts(shape_painter& shapes, picture_painter& pics, const figure_def& base, const figure_def* own,
                const skeleton& sk, const figure_pose& p, const sprite_catalog& catalog, std::uint32_t slots,
                vec2 origin, float px_per_unit, vec2 scale, float rotation, const banner_motion* banner) {
  part_list list{};
  const std::size_t n = parts_of(base, own, list);

  const float height = base.size.y > 0.0f ? base.size.y : figure_height;
  bool limbs = false;
  vec2 hip{};
  vec2 neck{};
  // Joints and the presence of limbs have to be known before any part is posed, because a part
  // early in the drawing order, such as a back arm, already turns about the hip. If there is no
  // body or head part its joint stays at the origin.
  for (std::size_t i = 0; i < n; ++i) {
    switch (list[i]->role) {
      case part_role::back_arm:
      case part_role::front_arm:
      case part_role::back_leg:
      case part_role::front_leg:
        limbs = true;
        break;
      case part_role::body:
        hip = list[i]->joint;
        break;
      case part_role::head:
        neck = list[i]->joint;
        break;
      default:
        break;
    }
  }

  // Pose values are fractions of the figure's height, so they are scaled to the figure's units
  // here. The shift is halved, as it is for the hip of the person drawn from shapes.
  const vec2 offset{p.shift * height * 0.5f, p.lift * height};
  const float lean = -p.lean;  // a forward lean turns the body clockwise
  // A body without limbs breathes by squashing: wider as it gets lower, its volume kept.
  vec2 squash{1.0f, 1.0f};
  if (banner != nullptr) {
    squash = {banner->pop, banner->pop};  // a banner keeps its shape and pops in
  } else if (!limbs) {
    // At the top of a breath the height is 1.06 and the width 1 / 1.06, about 0.94.
    squash.y = 1.0f + 0.06f * std::sin(2.0f * kPi * p.phase);
    squash.x = 1.0f / squash.y;
  }
  // Takes a point of the resting body to where the pose puts it: squashed about the hip, leaned,
  // then shifted and lifted. Arms, wings and tails hang on it, so they stay attached to the body.
  auto carry = [&](vec2 x) {
    const vec2 d = x - hip;
    return hip + offset + turn({d.x * squash.x, d.y * squash.y}, lean);
  };
  // The head bobs a little on its own on top of the body's motion. carry_head() starts from the
  // bobbing position, so things worn on the head move with it.
  const vec2 head_at = carry(neck) + vec2{0.0f, 0.006f * height * wave(p.phase)};
  auto carry_head = [&](vec2 x) {
    const vec2 d = x - neck;
    return head_at + turn({d.x * squash.x, d.y * squash.y}, lean);
  };

  auto pose_part = [&](const figure_part& part) {
    posed_part q;
    switch (part.role) {
      case part_role::shadow: {
        // The shadow shrinks as the figure rises, to 0.475 at a jump's full lift of 0.35, and
        // never below 0.4. It follows the sideways shift but not the lift, and does not turn with
        // a fall, so it stays flat on the ground.
        const float k = std::clamp(1.0f - 1.5f * p.lift, 0.4f, 1.0f);
        q.pivot = part.joint + vec2{offset.x, 0.0f};
        q.scale = {k, k};
        q.falls = false;
        return q;
      }
      case part_role::body:
        q.pivot = hip + offset;
        q.angle = lean;
        q.scale = squash;
        return q;
      case part_role::head:
        q.pivot = head_at;
        q.angle = lean;
        q.scale = squash;
        return q;
      case part_role::back_arm:
        q.pivot = carry(part.joint);
        q.angle = lean + p.back_arm;
        return q;
      case part_role::front_arm:
        q.pivot = carry(part.joint);
        q.angle = lean + p.front_arm;
        return q;
      case part_role::back_leg:
        // Legs take the offset but not the lean, so the upper body bends over them at the hip.
        q.pivot = part.joint + offset;
        q.angle = p.back_leg;
        return q;
      case part_role::front_leg:
        q.pivot = part.joint + offset;
        q.angle = p.front_leg;
        return q;
      case part_role::wing_back:
      case part_role::wing_front: {
        // Two beats a cycle. The back wing runs 0.6 radians ahead, so the two do not move as one.
        const float beat = 22.0f * std::sin(4.0f * kPi * p.phase + (part.role == part_role::wing_back ? 0.6f : 0.0f));
        q.pivot = carry(part.joint);
        q.angle = lean + beat;
        q.scale = squash;
        return q;
      }
      case part_role::tail:
        q.pivot = carry(part.joint);
        q.angle = lean + 8.0f * std::sin(2.0f * kPi * p.phase);
        q.scale = squash;
        return q;
      case part_role::other:
        break;
    }
    switch (part.parent) {
      case part_parent::head:
        q.pivot = carry_head(part.joint);
        q.angle = lean;
        break;
      case part_parent::root:
        // A part on the root moves along with the figure but does not lean with its body.
        q.pivot = part.joint + offset;
        break;
      case part_parent::body:
        q.pivot = carry(part.joint);
        q.angle = lean;
        break;
    }
    q.scale = squash;
    return q;
  };

  const bool mirrored = scale.x < 0.0f;
  placement root;
  root.centre = origin;
  root.sx = (mirrored ? -1.0f : 1.0f) * std::fabs(scale.x) * px_per_unit;
  root.sy = std::fabs(scale.y) * px_per_unit;
  root.set_rotation(rotation);
  // Less than half a pixel wide or high, nothing is drawn. The negated test also catches NaN
  // sizes.
  if (!(std::fabs(root.sx) * height >= 0.5f && root.sy * height >= 0.5f)) return;
  color tint = sk.get_color();
  // draw_figure() fades its own copy of the tint for the label; this one starts again from the
  // skeleton's colour, so the fade is applied once.
  if (banner != nullptr) tint.a = clamped(tint).a * banner->fade;
  const color black = sk.black_tint();
  // A hit flash and the tint-black lift both add light on top of the figure.
  const color glow{std::max(p.flash, black.r), std::max(p.flash, black.g), std::max(p.flash, black.b), 1.0f};

  auto place = [&](vec2 pivot, float angle, vec2 k, bool falls) {
    // The fall turns the part's pivot about the feet and adds the same angle to the part itself,
    // so the figure goes over as one rigid piece.
    if (falls && p.fall != 0.0f) {
      pivot = turn(pivot, p.fall);
      angle += p.fall;
    }
    placement at;
    at.centre = root.apply(pivot);
    at.sx = root.sx * k.x;
    at.sy = root.sy * k.y;
    // Mirroring reverses the sense of turning, so the part's own angle is negated while the
    // rotation of the whole figure is not.
    at.set_rotation(rotation + (mirrored ? -angle : angle));
    return at;
  };

  auto draw_held = [&](const posed_part& arm, const figure_part& part) {
    vec2 hand = part.joint;
    if (part.has_hand) {
      hand = part.hand;
    } else if (part.picture != nullptr) {
      // No hand given: the arm's far end below the shoulder.
      const sprite_art& a = part.picture->art;
      // The picture's bottom edge measured from its pivot: with top 0, height 40 and pivot.y 5 the
      // hand lies 35 below the joint.
      hand = part.joint - vec2{0.0f, a.full.top + a.full.height - a.pivot.y};
    }
    // The hand is given for the resting arm, so its offset from the joint is turned by the arm's
    // angle before it is added to the posed shoulder.
    const vec2 grip = arm.pivot + turn(hand - part.joint, arm.angle);
    for_each_held(sk, catalog, slots, [&](const sprite_def& held) {
      // Held upright in the file: at the arm's angle it points forward while the arm hangs.
      placement at = place(grip, arm.angle - 90.0f, {1.0f, 1.0f}, true);
      if (held.is_art()) {
        pics.draw(held, at, tint, glow);
      } else {
        at.centre = at.apply({0.0f, held.size.y * 0.4f});  // a stand-in is held by its lower end
        shapes.draw_sprite(held, at, tint, black);
      }
    });
  };

  for (std::size_t i = 0; i < n; ++i) {
    const figure_part& part = *list[i];
    if (part.picture == nullptr || !worn(sk, part)) continue;
    const posed_part q = pose_part(part);
    // The held weapon goes under the front hand, so the hand closes over its grip.
    if (part.role == part_role::front_arm && slots != 0) draw_held(q, part);
    pics.draw(*part.picture, place(q.pivot, q.angle, q.scale, q.falls), tint, glow);
  }
}

}  // namespace

// Reports the extent without looking at the current pose. False for a figure without a rig and for
// banners. Where there are no pictures to measure, the size comes from the look, or from a person
// of the usual build.
bool figure_bounds(const skeleton_animation& figure, const sprite_catalog& catalog, figure_extent& out) {
  if (!figure.has_rig()) return false;
  const skeleton& sk = figure.skeleton();
  std::string name;
  const sprite_def* look = figure_look(catalog, figure.rig_name(), sk.skin(), name);
  if (body_of(look) == figure_body::banner) return false;
  auto [own, base] = figures_of(figure, catalog);
  // A skin's figure without a default one stands in as the base, and own becomes null.
  if (base == nullptr) std::swap(base, own);
  if (base != nullptr && setup_extent(*base, own, out)) return true;
  const float h = look != nullptr && look->size.y > 0.0f ? look->size.y : figure_height;
  // Tests the look's height, not its width, so that width and height are both taken from the look
  // or both from the default.
  const float w = look != nullptr && look->size.y > 0.0f ? look->size.x : figure_height * 0.5625f;
  out.body = {0.0f, h * 0.5f, w, h};
  out.head = {0.0f, h * 0.8f, w, h * 0.4f};
  return true;
}

figure_label draw_figure(shape_painter& painter, picture_painter* pictures, const skeleton_animation& figure,
                         const sprite_catalog& catalog, vec2 origin, float px_per_unit, vec2 scale, float rotation) {
  figure_label label;
  if (!figure.has_rig()) return label;
  const skeleton& sk = figure.skeleton();
  // A rig that faces left at a positive scale is its pictures mirrored.
  if (sk.rig().drawn_facing == rig_facing::left) scale.x = -scale.x;
  color tint = sk.get_color();
  if (!(tint.a > 0.0f)) return label;
  const color black = sk.black_tint();
  const figure_pose p = pose_of(sk);
  thread_local std::string look_name;
  const sprite_def* look = figure_look(catalog, figure.rig_name(), sk.skin(), look_name);
  const figure_body body = body_of(look);
  banner_motion motion;
  const bool banner = body == figure_body::banner;
  if (banner) {
    motion = banner_motion_of(sk);
    if (!motion.shown) return label;
    // It slides along its own width.
    const float width = look->size.x * std::fabs(scale.x) * px_per_unit;
    // The slide is a fraction of the banner's drawn width: 0.5 on one 200 pixels wide moves it 100
    // pixels, to the other side when mirrored. Since origin itself is moved, the label goes along.
    origin.x += (scale.x < 0.0f ? -1.0f : 1.0f) * motion.slide * width;
    tint.a = clamped(tint).a * motion.fade;
    if (!(tint.a > 0.0f)) return label;
  }
  if (pictures != nullptr) {
    const auto [own, base] = figures_of(figure, catalog);
    if (own != nullptr || base != nullptr) {
      const std::uint32_t slots = attachment_mask(sk, catalog);
      // The skin's figure is passed as own when it differs from a base that exists; without a base
      // it takes the base's place.
      draw_parts(painter, *pictures, base != nullptr ? *base : *own, base != nullptr && own != base ? own : nullptr, sk,
                 p, catalog, slots, origin, px_per_unit, scale, rotation, banner ? &motion : nullptr);
      if (banner && !look->label.empty()) {
        // The banner's word, written by the game in its middle: white, outlined, fading with it.
        label.text = look->label;
        label.centre = origin;
        // Without a label size the text is a third of the look's height. It grows with the
        // banner's pop, so word and picture keep their proportions.
        label.px = (look->label_size > 0.0f ? look->label_size : look->size.y / 3.0f) * std::fabs(scale.y) *
                   px_per_unit * motion.pop;
        label.tint = {1.0f, 1.0f, 1.0f, tint.a};
      }
      return label;
    }
  }
  // Figure space: feet at the origin, y up, one unit = the figure's height, facing right.
  const float height = look != nullptr && look->size.y > 0.0f ? look->size.y : figure_height;
  // Width over height. 0.5625 is the usual person's build, used when the look has no usable size.
  const float build = look != nullptr && look->size.y > 0.0f ? look->size.x / look->size.y : 0.5625f;
  const bool mirrored = scale.x < 0.0f;
  const float sx = (mirrored ? -1.0f : 1.0f) * height * std::fabs(scale.x) * px_per_unit;
  const float sy = height * std::fabs(scale.y) * px_per_unit;
  if (!(std::fabs(sx) >= 0.5f && sy >= 0.5f)) return label;
  const figure_space space(origin, sx, sy, rotation, p.fall);
  figure_painter f{painter, space, p, tint, black};

  figure_palette pal = palette_for(sk.skin(), figure.rig_name());
  if (look != nullptr) {
    // The look's own colour replaces the one hashed from the names; head and eye keep theirs.
    pal.body = look->fill;
    pal.limbs = mix(look->fill, color::black(), 0.35f);
  }
  const float girth = build / 0.5625f;  // 1 for a person of the usual build, more for a giant
  // Where held things go when the body below does not say; the tree relies on these values.
  vec2 hand{0.3f, 0.45f};
  float arm_angle = 0.0f;

  switch (body) {
    case figure_body::person: {
      // The hip is 0.46 high and the legs are 0.46 long, so the feet touch the ground when
      // standing. Shoulder, neck and torso are turned about the hip by the lean. Shapes are drawn
      // from back to front: back limbs, torso, head, then the front leg and arm.
      const vec2 hip{p.shift * 0.5f, 0.46f + p.lift};
      const float lean = -p.lean;  // forward lean turns the upper body clockwise
      const vec2 shoulder = rotate({hip.x + p.shift * 0.5f, 0.80f + p.lift}, hip, lean);
      const vec2 neck = rotate({hip.x + p.shift * 0.5f, 0.93f + p.lift}, hip, lean);
      const vec2 torso = rotate({hip.x + p.shift * 0.5f, 0.64f + p.lift}, hip, lean);
      const color back = f.paint(mix(pal.limbs, color::black(), 0.25f));
      const color front = f.paint(pal.limbs);
      f.limb(hip, p.back_leg, 0.46f, 0.09f * girth, back);
      const vec2 back_hand = f.limb(shoulder, p.back_arm + p.lean, 0.34f, 0.07f * girth, back);
      f.blob(back_hand, 0.035f, 0.035f, 0.0f, back, 10);
      f.blob(torso, 0.15f * girth, 0.21f, lean, f.paint(pal.body));
      f.blob(neck, 0.12f, 0.12f, 0.0f, f.paint(pal.head));
      f.blob(neck + vec2{0.055f, 0.02f}, 0.022f, 0.03f, 0.0f, f.paint(pal.eye), 10);
      f.limb(hip, p.front_leg, 0.46f, 0.09f * girth, front);
      arm_angle = p.front_arm + p.lean;
      hand = f.limb(shoulder, arm_angle, 0.34f, 0.07f * girth, front);
      f.blob(hand, 0.04f, 0.04f, 0.0f, f.paint(pal.head), 10);
      break;
    }
    case figure_body::crawler: {
      // A round body on little feet that step with the legs and hop with the lift.
      const float rx = 0.5f * build;
      const vec2 centre{p.shift * 0.6f, 0.45f + p.lift};
      const color feet = f.paint(pal.limbs);
      // A leg's angle becomes a small step along the ground: a walk's 25 degrees moves the foot by
      // about 0.05. The feet rise half as far as the body, which makes a hop look stretched.
      const float step_b = 0.12f * std::sin(p.back_leg * kPi / 180.0f);
      const float step_f = 0.12f * std::sin(p.front_leg * kPi / 180.0f);
      f.blob({centre.x - rx * 0.45f + step_b, 0.06f + p.lift * 0.5f}, rx * 0.22f, 0.07f, 0.0f, feet, 12);
      f.blob(centre, rx, 0.42f, -p.lean, f.paint(pal.body));
      f.blob({centre.x + rx * 0.45f + step_f, 0.06f + p.lift * 0.5f}, rx * 0.22f, 0.07f, 0.0f, feet, 12);
      const vec2 eye = rotate({centre.x + rx * 0.55f, centre.y + 0.12f}, centre, -p.lean);
      f.blob(eye, 0.07f, 0.08f, 0.0f, f.paint(color::white()), 12);
      f.blob(eye + vec2{0.02f, 0.0f}, 0.035f, 0.045f, 0.0f, f.paint(pal.eye), 10);
      hand = {centre.x + rx * 0.8f, centre.y - 0.1f};
      arm_angle = p.front_arm * 0.5f + 60.0f;
      break;
    }
    case figure_body::flyer: {
      // A round body hovering on beating wings.
      const float hover = 0.06f * std::sin(2.0f * kPi * p.phase);
      // Capped at half a unit, so a look wider than it is high does not give a body larger than
      // the figure.
      const float r = 0.5f * std::min(1.0f, build);
      const vec2 centre{p.shift * 0.6f, 0.55f + p.lift + hover};
      const float beat = 35.0f * std::sin(4.0f * kPi * p.phase);
      const color wing = f.paint(pal.limbs);
      const vec2 root_b = centre + vec2{-r * 0.2f, r * 0.3f};
      const vec2 root_f = centre + vec2{r * 0.2f, r * 0.3f};
      // The back wing turns by beat and the front one by -beat, so both tips rise and sink
      // together on opposite sides. This one is drawn before the body and darker, to lie behind
      // it.
      f.triangle(root_b, rotate(root_b + vec2{-r * 1.3f, r * 0.9f}, root_b, beat),
                 rotate(root_b + vec2{-r * 0.4f, r * 1.1f}, root_b, beat), mix(wing, color::black(), 0.2f));
      f.blob(centre, r, r, 0.0f, f.paint(pal.body));
      f.triangle(root_f, rotate(root_f + vec2{r * 1.2f, r * 1.0f}, root_f, -beat),
                 rotate(root_f + vec2{r * 0.3f, r * 1.1f}, root_f, -beat), wing);
      const vec2 eye = centre + vec2{r * 0.5f, r * 0.2f};
      f.blob(eye, r * 0.2f, r * 0.22f, 0.0f, f.paint(color::white()), 12);
      f.blob(eye + vec2{r * 0.06f, 0.0f}, r * 0.1f, r * 0.12f, 0.0f, f.paint(pal.eye), 10);
      hand = centre + vec2{r * 0.9f, -r * 0.4f};
      arm_angle = 90.0f;
      break;
    }
    case figure_body::tree: {
      // A trunk, and the crown swaying over it.
      const float sway = -p.lean + 4.0f * std::sin(2.0f * kPi * p.phase);
      // An angle of 180 makes the limb grow upwards. The trunk bends by 0.3 of the sway, and the
      // crown's base is turned by the same amount, so it stays on the trunk; starting at 0.3 of a
      // trunk 0.35 long, it also covers the join.
      f.limb({0.0f, 0.0f}, 180.0f + sway * 0.3f, 0.35f, 0.12f * build, f.paint(color::rgb(0x6B4423)));
      const vec2 base = rotate({0.0f, 0.3f}, {0.0f, 0.0f}, sway * 0.3f);
      const float w = 0.5f * build;
      // Just the crown's tip takes the full sway; its two lower corners keep level.
      f.triangle(base + vec2{-w, 0.0f}, base + vec2{w, 0.0f}, rotate(base + vec2{0.0f, 0.7f}, base, sway),
                 f.paint(pal.body));
      break;
    }
    case figure_body::banner:
    case figure_body::picture: {
      // The look itself, moved by the pose; a banner pops in and fades as its motion says.
      const float pop = banner ? motion.pop : 1.0f;
      placement at;
      const vec2 centre = space.to_px({p.shift, 0.5f + p.lift});
      at.centre = centre;
      // sx and sy stand for the whole figure's height, while a sprite brings its own size, so the
      // height is divided out again.
      at.sx = sx / height * pop;
      at.sy = sy / height * pop;
      // to_px() has already carried the centre round with the fall; the sprite itself still has to
      // be turned by it.
      const float turn = p.fall - p.lean;  // counter-clockwise for a figure facing right
      at.set_rotation(rotation + (mirrored ? -turn : turn));
      // look cannot be null here, because body_of() answers person for a missing look.
      painter.draw_sprite(*look, at, f.paint(color::white()), black);
      if (!look->label.empty()) {
        label.text = look->label;
        label.centre = centre;
        label.px = (look->label_size > 0.0f ? look->label_size : look->size.y / 3.0f) * std::fabs(at.sy);
        label.tint = shade(look->label_color, tint, black);
      }
      return label;
    }
  }

  // Held things: attachments that name a sprite of the catalogue.
  for (const rig_slot& slot : sk.rig().slots) {
    const std::string& name = sk.attachment(slot.name);
    if (name.empty() || !catalog.contains(name)) continue;
    const sprite_def& def = catalog.get(name);
    // The sprite stands upright in its file, so at an arm angle of 90, straight forward, it is
    // upright, and with a hanging arm it points forward. The fall is added because to_px() turns
    // just the hand's position.
    const float phi = arm_angle - 90.0f + p.fall;
    placement at;
    at.centre = space.to_px(hand);
    // Held sprites are sized in their own units, so the figure's height is left out, unlike in sx
    // and sy.
    at.sx = (mirrored ? -1.0f : 1.0f) * std::fabs(scale.x) * px_per_unit;
    at.sy = std::fabs(scale.y) * px_per_unit;
    at.set_rotation(rotation + (mirrored ? -phi : phi));
    at.centre = at.apply({0.0f, def.size.y * 0.4f});  // held by its lower end
    painter.draw_sprite(def, at, tint, black);
  }
  return label;
}

// Goes through the same steps as draw_figure() and draw_parts() without drawing: nothing is asked
// for when the figure is transparent, its banner is not showing or it has no figure in the
// catalogue.
void want_figure(picture_painter& pictures, const skeleton_animation& figure, const sprite_catalog& catalog) {
  if (!figure.has_rig()) return;
  const skeleton& sk = figure.skeleton();
  if (!(sk.get_color().a > 0.0f)) return;
  thread_local std::string look_name;
  if (body_of(figure_look(catalog, figure.rig_name(), sk.skin(), look_name)) == figure_body::banner &&
      !banner_motion_of(sk).shown) {
    return;
  }
  auto [own, base] = figures_of(figure, catalog);
  if (base == nullptr) std::swap(base, own);
  if (base == nullptr) return;
  // The parts draw_parts() draws, and what the front hand holds.
  part_list list{};
  const std::size_t n = parts_of(*base, own != base ? own : nullptr, list);
  bool front_arm = false;
  for (std::size_t i = 0; i < n; ++i) {
    const figure_part& part = *list[i];
    if (part.picture == nullptr || !worn(sk, part)) continue;
    pictures.want(*part.picture);
    front_arm = front_arm || part.role == part_role::front_arm;
  }
  // draw_parts() draws held things together with the front arm, so without a worn front arm that
  // has a picture they are not needed.
  if (!front_arm) return;
  for_each_held(sk, catalog, attachment_mask(sk, catalog), [&pictures](const sprite_def& held) {
    // Sprites that are not art are drawn as shapes and need no picture.
    if (held.is_art()) pictures.want(held);
  });
}

}  // namespace eng::platform
