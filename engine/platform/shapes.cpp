/*
 * Builds the outlines of sprite shapes, places them on the screen and draws them as rectangles or
 * triangles through the draw target. A sprite goes from shape_polygon (its own units, y up)
 * through placement::apply (pixels, y down) to fill and then ring, which lays the outline on top.
 * Upright rectangles take a cheaper path; other concave outlines are cut into triangles first. The
 * painter reuses its scratch vectors from call to call, so one painter cannot serve two threads at
 * once. Batched shapes gather in vectors of their own between batch_begin and batch_end and go out
 * as one submission.
 */
#include "engine/platform/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/drawable.hpp"

namespace eng::platform {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Off-screen by far, or not a number: never handed to SDL (its rasteriser turns coordinates into integers).
constexpr float kFar = 1.0e6f;
// The comparison is negated as a whole because a NaN fails it, and so is refused along with far
// points.
bool drawable_points(std::span<const vec2> px) {
  for (vec2 p : px) {
    if (!(std::fabs(p.x) < kFar && std::fabs(p.y) < kFar)) return false;
  }
  return true;
}

// Twice the signed area of the triangle o, a, b: the sign tells on which side of the line from o
// to a the point b lies.
float cross(vec2 o, vec2 a, vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum; the sign gives the winding, positive when the points run from the x axis toward
// the y axis.
float signed_area(std::span<const vec2> p) {
  float a = 0.0f;
  for (std::size_t i = 0, n = p.size(); i < n; ++i) {
    const vec2 u = p[i];
    const vec2 v = p[(i + 1) % n];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

// orient (1 or -1) makes the test work for either winding. A point on an edge counts as inside.
bool inside_triangle(vec2 p, vec2 a, vec2 b, vec2 c, float orient) {
  const float d1 = cross(a, b, p) * orient;
  const float d2 = cross(b, c, p) * orient;
  const float d3 = cross(c, a, p) * orient;
  return d1 >= 0.0f && d2 >= 0.0f && d3 >= 0.0f;
}

void ellipse_points(float rx, float ry, int n, std::vector<vec2>& out) {
  for (int i = 0; i < n; ++i) {
    const float t = 2.0f * kPi * float(i) / float(n);
    out.push_back({rx * std::cos(t), ry * std::sin(t)});
  }
}

// Negating is a half turn and swapping a quarter turn, so the winding is kept. The tip (0.5, 0)
// becomes (0, 0.5) for the up arrow and (0, -0.5) for the down one. Scaling comes last, so w and h
// are the sides of the arrow as turned.
void arrow_right(float w, float h, std::vector<vec2>& out, bool swap_axes, bool negate) {
  // Shaft across the back half, head over the front half.
  const vec2 pts[7] = {{-0.5f, -0.17f}, {0.0f, -0.17f}, {0.0f, -0.5f}, {0.5f, 0.0f},
                       {0.0f, 0.5f},    {0.0f, 0.17f},  {-0.5f, 0.17f}};
  for (vec2 p : pts) {
    vec2 q = p;
    if (negate) q = {-q.x, -q.y};
    if (swap_axes) q = {-q.y, q.x};
    out.push_back({q.x * w, q.y * h});
  }
}

}  // namespace

// Scales, turns, then flips y, so positive angles turn counter-clockwise on screen. With the
// centre at (100, 100), a scale of 2 and 90 degrees, the point (10, 0) lands at (100, 80).
vec2 placement::apply(vec2 l) const {
  const float ax = l.x * sx;
  const float ay = l.y * sy;
  return {centre.x + cos_ * ax - sin_ * ay, centre.y - (sin_ * ax + cos_ * ay)};
}

// Keeps the cached sine and cosine in step with rotation, so change the angle through here:
// apply() reads the cached pair and not the angle.
void placement::set_rotation(float degrees) {
  rotation = degrees;
  if (degrees == 0.0f) {
    cos_ = 1.0f;
    sin_ = 0.0f;
    return;
  }
  const float r = degrees * kPi / 180.0f;
  cos_ = std::cos(r);
  sin_ = std::sin(r);
}

// A concave shape must be listed here, since whatever is not listed is filled as a fan from its
// first point, which would spill outside a concave outline.
bool shape_is_convex(shape_kind k) {
  switch (k) {
    case shape_kind::star:
    case shape_kind::arrow_left:
    case shape_kind::arrow_right:
    case shape_kind::arrow_up:
    case shape_kind::arrow_down:
    case shape_kind::polygon:
      return false;
    default:
      return true;
  }
}

// The outline is centred on the origin and not closed by a repeated first point. A polygon with
// fewer than three points leaves out empty.
void shape_polygon(const sprite_def& def, int curve_segments, std::vector<vec2>& out) {
  out.clear();
  const float w = def.size.x;
  const float h = def.size.y;
  const float hw = w * 0.5f;
  const float hh = h * 0.5f;
  const int n = std::max(8, curve_segments);
  switch (def.shape) {
    case shape_kind::rect:
    case shape_kind::bar:
      out.insert(out.end(), {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}});
      break;
    case shape_kind::rounded_rect: {
      // The radius stops at half the shorter side: 40 x 20 with a radius of 15 gets 10, which
      // makes both ends half circles.
      const float r = std::clamp(def.corner_radius, 0.0f, std::min(hw, hh));
      if (r <= 0.0f) {
        out.insert(out.end(), {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}});
        break;
      }
      const int seg = std::max(3, n / 8);
      const vec2 centres[4] = {{hw - r, -hh + r}, {hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}};
      for (int c = 0; c < 4; ++c) {
        // The arcs start at the corner of greatest x and least y and follow on by quarter turns,
        // in the order of centres; the straight sides come from joining one arc's end to the next
        // one's start.
        const float start = -0.5f * kPi + 0.5f * kPi * float(c);
        for (int i = 0; i <= seg; ++i) {
          const float t = start + 0.5f * kPi * float(i) / float(seg);
          out.push_back({centres[c].x + r * std::cos(t), centres[c].y + r * std::sin(t)});
        }
      }
      break;
    }
    case shape_kind::circle:
    case shape_kind::ellipse:
      ellipse_points(hw, hh, n, out);
      break;
    case shape_kind::triangle:
      out.insert(out.end(), {{-hw, -hh}, {hw, -hh}, {0.0f, hh}});
      break;
    case shape_kind::diamond:
      out.insert(out.end(), {{0.0f, -hh}, {hw, 0.0f}, {0.0f, hh}, {-hw, 0.0f}});
      break;
    case shape_kind::star:
      for (int i = 0; i < 10; ++i) {
        // Ten points from the top, outer ones alternating with inner ones at 0.4 of the radius.
        const float t = 0.5f * kPi + kPi * float(i) / 5.0f;
        const float k = (i % 2 == 0) ? 1.0f : 0.4f;
        out.push_back({hw * k * std::cos(t), hh * k * std::sin(t)});
      }
      break;
    case shape_kind::arrow_right: arrow_right(w, h, out, false, false); break;
    case shape_kind::arrow_left: arrow_right(w, h, out, false, true); break;
    case shape_kind::arrow_up: arrow_right(w, h, out, true, false); break;
    case shape_kind::arrow_down: arrow_right(w, h, out, true, true); break;
    case shape_kind::polygon:
      if (def.points.size() >= 3) {
        for (vec2 p : def.points) out.push_back({p.x * w, p.y * h});
      }
      break;
  }
}

void triangulate(std::span<const vec2> pts, std::vector<int>& indices) {
  std::vector<int> scratch;
  triangulate(pts, indices, scratch);
}

// Ear clipping: cuts off a corner whose triangle holds no other remaining point, until three are
// left. With the closing fan, n points give n - 2 triangles, so a seven-point arrow gives five.
// The indices refer to pts, and v is the caller's scratch.
void triangulate(std::span<const vec2> pts, std::vector<int>& indices, std::vector<int>& v) {
  indices.clear();
  v.clear();
  const int n = int(pts.size());
  if (n < 3) return;
  const float orient = signed_area(pts) >= 0.0f ? 1.0f : -1.0f;
  for (int i = 0; i < n; ++i) v.push_back(i);
  int guard = 0;
  std::size_t i = 0;
  // An outline that crosses itself or has points in line may have no ear left to find; the guard
  // ends the search then.
  while (v.size() > 3 && guard < 2 * n * n) {
    ++guard;
    const std::size_t m = v.size();
    const int a = v[(i + m - 1) % m];
    const int b = v[i % m];
    const int c = v[(i + 1) % m];
    // Strictly greater: a corner that bends inward or lies flat is no ear.
    bool ear = cross(pts[std::size_t(a)], pts[std::size_t(b)], pts[std::size_t(c)]) * orient > 0.0f;
    for (std::size_t k = 0; ear && k < m; ++k) {
      const int q = v[k];
      if (q == a || q == b || q == c) continue;
      if (inside_triangle(pts[std::size_t(q)], pts[std::size_t(a)], pts[std::size_t(b)], pts[std::size_t(c)],
                          orient)) {
        ear = false;
      }
    }
    if (ear) {
      indices.insert(indices.end(), {a, b, c});
      v.erase(v.begin() + std::ptrdiff_t(i % m));
      // The next point has moved into the place of the erased one; the modulo wraps round when the
      // last was erased.
      i = i % v.size();
    } else {
      i = (i + 1) % m;
    }
  }
  // What is left (a triangle, or a degenerate rest) as a fan.
  for (std::size_t k = 1; k + 1 < v.size(); ++k) indices.insert(indices.end(), {v[0], v[k], v[k + 1]});
}

Uint8 to_channel(float v) {
  if (!(v > 0.0f)) return 0;  // NaN too
  if (v >= 1.0f) return 255;
  // Rounds to the nearest step: 0.5 gives 128.
  return Uint8(v * 255.0f + 0.5f);
}

SDL_Color to_sdl(color c) { return SDL_Color{to_channel(c.r), to_channel(c.g), to_channel(c.b), to_channel(c.a)}; }

// Radii up to 20 pixels (or NaN) get 12 segments, the same as 20 * 0.6, so the count does not jump
// there; 100 gives 60, and from 120 on it stays at 72.
int shape_painter::segments_for(float radius_px) {
  if (!(radius_px > 20.0f)) return 12;
  return int(std::min(radius_px * 0.6f, 72.0f));
}

void shape_painter::submit(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx) {
  if (v.empty() || idx.empty()) return;
  target_.geometry(v.data(), int(v.size()), idx.data(), int(idx.size()));
}

namespace {
// An axis-aligned rectangle given as four corners in order: the bounds, or false.
bool axis_aligned_rect(std::span<const vec2> px, SDL_FRect& out) {
  if (px.size() != 4) return false;
  // The first edge may be horizontal (a) or vertical (b). Comparing exactly means that a slightly
  // turned rectangle is drawn as a polygon.
  const bool a = px[0].y == px[1].y && px[1].x == px[2].x && px[2].y == px[3].y && px[3].x == px[0].x;
  const bool b = px[0].x == px[1].x && px[1].y == px[2].y && px[2].x == px[3].x && px[3].y == px[0].y;
  if (!a && !b) return false;
  // Points 0 and 2 are opposite corners in either order, and min and max allow for mirrored ones.
  const float x0 = std::min(px[0].x, px[2].x);
  const float y0 = std::min(px[0].y, px[2].y);
  out = SDL_FRect{x0, y0, std::max(px[0].x, px[2].x) - x0, std::max(px[0].y, px[2].y) - y0};
  return out.w > 0.0f && out.h > 0.0f;
}
}  // namespace

void shape_painter::fill(std::span<const vec2> px, color c, bool convex) {
  if (px.size() < 3 || !drawable_points(px)) return;
  const SDL_Color sc = to_sdl(c);
  if (sc.a == 0) return;
  // Upright rectangles (backdrops, panels, bars) take the renderer's rectangle fill, which is far
  // cheaper than general geometry in the software renderer.
  if (SDL_FRect r; axis_aligned_rect(px, r)) {
    // Opaque fills skip blending: a plain fill is several times cheaper per pixel.
    target_.fill_rects(&r, 1, sc, sc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return;
  }
  verts_.clear();
  for (vec2 p : px) verts_.push_back(SDL_Vertex{{p.x, p.y}, sc, {0.0f, 0.0f}});
  if (convex) {
    idx_.clear();
    // A fan around the first point, right for convex outlines alone; callers vouch for that
    // through convex.
    for (int i = 1; i + 1 < int(px.size()); ++i) idx_.insert(idx_.end(), {0, i, i + 1});
  } else {
    triangulate(px, idx_, ear_scratch_);
  }
  submit(verts_, idx_);
}

// Draws a band from the outline inward, width_px wide along its edges.
void shape_painter::ring(std::span<const vec2> px, float width_px, color c) {
  const std::size_t n = px.size();
  if (n < 3 || !(width_px > 0.0f) || !(width_px < kFar) || !drawable_points(px)) return;
  const SDL_Color sc = to_sdl(c);
  if (sc.a == 0) return;
  if (SDL_FRect r; axis_aligned_rect(px, r)) {
    // An upright rectangle's outline: four strips inside its edge.
    const float w = std::min({width_px, r.w * 0.5f, r.h * 0.5f});
    // The side strips leave out the corners, which would otherwise be blended twice and show in a
    // translucent outline.
    const SDL_FRect strips[4] = {{r.x, r.y, r.w, w},
                                 {r.x, r.y + r.h - w, r.w, w},
                                 {r.x, r.y + w, w, r.h - 2.0f * w},
                                 {r.x + r.w - w, r.y + w, w, r.h - 2.0f * w}};
    target_.fill_rects(strips, 4, sc, sc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return;
  }
  const float orient = signed_area(px) >= 0.0f ? 1.0f : -1.0f;
  inset_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const vec2 p0 = px[(i + n - 1) % n];
    const vec2 p1 = px[i];
    const vec2 p2 = px[(i + 1) % n];
    auto normal = [&](vec2 a, vec2 b) {
      const vec2 e = b - a;
      const float len = std::hypot(e.x, e.y);
      // A repeated point has no direction; its zero normal leaves the neighbouring edge to decide
      // the offset.
      if (len <= 1e-6f) return vec2{0.0f, 0.0f};
      return vec2{-e.y / len * orient, e.x / len * orient};
    };
    const vec2 n0 = normal(p0, p1);
    const vec2 n1 = normal(p1, p2);
    // Dividing the summed normals by 1 + their dot product keeps the full width along both edges:
    // at a right angle d is 1 and the offset is 1.41 widths long. Where the outline doubles back d
    // nears zero, so one normal is used instead.
    const float d = 1.0f + n0.x * n1.x + n0.y * n1.y;
    vec2 m = d > 1e-3f ? vec2{(n0.x + n1.x) / d, (n0.y + n1.y) / d} : n1;
    const float len = std::hypot(m.x, m.y);
    if (len > 2.5f) m = m * (2.5f / len);  // mitre limit for sharp points
    inset_[i] = p1 + m * width_px;
  }
  verts_.clear();
  idx_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    verts_.push_back(SDL_Vertex{{px[i].x, px[i].y}, sc, {0.0f, 0.0f}});
    verts_.push_back(SDL_Vertex{{inset_[i].x, inset_[i].y}, sc, {0.0f, 0.0f}});
  }
  for (std::size_t i = 0; i < n; ++i) {
    const int a = int(2 * i);
    const int b = int(2 * ((i + 1) % n));
    // Even indices are outer points and odd ones inner, so an edge makes a quad of two triangles;
    // the modulo above closes the ring.
    idx_.insert(idx_.end(), {a, b, b + 1, a, b + 1, a + 1});
  }
  submit(verts_, idx_);
}

void shape_painter::fill_rect(float x, float y, float w, float h, color c) {
  const vec2 pts[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  fill(pts, c, true);
}

void shape_painter::fill_ellipse(vec2 centre, float rx, float ry, color c) {
  local_.clear();
  ellipse_points(rx, ry, segments_for(std::max(rx, ry)), local_);
  for (vec2& p : local_) p = centre + p;
  fill(local_, c, true);
}

void shape_painter::draw_sprite(const sprite_def& def, const placement& at, color tint, color black,
                                float fill_amount) {
  // Absolute values, because a negative scale mirrors the picture.
  const float radius_px = 0.5f * std::max(std::fabs(def.size.x * at.sx), std::fabs(def.size.y * at.sy));
  shape_polygon(def, segments_for(radius_px), local_);
  if (local_.size() < 3) return;
  px_.clear();
  for (vec2 p : local_) px_.push_back(at.apply(p));

  const color fill_c = shade(def.fill, tint, black);
  if (def.shape == shape_kind::bar) {
    // The empty part of the bar is a dim version of its colour; the filled part runs from the left.
    color dim = fill_c;
    dim.r *= 0.3f;
    dim.g *= 0.3f;
    dim.b *= 0.3f;
    fill(px_, dim, true);
    // A negative fill_amount means the sprite's own. A bar 40 wide at 0.25 is filled from -20 to
    // -10.
    const float f = std::clamp(fill_amount < 0.0f ? def.fill_amount : fill_amount, 0.0f, 1.0f);
    if (f > 0.0f) {
      const float hw = def.size.x * 0.5f;
      const float hh = def.size.y * 0.5f;
      const float right = -hw + def.size.x * f;
      const vec2 pts[4] = {at.apply({-hw, -hh}), at.apply({right, -hh}), at.apply({right, hh}), at.apply({-hw, hh})};
      fill(pts, fill_c, true);
    }
  } else {
    fill(px_, fill_c, shape_is_convex(def.shape));
  }
  if (def.outline.a > 0.0f && def.outline_width > 0.0f) {
    // An outline is never more than a sixth of the shape across, whatever the units it was given in.
    const float width = std::min(def.outline_width, std::min(def.size.x, def.size.y) / 6.0f);
    // The geometric mean evens out unequal scales: 2 and 8 give 4. The ring is at least one pixel
    // wide, so a thin outline does not vanish when scaled down.
    const float k = std::sqrt(std::fabs(at.sx * at.sy));
    ring(px_, std::max(1.0f, width * k), shade(def.outline, tint, black));
  }
}

void shape_painter::batch_begin() {
  batch_verts_.clear();
  batch_idx_.clear();
}

// Takes convex outlines alone, as it fans them without a check. Fills made before batch_end reach
// the target ahead of the batch, whatever the order of the calls.
void shape_painter::batch_convex(std::span<const vec2> px, color c) {
  if (px.size() < 3 || !drawable_points(px)) return;
  const SDL_Color sc = to_sdl(c);
  if (sc.a == 0) return;
  // Indices count from the start of the whole batch, so they are shifted by the points already in
  // it.
  const int base = int(batch_verts_.size());
  for (vec2 p : px) batch_verts_.push_back(SDL_Vertex{{p.x, p.y}, sc, {0.0f, 0.0f}});
  for (int i = 1; i + 1 < int(px.size()); ++i) batch_idx_.insert(batch_idx_.end(), {base, base + i, base + i + 1});
}

void shape_painter::batch_end() {
  submit(batch_verts_, batch_idx_);
  batch_verts_.clear();
  batch_idx_.clear();
}

}  // namespace eng::platform
