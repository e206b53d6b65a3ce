#include "engine/platform/draw_target.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <system_error>
#include <thread>

#include <emmintrin.h>

namespace eng::platform {

namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 31);
}
std::uint64_t bits(float f) {
  std::uint32_t u = 0;
  std::memcpy(&u, &f, sizeof u);
  return u;
}
std::uint64_t bits(double d) {
  std::uint64_t u = 0;
  std::memcpy(&u, &d, sizeof u);
  return u;
}
std::uint64_t rgba(SDL_Color c) {
  return (std::uint64_t(c.r) << 24) | (std::uint64_t(c.g) << 16) | (std::uint64_t(c.b) << 8) | c.a;
}
std::uint64_t rect_bits(const SDL_Rect& r) {
  return (std::uint64_t(std::uint16_t(r.x)) << 48) | (std::uint64_t(std::uint16_t(r.y)) << 32) |
         (std::uint64_t(std::uint16_t(r.w)) << 16) | std::uint64_t(std::uint16_t(r.h));
}

bool empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
SDL_Rect meet(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::max(a.x, b.x);
  const int y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w);
  const int y1 = std::min(a.y + a.h, b.y + b.h);
  return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
SDL_Rect join(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::min(a.x, b.x);
  const int y0 = std::min(a.y, b.y);
  return SDL_Rect{x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}
long long area(const SDL_Rect& r) { return empty(r) ? 0 : (long long)r.w * r.h; }
bool near(const SDL_Rect& a, const SDL_Rect& b, int slack) {
  return a.x - slack < b.x + b.w && b.x - slack < a.x + a.w && a.y - slack < b.y + b.h && b.y - slack < a.y + a.h;
}

// Whole pixels around a float span, kept to a range integers hold.
int lo(float v) { return int(std::floor(std::clamp(v, -1.0e7f, 1.0e7f))); }
int hi(float v) { return int(std::ceil(std::clamp(v, -1.0e7f, 1.0e7f))); }

std::uint64_t next_serial = 0;

}  // namespace

draw_target::draw_target(SDL_Renderer* renderer)
    : renderer_(renderer), kept_(256, [this](kept_scale& e) {
        if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
        kept_bytes_ -= e.bytes;
      }),
      small_(1024, [this](small_scale& e) {
        if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
        small_bytes_ -= std::size_t(e.w) * std::size_t(e.h) * 4;
      }),
      sized_(64, [this](small_scale& e) {
        if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
        sized_bytes_ -= std::size_t(e.w) * std::size_t(e.h) * 4;
      }) {}

draw_target::~draw_target() {
  destroy_doomed();
  kept_.clear();
  small_.clear();
  sized_.clear();
  if (scratch_ != nullptr) SDL_DestroyTexture(scratch_);
}

void draw_target::release(SDL_Texture* texture) {
  if (texture == nullptr) return;
  // Its scaled copies serve no other texture (a new one gets a new serial).
  if (void* u = SDL_GetTextureUserData(texture); u != nullptr) {
    const auto serial = std::uint64_t(reinterpret_cast<std::uintptr_t>(u));
    kept_.erase_if([serial](const kept_scale& e) { return e.serial == serial; });
    small_.erase_if([serial](const small_scale& e) { return e.serial == serial; });
    sized_.erase_if([serial](const small_scale& e) { return e.serial == serial; });
  }
  if (recording_) {
    doomed_.push_back(texture);
  } else {
    SDL_DestroyTexture(texture);
  }
}

void draw_target::destroy_doomed() {
  for (SDL_Texture* t : doomed_) SDL_DestroyTexture(t);
  doomed_.clear();
}

void draw_target::set_recording(bool on) {
  if (on == recording_) return;
  recording_ = on;
  full_ = true;
  cur_.reset();
  prev_.reset();
  destroy_doomed();
}

std::uint64_t draw_target::serial_of(SDL_Texture* t) {
  if (void* u = SDL_GetTextureUserData(t); u != nullptr) return std::uint64_t(reinterpret_cast<std::uintptr_t>(u));
  const std::uint64_t s = ++next_serial;
  SDL_SetTextureUserData(t, reinterpret_cast<void*>(std::uintptr_t(s)));
  return s;
}

void draw_target::apply_clip() { SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr); }

void draw_target::set_clip(const SDL_Rect* r) {
  clipped_ = r != nullptr;
  if (r != nullptr) clip_ = *r;
  if (!recording_) apply_clip();
}

void draw_target::set_draw_blend(SDL_BlendMode mode) {
  draw_blend_ = mode;
  if (!recording_) SDL_SetRenderDrawBlendMode(renderer_, mode);
}

void draw_target::clear(SDL_Color c) {
  if (!recording_) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    return;
  }
  call k;
  k.k = kind::clear;
  k.color = c;
  push(k);
}

void draw_target::fill_rects(const SDL_FRect* rects, int count, SDL_Color c, SDL_BlendMode mode) {
  draw_blend_ = mode;
  if (count <= 0 || rects == nullptr) return;
  if (!recording_) {
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (count == 1) {
      SDL_RenderFillRectF(renderer_, rects);
    } else {
      SDL_RenderFillRectsF(renderer_, rects, count);
    }
    return;
  }
  call k;
  k.k = kind::fill;
  k.color = c;
  k.blend = mode;
  k.first = std::uint32_t(cur_.rects.size());
  k.count = std::uint32_t(count);
  cur_.rects.insert(cur_.rects.end(), rects, rects + count);
  push(k);
}

void draw_target::geometry(const SDL_Vertex* vertices, int count, const int* indices, int index_count) {
  if (count <= 0 || vertices == nullptr || index_count <= 0 || indices == nullptr) return;
  if (!recording_) {
    SDL_RenderGeometry(renderer_, nullptr, vertices, count, indices, index_count);
    return;
  }
  call k;
  k.k = kind::geometry;
  k.blend = draw_blend_;
  k.first = std::uint32_t(cur_.vertices.size());
  k.count = std::uint32_t(count);
  k.ifirst = std::uint32_t(cur_.indices.size());
  k.icount = std::uint32_t(index_count);
  cur_.vertices.insert(cur_.vertices.end(), vertices, vertices + count);
  cur_.indices.insert(cur_.indices.end(), indices, indices + index_count);
  push(k);
}

void draw_target::copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color mod,
                       SDL_BlendMode mode) {
  if (texture == nullptr) return;
  if (!recording_) {
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    return;
  }
  if (!(std::fabs(dst.x) < 1.0e7f && std::fabs(dst.y) < 1.0e7f && dst.w < 1.0e7f && dst.h < 1.0e7f)) return;
  call k;
  k.k = kind::copy;
  k.texture = texture;
  k.serial = serial_of(texture);
  k.src = src;
  // The whole pixels the software renderer draws into (it cuts the fractions off).
  k.dst = SDL_Rect{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
  k.color = mod;
  k.blend = mode;
  if (empty(k.src) || empty(k.dst)) return;
  push(k);
}

void draw_target::copy_ex(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                          const SDL_FPoint* centre, SDL_RendererFlip flip, SDL_Color mod, SDL_BlendMode mode) {
  if (texture == nullptr) return;
  if (!recording_) {
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, centre, flip);
    return;
  }
  if (!(std::fabs(dst.x) < 1.0e7f && std::fabs(dst.y) < 1.0e7f && dst.w < 1.0e7f && dst.h < 1.0e7f)) return;
  if (!std::isfinite(angle)) return;
  call k;
  k.k = kind::copy_ex;
  k.texture = texture;
  k.serial = serial_of(texture);
  k.src = src;
  k.fdst = dst;
  k.angle = angle;
  k.centre = centre != nullptr ? *centre : SDL_FPoint{dst.w * 0.5f, dst.h * 0.5f};
  k.flip = flip;
  k.color = mod;
  k.blend = mode;
  if (empty(k.src) || !(dst.w >= 1.0f && dst.h >= 1.0f)) return;
  push(k);
}

