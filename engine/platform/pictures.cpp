#include "engine/platform/pictures.hpp"

#include <SDL_image.h>
#include <malloc.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/platform/resident.hpp"
#include "engine/render/drawable.hpp"

namespace eng::platform {

namespace {

constexpr float kFar = 1.0e6f;
bool sane(float v) { return std::fabs(v) < kFar; }  // false for NaN too

bool image_ready() {
  static const bool ok = [] {
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
      log::debug(std::string("pictures: no PNG decoder (") + IMG_GetError() + ")");
      return false;
    }
    return true;
  }();
  return ok;
}

Uint8 byte(float v) { return to_channel(v); }

}  // namespace

namespace {
SDL_Surface* decode_png(const atlas_page& p) {
  if (!image_ready() || p.png.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(p.png.data(), int(p.png.size()));
  SDL_Surface* out = rw != nullptr ? IMG_Load_RW(rw, 1) : nullptr;
  // The packed bytes are not read again until the page is decoded again.
  drop_resident(p.png);
  return out;
}
}  // namespace

bool decode_png_into(const atlas_page& p, void* pixels, int pitch) {
  if (p.png.empty() || p.width <= 0 || p.height <= 0 || pixels == nullptr || pitch < p.width * 4) return false;
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  bool ok = png_image_begin_read_from_memory(&img, p.png.data(), p.png.size()) != 0 &&
            img.width == png_uint_32(p.width) && img.height == png_uint_32(p.height);
  if (ok) {
    // Blue, green, red, alpha in memory: the 32-bit pixels the window's textures hold; straight alpha as stored.
    img.format = PNG_FORMAT_BGRA;
    ok = png_image_finish_read(&img, nullptr, pixels, pitch, nullptr) != 0;
  }
  if (!ok) {
    log::debug("pictures: page " + p.name + " is not a PNG of " + std::to_string(p.width) + " x " +
               std::to_string(p.height) + (img.message[0] != '\0' ? std::string(" (") + img.message + ")" : ""));
  }
  png_image_free(&img);
  drop_resident(p.png);
  return ok;
}

std::vector<std::pair<int, SDL_Surface*>> decode_pages_of(const sprite_catalog& catalog,
                                                          const std::vector<std::string>& pictures, bool half) {
  std::vector<std::pair<int, SDL_Surface*>> out;
  for (const std::string& name : pictures) {
    const sprite_def* d = catalog.find(name);
    if (d == nullptr || !d->is_art()) continue;
    const int page = half && d->art.half.page >= 0 ? d->art.half.page : d->art.full.page;
    if (page < 0 || std::size_t(page) >= catalog.pages().size()) continue;
    if (std::any_of(out.begin(), out.end(), [page](const auto& e) { return e.first == page; })) continue;
    if (SDL_Surface* s = decode_png(catalog.pages()[std::size_t(page)])) out.emplace_back(page, s);
  }
  return out;
}

picture_painter::picture_painter(draw_target& target, const sprite_catalog& catalog)
    : target_(target), renderer_(target.renderer()), catalog_(catalog) {}

picture_painter::~picture_painter() { release(); }

void picture_painter::adopt(int page, SDL_Surface* surface) {
  if (surface == nullptr) return;
  if (page < 0 || std::size_t(page) >= catalog_.pages().size()) {
    SDL_FreeSurface(surface);
    return;
  }
  adopted_.emplace_back(page, surface);
}

void picture_painter::end_frame() {
  for (auto& [page, surface] : adopted_) SDL_FreeSurface(surface);
  adopted_.clear();
  ++frame_;
  bool freed = false;
  for (std::size_t i = 0; i < textures_.size(); ++i) {
    if (textures_[i] == nullptr) continue;
    // After another scene's first frame, every page it did not draw; else those left idle long enough.
    if (sweep_ ? drawn_at_[i] == frame_ - 1 : drawn_at_[i] + (page_idle_frames << recur_[i]) > frame_) continue;
    free_page(i);
    freed = true;
  }
  sweep_ = false;
  // Freed pages are large: give their memory back rather than keep it for pages that may never come.
  if (freed) malloc_trim(0);
}

void picture_painter::make_room() {
  // A new screen's pages come: those of the screen it replaced go first, not two seconds later.
  for (std::size_t i = 0; i < textures_.size(); ++i) {
    if (textures_[i] != nullptr && drawn_at_[i] + (room_idle_frames << recur_[i]) <= frame_) free_page(i);
  }
}

void picture_painter::free_page(std::size_t page) {
  const auto& pages = catalog_.pages();
  if (page < textures_.size() && textures_[page] != nullptr) {
    if (page < pages.size()) stats_.bytes_freed += std::size_t(pages[page].width) * std::size_t(pages[page].height) * 4;
    ++stats_.pages_freed;
    target_.release(textures_[page]);
    textures_[page] = nullptr;
    freed_at_[page] = frame_ + 1;  // 0: never freed
  }
  for (std::size_t i = 0; i < whites_.size();) {
    if (whites_[i].page == int(page)) {
      stats_.bytes_freed += std::size_t(whites_[i].src.w) * std::size_t(whites_[i].src.h) * 4;
      target_.release(whites_[i].texture);
      whites_[i] = whites_.back();
      whites_.pop_back();
    } else {
      ++i;
    }
  }
}

void picture_painter::release() {
  for (auto& [page, surface] : adopted_) SDL_FreeSurface(surface);
  adopted_.clear();
  for (SDL_Texture*& t : textures_) {
    target_.release(t);
    t = nullptr;
  }
  for (white_copy& w : whites_) target_.release(w.texture);
  whites_.clear();
}

void picture_painter::use_half(bool half) {
  if (half == half_) return;
  half_ = half;
  // The other set's pages are not drawn any more: give their memory back.
  const auto& pages = catalog_.pages();
  for (std::size_t i = 0; i < textures_.size() && i < pages.size(); ++i) {
    if (pages[i].half != half_) free_page(i);
  }
  for (std::size_t i = 0; i < whites_.size();) {
    const std::size_t page = std::size_t(whites_[i].page);
    if (page < pages.size() && pages[page].half != half_) {
      free_page(page);
    } else {
      ++i;
    }
  }
}

std::size_t picture_painter::live_pages() const {
  return std::size_t(std::count_if(textures_.begin(), textures_.end(), [](SDL_Texture* t) { return t != nullptr; }));
}

std::size_t picture_painter::white_bytes() const {
  std::size_t n = 0;
  for (const white_copy& w : whites_) n += std::size_t(w.src.w) * std::size_t(w.src.h) * 4;
  return n;
}

std::size_t picture_painter::live_bytes() const {
  std::size_t n = 0;
  const auto& pages = catalog_.pages();
  for (std::size_t i = 0; i < textures_.size() && i < pages.size(); ++i) {
    if (textures_[i] != nullptr) n += std::size_t(pages[i].width) * std::size_t(pages[i].height) * 4;
  }
  return n;
}

const atlas_region& picture_painter::region_of(const sprite_def& def) const {
  return half_ && def.art.half.page >= 0 ? def.art.half : def.art.full;
}

SDL_Surface* picture_painter::decode(int page) {
  for (auto it = adopted_.begin(); it != adopted_.end(); ++it) {
    if (it->first != page) continue;
    SDL_Surface* s = it->second;
    adopted_.erase(it);
    return s;
  }
  return decode_png(catalog_.pages()[std::size_t(page)]);
}

void picture_painter::size_tables() {
  const std::size_t n = catalog_.pages().size();
  if (textures_.size() >= n) return;
  // Only when the catalogue has gained pages, not per frame.
  textures_.resize(n, nullptr);
  failed_.resize(n, 0);
  drawn_at_.resize(n, 0);
  freed_at_.resize(n, 0);
  recur_.resize(n, 0);
}

SDL_Texture* picture_painter::texture(int page) {
  const auto& pages = catalog_.pages();
  if (page < 0 || std::size_t(page) >= pages.size()) return nullptr;
  size_tables();
  drawn_at_[std::size_t(page)] = frame_;
  SDL_Texture* t = textures_[std::size_t(page)];
  if (t != nullptr || failed_[std::size_t(page)] != 0) return t;
  make_room();
  void* px = nullptr;
  int pitch = 0;
  if (SDL_Texture* blank = blank_page(page, px, pitch)) {
    const bool ok = decode_png_into(pages[std::size_t(page)], px, pitch);
    SDL_UnlockTexture(blank);
    if (ok) return install(page, blank);
    target_.release(blank);
  }
  return upload(page, decode(page));
}

bool picture_painter::adopted(int page) const {
  return std::any_of(adopted_.begin(), adopted_.end(), [page](const auto& e) { return e.first == page; });
}

SDL_Texture* picture_painter::blank_page(int page, void*& pixels, int& pitch) {
  const atlas_page& p = catalog_.pages()[std::size_t(page)];
  // A page decoded while the window opened is already in a surface.
  if (!target_.recording() || p.width <= 0 || p.height <= 0 || adopted(page)) return nullptr;
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, p.width, p.height);
  if (t == nullptr) return nullptr;
  if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  return t;
}

