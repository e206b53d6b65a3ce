// The atlas tool: reads a group's SVG pictures (data/art/<group>/), rasterizes them with librsvg and packs
// them into texture pages with a text index. A host program run by the build; see data/art/README.md for the
// file conventions it reads and engine/render/atlas_index.hpp for what it writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace atlas {

// ---------------------------------------------------------------- what a file says

struct vec2f {
  double x = 0.0;
  double y = 0.0;
};

struct edges {
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  bool any() const { return left > 0.0 || top > 0.0 || right > 0.0 || bottom > 0.0; }
};

struct part_info {
  std::string name;
  std::string id;              // the element id the renderer finds it by (given, or one we add)
  std::optional<vec2f> pivot;  // viewBox coordinates
  std::optional<vec2f> hand;
  std::string parent;  // "" = the default for its name
};

struct svg_info {
  double min_x = 0.0, min_y = 0.0, width = 0.0, height = 0.0;  // the viewBox
  double units = 1.0;
  std::optional<double> raster;
  std::optional<vec2f> pivot;
  std::optional<vec2f> origin;
  std::optional<edges> slice;
  bool fill_horizontal = false;
  std::vector<part_info> parts;
  std::vector<std::string> warnings;
  std::string document;  // the file as the renderer gets it (ids added to parts)
};

// Parses the file's root and figure parts. False with `error` set when it is not a usable SVG.
bool read_svg(const std::string& bytes, svg_info& out, std::string& error);

// ---------------------------------------------------------------- pixels

// Premultiplied ARGB32 as cairo keeps it (one uint32 per pixel, A in the top byte).
struct premul_image {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
};

// Straight (not premultiplied) RGBA, 4 bytes a pixel.
struct rgba_image {
  int w = 0, h = 0;
  std::vector<std::uint8_t> px;
  std::uint8_t* at(int x, int y) { return &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4]; }
  const std::uint8_t* at(int x, int y) const { return &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4]; }
};

struct ink_rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

// Renders the whole document (layer_id empty) or one element into w x h pixels, the viewBox stretched to them.
bool render_svg(const std::string& document, const std::string& layer_id, double vb_w, double vb_h, int w, int h,
                premul_image& out, std::string& error);
// The smallest rect holding every pixel with alpha > 0; empty when there is none.
ink_rect ink_bounds(const premul_image& img);
// The rect's pixels as straight RGBA, with the colour of transparent pixels spread from their inked
// neighbours so linear filtering does not darken the edges.
rgba_image crop_straight(const premul_image& img, ink_rect r);

bool write_png(const std::string& path, const rgba_image& img, std::string& error);
std::vector<std::uint8_t> encode_png(const rgba_image& img);

// ---------------------------------------------------------------- packing

struct pack_request {
  int w = 0, h = 0;  // without padding
};
struct pack_place {
  int page = -1;
  int x = 0, y = 0;  // where the pixels go (inside the padding)
};

// Packs rectangles onto pages of at most max_side x max_side, `pad` pixels of extruded border around each.
// `cluster[i]` names a family of pictures that should share pages (a screen's pictures decode together): a big
// family gets pages of its own, small ones share theirs.
// Returns one place per request and the used size of each page.
std::vector<pack_place> pack(const std::vector<pack_request>& reqs, const std::vector<std::string>& cluster,
                             int max_side, int pad, std::vector<std::pair<int, int>>& page_sizes);

// Copies src into dst at (x, y) and repeats its edge pixels `pad` pixels outward.
void blit_extruded(rgba_image& dst, const rgba_image& src, int x, int y, int pad);

}  // namespace atlas
