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

float wave(float t) { return std::sin(2.0f * kPi * t); }
float smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3.0f - 2.0f * x);
}

vec2 rotate(vec2 p, vec2 pivot, float degrees) {
  const float r = degrees * kPi / 180.0f;
  const float c = std::cos(r);
  const float s = std::sin(r);
  const vec2 d = p - pivot;
  return {pivot.x + c * d.x - s * d.y, pivot.y + s * d.x + c * d.y};
}

// Hue in degrees, saturation and value in [0, 1].
color hsv(float h, float s, float v) {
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

color mix(color a, color b, float k) {
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a};
}

// One body part in figure space, carried to the screen.
class figure_space {
 public:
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

pose_kind pose_kind_of(std::string_view a) {
  if (contains_ci(a, "die") || contains_ci(a, "death") || contains_ci(a, "dead")) return pose_kind::die;
  if (contains_ci(a, "attack") || contains_ci(a, "atk") || contains_ci(a, "skill") || contains_ci(a, "slash") ||
      contains_ci(a, "strike") || contains_ci(a, "shoot") || contains_ci(a, "cast") || contains_ci(a, "punch")) {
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
  t = std::clamp(std::isfinite(t) ? t : 0.0f, 0.0f, 1.0f);
  figure_pose p;
  switch (kind) {
    case pose_kind::idle:
      p.lift = 0.008f * wave(t);
      p.front_arm = 4.0f * wave(t);
      p.back_arm = -4.0f * wave(t);
      break;
    case pose_kind::walk:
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
        p.front_arm = 160.0f * smooth(t / 0.35f);
      } else if (t < 0.6f) {
        p.front_arm = 160.0f - 90.0f * smooth((t - 0.35f) / 0.25f);
      } else {
        p.front_arm = 70.0f - 50.0f * smooth((t - 0.6f) / 0.4f);
      }
      const float lunge = std::sin(kPi * t);
      p.shift = 0.12f * lunge;
      p.lean = 10.0f * lunge;
      p.back_arm = -20.0f * lunge;
      p.front_leg = 25.0f * lunge;
      p.back_leg = -20.0f * lunge;
      break;
    }
    case pose_kind::hurt:
      p.flash = std::max(0.0f, 1.0f - t * 2.5f);
      p.lean = -12.0f * (1.0f - t);
      p.shift = -0.05f * (1.0f - t);
      p.front_arm = 30.0f * (1.0f - t);
      p.back_arm = 30.0f * (1.0f - t);
      break;
    case pose_kind::die: {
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
      p.front_arm = 160.0f + 10.0f * std::sin(4.0f * kPi * t);
      p.back_arm = 150.0f - 10.0f * std::sin(4.0f * kPi * t);
      p.lift = 0.05f * std::fabs(wave(t));
      break;
  }
  return p;
}

figure_pose pose_of(const skeleton& sk) {
  figure_pose p;
  bool body_set = false;
  for (int track = 0; track < skeleton::track_count; ++track) {
    if (!sk.has_animation(track)) continue;
    const pose_kind kind = pose_kind_of(sk.current_animation(track));
    const figure_pose q = pose_for(kind, sk.progress(track));
    if (!body_set) {
      p = q;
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

void draw_figure(shape_painter& painter, const skeleton_animation& figure, const sprite_catalog& catalog, vec2 origin,
                 float px_per_unit, vec2 scale, float rotation) {
  if (!figure.has_rig()) return;
  const skeleton& sk = figure.skeleton();
  const color tint = sk.get_color();
  if (!(tint.a > 0.0f)) return;
  const color black = sk.black_tint();
  const figure_pose p = pose_of(sk);
  const figure_palette pal = palette_for(sk.skin(), figure.rig_name());
  const bool mirrored = scale.x < 0.0f;
  const float sx = (mirrored ? -1.0f : 1.0f) * figure_height * std::fabs(scale.x) * px_per_unit;
  const float sy = figure_height * std::fabs(scale.y) * px_per_unit;
  if (std::fabs(sx) < 0.5f || sy < 0.5f) return;
  const figure_space space(origin, sx, sy, rotation, p.fall);

  auto paint = [&](color base) {
    color c = shade(base, tint, black);
    return p.flash > 0.0f ? mix(c, color{1.0f, 1.0f, 1.0f, c.a}, p.flash) : c;
  };
  std::array<vec2, 24> pts{};
  auto limb = [&](vec2 joint, float angle, float length, float width, color c) {
    const float r = angle * kPi / 180.0f;
    const vec2 d{std::sin(r), -std::cos(r)};
    const vec2 n{-d.y * width * 0.5f, d.x * width * 0.5f};
    const vec2 end = joint + d * length;
    const vec2 quad[4] = {joint + n, end + n, end - n, joint - n};
    for (int i = 0; i < 4; ++i) pts[std::size_t(i)] = space.to_px(quad[i]);
    painter.fill(std::span<const vec2>(pts.data(), 4), c, true);
    return end;
  };
  auto blob = [&](vec2 centre, float rx, float ry, float tilt, color c, int n) {
    n = std::min(n, int(pts.size()));
    for (int i = 0; i < n; ++i) {
      const float t = 2.0f * kPi * float(i) / float(n);
      pts[std::size_t(i)] = space.to_px(rotate(centre + vec2{rx * std::cos(t), ry * std::sin(t)}, centre, tilt));
    }
    painter.fill(std::span<const vec2>(pts.data(), std::size_t(n)), c, true);
  };

  const vec2 hip{p.shift * 0.5f, 0.46f + p.lift};
  const float lean = -p.lean;  // forward lean turns the upper body clockwise
  const vec2 shoulder = rotate({hip.x + p.shift * 0.5f, 0.80f + p.lift}, hip, lean);
  const vec2 neck = rotate({hip.x + p.shift * 0.5f, 0.93f + p.lift}, hip, lean);
  const vec2 torso = rotate({hip.x + p.shift * 0.5f, 0.64f + p.lift}, hip, lean);

  const color limbs_back = paint(mix(pal.limbs, color::black(), 0.25f));
  const color limbs = paint(pal.limbs);
  // Back limbs, body, head, front limbs.
  limb(hip, p.back_leg, 0.46f, 0.09f, limbs_back);
  const vec2 back_hand = limb(shoulder, p.back_arm + p.lean, 0.34f, 0.07f, limbs_back);
  blob(back_hand, 0.035f, 0.035f, 0.0f, limbs_back, 10);
  blob(torso, 0.15f, 0.21f, lean, paint(pal.body), 20);
  blob(neck, 0.12f, 0.12f, 0.0f, paint(pal.head), 20);
  blob(neck + vec2{0.055f, 0.02f}, 0.022f, 0.03f, 0.0f, paint(pal.eye), 10);
  limb(hip, p.front_leg, 0.46f, 0.09f, limbs);
  const float arm_angle = p.front_arm + p.lean;
  const vec2 hand = limb(shoulder, arm_angle, 0.34f, 0.07f, limbs);
  blob(hand, 0.04f, 0.04f, 0.0f, paint(pal.head), 10);

  // Held things: attachments that name a sprite of the catalogue.
  for (const rig_slot& slot : sk.rig().slots) {
    const std::string& name = sk.attachment(slot.name);
    if (name.empty() || !catalog.contains(name)) continue;
    const sprite_def& def = catalog.get(name);
    const float phi = arm_angle - 90.0f + p.fall;
    placement at;
    at.centre = space.to_px(hand);
    at.sx = (mirrored ? -1.0f : 1.0f) * std::fabs(scale.x) * px_per_unit;
    at.sy = std::fabs(scale.y) * px_per_unit;
    at.set_rotation(rotation + (mirrored ? -phi : phi));
    at.centre = at.apply({0.0f, def.size.y * 0.4f});  // held by its lower end
    painter.draw_sprite(def, at, tint, black);
  }
}

}  // namespace eng::platform