SDL_Texture* picture_painter::upload(int page, SDL_Surface* surface) {
  SDL_Texture* t = nullptr;
  if (surface != nullptr) {
    t = target_.texture_from(surface);
    SDL_FreeSurface(surface);
  }
  return install(page, t);
}

SDL_Texture* picture_painter::install(int page, SDL_Texture* texture) {
  const auto& pages = catalog_.pages();
  // Back soon after it was freed (the effects of a battle, drawn now and then): kept longer from now on.
  const std::size_t p = std::size_t(page);
  if (freed_at_[p] != 0 && freed_at_[p] + recur_window_frames > frame_ && recur_[p] < max_recur) ++recur_[p];
  // Decoded for this frame: in sight of it, so no page it decodes later may free this one to make room.
  drawn_at_[p] = frame_;
  SDL_Texture*& t = textures_[std::size_t(page)];
  t = texture;
  if (t == nullptr) {
    failed_[std::size_t(page)] = 1;
    log::debug("pictures: page " + pages[std::size_t(page)].name + " cannot be decoded (" + SDL_GetError() +
               "); its pictures are not drawn");
    return nullptr;
  }
  // Straight alpha, as the atlas tool stores it; linear filtering for every scale the window asks for.
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  ++stats_.pages_decoded;
  return t;
}