bool draw_target::finish_box(call& c) {
  SDL_Rect b{};
  switch (c.k) {
    case kind::clear:
      b = SDL_Rect{0, 0, out_w_, out_h_};
      break;
    case kind::fill: {
      bool any = false;
      for (std::uint32_t i = 0; i < c.count; ++i) {
        const SDL_FRect& r = cur_.rects[c.first + i];
        if (!(std::fabs(r.x) < 1.0e7f && std::fabs(r.y) < 1.0e7f && std::fabs(r.w) < 1.0e7f && std::fabs(r.h) < 1.0e7f))
          continue;
        const SDL_Rect p{lo(r.x) - 1, lo(r.y) - 1, std::max(1, hi(r.w)) + 3, std::max(1, hi(r.h)) + 3};
        b = any ? join(b, p) : p;
        any = true;
      }
      if (!any) return false;
      break;
    }
    case kind::geometry: {
      float x0 = 1.0e7f, y0 = 1.0e7f, x1 = -1.0e7f, y1 = -1.0e7f;
      for (std::uint32_t i = 0; i < c.count; ++i) {
        const SDL_FPoint p = cur_.vertices[c.first + i].position;
        if (!(std::fabs(p.x) < 1.0e7f && std::fabs(p.y) < 1.0e7f)) return false;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
      }
      for (std::uint32_t i = 0; i < c.icount; ++i) {
        const int v = cur_.indices[c.ifirst + i];
        if (v < 0 || std::uint32_t(v) >= c.count) return false;
      }
      b = SDL_Rect{lo(x0) - 1, lo(y0) - 1, hi(x1) - lo(x0) + 3, hi(y1) - lo(y0) + 3};
      break;
    }
    case kind::copy:
      b = c.dst;
      break;
    case kind::copy_ex: {
      // The rect turned about its centre (as whole pixels the renderer starts from), with room for rounding.
      const float ox = float(int(c.fdst.x)) + c.centre.x;
      const float oy = float(int(c.fdst.y)) + c.centre.y;
      const float w = float(int(c.fdst.w));
      const float h = float(int(c.fdst.h));
      const double a = c.angle * 3.14159265358979323846 / 180.0;
      const float cs = float(std::cos(a));
      const float sn = float(std::sin(a));
      float x0 = 1.0e7f, y0 = 1.0e7f, x1 = -1.0e7f, y1 = -1.0e7f;
      const float xs[2] = {float(int(c.fdst.x)) - ox, float(int(c.fdst.x)) + w - ox};
      const float ys[2] = {float(int(c.fdst.y)) - oy, float(int(c.fdst.y)) + h - oy};
      for (float x : xs) {
        for (float y : ys) {
          const float px = ox + x * cs - y * sn;
          const float py = oy + x * sn + y * cs;
          x0 = std::min(x0, px);
          y0 = std::min(y0, py);
          x1 = std::max(x1, px);
          y1 = std::max(y1, py);
        }
      }
      b = SDL_Rect{lo(x0) - 2, lo(y0) - 2, hi(x1) - lo(x0) + 5, hi(y1) - lo(y0) + 5};
      break;
    }
  }
  b = meet(b, SDL_Rect{0, 0, out_w_, out_h_});
  if (c.clipped) b = meet(b, c.clip);
  if (empty(b)) return false;
  c.box = b;
  return true;
}

void draw_target::push(call& c) {
  if (cur_.calls.empty()) {
    if (SDL_GetRendererOutputSize(renderer_, &out_w_, &out_h_) != 0) out_w_ = out_h_ = 0;
    cur_.width = out_w_;
    cur_.height = out_h_;
  }
  c.clipped = clipped_;
  c.clip = clip_;
  if (c.clipped && (c.k == kind::clear)) c.clipped = false;  // a clear ignores the clip
  if (!finish_box(c)) {
    // Nothing of it shows: drop what it stored.
    if (c.k == kind::fill) cur_.rects.resize(c.first);
    if (c.k == kind::geometry) {
      cur_.vertices.resize(c.first);
      cur_.indices.resize(c.ifirst);
    }
    return;
  }
  std::uint64_t h = mix(std::uint64_t(c.k), std::uint64_t(c.blend));
  h = mix(h, rgba(c.color));
  h = mix(h, c.clipped ? rect_bits(c.clip) : 0x5A5A5A5Aull);
  switch (c.k) {
    case kind::clear:
      break;
    case kind::fill:
      for (std::uint32_t i = 0; i < c.count; ++i) {
        const SDL_FRect& r = cur_.rects[c.first + i];
        h = mix(h, (bits(r.x) << 32) | bits(r.y));
        h = mix(h, (bits(r.w) << 32) | bits(r.h));
      }
      break;
    case kind::geometry:
      for (std::uint32_t i = 0; i < c.count; ++i) {
        const SDL_Vertex& v = cur_.vertices[c.first + i];
        h = mix(h, (bits(v.position.x) << 32) | bits(v.position.y));
        h = mix(h, rgba(v.color));
      }
      for (std::uint32_t i = 0; i < c.icount; ++i) h = mix(h, std::uint64_t(cur_.indices[c.ifirst + i]));
      break;
    case kind::copy:
      h = mix(h, c.serial);
      h = mix(h, rect_bits(c.src));
      h = mix(h, rect_bits(c.dst));
      break;
    case kind::copy_ex:
      h = mix(h, c.serial);
      h = mix(h, rect_bits(c.src));
      h = mix(h, (bits(c.fdst.x) << 32) | bits(c.fdst.y));
      h = mix(h, (bits(c.fdst.w) << 32) | bits(c.fdst.h));
      h = mix(h, bits(c.angle));
      h = mix(h, (bits(c.centre.x) << 32) | bits(c.centre.y));
      h = mix(h, std::uint64_t(c.flip));
      break;
  }
  c.key = h;
  cur_.calls.push_back(c);
  ++stats_.calls;
}

void draw_target::add_box(SDL_Rect b) {
  if (empty(b)) return;
  // Boxes that touch become one (drawn once); then the closest pairs join until few are left.
  for (std::size_t i = 0; i < boxes_.size();) {
    if (near(boxes_[i], b, 4)) {
      b = join(boxes_[i], b);
      boxes_[i] = boxes_.back();
      boxes_.pop_back();
      i = 0;
    } else {
      ++i;
    }
  }
  boxes_.push_back(b);
  while (boxes_.size() > max_boxes) {
    std::size_t bi = 0, bj = 1;
    long long best = -1;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
        const long long grow = area(join(boxes_[i], boxes_[j])) - area(boxes_[i]) - area(boxes_[j]);
        if (best < 0 || grow < best) {
          best = grow;
          bi = i;
          bj = j;
        }
      }
    }
    const SDL_Rect u = join(boxes_[bi], boxes_[bj]);
    boxes_[bj] = boxes_.back();
    boxes_.pop_back();
    boxes_[bi] = boxes_.back();
    boxes_.pop_back();
    add_box(u);
  }
}

void draw_target::diff() {
  const std::size_t n = cur_.calls.size();
  const std::size_t m = prev_.calls.size();
  sorted_.clear();
  for (std::size_t j = 0; j < m; ++j) sorted_.emplace_back(prev_.calls[j].key, std::uint32_t(j));
  std::sort(sorted_.begin(), sorted_.end());
  taken_.assign(m, 0);
  match_.assign(n, -1);
  for (std::size_t i = 0; i < n; ++i) {
    const call& c = cur_.calls[i];
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), std::make_pair(c.key, std::uint32_t(0)));
    for (; it != sorted_.end() && it->first == c.key; ++it) {
      const call& p = prev_.calls[it->second];
      if (taken_[it->second] == 0 && p.k == c.k && SDL_RectEquals(&p.box, &c.box)) {
        taken_[it->second] = 1;
        match_[i] = std::int32_t(it->second);
        break;
      }
    }
  }
  // The matched calls that keep their order (the longest run of rising previous positions) are unchanged; every
  // other call, old or new, changes the pixels of its box.
  tails_.clear();
  tail_at_.clear();
  back_.assign(n, -1);
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t j = match_[i];
    if (j < 0) continue;
    auto pos = std::lower_bound(tails_.begin(), tails_.end(), j);
    const std::size_t at = std::size_t(pos - tails_.begin());
    if (pos == tails_.end()) {
      tails_.push_back(j);
      tail_at_.push_back(std::int32_t(i));
    } else {
      *pos = j;
      tail_at_[at] = std::int32_t(i);
    }
    back_[i] = at > 0 ? tail_at_[at - 1] : -1;
  }
  kept_cur_.assign(n, 0);
  kept_prev_.assign(m, 0);
  for (std::int32_t i = tail_at_.empty() ? -1 : tail_at_.back(); i >= 0; i = back_[std::size_t(i)]) {
    kept_cur_[std::size_t(i)] = 1;
    kept_prev_[std::size_t(match_[std::size_t(i)])] = 1;
  }
  for (std::size_t i = 0; i < n; ++i) {
    cur_.calls[i].steady = kept_cur_[i] != 0;
    if (kept_cur_[i] == 0) add_box(cur_.calls[i].box);
  }
  for (std::size_t j = 0; j < m; ++j)
    if (kept_prev_[j] == 0) add_box(prev_.calls[j].box);
}

