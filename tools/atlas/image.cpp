// Pixels: librsvg renders into a cairo surface; crops, halving, straight alpha and PNG (libpng) here.
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "tools/atlas/atlas_tool.hpp"

namespace atlas {

// Turns SVG text into pixels and pixels into PNG bytes. The premultiplied image that render_svg
// fills is what ink_bounds measures and crop_straight cuts down to straight RGBA, the form that
// blit_extruded copies between images and encode_png compresses. The functions share no state, so
// each result travels by return value or out parameter. render_svg and write_png return false on
// failure, while encode_png returns an empty vector.
bool render_svg(const std::string& document, const std::string& layer_id, double vb_w, double vb_h, int w, int h,
                premul_image& out, std::string& error) {
  out = premul_image{};
  if (w <= 0 || h <= 0) {
    error = "nothing to render into";
    return false;
  }
  GError* gerr = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &gerr);
  if (handle == nullptr) {
    error = std::string("librsvg cannot load it") + (gerr ? std::string(": ") + gerr->message : "");
    if (gerr) g_error_free(gerr);
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  // The viewBox stretched to the whole pixels (off its aspect by under a pixel).
  const RsvgRectangle viewport{0.0, 0.0, vb_w, vb_h};
  // The scale maps viewBox units to pixels, one factor per axis: a 100 x 50 viewBox drawn into 201
  // x 100 pixels gets 2.01 across and 2.0 down. It has to be set before the render call, since
  // cairo applies it only to later drawing.
  cairo_scale(cr, double(w) / vb_w, double(h) / vb_h);
  // librsvg looks up a layer by its id written as a fragment, with the leading "#".
  const std::string id = layer_id.empty() ? std::string() : "#" + layer_id;
  const gboolean ok = layer_id.empty() ? rsvg_handle_render_document(handle, cr, &viewport, &gerr)
                                       : rsvg_handle_render_layer(handle, cr, id.c_str(), &viewport, &gerr);
  cairo_destroy(cr);
  // Pending drawing must reach the surface's memory before the pixels are read directly below.
  cairo_surface_flush(surface);
  bool result = ok != FALSE && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  if (!result) {
    error = std::string("librsvg cannot render it") + (gerr ? std::string(": ") + gerr->message : "");
  } else {
    out.w = w;
    out.h = h;
    out.px.resize(std::size_t(w) * std::size_t(h));
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Row by row, because cairo may pad its rows: the stride can be larger than w * 4, while
    // out.px is packed tight.
    for (int y = 0; y < h; ++y) {
      std::memcpy(&out.px[std::size_t(y) * std::size_t(w)], data + std::size_t(y) * std::size_t(stride),
                  std::size_t(w) * 4);
    }
  }
  if (gerr) g_error_free(gerr);
  // The pixel data belongs to the surface, so this comes after the copy.
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return result;
}

// The bounds start inside out and each inked pixel widens them. Ink in columns 3 to 7 gives x = 3
// and w = 7 - 3 + 1 = 5.
ink_rect ink_bounds(const premul_image& img) {
  int x0 = img.w, y0 = img.h, x1 = -1, y1 = -1;
  for (int y = 0; y < img.h; ++y) {
    const std::uint32_t* row = &img.px[std::size_t(y) * std::size_t(img.w)];
    for (int x = 0; x < img.w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  // x1 still at -1 means that no pixel had ink.
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// An empty rect gives one transparent pixel, so the result always has a size of at least 1 x 1. A
// rect that isn't empty must lie inside img, as the reads are not bounds-checked.
rgba_image crop_straight(const premul_image& img, ink_rect r) {
  rgba_image out;
  out.w = std::max(1, r.w);
  out.h = std::max(1, r.h);
  out.px.assign(std::size_t(out.w) * std::size_t(out.h) * 4, 0);
  std::vector<std::uint8_t> known(std::size_t(out.w) * std::size_t(out.h), 0);
  for (int y = 0; y < r.h; ++y) {
    for (int x = 0; x < r.w; ++x) {
      const std::uint32_t p = img.px[std::size_t(r.y + y) * std::size_t(img.w) + std::size_t(r.x + x)];
      const unsigned a = p >> 24;
      std::uint8_t* q = out.at(x, y);
      if (a == 0) continue;
      const unsigned rgb[3] = {(p >> 16) & 0xFFu, (p >> 8) & 0xFFu, p & 0xFFu};
      // Divides the alpha back out, with a / 2 added to round to nearest: 64 at alpha 128 becomes
      // (16320 + 64) / 128 = 128. The cap keeps a channel larger than its alpha from wrapping in
      // the byte.
      for (int c = 0; c < 3; ++c) q[c] = std::uint8_t(std::min(255u, (rgb[c] * 255u + a / 2) / a));
      q[3] = std::uint8_t(a);
      known[std::size_t(y) * std::size_t(out.w) + std::size_t(x)] = 1;
    }
  }
  // Two rings of colour around the ink: linear filtering reads one neighbour, and the half-size pages two.
  std::vector<std::uint8_t> next = known;
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < out.h; ++y) {
      for (int x = 0; x < out.w; ++x) {
        if (known[std::size_t(y) * std::size_t(out.w) + std::size_t(x)]) continue;
        unsigned sum[3] = {0, 0, 0};
        unsigned count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= out.w || ny >= out.h) continue;
            if (!known[std::size_t(ny) * std::size_t(out.w) + std::size_t(nx)]) continue;
            const std::uint8_t* n = out.at(nx, ny);
            for (int c = 0; c < 3; ++c) sum[c] += n[c];
            ++count;
          }
        }
        if (count == 0) continue;
        std::uint8_t* q = out.at(x, y);
        // Only the colour is filled in. Alpha stays 0, so the pixel remains invisible.
        for (int c = 0; c < 3; ++c) q[c] = std::uint8_t(sum[c] / count);
        // Marked in next, not known, so a pixel filled in this pass becomes a source only in the
        // following one. Otherwise colour would run along the scan direction, further than one
        // ring per pass.
        next[std::size_t(y) * std::size_t(out.w) + std::size_t(x)] = 1;
      }
    }
    known = next;
  }
  return out;
}