void picture_painter::want(const sprite_def& def) {
  if (!def.is_art()) return;
  const int page = region_of(def).page;
  if (page < 0 || std::size_t(page) >= catalog_.pages().size()) return;
  if (const std::size_t p = std::size_t(page); p < textures_.size()) {
    // In sight this frame: a page decoded for it must not free this one to make room (a battle's effects,
    // back after a pause, were freed by a new effect's page and decoded again in the same frame).
    if (textures_[p] != nullptr) drawn_at_[p] = frame_;
    if (textures_[p] != nullptr || failed_[p] != 0) return;
  }
  if (std::find(wanted_.begin(), wanted_.end(), page) == wanted_.end()) wanted_.push_back(page);
}

void picture_painter::fetch_wanted() {
  // Pages decoded already (adopted) go up at once; they need no worker.
  for (std::size_t i = 0; i < wanted_.size();) {
    const int page = wanted_[i];
    if (adopted(page)) {
      (void)texture(page);
      wanted_.erase(wanted_.begin() + std::ptrdiff_t(i));
    } else {
      ++i;
    }
  }
  if (wanted_.size() < 2 || !image_ready()) {
    // One page (or none) is decoded where it is drawn.
    wanted_.clear();
    return;
  }
  // Decoded into surfaces, a few pages are in flight at a time, each uploaded (and its pixels freed) as soon as
  // it is decoded, so that only a few decoded copies are held at once. Decoded straight into their textures,
  // they hold nothing beyond what the screen keeps, so all of them are decoded at once, a worker for each (up to
  // the processors there are): a new screen waits for its slowest page, not for three pages at a time (the
  // village's eight pages took 72 ms in three rounds, their slowest 19 ms).
  const std::size_t into_surfaces = 3;
  const std::size_t into_textures =
      std::max<std::size_t>(into_surfaces, std::size_t(std::max(1u, std::thread::hardware_concurrency())));
  const std::size_t in_flight = target_.recording() ? into_textures : into_surfaces;
  size_tables();
  make_room();
  const std::size_t n = wanted_.size();
  // Where the window draws its textures itself, each page is decoded straight into its texture (no second copy
  // of it held, nor converted); else into a surface that is then made a texture.
  struct job {
    SDL_Texture* texture = nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    bool decoded = false;
    SDL_Surface* surface = nullptr;
  };
  std::vector<job> jobs(n);
  std::vector<std::thread> workers(n);
  std::size_t started = 0;
  for (std::size_t done = 0; done < n; ++done) {
    // Decoding reads only the catalogue's bytes and writes only its own pixels: the workers share nothing else
    // with this thread.
    for (; started < n && started < done + in_flight; ++started) {
      const atlas_page& p = catalog_.pages()[std::size_t(wanted_[started])];
      job& j = jobs[started];
      j.texture = blank_page(wanted_[started], j.pixels, j.pitch);
      workers[started] = std::thread([&p, &j] {
        if (j.texture != nullptr) {
          j.decoded = decode_png_into(p, j.pixels, j.pitch);
        } else {
          j.surface = decode_png(p);
        }
      });
    }
    workers[done].join();
    const int page = wanted_[done];
    job& j = jobs[done];
    if (j.texture != nullptr) {
      SDL_UnlockTexture(j.texture);
      if (!j.decoded) {
        target_.release(j.texture);
        j.texture = nullptr;
        j.surface = decode_png(catalog_.pages()[std::size_t(page)]);
      }
    }
    if (textures_[std::size_t(page)] == nullptr && failed_[std::size_t(page)] == 0) {
      if ((j.texture != nullptr ? install(page, j.texture) : upload(page, j.surface)) != nullptr) {
        ++stats_.pages_fetched;
      }
    } else {
      if (j.texture != nullptr) target_.release(j.texture);
      if (j.surface != nullptr) SDL_FreeSurface(j.surface);
    }
  }
  wanted_.clear();
  // The decoders' buffers are gone: give their memory back rather than keep it for the next screen.
  malloc_trim(0);
}