namespace {
// Where pixel k of a span n pixels long takes its colour from a source span m pixels long starting at `from`:
// the pixel's centre mapped back, between two source pixels, the second's weight in 256ths.
void taps(int from, int m, int n, int first, int count, std::vector<auto>& out) {
  out.resize(std::size_t(count));
  const std::int64_t last = std::int64_t(m - 1) << 16;
  for (int i = 0; i < count; ++i) {
    const std::int64_t k = first + i;
    std::int64_t u = ((2 * k + 1) * std::int64_t(m) * 65536) / (2 * std::int64_t(n)) - 32768;
    u = std::clamp<std::int64_t>(u, 0, last);
    const int a = int(u >> 16);
    out[std::size_t(i)] = {from + a, from + std::min(a + 1, m - 1), int((u >> 8) & 0xFF)};
  }
}
// a and b mixed per 8-bit channel, b weighing w/256 (two channels a multiply, none spilling into the next).
inline std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  const std::uint32_t v = 256 - w;
  const std::uint32_t rb = (((a & 0x00FF00FFu) * v + (b & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
  const std::uint32_t ag = (((a >> 8) & 0x00FF00FFu) * v + ((b >> 8) & 0x00FF00FFu) * w + 0x00800080u) & 0xFF00FF00u;
  return rb | ag;
}
// Narrows [u0, u1) to the u where 0 <= base + u * step < limit.
void inside_run(std::int64_t base, std::int64_t step, std::int64_t limit, std::int64_t& u0, std::int64_t& u1) {
  auto floor_div = [](std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
  if (step == 0) {
    if (base < 0 || base >= limit) u1 = u0;
    return;
  }
  std::int64_t lo = 0;
  std::int64_t hi = 0;
  if (step > 0) {
    lo = -floor_div(base, step);               // ceil(-base / step)
    hi = -floor_div(base - limit, step);       // ceil((limit - base) / step)
  } else {
    hi = floor_div(base, -step) + 1;
    lo = floor_div(base - limit, -step) + 1;
  }
  u0 = std::max(u0, lo);
  u1 = std::min(u1, hi);
}
// Four pixels of a and b mixed as lerp() mixes one pair, b weighing w_lo (pixels 0 and 1) and w_hi (pixels 2
// and 3) per channel in 16-bit lanes: there a * (256 - w) + b * w + 128 stays below 65536, so the result is
// lerp()'s to the bit.
inline __m128i mix4(__m128i pa, __m128i pb, __m128i w_lo, __m128i w_hi) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(256);
  const __m128i half = _mm_set1_epi16(0x80);
  const __m128i a_lo = _mm_mullo_epi16(_mm_unpacklo_epi8(pa, zero), _mm_sub_epi16(full, w_lo));
  const __m128i a_hi = _mm_mullo_epi16(_mm_unpackhi_epi8(pa, zero), _mm_sub_epi16(full, w_hi));
  const __m128i lo = _mm_add_epi16(_mm_add_epi16(a_lo, _mm_mullo_epi16(_mm_unpacklo_epi8(pb, zero), w_lo)), half);
  const __m128i hi = _mm_add_epi16(_mm_add_epi16(a_hi, _mm_mullo_epi16(_mm_unpackhi_epi8(pb, zero), w_hi)), half);
  return _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
}
// Two rows mixed as lerp() mixes two pixels, four pixels at a time.
void lerp_row(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int n, std::uint32_t w) {
  int x = 0;
  const __m128i w16 = _mm_set1_epi16(short(w));
  for (; x + 4 <= n; x += 4) {
    const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
    const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), mix4(pa, pb, w16, w16));
  }
  for (; x < n; ++x) out[x] = lerp(a[x], b[x], w);
}
// Four pixels' weights in mix4's 16-bit lanes, each over its four channels: (w0 x4, w1 x4) and (w2 x4, w3 x4).
inline void weight_lanes(int w0, int w1, int w2, int w3, __m128i& lo, __m128i& hi) {
  const __m128i w32 = _mm_set_epi32(w3, w2, w1, w0);
  const __m128i w16 = _mm_unpacklo_epi16(_mm_packs_epi32(w32, w32), _mm_packs_epi32(w32, w32));
  lo = _mm_unpacklo_epi32(w16, w16);
  hi = _mm_unpackhi_epi32(w16, w16);
}
// One source row mixed across by its taps, as lerp() mixes each pair, four pixels at a time.
template <class Tap>
void lerp_across(const std::uint32_t* in, const Tap* t, std::uint32_t* out, int n) {
  int x = 0;
  for (; x + 4 <= n; x += 4) {
    const Tap* q = t + x;
    const __m128i pa = _mm_set_epi32(int(in[q[3].a]), int(in[q[2].a]), int(in[q[1].a]), int(in[q[0].a]));
    const __m128i pb = _mm_set_epi32(int(in[q[3].b]), int(in[q[2].b]), int(in[q[1].b]), int(in[q[0].b]));
    __m128i lo, hi;
    weight_lanes(q[0].wb, q[1].wb, q[2].wb, q[3].wb, lo, hi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), mix4(pa, pb, lo, hi));
  }
  for (; x < n; ++x) out[x] = lerp(in[t[x].a], in[t[x].b], std::uint32_t(t[x].wb));
}
// A run of n turned pixels from src (rows `stride` pixels apart, with one more column and row past the rect
// repeating its edge): pixel k lies at (x + k * dx, y + k * dy) in 16.16 source pixels, its centre inside the
// rect; it takes the four source pixels around it, the edge ones repeated, mixed as lerp() mixes them, four
// output pixels at a time.
void turn_run(const std::uint32_t* src, std::size_t stride, std::int64_t x, std::int64_t y, std::int64_t dx,
              std::int64_t dy, std::int64_t max_x, std::int64_t max_y, int n, std::uint32_t* out) {
  auto tap = [&](std::int64_t sx, std::int64_t sy, std::uint32_t& p00, std::uint32_t& p10, std::uint32_t& p01,
                 std::uint32_t& p11, int& wx, int& wy) {
    const std::int64_t tx = std::clamp<std::int64_t>(sx - 32768, 0, max_x);
    const std::int64_t ty = std::clamp<std::int64_t>(sy - 32768, 0, max_y);
    const std::uint32_t* r0 = src + std::size_t(ty >> 16) * stride + std::size_t(tx >> 16);
    p00 = r0[0];
    p10 = r0[1];
    p01 = r0[stride];
    p11 = r0[stride + 1];
    wx = int(tx >> 8) & 0xFF;
    wy = int(ty >> 8) & 0xFF;
  };
  int k = 0;
  for (; k + 4 <= n; k += 4) {
    std::uint32_t a[4], b[4], c[4], d[4];
    int wx[4], wy[4];
    for (int i = 0; i < 4; ++i) tap(x + (k + i) * dx, y + (k + i) * dy, a[i], b[i], c[i], d[i], wx[i], wy[i]);
    __m128i xlo, xhi, ylo, yhi;
    weight_lanes(wx[0], wx[1], wx[2], wx[3], xlo, xhi);
    weight_lanes(wy[0], wy[1], wy[2], wy[3], ylo, yhi);
    auto load = [](const std::uint32_t* v) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(v)); };
    const __m128i top = mix4(load(a), load(b), xlo, xhi);
    const __m128i bottom = mix4(load(c), load(d), xlo, xhi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), mix4(top, bottom, ylo, yhi));
  }
  for (; k < n; ++k) {
    std::uint32_t a = 0, b = 0, c = 0, d = 0;
    int wx = 0, wy = 0;
    tap(x + k * dx, y + k * dy, a, b, c, d, wx, wy);
    out[k] = lerp(lerp(a, b, std::uint32_t(wx)), lerp(c, d, std::uint32_t(wx)), std::uint32_t(wy));
  }
}
}  // namespace

