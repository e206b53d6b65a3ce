// qm_atlas --group NAME --src DIR --out DIR [--faults-expected]
//
// Rasterizes every SVG under DIR (the group's folder, data/art/<group>) and writes into --out:
//   <group>.pack      the index and the PNG pages in one file, embedded into the game
//   <group>.atlas     the index as text, for people
//   <group>.<n>.png, <group>.<n>.half.png   the pages, for people
// A file that cannot be read or rendered is listed in the index as broken (the validator names it); the tool
// fails only when it cannot write its output. --faults-expected is for a group whose faults are planted for the
// tests: they go into the index alone, so the build does not print them as if something were wrong.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "tools/atlas/atlas_tool.hpp"

namespace fs = std::filesystem;

namespace atlas {
namespace {

constexpr int kMaxSide = 2048;                  // a picture's budget per side
constexpr int kPad = 2;                         // pixels of repeated edge around every picture on a page
constexpr int kPageSide = kMaxSide + 2 * kPad;  // the largest page: room for the largest picture
// The half-size set in pages of a quarter the area: a screen decodes fewer pixels it does not show.
constexpr int kHalfPageSide = kMaxSide / 2 + 2 * kPad;

struct picture {
  std::string name;
  std::string src;  // relative to data/art
  std::string cluster;
  double size_w = 0.0, size_h = 0.0;  // picture units (viewBox / data-units)
  double kx = 1.0, ky = 1.0;          // picture units per pixel, full pages
  double hkx = 2.0, hky = 2.0;        // and half pages
  int req_w = 0, req_h = 0;           // pixels asked for by data-raster, before any clamp
  bool over = false;
  bool trim = true;
  bool empty = false;
  bool opaque = false;  // every pixel of its region fully covered: drawn without blending
  vec2f pivot;          // picture units, from the top-left, y down
  std::optional<edges> slice;      // picture units
  int slice_px[4] = {0, 0, 0, 0};  // the same in the stored pixels of the full and the half set
  int half_slice_px[4] = {0, 0, 0, 0};
  bool fill = false;
  rgba_image full, half;
  ink_rect full_crop, half_crop;
  // Figure parts.
  std::string figure;
  std::string part;
  std::string parent;
  std::optional<vec2f> hand;
  bool no_pivot = false;
};

// A sliced picture keeps its corners and borders; its middle bands only ever stretch, so they are stored this
// many pixels long (sampled evenly from the full band), which keeps a screen-sized panel a few hundred pixels.
constexpr int kSliceMiddle = 24;

// Shortens the middle bands of a sliced picture's pixels to kSliceMiddle. `border` holds the borders in pixels
// (left, top, right, bottom) and is clamped to what the picture holds.
rgba_image compact_slices(const rgba_image& img, int border[4]) {
  border[0] = std::clamp(border[0], 0, img.w);
  border[2] = std::clamp(border[2], 0, img.w - border[0]);
  border[1] = std::clamp(border[1], 0, img.h);
  border[3] = std::clamp(border[3], 0, img.h - border[1]);
  auto sources = [](int size, int lo, int hi) {
    std::vector<int> from;
    const int middle = size - lo - hi;
    for (int i = 0; i < lo; ++i) from.push_back(i);
    if (middle <= kSliceMiddle) {
      for (int i = 0; i < middle; ++i) from.push_back(lo + i);
    } else {
      for (int i = 0; i < kSliceMiddle; ++i) from.push_back(lo + int((i + 0.5) * middle / kSliceMiddle));
    }
    for (int i = size - hi; i < size; ++i) from.push_back(i);
    return from;
  };
  const std::vector<int> cols = sources(img.w, border[0], border[2]);
  const std::vector<int> rows = sources(img.h, border[1], border[3]);
  rgba_image out;
  out.w = int(cols.size());
  out.h = int(rows.size());
  out.px.resize(std::size_t(out.w) * std::size_t(out.h) * 4);
  for (int y = 0; y < out.h; ++y) {
    for (int x = 0; x < out.w; ++x) std::memcpy(out.at(x, y), img.at(cols[std::size_t(x)], rows[std::size_t(y)]), 4);
  }
  return out;
}

struct figure_rec {
  std::string name, src;
  double size_w = 0.0, size_h = 0.0;
  vec2f origin;
  std::vector<std::string> parts;
};

struct file_result {
  std::string src;
  std::string path;    // for messages
  std::string broken;  // the reason, when the file is unusable
  std::vector<std::string> warnings;
  std::vector<picture> pictures;
  std::optional<figure_rec> figure;
};

bool valid_name(const std::string& n) {
  if (n.empty() || n.front() == '/' || n.back() == '/') return false;
  for (char c : n) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.' || c == '/';
    if (!ok) return false;
  }
  return true;
}

std::string cluster_of(const std::string& name) {
  if (name.rfind("rig/", 0) == 0) {
    const auto slash = name.find('/', 4);
    return name.substr(0, slash);
  }
  const auto cut = name.find_first_of("_/");
  const std::string family = cut == std::string::npos ? name : name.substr(0, cut);
  if (family != "bg" && family != "fx") return family;
  const auto last = name.rfind('_');
  const std::string number = name.substr(last + 1);
  if (last == cut || number.empty() ||
      !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return family;
  }
  // A stage's backdrop layers (bg_<layer>_<set>) go with the other layers of their set, which a battle shows
  // together, not with every set's layers of their height; an effect's frames (fx_<effect>_<frame>) go with each
  // other. A battle then decodes one backdrop page, not five, and the pages of the effects it plays.
  return family == "bg" ? "bg_" + number : name.substr(0, last);
}

vec2f to_picture(vec2f p, const svg_info& s) { return {(p.x - s.min_x) / s.units, (p.y - s.min_y) / s.units}; }

// Renders one layer (or the document) at the chosen scale into a picture's pixels, and again at half that
// for the half-size set (sharper than shrinking the first). Each fits the viewBox to whole pixels, so a
// picture that fills its viewBox fills its pixels, edges included.
bool rasterize(const svg_info& s, const std::string& layer, double scale, picture& pic, std::string& error) {
  const double vw = s.width * scale;
  const double vh = s.height * scale;
  const int w = std::max(1, int(std::lround(vw)));
  const int h = std::max(1, int(std::lround(vh)));
  const int hw = std::max(1, int(std::lround(vw * 0.5)));
  const int hh = std::max(1, int(std::lround(vh * 0.5)));
  premul_image img;
  premul_image half;
  if (!render_svg(s.document, layer, s.width, s.height, w, h, img, error)) return false;
  if (!render_svg(s.document, layer, s.width, s.height, hw, hh, half, error)) return false;
  pic.kx = pic.size_w / w;
  pic.ky = pic.size_h / h;
  pic.hkx = pic.size_w / hw;
  pic.hky = pic.size_h / hh;
  if (pic.trim) {
    pic.full_crop = ink_bounds(img);
    pic.half_crop = ink_bounds(half);
    pic.empty = pic.full_crop.empty();
    if (pic.empty) {
      pic.full_crop = {0, 0, 1, 1};
      pic.half_crop = {0, 0, 1, 1};
    } else if (pic.half_crop.empty()) {
      pic.half_crop = {0, 0, 1, 1};
    }
  } else {
    pic.full_crop = {0, 0, img.w, img.h};
    pic.half_crop = {0, 0, half.w, half.h};
    pic.empty = ink_bounds(img).empty();
  }
  pic.full = crop_straight(img, pic.full_crop);
  pic.half = crop_straight(half, pic.half_crop);
  if (pic.slice) {
    const edges& e = *pic.slice;
    const double b[4] = {e.left, e.top, e.right, e.bottom};
    for (int i = 0; i < 4; ++i) {
      pic.slice_px[i] = int(std::lround(b[i] / (i % 2 == 0 ? pic.kx : pic.ky)));
      pic.half_slice_px[i] = int(std::lround(b[i] / (i % 2 == 0 ? pic.hkx : pic.hky)));
    }
    pic.full = compact_slices(pic.full, pic.slice_px);
    pic.half = compact_slices(pic.half, pic.half_slice_px);
  }
  pic.opaque = !pic.empty;
  for (std::size_t i = 3; pic.opaque && i < pic.full.px.size(); i += 4) pic.opaque = pic.full.px[i] == 255;
  for (std::size_t i = 3; pic.opaque && i < pic.half.px.size(); i += 4) pic.opaque = pic.half.px[i] == 255;
  return true;
}

file_result process_file(const fs::path& file, const std::string& rel, const std::string& src_name,
                         double default_raster) {
  file_result r;
  r.src = src_name;
  r.path = file.string();
  std::ifstream in(file, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  const std::string bytes = buf.str();
  if (!in.good() && !in.eof()) {
    r.broken = "cannot be read";
    return r;
  }
  svg_info s;
  std::string error;
  if (!read_svg(bytes, s, error)) {
    r.broken = error;
    return r;
  }
  r.warnings = s.warnings;

  const double scale_asked = s.raster.value_or(default_raster);
  const int req_w = int(std::ceil(s.width * scale_asked - 1e-6));
  const int req_h = int(std::ceil(s.height * scale_asked - 1e-6));
  double scale = scale_asked;
  bool over = false;
  if (req_w > kMaxSide || req_h > kMaxSide) {
    over = true;
    scale = scale_asked * std::min(double(kMaxSide) / req_w, double(kMaxSide) / req_h);
    r.warnings.push_back("is " + std::to_string(req_w) + "x" + std::to_string(req_h) +
                         " pixels at its data-raster, over the " + std::to_string(kMaxSide) +
                         " pixel budget; rasterized smaller");
  }

  auto base = [&](picture& p) {
    p.src = src_name;
    p.size_w = s.width / s.units;
    p.size_h = s.height / s.units;
    p.req_w = req_w;
    p.req_h = req_h;
    p.over = over;
  };

  if (s.parts.empty()) {
    if (!valid_name(rel)) {
      r.broken = "the name \"" + rel + "\" has characters a sprite name cannot hold";
      return r;
    }
    picture p;
    base(p);
    p.name = rel;
    p.cluster = cluster_of(rel);
    if (s.slice) p.slice = edges{s.slice->left / s.units, s.slice->top / s.units, s.slice->right / s.units,
                                 s.slice->bottom / s.units};
    p.fill = s.fill_horizontal;
    // Sliced pictures and bars keep their edges where the file puts them, so they are not cropped.
    p.trim = !p.slice && !p.fill;
    p.pivot = s.pivot ? to_picture(*s.pivot, s) : vec2f{p.size_w * 0.5, p.size_h * 0.5};
    if (!rasterize(s, "", scale, p, error)) {
      r.broken = error;
      return r;
    }
    r.pictures.push_back(std::move(p));
    return r;
  }

  // A figure: one picture per part.
  figure_rec fig;
  fig.name = "rig/" + rel + (rel.find('/') == std::string::npos ? "/default" : "");
  fig.src = src_name;
  if (!valid_name(fig.name)) {
    r.broken = "the name \"" + fig.name + "\" has characters a sprite name cannot hold";
    return r;
  }
  fig.size_w = s.width / s.units;
  fig.size_h = s.height / s.units;
  if (s.origin) {
    fig.origin = to_picture(*s.origin, s);
  } else {
    fig.origin = {fig.size_w * 0.5, fig.size_h};
    r.warnings.push_back("is a figure without data-origin; its feet are taken at the bottom middle");
  }
  if (s.slice || s.fill_horizontal) r.warnings.push_back("is a figure; data-slice and data-fill do not apply");
  for (const part_info& part : s.parts) {
    picture p;
    base(p);
    p.name = fig.name + "/" + part.name;
    p.cluster = cluster_of(p.name);
    p.figure = fig.name;
    p.part = part.name;
    p.parent = part.parent;
    if (part.hand) p.hand = to_picture(*part.hand, s);
    if (part.name == "front_arm" && !part.hand) {
      r.warnings.push_back("front_arm has no data-hand; a held weapon goes to the arm's far end");
    }
    if (!rasterize(s, part.id, scale, p, error)) {
      r.broken = "part \"" + part.name + "\": " + error;
      return r;
    }
    if (part.pivot) {
      p.pivot = to_picture(*part.pivot, s);
    } else {
      p.no_pivot = true;
      p.pivot = {(p.full_crop.x + p.full_crop.w * 0.5) * p.kx, (p.full_crop.y + p.full_crop.h * 0.5) * p.ky};
    }
    fig.parts.push_back(part.name);
    r.pictures.push_back(std::move(p));
  }
  r.figure = std::move(fig);
  return r;
}

std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.6g", std::fabs(v) < 1e-9 ? 0.0 : v);
  return b;
}
std::string pair(double a, double b) { return num(a) + "," + num(b); }
std::string quad(double a, double b, double c, double d) { return num(a) + "," + num(b) + "," + num(c) + "," + num(d); }

// One line of free text (the rest of an index line).
std::string one_line(std::string s) {
  for (char& c : s)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  return s;
}

bool write_file(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  return bool(out);
}

struct page_set {
  std::vector<pack_place> places;
  std::vector<std::vector<std::uint8_t>> png;
  std::vector<std::pair<int, int>> sizes;
  std::uint64_t area = 0;
};

page_set build_pages(std::vector<picture>& pics, bool half) {
  page_set ps;
  std::vector<pack_request> reqs;
  std::vector<std::string> clusters;
  for (const picture& p : pics) {
    const rgba_image& img = half ? p.half : p.full;
    reqs.push_back({img.w, img.h});
    clusters.push_back(p.cluster);
  }
  ps.places = pack(reqs, clusters, half ? kHalfPageSide : kPageSide, kPad, ps.sizes);
  std::vector<rgba_image> pages(ps.sizes.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    pages[i].w = std::max(4, ps.sizes[i].first);
    pages[i].h = std::max(4, ps.sizes[i].second);
    pages[i].px.assign(std::size_t(pages[i].w) * std::size_t(pages[i].h) * 4, 0);
    ps.area += std::uint64_t(pages[i].w) * std::uint64_t(pages[i].h);
  }
  for (std::size_t i = 0; i < pics.size(); ++i) {
    const pack_place& at = ps.places[i];
    blit_extruded(pages[std::size_t(at.page)], half ? pics[i].half : pics[i].full, at.x, at.y, kPad);
  }
  for (const rgba_image& page : pages) ps.png.push_back(encode_png(page));
  return ps;
}

int run(const std::string& group, const fs::path& src, const fs::path& out_dir, bool faults_expected) {
  const double default_raster = group == "ui" ? 1.0 : 1.25;
  std::vector<fs::path> files;
  std::error_code ec;
  if (fs::is_directory(src, ec)) {
    for (auto it = fs::recursive_directory_iterator(src, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path());
    }
  }
  std::sort(files.begin(), files.end());

  std::vector<file_result> results(files.size());
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i = next++; i < files.size(); i = next++) {
      std::string rel = fs::relative(files[i], src).generic_string();
      rel.resize(rel.size() - 4);  // ".svg"
      results[i] = process_file(files[i], rel, group + "/" + rel + ".svg", default_raster);
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads && t < files.size(); ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();

  std::ostringstream index;
  index << "qmatlas 1\n";
  index << "group " << group << "\n";
  std::vector<picture> pics;
  std::vector<figure_rec> figures;
  std::map<std::string, std::string> owner;  // name -> file
  for (file_result& r : results) {
    for (const std::string& w : r.warnings) {
      if (!faults_expected) std::fprintf(stderr, "%s: warning: %s\n", r.path.c_str(), w.c_str());
      index << "warn " << r.src << " " << one_line(w) << "\n";
    }
    if (!r.broken.empty()) {
      if (!faults_expected) std::fprintf(stderr, "%s: error: %s\n", r.path.c_str(), r.broken.c_str());
      index << "broken " << r.src << " " << one_line(r.broken) << "\n";
      continue;
    }
    bool clash = false;
    for (const picture& p : r.pictures) {
      auto [it, fresh] = owner.emplace(p.name, r.src);
      if (!fresh) {
        if (!faults_expected) {
          std::fprintf(stderr, "%s: error: gives the name %s, which %s gives too\n", r.path.c_str(),
                       p.name.c_str(), it->second.c_str());
        }
        index << "duplicate " << p.name << " " << it->second << " " << r.src << "\n";
        clash = true;
      }
    }
    if (clash) continue;
    for (picture& p : r.pictures) pics.push_back(std::move(p));
    if (r.figure) figures.push_back(std::move(*r.figure));
  }

  page_set full = build_pages(pics, false);
  page_set half = build_pages(pics, true);

  std::uint64_t ink = 0;
  for (std::size_t i = 0; i < full.sizes.size(); ++i) {
    index << "page " << i << " " << full.sizes[i].first << " " << full.sizes[i].second << " full/" << i << ".png\n";
  }
  for (std::size_t i = 0; i < half.sizes.size(); ++i) {
    index << "hpage " << i << " " << half.sizes[i].first << " " << half.sizes[i].second << " half/" << i << ".png\n";
  }
  for (std::size_t i = 0; i < pics.size(); ++i) {
    const picture& p = pics[i];
    ink += std::uint64_t(p.full.w) * std::uint64_t(p.full.h);
    index << "pic " << p.name << " src=" << p.src << " size=" << pair(p.size_w, p.size_h)
          << " pivot=" << pair(p.pivot.x, p.pivot.y) << " page=" << full.places[i].page << " rect=" << full.places[i].x
          << "," << full.places[i].y << "," << p.full.w << "," << p.full.h
          << " box=" << quad(p.full_crop.x * p.kx, p.full_crop.y * p.ky, p.full_crop.w * p.kx, p.full_crop.h * p.ky)
          << " hpage=" << half.places[i].page << " hrect=" << half.places[i].x << "," << half.places[i].y << ","
          << p.half.w << "," << p.half.h << " hbox="
          << quad(p.half_crop.x * p.hkx, p.half_crop.y * p.hky, p.half_crop.w * p.hkx, p.half_crop.h * p.hky)
          << " px=" << p.req_w << "," << p.req_h;
    if (p.slice) {
      index << " slice=" << quad(p.slice->left, p.slice->top, p.slice->right, p.slice->bottom) << " pslice="
            << p.slice_px[0] << "," << p.slice_px[1] << "," << p.slice_px[2] << "," << p.slice_px[3] << " hpslice="
            << p.half_slice_px[0] << "," << p.half_slice_px[1] << "," << p.half_slice_px[2] << ","
            << p.half_slice_px[3];
    }
    if (p.fill) index << " fill=horizontal";
    if (p.opaque) index << " opaque";
    if (p.over) index << " over";
    if (p.empty) index << " empty";
    index << "\n";
  }
  for (const figure_rec& f : figures) {
    index << "figure " << f.name << " src=" << f.src << " size=" << pair(f.size_w, f.size_h)
          << " origin=" << pair(f.origin.x, f.origin.y) << "\n";
    for (const picture& p : pics) {
      if (p.figure != f.name) continue;
      index << "part " << f.name << " " << p.part;
      if (!p.parent.empty()) index << " parent=" << p.parent;
      if (p.hand) index << " hand=" << pair(p.hand->x, p.hand->y);
      if (p.no_pivot) index << " nopivot";
      index << "\n";
    }
  }
  index << "stats pictures=" << pics.size() << " pages=" << full.sizes.size() << " area=" << full.area
        << " hpages=" << half.sizes.size() << " harea=" << half.area << " ink=" << ink << "\n";

  // The pack: "qmpack 1 <n>", then one "<bytes> <name>" line per entry, then the entries back to back.
  const std::string index_text = index.str();
  std::vector<std::pair<std::string, const std::vector<std::uint8_t>*>> entries;
  const std::vector<std::uint8_t> index_bytes(index_text.begin(), index_text.end());
  entries.emplace_back("index", &index_bytes);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < full.png.size(); ++i)
    entries.emplace_back("full/" + std::to_string(i) + ".png", &full.png[i]);
  for (std::size_t i = 0; i < half.png.size(); ++i)
    entries.emplace_back("half/" + std::to_string(i) + ".png", &half.png[i]);
  std::string packed = "qmpack 1 " + std::to_string(entries.size()) + "\n";
  for (const auto& [name, bytes] : entries) packed += std::to_string(bytes->size()) + " " + name + "\n";
  for (const auto& [name, bytes] : entries) packed.append(bytes->begin(), bytes->end());
  // The same pack with its pages left empty: what binaries that never draw embed.
  std::string index_only = "qmpack 1 " + std::to_string(entries.size()) + "\n";
  for (const auto& [name, bytes] : entries)
    index_only += std::to_string(name == "index" ? bytes->size() : 0) + " " + name + "\n";
  index_only += index_text;