SDL_Texture* picture_painter::white(int page, const SDL_Rect& src) {
  for (const white_copy& w : whites_) {
    if (w.page == page && SDL_RectEquals(&w.src, &src) == SDL_TRUE) return w.texture;
  }
  // The picture's own pixels: read back from its page where the texture allows it, else decoded again.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, src.w, src.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return nullptr;
  bool filled = false;
  SDL_Texture* page_tex = textures_[std::size_t(page)];
  Uint32 format = 0;
  int access = 0, tw = 0, th = 0;
  const bool inside = src.x >= 0 && src.y >= 0;
  if (page_tex != nullptr && inside && SDL_QueryTexture(page_tex, &format, &access, &tw, &th) == 0 &&
      access == SDL_TEXTUREACCESS_STREAMING && format == SDL_PIXELFORMAT_ARGB8888 && src.x + src.w <= tw &&
      src.y + src.h <= th) {
    void* px = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(page_tex, nullptr, &px, &pitch) == 0) {
      for (int y = 0; y < src.h; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + std::size_t(y) * std::size_t(s->pitch),
                    static_cast<const std::uint8_t*>(px) + std::size_t(src.y + y) * std::size_t(pitch) +
                        std::size_t(src.x) * 4,
                    std::size_t(src.w) * 4);
      }
      SDL_UnlockTexture(page_tex);
      filled = true;
    }
  }
  if (!filled && inside) {
    SDL_Surface* decoded = decode_png(catalog_.pages()[std::size_t(page)]);
    SDL_Surface* argb = decoded != nullptr ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (decoded != nullptr) SDL_FreeSurface(decoded);
    if (argb != nullptr && src.x + src.w <= argb->w && src.y + src.h <= argb->h) {
      SDL_Rect from = src;
      SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
      filled = SDL_BlitSurface(argb, &from, s, nullptr) == 0;
    }
    if (argb != nullptr) SDL_FreeSurface(argb);
  }
  if (!filled) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  // Every pixel white, its coverage kept.
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + std::size_t(y) * std::size_t(s->pitch));
    for (int x = 0; x < s->w; ++x) row[x] |= 0x00FFFFFFu;
  }
  SDL_Texture* t = target_.texture_from(s);
  SDL_FreeSurface(s);
  if (t == nullptr) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // A page's first white copy counts the page.
  if (std::none_of(whites_.begin(), whites_.end(), [page](const white_copy& w) { return w.page == page; })) {
    ++stats_.white_pages;
  }
  whites_.push_back(white_copy{page, src, t});
  ++stats_.white_copies;
  return t;
}