SDL_Texture* draw_target::texture_from(SDL_Surface* surface) {
  if (surface == nullptr) return nullptr;
  if (!recording_) return SDL_CreateTextureFromSurface(renderer_, surface);
  // 32-bit pixels the blitters handle fastest onto a window, in a texture stretch() can read. Pixels of
  // another direct format are converted straight into the texture (a page is not held a third time).
  if (!SDL_ISPIXELFORMAT_INDEXED(surface->format->format) && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (t == nullptr) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    bool ok = SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0;
    if (ok) {
      SDL_LockSurface(surface);
      ok = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                             SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
      SDL_UnlockSurface(surface);
      SDL_UnlockTexture(t);
    }
    if (!ok) {
      SDL_DestroyTexture(t);
      return nullptr;
    }
    return t;
  }
  SDL_Surface* s = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                       ? surface
                       : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (s == nullptr) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
  if (t != nullptr) {
    SDL_LockSurface(s);
    if (SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch) != 0) {
      SDL_DestroyTexture(t);
      t = nullptr;
    }
    SDL_UnlockSurface(s);
  }
  if (s != surface) SDL_FreeSurface(s);
  return t;
}

bool draw_target::readable(const call& c) const {
  Uint32 format = 0;
  int access = 0, tw = 0, th = 0;
  if (SDL_QueryTexture(c.texture, &format, &access, &tw, &th) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      format != SDL_PIXELFORMAT_ARGB8888) {
    return false;
  }
  const SDL_Rect src = meet(c.src, SDL_Rect{0, 0, tw, th});
  return SDL_RectEquals(&src, &c.src) == SDL_TRUE;
}

void draw_target::scale_pixels(const call& c, const SDL_Rect& vis, SDL_Texture* into) {
  taps(c.src.x, c.src.w, c.dst.w, vis.x - c.dst.x, vis.w, cols_);
  taps(c.src.y, c.src.h, c.dst.h, vis.y - c.dst.y, vis.h, rows_);
  void* from = nullptr;
  int from_pitch = 0;
  void* to = nullptr;
  int to_pitch = 0;
  if (SDL_LockTexture(c.texture, nullptr, &from, &from_pitch) != 0) return;
  const SDL_Rect area{0, 0, vis.w, vis.h};
  if (SDL_LockTexture(into, &area, &to, &to_pitch) != 0) {
    SDL_UnlockTexture(c.texture);
    return;
  }
  // Each channel between the four nearest source pixels, the same whichever part of the copy is drawn: a source
  // row blended across once (rows are shared by many output rows when a picture is enlarged), then two such
  // rows blended down. Output rows [y0, y1) with a band's two lines; each band reads only the source and the
  // taps and writes only its own rows, so bands give the pixels one pass gives.
  auto band = [&](int y0, int y1, std::vector<std::uint32_t>& line0, std::vector<std::uint32_t>& line1) {
    line0.resize(std::size_t(vis.w));
    line1.resize(std::size_t(vis.w));
    int held0 = -1;
    int held1 = -1;
    auto across = [&](int row, std::vector<std::uint32_t>& line) {
      const auto* in = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(from) +
                                                              std::size_t(row) * std::size_t(from_pitch));
      lerp_across(in, cols_.data(), line.data(), vis.w);
    };
    for (int y = y0; y < y1; ++y) {
      const tap& r = rows_[std::size_t(y)];
      if (held0 != r.a) {
        if (held1 == r.a) {
          line0.swap(line1);
          std::swap(held0, held1);
        } else {
          across(r.a, line0);
          held0 = r.a;
        }
      }
      auto* out =
          reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(to) + std::size_t(y) * std::size_t(to_pitch));
      if (r.wb == 0) {
        std::memcpy(out, line0.data(), std::size_t(vis.w) * 4);
        continue;
      }
      if (held1 != r.b) {
        across(r.b, line1);
        held1 = r.b;
      }
      lerp_row(line0.data(), line1.data(), out, vis.w, std::uint32_t(r.wb));
    }
  };
  const std::int64_t pixels = std::int64_t(vis.w) * std::int64_t(vis.h);
  int bands = 1;
  if (pixels >= parallel_scale_pixels) {
    static const int processors = int(std::max(1u, std::thread::hardware_concurrency()));
    bands = std::clamp(std::min(processors, vis.h), 1, max_scale_bands);
  }
  std::thread helpers[max_scale_bands - 1];
  const auto rows_of = [&](int b) { return int(std::int64_t(vis.h) * b / bands); };
  for (int b = 1; b < bands; ++b) {
    try {
      helpers[b - 1] = std::thread(band, rows_of(b), rows_of(b + 1), std::ref(lines_[2 * b]), std::ref(lines_[2 * b + 1]));
    } catch (const std::system_error&) {
      band(rows_of(b), rows_of(b + 1), lines_[2 * b], lines_[2 * b + 1]);  // no thread to be had: here, then
    }
  }
  band(0, rows_of(1), lines_[0], lines_[1]);
  for (std::thread& h : helpers) {
    if (h.joinable()) h.join();
  }
  SDL_UnlockTexture(into);
  SDL_UnlockTexture(c.texture);
  stats_.scaled_pixels += std::uint64_t(area.w) * std::uint64_t(area.h);
}

std::uint64_t draw_target::copy_hash(const call& c) {
  return mix(mix(c.serial, rect_bits(c.src)), (std::uint64_t(std::uint32_t(c.dst.w)) << 32) | std::uint32_t(c.dst.h));
}

bool draw_target::opaque_rows(const call& c, const SDL_Rect& box, int& y0, int& y1) const {
  if (c.k != kind::copy || c.color.a != 255 || (c.blend != SDL_BLENDMODE_BLEND && c.blend != SDL_BLENDMODE_NONE)) {
    return false;
  }
  const SDL_Rect r = c.clipped ? meet(c.dst, c.clip) : c.dst;
  if (empty(r) || r.x > box.x || r.x + r.w < box.x + box.w) return false;
  int from = 0;
  int to = c.dst.h;
  if (c.blend == SDL_BLENDMODE_BLEND) {
    // Only a scaled copy kept whole knows its opaque rows.
    if (c.src.w == c.dst.w && c.src.h == c.dst.h) return false;
    const std::int64_t pixels = std::int64_t(c.dst.w) * std::int64_t(c.dst.h);
    if (pixels > max_sized_pixels) return false;
    const small_scale* e = (pixels <= max_small_pixels ? small_ : sized_).peek(copy_hash(c));
    if (e == nullptr || !e->made_for(c)) return false;
    from = e->opaque_from;
    to = e->opaque_to;
  }
  y0 = std::max({box.y, r.y, c.dst.y + from});
  y1 = std::min({box.y + box.h, r.y + r.h, c.dst.y + to});
  return y0 < y1;
}

draw_target::small_scale* draw_target::whole_copy(const call& c, bool small) {
  const std::uint64_t h = copy_hash(c);
  lru_map<small_scale>& copies = small ? small_ : sized_;
  std::size_t& bytes = small ? small_bytes_ : sized_bytes_;
  const std::size_t budget = small ? max_small_bytes : max_sized_bytes;
  small_scale* e = copies.find(h);
  if (e == nullptr || !e->made_for(c)) {
    e = nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, c.dst.w, c.dst.h);
    if (t != nullptr) {
      scale_pixels(c, c.dst, t);
      bytes += std::size_t(c.dst.w) * std::size_t(c.dst.h) * 4;
      small_scale made{c.serial, c.src, c.dst.w, c.dst.h, t, 0, {}, 0, 0, stats_.frames};
      void* px = nullptr;
      int pitch = 0;
      if (c.dst.w <= 0xFFFF && SDL_LockTexture(t, nullptr, &px, &pitch) == 0) {
        made.rows.resize(std::size_t(c.dst.h));
        int run = 0;  // opaque rows up to this one
        for (int y = 0; y < c.dst.h; ++y) {
          const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(px) +
                                                                   std::size_t(y) * std::size_t(pitch));
          int a = 0;
          int b = c.dst.w;
          while (a < b && (row[a] >> 24) == 0) ++a;
          while (b > a && (row[b - 1] >> 24) == 0) --b;
          made.rows[std::size_t(y)] = row_span{std::uint16_t(a), std::uint16_t(b)};
          // The longest run of rows opaque from end to end.
          run = std::all_of(row, row + c.dst.w, [](std::uint32_t p) { return (p >> 24) == 0xFF; }) ? run + 1 : 0;
          if (run > made.opaque_to - made.opaque_from) {
            made.opaque_from = y + 1 - run;
            made.opaque_to = y + 1;
          }
        }
        SDL_UnlockTexture(t);
      }
      copies.insert(h, std::move(made));
      while (bytes > budget && copies.size() > 1) copies.drop_oldest();
      e = copies.find(h);
    }
  }
  return e;
}