// Walks the source plus its border and clamps each coordinate back into the source. With a width
// of 4 and a pad of 2, the columns read are 0 0 0 1 2 3 3 3. Whatever falls outside dst is
// skipped. src needs at least one pixel, or the clamp has no valid range.
void blit_extruded(rgba_image& dst, const rgba_image& src, int x, int y, int pad) {
  for (int sy = -pad; sy < src.h + pad; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= dst.h) continue;
    const int cy = std::clamp(sy, 0, src.h - 1);
    for (int sx = -pad; sx < src.w + pad; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= dst.w) continue;
      const int cx = std::clamp(sx, 0, src.w - 1);
      std::memcpy(dst.at(dx, dy), src.at(cx, cy), 4);
    }
  }
}

namespace {
void append_bytes(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}
void no_flush(png_structp) {}
}  // namespace

std::vector<std::uint8_t> encode_png(const rgba_image& img) {
  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return out;
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back to this point, so it is set before any call that writes.
  // Bytes gathered by then are dropped, which leaves the empty result that write_png takes as
  // failure.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    out.clear();
    return out;
  }
  png_set_write_fn(png, &out, append_bytes, no_flush);
  // Pages are decoded while the game waits for a screen: a fast zlib level with the "sub" filter decodes
  // several times faster than the defaults, for files about half again as big. With this filter, levels 6 and 9
  // make the game's 79 pages 16 % and 18 % smaller (75 MB -> 63 and 62 MB) but inflate 24 % and 12 % slower,
  // and level 9 takes twenty times as long to write: level 1 stays.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, png_uint_32(img.w), png_uint_32(img.h), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < img.h; ++y) png_write_row(png, const_cast<png_bytep>(img.at(0, y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

bool write_png(const std::string& path, const rgba_image& img, std::string& error) {
  // Encoding comes before the file is opened, so a failed encode leaves an existing file at the
  // path untouched.
  const std::vector<std::uint8_t> bytes = encode_png(img);
  if (bytes.empty()) {
    error = "cannot encode " + path;
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    error = "cannot write " + path;
    return false;
  }
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose is evaluated first so that the file is closed even after a short write. Its result
  // counts too, because buffered bytes may fail to reach the disk only then.
  return std::fclose(f) == 0 && ok;
}

}  // namespace atlas