void picture_painter::copy(int page, SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                           const SDL_FPoint* centre, SDL_RendererFlip flip, color tint, color glow, bool opaque) {
  if (src.w <= 0 || src.h <= 0 || !(dst.w > 0.0f) || !(dst.h > 0.0f)) return;
  if (!sane(dst.x) || !sane(dst.y) || !sane(dst.w) || !sane(dst.h)) return;
  const Uint8 a = byte(tint.a);
  if (a == 0) return;
  const bool plain = angle == 0.0 && flip == SDL_FLIP_NONE;
  auto put = [&](SDL_Texture* t, const SDL_Rect& from, SDL_Color mod, SDL_BlendMode mode) {
    if (plain) {
      target_.copy(t, from, dst, mod, mode);
    } else {
      target_.copy_ex(t, from, dst, angle, centre, flip, mod, mode);
    }
    ++stats_.quads;
  };
  // An opaque picture, not faded, covers what is behind it: no blending (a plain copy is far cheaper for a
  // software rasterizer, and the big backdrops are opaque).
  const bool unblended = opaque && a == 255;
  put(tex, src, SDL_Color{byte(tint.r), byte(tint.g), byte(tint.b), a}, unblended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const float g = std::max({glow.r, glow.g, glow.b});
  if (!(g > 0.0f)) return;
  // The white copy over it, as opaque as the glow: a full flash is white, a tinted glow leans to its colour.
  SDL_Texture* w = white(page, src);
  if (w == nullptr) return;
  put(w, SDL_Rect{0, 0, src.w, src.h}, SDL_Color{byte(glow.r / g), byte(glow.g / g), byte(glow.b / g), byte(tint.a * g)}, SDL_BLENDMODE_BLEND);
}

bool picture_painter::outside(const SDL_FRect& r, float reach) const {
  return r.x + r.w + reach < float(bounds_.x) || r.x - reach > float(bounds_.x + bounds_.w) ||
         r.y + r.h + reach < float(bounds_.y) || r.y - reach > float(bounds_.y + bounds_.h);
}

bool picture_painter::placed_rect(const sprite_def& def, const placement& at, SDL_FRect& out) const {
  if (!def.is_art() || !sane(at.centre.x) || !sane(at.centre.y) || !sane(at.sx) || !sane(at.sy)) return false;
  const atlas_region& r = region_of(def);
  // The region in local units around the pivot (y up), mirrored, unturned: SDL turns it about the pivot.
  const float x0 = r.left - def.art.pivot.x;
  const float x1 = r.left + r.width - def.art.pivot.x;
  const float y0 = def.art.pivot.y - r.top;
  const float y1 = def.art.pivot.y - (r.top + r.height);
  const float ax = at.centre.x + x0 * at.sx;
  const float bx = at.centre.x + x1 * at.sx;
  const float ay = at.centre.y - y0 * at.sy;
  const float by = at.centre.y - y1 * at.sy;
  out = SDL_FRect{std::min(ax, bx), std::min(ay, by), std::fabs(bx - ax), std::fabs(by - ay)};
  return out.w > 0.0f && out.h > 0.0f && sane(out.w) && sane(out.h);
}

bool picture_painter::fitted_rect(const sprite_def& def, float x, float y, float w, float h, SDL_FRect& out) const {
  if (!def.is_art() || !sane(x) || !sane(y) || !sane(w) || !sane(h) || !(def.size.x > 0.0f && def.size.y > 0.0f)) {
    return false;
  }
  if (w < 0.0f) {
    x += w;
    w = -w;
  }
  if (h < 0.0f) {
    y += h;
    h = -h;
  }
  if (def.art.sliced()) {
    out = SDL_FRect{x, y, w, h};
  } else {
    const atlas_region& r = region_of(def);
    const float kx = w / def.size.x;
    const float ky = h / def.size.y;
    out = SDL_FRect{x + r.left * kx, y + r.top * ky, r.width * kx, r.height * ky};
  }
  return out.w > 0.0f && out.h > 0.0f;
}

void picture_painter::draw(const sprite_def& def, const placement& at, color tint, color glow) {
  if (byte(clamped(tint).a) == 0) return;
  SDL_FRect dst;
  if (!placed_rect(def, at, dst)) return;
  if (def.art.sliced()) {
    // A sliced picture stretched one way keeps its borders at the scale of the other (its stored middle is
    // shortened, so it is never drawn as one quad); turning one is not supported.
    draw_in_rect(def, at.sx < 0.0f ? dst.x + dst.w : dst.x, at.sy < 0.0f ? dst.y + dst.h : dst.y,
                 at.sx < 0.0f ? -dst.w : dst.w, at.sy < 0.0f ? -dst.h : dst.h,
                 std::min(std::fabs(at.sx), std::fabs(at.sy)), tint, -1.0f);
    return;
  }
  // Turned, the rect stays within its diagonal of the pivot.
  const float reach = at.rotation == 0.0f ? 0.0f : std::hypot(dst.w, dst.h);
  if (outside(dst, reach)) return;
  const atlas_region& r = region_of(def);
  SDL_Texture* tex = texture(r.page);
  if (tex == nullptr) return;
  const SDL_FPoint pivot{at.centre.x - dst.x, at.centre.y - dst.y};
  int flip = SDL_FLIP_NONE;
  if (at.sx < 0.0f) flip |= SDL_FLIP_HORIZONTAL;
  if (at.sy < 0.0f) flip |= SDL_FLIP_VERTICAL;
  const SDL_Rect src{r.x, r.y, r.w, r.h};
  copy(r.page, tex, src, dst, -double(at.rotation), &pivot, SDL_RendererFlip(flip), clamped(tint), clamped(glow),
       def.art.opaque);
}

void picture_painter::draw_in_rect(const sprite_def& def, float x, float y, float w, float h, float border_px_per_unit,
                                   color tint, float fill) {
  const atlas_region& r = region_of(def);
  if (!sane(x) || !sane(y) || !sane(w) || !sane(h) || !(def.size.x > 0.0f && def.size.y > 0.0f)) return;
  if (outside(SDL_FRect{std::min(x, x + w), std::min(y, y + h), std::fabs(w), std::fabs(h)}, 0.0f)) return;
  if (byte(clamped(tint).a) == 0) return;
  SDL_Texture* tex = texture(r.page);
  if (tex == nullptr) return;
  int flip = SDL_FLIP_NONE;
  if (w < 0.0f) {
    x += w;
    w = -w;
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (h < 0.0f) {
    y += h;
    h = -h;
    flip |= SDL_FLIP_VERTICAL;
  }
  if (!(w > 0.0f && h > 0.0f)) return;
  const color t = clamped(tint);
  const color none = color::clear();
  const float kx = w / def.size.x;  // pixels per picture unit across the rect
  const float ky = h / def.size.y;

  if (def.art.sliced()) {
    // Nine pieces: corners at their own size, edges stretched along one axis, the middle along both. A flipped
    // picture is the same nine pieces mirrored as a whole.
    const int sl = std::clamp(r.slice_px[0], 0, r.w);
    const int sr = std::clamp(r.slice_px[2], 0, r.w - sl);
    const int st = std::clamp(r.slice_px[1], 0, r.h);
    const int sb = std::clamp(r.slice_px[3], 0, r.h - st);
    float dl = def.art.slice[0] * border_px_per_unit;
    float dr = def.art.slice[2] * border_px_per_unit;
    float dt = def.art.slice[1] * border_px_per_unit;
    float db = def.art.slice[3] * border_px_per_unit;
    if (dl + dr > w) {
      const float k = w / (dl + dr);
      dl *= k;
      dr *= k;
    }
    if (dt + db > h) {
      const float k = h / (dt + db);
      dt *= k;
      db *= k;
    }
    const int sx[4] = {r.x, r.x + sl, r.x + r.w - sr, r.x + r.w};
    const int sy[4] = {r.y, r.y + st, r.y + r.h - sb, r.y + r.h};
    // The pieces meet on whole pixels, so no seam opens between them where a renderer rounds each on its own.
    const float dx[4] = {std::round(x), std::round(x + dl), std::round(x + w - dr), std::round(x + w)};
    const float dy[4] = {std::round(y), std::round(y + dt), std::round(y + h - db), std::round(y + h)};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
        SDL_FRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
        if (flip & SDL_FLIP_HORIZONTAL) dst.x = 2.0f * x + w - dst.x - dst.w;
        if (flip & SDL_FLIP_VERTICAL) dst.y = 2.0f * y + h - dst.y - dst.h;
        copy(r.page, tex, src, dst, 0.0, nullptr, SDL_RendererFlip(flip), t, none, def.art.opaque);
      }
    }
    return;
  }

  SDL_Rect src{r.x, r.y, r.w, r.h};
  float show = r.width;  // picture units of the region shown, from its left
  if (def.art.bar) {
    const float f = std::clamp(std::isfinite(fill) ? fill : 0.0f, 0.0f, 1.0f);
    show = std::clamp(def.size.x * f - r.left, 0.0f, r.width);
    src.w = int(std::lround(float(r.w) * show / r.width));
    if (src.w <= 0) return;
    show = r.width * float(src.w) / float(r.w);
  }
  SDL_FRect dst{x + r.left * kx, y + r.top * ky, show * kx, r.height * ky};
  if ((flip & SDL_FLIP_HORIZONTAL) != 0) dst.x = x + w - (r.left + show) * kx;
  if ((flip & SDL_FLIP_VERTICAL) != 0) dst.y = y + h - (r.top + r.height) * ky;
  copy(r.page, tex, src, dst, 0.0, nullptr, SDL_RendererFlip(flip), t, none, def.art.opaque);
}

}  // namespace eng::platform