bool draw_target::stretch(const call& c, const SDL_Rect& clip) {
  if (!readable(c)) return false;
  const SDL_Rect vis = meet(c.dst, clip);
  if (empty(vis)) return true;
  SDL_Texture* from = nullptr;
  SDL_Rect part{0, 0, vis.w, vis.h};
  const std::vector<row_span>* rows = nullptr;
  // A copy is scaled once at the size it is drawn, whole, and blitted from then on wherever it moves (a
  // flying pickup, a scrolling backdrop's layers): a small one at once, a large one once it moved at the size
  // it had in the two frames before (one that grows or shrinks frame by frame, or now and then holds a size for
  // two frames as a battle's opening zoom does, or stands still, has just the part on screen scaled, which is
  // all a picture at rest costs: its whole copy is two or three screens' worth of scaling).
  const std::uint64_t h = copy_hash(c);
  // In 64 bits: a copy may reach far past the screen.
  const std::int64_t pixels = std::int64_t(c.dst.w) * std::int64_t(c.dst.h);
  bool whole = pixels <= max_small_pixels;
  if (!whole && pixels <= max_sized_pixels) {
    if (std::find(sized_now_.begin(), sized_now_.end(), h) == sized_now_.end()) sized_now_.push_back(h);
    whole = sized_.find(h) != nullptr ||
            (!c.steady && std::find(sized_last_.begin(), sized_last_.end(), h) != sized_last_.end() &&
             std::find(sized_before_.begin(), sized_before_.end(), h) != sized_before_.end());
  }
  if (whole) {
    small_scale* e = whole_copy(c, pixels <= max_small_pixels);
    if (e != nullptr) {
      e->used = stats_.frames;
      from = e->texture;
      part = SDL_Rect{vis.x - c.dst.x, vis.y - c.dst.y, vis.w, vis.h};
      if (e->rows.size() == std::size_t(c.dst.h)) rows = &e->rows;
    }
  } else if (c.steady && area(c.box) >= min_kept_pixels) {
    // c.box is the copy's part on screen, inside its clip.
    kept_scale* e = kept_.find(c.key);
    if (e == nullptr || e->serial != c.serial || !SDL_RectEquals(&e->src, &c.src) || !SDL_RectEquals(&e->dst, &c.dst) ||
        !SDL_RectEquals(&e->part, &c.box)) {
      SDL_Texture* t =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, c.box.w, c.box.h);
      if (t != nullptr) {
        scale_pixels(c, c.box, t);
        const std::size_t bytes = std::size_t(c.box.w) * std::size_t(c.box.h) * 4;
        kept_bytes_ += bytes;
        e = &kept_.insert(c.key, kept_scale{c.key, c.serial, c.src, c.dst, c.box, t, bytes, 0, stats_.frames});
        // The newest stays (it is drawn now); the least recently drawn go past the budget.
        while (kept_bytes_ > max_kept_bytes && kept_.size() > 1) kept_.drop_oldest();
        e = kept_.find(c.key);
      } else {
        e = nullptr;
      }
    }
    if (e != nullptr) {
      e->used = stats_.frames;
      from = e->texture;
      part = SDL_Rect{vis.x - e->part.x, vis.y - e->part.y, vis.w, vis.h};
    }
  }
  if (from == nullptr) {
    if (!fit_scratch(vis.w, vis.h)) return false;
    scale_pixels(c, vis, scratch_);
    from = scratch_;
  }
  put(from, part, vis, clip, c, rows);
  return true;
}

bool draw_target::fit_scratch(int w, int h) {
  if (scratch_ != nullptr && scratch_w_ >= w && scratch_h_ >= h) return true;
  if (scratch_ != nullptr) SDL_DestroyTexture(scratch_);
  scratch_w_ = std::max(scratch_w_, w);
  scratch_h_ = std::max(scratch_h_, h);
  scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, scratch_w_,
                               scratch_h_);
  if (scratch_ != nullptr) return true;
  scratch_w_ = scratch_h_ = 0;
  return false;
}

void draw_target::put(SDL_Texture* from, const SDL_Rect& part, const SDL_Rect& vis, const SDL_Rect& clip,
                      const call& c, const std::vector<row_span>* rows) {
  if (blit(from, part, vis, vis, c.color, c.blend, rows)) return;
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetTextureColorMod(from, c.color.r, c.color.g, c.color.b);
  SDL_SetTextureAlphaMod(from, c.color.a);
  SDL_SetTextureBlendMode(from, c.blend);
  SDL_RenderCopy(renderer_, from, &part, &vis);
  queued_ = true;
}

void draw_target::flush_queued() {
  if (!queued_) return;
  SDL_RenderFlush(renderer_);
  queued_ = false;
}

bool draw_target::pixels_known() const {
  return output_ != nullptr && output_->pixels != nullptr && !SDL_MUSTLOCK(output_) && output_->format->BytesPerPixel == 4;
}

bool draw_target::fill_output(const SDL_Rect& r, SDL_Color c) {
  if (!pixels_known()) return false;
  const SDL_Rect to = meet(r, SDL_Rect{0, 0, output_->w, output_->h});
  if (empty(to)) return true;
  flush_queued();
  // The pixel SDL's fill writes for the colour.
  const std::uint32_t px = SDL_MapRGBA(output_->format, c.r, c.g, c.b, c.a);
  for (int y = 0; y < to.h; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(output_->pixels) +
                                                 std::size_t(to.y + y) * std::size_t(output_->pitch)) +
                to.x;
    std::fill_n(out, to.w, px);
  }
  return true;
}

bool draw_target::mirror(const call& c, const SDL_Rect& clip) {
  if (c.angle != 0.0 || !pixels_known()) return false;
  // The renderer's geometry, as turn() takes it: the whole pixels of the rect.
  const int w = int(c.fdst.w);
  const int h = int(c.fdst.h);
  if (w < 1 || h < 1 || std::int64_t(w) * std::int64_t(h) > max_small_pixels || !readable(c)) return false;
  call k = c;
  k.k = kind::copy;
  k.dst = SDL_Rect{int(c.fdst.x), int(c.fdst.y), w, h};
  const SDL_Rect vis = meet(k.dst, clip);
  if (empty(vis)) return true;
  if (c.src.w == w && c.src.h == h) return blit(c.texture, c.src, k.dst, vis, c.color, c.blend, nullptr, c.flip);
  small_scale* e = whole_copy(k, true);
  if (e == nullptr) return false;
  e->used = stats_.frames;
  const SDL_Rect whole{0, 0, w, h};
  return blit(e->texture, whole, k.dst, vis, c.color, c.blend, e->rows.size() == std::size_t(h) ? &e->rows : nullptr,
              c.flip);
}