  fs::create_directories(out_dir, ec);
  bool ok = write_file(out_dir / (group + ".atlas"), index_text);
  for (std::size_t i = 0; i < full.png.size(); ++i) {
    ok = ok && write_file(out_dir / (group + "." + std::to_string(i) + ".png"),
                          std::string(full.png[i].begin(), full.png[i].end()));
  }
  for (std::size_t i = 0; i < half.png.size(); ++i) {
    ok = ok && write_file(out_dir / (group + "." + std::to_string(i) + ".half.png"),
                          std::string(half.png[i].begin(), half.png[i].end()));
  }
  ok = ok && write_file(out_dir / (group + ".index.pack"), index_only);
  // The pack last: the build waits for it, so everything else is in place when it appears.
  ok = ok && write_file(out_dir / (group + ".pack"), packed);
  if (!ok) {
    std::fprintf(stderr, "qm_atlas: cannot write into %s\n", out_dir.string().c_str());
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace atlas

int main(int argc, char** argv) {
  std::string group;
  std::string src;
  std::string out;
  bool faults_expected = false;
  bool bad = false;
  for (int i = 1; i < argc; ++i) {
    const std::string k = argv[i];
    if (k == "--faults-expected") {
      faults_expected = true;
      continue;
    }
    if (i + 1 >= argc) {
      bad = true;
      break;
    }
    if (k == "--group") group = argv[++i];
    else if (k == "--src") src = argv[++i];
    else if (k == "--out") out = argv[++i];
    else bad = true;
  }
  if (bad || group.empty() || out.empty() || group.find_first_of("/ ") != std::string::npos) {
    std::fprintf(stderr, "usage: qm_atlas --group NAME --src DIR --out DIR [--faults-expected]\n");
    return 2;
  }
  return atlas::run(group, src, out, faults_expected);
}