bool draw_target::turn(const call& c, const SDL_Rect& clip) {
  if (!readable(c)) return false;
  const SDL_Rect vis = meet(c.box, clip);
  if (empty(vis)) return true;
  // The renderer's geometry: the whole pixels of the rect, turned about the centre within it.
  const int w = int(c.fdst.w);
  const int h = int(c.fdst.h);
  if (w < 1 || h < 1) return true;
  if (!fit_scratch(vis.w, vis.h)) return false;
  void* from = nullptr;
  int from_pitch = 0;
  if (SDL_LockTexture(c.texture, nullptr, &from, &from_pitch) != 0) return false;
  void* to = nullptr;
  int to_pitch = 0;
  const SDL_Rect area{0, 0, vis.w, vis.h};
  if (SDL_LockTexture(scratch_, &area, &to, &to_pitch) != 0) {
    SDL_UnlockTexture(c.texture);
    return false;
  }
  const double ox = double(int(c.fdst.x)) + double(c.centre.x);
  const double oy = double(int(c.fdst.y)) + double(c.centre.y);
  const double rad = c.angle * 3.14159265358979323846 / 180.0;
  const double cs = std::cos(rad);
  const double sn = std::sin(rad);
  // An output pixel's centre (u + 0.5, v + 0.5) turned back into the rect, in source pixels, 16.16 fixed:
  // s(u, v) = row(v) + u * step, with row(v) worked out from v alone and the step exact, so a pixel's colour
  // does not depend on which part of the copy is drawn.
  const double kx = double(c.src.w) / double(w);
  const double ky = double(c.src.h) / double(h);
  const bool flip_x = (c.flip & SDL_FLIP_HORIZONTAL) != 0;
  const bool flip_y = (c.flip & SDL_FLIP_VERTICAL) != 0;
  const std::int64_t step_x = std::llround((flip_x ? -cs : cs) * kx * 65536.0);
  const std::int64_t step_y = std::llround((flip_y ? sn : -sn) * ky * 65536.0);
  const std::int64_t limit_x = std::int64_t(c.src.w) << 16;
  const std::int64_t limit_y = std::int64_t(c.src.h) << 16;
  turned_rows_.resize(std::size_t(scratch_h_));
  // The source rect is read row by row into a block of its own first (turned, it would be read down the rows
  // of a page of megabytes that the frame's other drawing has pushed out of the caches), with one more column
  // and row repeating the edge, so every pixel has four to mix.
  const std::size_t stride = std::size_t(c.src.w) + 1;
  turn_src_.resize(stride * (std::size_t(c.src.h) + 1));
  for (int y = 0; y < c.src.h; ++y) {
    std::uint32_t* row = turn_src_.data() + std::size_t(y) * stride;
    std::memcpy(row,
                static_cast<const std::uint8_t*>(from) + std::size_t(c.src.y + y) * std::size_t(from_pitch) +
                    std::size_t(c.src.x) * 4,
                std::size_t(c.src.w) * 4);
    row[c.src.w] = row[c.src.w - 1];
  }
  std::memcpy(turn_src_.data() + std::size_t(c.src.h) * stride, turn_src_.data() + std::size_t(c.src.h - 1) * stride,
              stride * 4);
  SDL_UnlockTexture(c.texture);
  for (int y = 0; y < vis.h; ++y) {
    const double dy = double(vis.y + y) + 0.5 - oy;
    const double dx = 0.5 - ox;  // at u = 0
    double lx = (dx * cs + dy * sn + double(c.centre.x)) * kx;
    double ly = (-dx * sn + dy * cs + double(c.centre.y)) * ky;
    if (flip_x) lx = double(c.src.w) - lx;
    if (flip_y) ly = double(c.src.h) - ly;
    const std::int64_t row_x = std::llround(lx * 65536.0);
    const std::int64_t row_y = std::llround(ly * 65536.0);
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(to) + std::size_t(y) * std::size_t(to_pitch));
    // The pixels whose centres fall inside the source rect: one run, bounded by both coordinates.
    std::int64_t u0 = vis.x;
    std::int64_t u1 = std::int64_t(vis.x) + vis.w;
    inside_run(row_x, step_x, limit_x, u0, u1);
    inside_run(row_y, step_y, limit_y, u0, u1);
    if (u0 >= u1) u0 = u1 = vis.x;
    const int a = int(u0 - vis.x);
    const int b = int(u1 - vis.x);
    // Clear around the run, for SDL's blit where the output's pixels are not known.
    std::fill_n(out, a, 0u);
    std::fill_n(out + b, vis.w - b, 0u);
    if (a < b) {
      turn_run(turn_src_.data(), stride, row_x + u0 * step_x, row_y + u0 * step_y, step_x, step_y, limit_x - 65536,
               limit_y - 65536, b - a, out + a);
    }
    turned_rows_[std::size_t(y)] = row_span{std::uint16_t(a), std::uint16_t(b)};
  }
  SDL_UnlockTexture(scratch_);
  stats_.scaled_pixels += std::uint64_t(vis.w) * std::uint64_t(vis.h);
  put(scratch_, area, vis, clip, c, vis.w <= 0xFFFF ? &turned_rows_ : nullptr);
  return true;
}

namespace {
// One source pixel over one output pixel (both 0xAARRGGBB; a window's top byte unused) as SDL's software
// blitters mix them. Without modulation each channel is s * a / 256 + d * (255 - a) / 256, each part cut to a
// whole, and an opaque pixel replaces what is there; with a colour or alpha modulation the channels are scaled
// by /255 and blended over (255 - a) / 255.
inline std::uint32_t over_plain(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t sc = (s >> shift) & 0xFF;
    const std::uint32_t dc = (d >> shift) & 0xFF;
    out |= (((sc * a) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
  }
  return out;
}
// over_plain on a row, four pixels at a time; four clear pixels are skipped, four opaque ones copied.
void over_plain_row(const std::uint32_t* in, std::uint32_t* out, int n) {
  int x = 0;
  const __m128i zero = _mm_setzero_si128();
  const __m128i amask = _mm_set1_epi32(int(0xFF000000u));
  const __m128i full = _mm_set1_epi16(0x00FF);
  for (; x + 4 <= n; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    const __m128i sa = _mm_and_si128(s, amask);
    const __m128i clear = _mm_cmpeq_epi32(sa, zero);
    const __m128i opaque = _mm_cmpeq_epi32(sa, amask);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
    auto* at = reinterpret_cast<__m128i*>(out + x);
    if (_mm_movemask_epi8(opaque) == 0xFFFF) {
      _mm_storeu_si128(at, s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(at);
    // In 16-bit lanes (every product fits): (s * a >> 8) + (d * (255 - a) >> 8).
    const __m128i a32 = _mm_srli_epi32(s, 24);
    const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
    const __m128i a_lo = _mm_unpacklo_epi32(a16, a16);
    const __m128i a_hi = _mm_unpackhi_epi32(a16, a16);
    const __m128i k_lo = _mm_sub_epi16(full, a_lo);
    const __m128i k_hi = _mm_sub_epi16(full, a_hi);
    const __m128i r_lo = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), a_lo), 8),
                                       _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), k_lo), 8));
    const __m128i r_hi = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), a_hi), 8),
                                       _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), k_hi), 8));
    __m128i r = _mm_packus_epi16(r_lo, r_hi);
    // Clear pixels keep the output, opaque ones take the source.
    r = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, r));
    r = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, r));
    _mm_storeu_si128(at, r);
  }
  for (; x < n; ++x) out[x] = over_plain(in[x], out[x]);
}
struct modulation {
  std::uint32_t r, g, b, a;
  bool colour, alpha;
};
inline std::uint32_t over_mod(std::uint32_t s, std::uint32_t d, const modulation& m, bool blend) {
  std::uint32_t sr = (s >> 16) & 0xFF, sg = (s >> 8) & 0xFF, sb = s & 0xFF, sa = s >> 24;
  if (m.colour) {
    sr = sr * m.r / 255;
    sg = sg * m.g / 255;
    sb = sb * m.b / 255;
  }
  if (m.alpha) sa = sa * m.a / 255;
  if (!blend) return (sa << 24) | (sr << 16) | (sg << 8) | sb;
  if (sa == 0) return d;
  if (sa < 255) {
    sr = sr * sa / 255;
    sg = sg * sa / 255;
    sb = sb * sa / 255;
  }
  const std::uint32_t k = 255 - sa;
  const std::uint32_t dr = sr + k * ((d >> 16) & 0xFF) / 255;
  const std::uint32_t dg = sg + k * ((d >> 8) & 0xFF) / 255;
  const std::uint32_t db = sb + k * (d & 0xFF) / 255;
  const std::uint32_t da = sa + k * (d >> 24) / 255;
  return (da << 24) | (dr << 16) | (dg << 8) | db;
}
// x / 255 (rounded down) for every x up to 255 * 255, in 16-bit lanes.
inline __m128i div255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
// over_mod() with blending for two pixels widened to 16-bit lanes (b, g, r, a each), to the bit: every product
// of two channels is at most 255 * 255, and a clear source leaves the output as it was.
inline __m128i over_mod_pair(__m128i s, __m128i d, __m128i mod) {
  s = div255(_mm_mullo_epi16(s, mod));
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i alpha_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  // The colours premultiplied by the alpha, the alpha kept.
  const __m128i by = _mm_or_si128(_mm_andnot_si128(alpha_lanes, a), _mm_and_si128(alpha_lanes, _mm_set1_epi16(255)));
  s = div255(_mm_mullo_epi16(s, by));
  return _mm_add_epi16(s, div255(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a))));
}
// A row of over_mod() with blending, four pixels at a time; without alpha of its own (a window's pixels) the
// output counts opaque and keeps no alpha byte, as over_mod() is called for it.
void over_mod_row(const std::uint32_t* in, std::uint32_t* out, int n, const modulation& m, bool keeps_alpha) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i mod = _mm_set_epi16(short(m.a), short(m.r), short(m.g), short(m.b), short(m.a), short(m.r),
                                    short(m.g), short(m.b));
  const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
  const __m128i colours = _mm_set1_epi32(0x00FFFFFF);
  int x = 0;
  for (; x + 4 <= n; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
    if (!keeps_alpha) d = _mm_or_si128(d, opaque);
    __m128i r = _mm_packus_epi16(over_mod_pair(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod),
                                 over_mod_pair(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod));
    if (!keeps_alpha) r = _mm_and_si128(r, colours);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), r);
  }
  for (; x < n; ++x) {
    out[x] = keeps_alpha ? over_mod(in[x], out[x], m, true)
                         : over_mod(in[x], out[x] | 0xFF000000u, m, true) & 0x00FFFFFFu;
  }
}
// over_mod() without blending on a row, four pixels at a time: each channel scaled by its modulation (an opaque
// backdrop drawn tinted); without alpha of its own the output keeps no alpha byte.
void mod_row(const std::uint32_t* in, std::uint32_t* out, int n, const modulation& m, bool keeps_alpha) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i mod = _mm_set_epi16(short(m.a), short(m.r), short(m.g), short(m.b), short(m.a), short(m.r),
                                    short(m.g), short(m.b));
  const std::uint32_t kept = keeps_alpha ? 0xFFFFFFFFu : 0x00FFFFFFu;
  const __m128i keep = _mm_set1_epi32(int(kept));
  int x = 0;
  for (; x + 4 <= n; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    const __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), mod));
    const __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), mod));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_and_si128(_mm_packus_epi16(lo, hi), keep));
  }
  for (; x < n; ++x) out[x] = over_mod(in[x], out[x], m, false) & kept;
}
}  // namespace

bool draw_target::blit(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& clip,
                       SDL_Color mod, SDL_BlendMode mode, const std::vector<row_span>* rows, SDL_RendererFlip flip) {
  if (output_ == nullptr || output_->pixels == nullptr || SDL_MUSTLOCK(output_) ||
      (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_NONE)) {
    return false;
  }
  const Uint32 out_format = output_->format->format;
  if (out_format != SDL_PIXELFORMAT_ARGB8888 && out_format != SDL_PIXELFORMAT_RGB888) return false;
  Uint32 format = 0;
  int access = 0, tw = 0, th = 0;
  if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      format != SDL_PIXELFORMAT_ARGB8888) {
    return false;
  }
  // The output pixels of dst inside the clip whose source pixels lie in the texture.
  const SDL_Rect inside = meet(src, SDL_Rect{0, 0, tw, th});
  const bool flip_x = (flip & SDL_FLIP_HORIZONTAL) != 0;
  const bool flip_y = (flip & SDL_FLIP_VERTICAL) != 0;
  // A mirrored copy reads its source from the far end: only a source inside the texture, at the copy's size.
  if ((flip_x || flip_y) && (SDL_RectEquals(&inside, &src) != SDL_TRUE || src.w != dst.w || src.h != dst.h)) {
    return false;
  }
  SDL_Rect to = meet(meet(dst, clip), SDL_Rect{0, 0, output_->w, output_->h});
  to = meet(to, SDL_Rect{dst.x + (inside.x - src.x), dst.y + (inside.y - src.y), inside.w, inside.h});
  if (empty(to)) return true;
  void* from = nullptr;
  int from_pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &from, &from_pitch) != 0) return false;
  // What SDL has queued lies under this.
  flush_queued();
  const modulation m{mod.r, mod.g, mod.b, mod.a, (mod.r & mod.g & mod.b) != 0xFF, mod.a != 0xFF};
  const bool blend = mode == SDL_BLENDMODE_BLEND;
  const bool keeps_alpha = out_format == SDL_PIXELFORMAT_ARGB8888;
  // Only a blended copy leaves the output as it was under clear pixels.
  if (!blend || (rows != nullptr && rows->size() < std::size_t(th))) rows = nullptr;
  if (flip_x) lines_[0].resize(std::size_t(to.w));
  for (int y = 0; y < to.h; ++y) {
    const int ry = to.y - dst.y + y;  // the row in the copy
    const int sy = src.y + (flip_y ? src.h - 1 - ry : ry);
    // The source columns [sx, sx + n) of the output's [ox, ox + n), read backwards when mirrored.
    int sx = flip_x ? src.x + src.w - (to.x - dst.x) - to.w : src.x + (to.x - dst.x);
    int ox = to.x;
    int n = to.w;
    if (rows != nullptr) {
      const row_span r = (*rows)[std::size_t(sy)];
      const int a = std::max(sx, int(r.from));
      const int b = std::min(sx + n, int(r.to));
      if (a >= b) continue;
      ox += flip_x ? sx + n - b : a - sx;
      n = b - a;
      sx = a;
    }
    const auto* in = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(from) +
                                                            std::size_t(sy) * std::size_t(from_pitch)) +
                     sx;
    if (flip_x) {
      std::reverse_copy(in, in + n, lines_[0].data());
      in = lines_[0].data();
    }
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(output_->pixels) +
                                                 std::size_t(to.y + y) * std::size_t(output_->pitch)) +
                ox;
    if (!m.colour && !m.alpha) {
      if (!blend) {
        std::memcpy(out, in, std::size_t(n) * 4);
      } else {
        over_plain_row(in, out, n);
      }
    } else if (blend) {
      over_mod_row(in, out, n, m, keeps_alpha);
    } else {
      mod_row(in, out, n, m, keeps_alpha);
    }
  }
  SDL_UnlockTexture(texture);
  return true;
}

void draw_target::replay(const call& c, const SDL_Rect& box) {
  const SDL_Rect clip = c.clipped ? meet(c.clip, box) : box;
  if (empty(clip)) return;
  ++stats_.calls_drawn;
  if (c.k == kind::copy) {
    // Unscaled: blended here when the output is known; scaled: scaled here, then blended or blitted by SDL.
    const bool scaled = c.src.w != c.dst.w || c.src.h != c.dst.h;
    if (scaled ? stretch(c, clip) : blit(c.texture, c.src, c.dst, clip, c.color, c.blend)) return;
  }
  if (c.k == kind::copy_ex && c.blend == SDL_BLENDMODE_BLEND && (mirror(c, clip) || turn(c, clip))) return;
  if (c.k == kind::clear && fill_output(clip, c.color)) return;
  SDL_RenderSetClipRect(renderer_, &clip);
  queued_ = true;
  switch (c.k) {
    case kind::clear:
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRect(renderer_, &clip);
      break;
    case kind::fill:
      SDL_SetRenderDrawBlendMode(renderer_, c.blend);
      SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRectsF(renderer_, &cur_.rects[c.first], int(c.count));
      break;
    case kind::geometry:
      SDL_SetRenderDrawBlendMode(renderer_, c.blend);
      SDL_RenderGeometry(renderer_, nullptr, &cur_.vertices[c.first], int(c.count), &cur_.indices[c.ifirst],
                         int(c.icount));
      break;
    case kind::copy: {
      // Unscaled (or a texture stretch() cannot read): SDL's blit, which a clip does not change.
      SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(c.texture, c.color.a);
      SDL_SetTextureBlendMode(c.texture, c.blend);
      SDL_RenderCopy(renderer_, c.texture, &c.src, &c.dst);
      break;
    }
    case kind::copy_ex:
      SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(c.texture, c.color.a);
      SDL_SetTextureBlendMode(c.texture, c.blend);
      SDL_RenderCopyExF(renderer_, c.texture, &c.src, &c.fdst, c.angle, &c.centre, c.flip);
      break;
  }
}

namespace {
// Whether the call sets every pixel of the box whatever was there (an unblended copy or fill over all of it).
bool covers(const SDL_Rect& drawn, bool clipped, const SDL_Rect& clip, const SDL_Rect& box) {
  const SDL_Rect r = clipped ? meet(drawn, clip) : drawn;
  return r.x <= box.x && r.y <= box.y && r.x + r.w >= box.x + box.w && r.y + r.h >= box.y + box.h;
}
}  // namespace

void draw_target::draw_box(const SDL_Rect& box) {
  stats_.pixels += std::uint64_t(area(box));
  // Rows a copy paints opaque from end to end (a backdrop's sky, the ground) hide every call under them there:
  // the box is cut into strips where such rows begin and end, each drawn from the last call that paints all of
  // it over.
  cuts_.assign({box.y, box.y + box.h});
  bands_.clear();
  for (std::size_t i = 0; i < cur_.calls.size(); ++i) {
    int y0 = 0;
    int y1 = 0;
    if (SDL_HasIntersection(&cur_.calls[i].box, &box) == SDL_TRUE && opaque_rows(cur_.calls[i], box, y0, y1)) {
      bands_.push_back(band{i, y0, y1});
      cuts_.push_back(y0);
      cuts_.push_back(y1);
    }
  }
  std::sort(cuts_.begin(), cuts_.end());
  cuts_.erase(std::unique(cuts_.begin(), cuts_.end()), cuts_.end());
  for (std::size_t k = 0; k + 1 < cuts_.size(); ++k) {
    const SDL_Rect strip{box.x, cuts_[k], box.w, cuts_[k + 1] - cuts_[k]};
    std::size_t first = first_over(strip);
    for (const band& b : bands_) {
      if (b.call > first && b.y0 <= strip.y && b.y1 >= strip.y + strip.h) first = b.call;
    }
    draw_strip(strip, first);
  }
}

std::size_t draw_target::first_over(const SDL_Rect& box) const {
  // What lies under the last call that paints the whole box over is never seen: start there.
  for (std::size_t i = cur_.calls.size(); i-- > 0;) {
    const call& c = cur_.calls[i];
    bool over = false;
    if (c.k == kind::clear) {
      over = true;
    } else if (c.k == kind::copy && c.blend == SDL_BLENDMODE_NONE) {
      over = covers(c.dst, c.clipped, c.clip, box);
    } else if (c.k == kind::fill && c.blend == SDL_BLENDMODE_NONE && c.count == 1) {
      const SDL_FRect& f = cur_.rects[c.first];
      // Whole pixels the fill surely sets (the renderer cuts fractions off its corner and size).
      const SDL_Rect inner{int(f.x) + 1, int(f.y) + 1, int(f.w) - 2, int(f.h) - 2};
      over = !empty(inner) && covers(inner, c.clipped, c.clip, box);
    }
    if (over) return i;
  }
  return 0;
}

void draw_target::draw_strip(const SDL_Rect& box, std::size_t first) {
  if (base_used_ > 0 && first < base_used_) {
    // The kept backdrop holds every call up to base_used_ as the whole frame draws them.
    flush_queued();
    const SDL_Rect b = meet(box, SDL_Rect{0, 0, std::min(base_w_, output_->w), std::min(base_h_, output_->h)});
    for (int y = 0; y < b.h; ++y) {
      std::memcpy(static_cast<std::uint8_t*>(output_->pixels) + std::size_t(b.y + y) * std::size_t(output_->pitch) +
                      std::size_t(b.x) * 4,
                  &base_[std::size_t(b.y + y) * std::size_t(base_w_) + std::size_t(b.x)], std::size_t(b.w) * 4);
    }
    first = base_used_;
  }
  for (std::size_t i = first; i < cur_.calls.size(); ++i) {
    const call& c = cur_.calls[i];
    if (SDL_HasIntersection(&c.box, &box) == SDL_TRUE) replay(c, box);
  }
}

std::size_t draw_target::base_calls() {
  const bool usable = pixels_known() && output_->w == cur_.width && output_->h == cur_.height;
  if (!usable || base_w_ != cur_.width || base_h_ != cur_.height || base_format_ != output_->format->format ||
      base_keys_.size() > cur_.calls.size()) {
    return 0;
  }
  for (std::size_t i = 0; i < base_keys_.size(); ++i) {
    if (cur_.calls[i].key != base_keys_[i]) {
      // What changed here is likely to change again: the next base stops short of it.
      base_limit_ = i;
      return 0;
    }
  }
  return base_keys_.size();
}

bool draw_target::build_base(std::size_t count) {
  if (!pixels_known() || output_->w != cur_.width || output_->h != cur_.height || count == 0 ||
      cur_.calls.front().k != kind::clear) {
    return false;
  }
  const SDL_Rect all{0, 0, cur_.width, cur_.height};
  for (std::size_t i = 0; i < count; ++i) replay(cur_.calls[i], all);
  flush_queued();
  base_w_ = cur_.width;
  base_h_ = cur_.height;
  base_format_ = output_->format->format;
  base_.resize(std::size_t(base_w_) * std::size_t(base_h_));
  for (int y = 0; y < base_h_; ++y) {
    std::memcpy(&base_[std::size_t(y) * std::size_t(base_w_)],
                static_cast<const std::uint8_t*>(output_->pixels) + std::size_t(y) * std::size_t(output_->pitch),
                std::size_t(base_w_) * 4);
  }
  base_keys_.clear();
  for (std::size_t i = 0; i < count; ++i) base_keys_.push_back(cur_.calls[i].key);
  // The rest of the frame over it, everywhere (the whole output was drawn).
  for (std::size_t i = count; i < cur_.calls.size(); ++i) replay(cur_.calls[i], all);
  return true;
}

std::span<const SDL_Rect> draw_target::finish() {
  boxes_.clear();
  if (!recording_) return {};
  ++stats_.frames;
  if (cur_.calls.empty() && SDL_GetRendererOutputSize(renderer_, &out_w_, &out_h_) == 0) {
    cur_.width = out_w_;
    cur_.height = out_h_;
  }
  const bool whole = full_ || cur_.width != prev_.width || cur_.height != prev_.height;
  if (whole) {
    ++stats_.full_frames;
    boxes_.push_back(SDL_Rect{0, 0, cur_.width, cur_.height});
  } else {
    diff();
  }
  // The leading calls unchanged for a few frames are kept as pixels; a change among them drops them.
  base_used_ = base_calls();
  if (base_used_ == 0 && !base_keys_.empty()) {
    // Kept backdrops that change again soon cost a whole frame each: wait longer before the next one.
    base_wait_ = stats_.frames - base_built_at_ < base_short_life ? std::min(base_wait_ * 2, base_longest_wait)
                                                                  : base_after_frames;
    base_keys_.clear();  // its pixels' room is kept for the next
  }
  std::size_t steady = 0;
  if (!whole) {
    while (steady < cur_.calls.size() && cur_.calls[steady].steady) ++steady;
  }
  steady_frames_ = steady >= 2 && steady == steady_calls_ ? steady_frames_ + 1 : 0;
  steady_calls_ = steady;
  bool built = false;
  if (!boxes_.empty() && base_used_ == 0 && steady_frames_ + 1 >= base_wait_) {
    // Short of what changed last time, unless that leaves too little to be worth keeping.
    std::size_t count = std::min(steady, base_limit_);
    if (count < 2) {
      count = steady;
      base_limit_ = SIZE_MAX;
    }
    built = build_base(count);
    if (built) {
      ++stats_.base_builds;
      base_built_at_ = stats_.frames;
      base_used_ = count;
      boxes_.assign(1, SDL_Rect{0, 0, cur_.width, cur_.height});
      stats_.pixels += std::uint64_t(area(boxes_.front()));
    }
  }
  if (!built) {
    for (const SDL_Rect& b : boxes_) draw_box(b);
  }
  SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
  queued_ = false;
  full_ = false;
  // Scaled copies of pictures that left the screen (or changed size) go after a while.
  const std::uint64_t now = stats_.frames;
  while (kept_.oldest() != nullptr && kept_.oldest()->used + kept_frames < now) kept_.drop_oldest();
  while (small_.oldest() != nullptr && small_.oldest()->used + kept_frames < now) small_.drop_oldest();
  while (sized_.oldest() != nullptr && sized_.oldest()->used + kept_frames < now) sized_.drop_oldest();
  // A large copy at a size no call draws any more (a zoom went past it, its screen went), or kept in part where
  // no call draws it any more (the layer began to move), goes soon: each holds megabytes, and a battle's opening
  // leaves one of every layer at rest and at each size its zoom held for two frames.
  if (sized_.size() > 0 || kept_.size() > 0) {
    for (const call& c : cur_.calls) {
      if (c.k != kind::copy || (c.src.w == c.dst.w && c.src.h == c.dst.h)) continue;
      const std::int64_t pixels = std::int64_t(c.dst.w) * std::int64_t(c.dst.h);
      if (pixels <= max_small_pixels) continue;
      if (kept_scale* k = kept_.peek(c.key)) k->listed = now;
      if (pixels > max_sized_pixels) continue;
      if (small_scale* e = sized_.peek(copy_hash(c)); e != nullptr && e->made_for(c)) e->listed = now;
    }
    sized_.erase_if([now](const small_scale& e) { return e.listed + large_unlisted_frames < now; });
    kept_.erase_if([now](const kept_scale& e) { return e.listed + large_unlisted_frames < now; });
  }
  sized_before_.swap(sized_last_);
  sized_last_.swap(sized_now_);
  sized_now_.clear();
  std::swap(cur_, prev_);
  cur_.reset();
  destroy_doomed();
  return boxes_;
}

}  // namespace eng::platform
