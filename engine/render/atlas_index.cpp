/*
 * Turns the bytes of a picture pack into pages, pictures and figures in a sprite catalogue.
 * read_pack cuts the pack into named views without copying their bytes, parse_atlas_index turns
 * the text index into plain records, and load_atlas_pack checks those records against each other
 * and registers them. The order of loading matters: pictures need the catalogue numbers of their
 * pages, and figures look up pictures already added. A bad record is dropped on its own and the
 * rest still load.
 */
#include "engine/render/atlas_index.hpp"

#include <charconv>
#include <cmath>
#include <map>

#include "engine/core/log.hpp"

namespace eng {

namespace {

// The words are views into `line`, which must outlive them. Runs of blanks give no empty words, so
// a caller may read the first character of a word without a length test. Only the space separates;
// a tab stays inside its word.
std::vector<std::string_view> split(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole word must be a number: "12x" fails because parsing stops before its end, and an empty
// word fails too.
bool to_int(std::string_view s, int& v) {
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

bool to_u64(std::string_view s, std::uint64_t& v) {
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

// from_chars also accepts "inf" and "nan"; the isfinite test keeps them out of sizes and boxes.
bool to_float(std::string_view s, float& v) {
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

// "a,b,c" into n numbers.
template <class T, class F>
bool list_of(std::string_view s, T* out, int n, F conv) {
  // Exactly n items must be present. With n = 2, "1,2" passes, "1" fails for want of a comma, and
  // "1,2,3" fails because a comma follows the last item. On failure the earlier items have already
  // been written to `out`.
  for (int i = 0; i < n; ++i) {
    const std::size_t comma = s.find(',');
    const std::string_view item = s.substr(0, comma);
    if (!conv(item, out[i])) return false;
    if (i + 1 < n) {
      if (comma == std::string_view::npos) return false;
      s.remove_prefix(comma + 1);
    } else if (comma != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

bool floats(std::string_view s, float* out, int n) { return list_of(s, out, n, to_float); }
bool ints(std::string_view s, int* out, int n) { return list_of(s, out, n, to_int); }
bool point(std::string_view s, vec2& v) {
  float f[2];
  if (!floats(s, f, 2)) return false;
  v = {f[0], f[1]};
  return true;
}

// The text after the first `skip` words.
std::string_view rest_after(std::string_view line, int skip) {
  // Blanks inside the remaining text are kept as they are, which joining the words of split()
  // again would lose: skipping 2 words of "warn a.svg too  wide" gives "too  wide".
  std::size_t i = 0;
  for (int w = 0; w < skip; ++w) {
    while (i < line.size() && line[i] == ' ') ++i;
    while (i < line.size() && line[i] != ' ') ++i;
  }
  while (i < line.size() && line[i] == ' ') ++i;
  return line.substr(i);
}

// The parent of a part whose line names none, or names one the loader does not know.
part_parent default_parent(part_role r) {
  switch (r) {
    case part_role::shadow:
    case part_role::body:
    case part_role::back_leg:
    case part_role::front_leg: return part_parent::root;
    default: return part_parent::body;
  }
}

}  // namespace

// Entry bytes are views into `pack`, while names are copied. After a false return `out` may hold
// the entries read before the failure, so callers should use it only on success. Bytes after the
// last entry are ignored.
bool read_pack(std::span<const std::uint8_t> pack, std::vector<pack_entry>& out) {
  out.clear();
  const std::string_view text(reinterpret_cast<const char*>(pack.data()), pack.size());
  std::size_t pos = text.find('\n');
  if (pos == std::string_view::npos) return false;
  const auto head = split(text.substr(0, pos));
  int n = 0;
  if (head.size() != 3 || head[0] != "qmpack" || head[1] != "1" || !to_int(head[2], n) || n < 0 || n > 100000) {
    return false;
  }
  ++pos;
  // Sizes are gathered first because the data starts only after the whole table. For "qmpack 1 2",
  // "5 index" and "3 a", each ended by a newline, the header takes 11 bytes and the table 12, so
  // "index" covers bytes 23 to 27 and "a" 28 to 30.
  std::vector<std::pair<std::uint64_t, std::string>> sizes;
  for (int i = 0; i < n; ++i) {
    const std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) return false;
    const auto w = split(text.substr(pos, end - pos));
    std::uint64_t bytes = 0;
    if (w.size() != 2 || !to_u64(w[0], bytes)) return false;
    sizes.emplace_back(bytes, std::string(w[1]));
    pos = end + 1;
  }
  for (auto& [bytes, name] : sizes) {
    // Comparing with what is left, instead of adding bytes to pos, keeps a huge size from wrapping
    // round. pos never passes the end of the pack, so the subtraction holds.
    if (bytes > pack.size() - pos) return false;
    out.push_back(pack_entry{std::move(name), pack.subspan(pos, std::size_t(bytes))});
    pos += std::size_t(bytes);
  }
  return true;
}

atlas_index parse_atlas_index(std::string_view text) {
  atlas_index idx;
  std::size_t pos = 0;
  int line_no = 0;
  while (pos < text.size()) {
    // A last line without a newline is read up to the end of the text.
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Counted before blank and comment lines are skipped, so the numbers in errors match the text,
    // starting at 1.
    ++line_no;
    const auto w = split(line);
    if (w.empty() || w[0].front() == '#') continue;
    auto bad = [&](const char* why) {
      idx.errors.push_back("line " + std::to_string(line_no) + ": " + why + ": " + std::string(line.substr(0, 120)));
    };
    const std::string_view kind = w[0];
    if (kind == "qmatlas") {
      // Another version is recorded as an error, but the lines after it are still parsed.
      if (w.size() < 2 || w[1] != "1") bad("not version 1");
    } else if (kind == "group") {
      if (w.size() == 2) idx.group = std::string(w[1]);
      else bad("no group name");
    } else if (kind == "page" || kind == "hpage") {
      atlas_index::page_line p;
      p.half = kind == "hpage";
      if (w.size() != 5 || !to_int(w[1], p.index) || !to_int(w[2], p.width) || !to_int(w[3], p.height) ||
          p.width <= 0 || p.height <= 0) {
        bad("a page line needs an index, a size and an entry");
        continue;
      }
      p.entry = std::string(w[4]);
      idx.pages.push_back(std::move(p));
    } else if (kind == "pic") {
      atlas_index::pic_line p;
      if (w.size() < 2) {
        bad("a picture without a name");
        continue;
      }
      p.name = std::string(w[1]);
      bool ok = true;
      // Fields a picture cannot do without. hbox is not among them: when it is missing its size
      // stays zero, and load_atlas_pack then rejects the picture. A missing pivot stays at 0,0.
      bool have[6] = {false, false, false, false, false, false};  // size, page, rect, box, hpage, hrect
      for (std::size_t i = 2; i < w.size() && ok; ++i) {
        const std::string_view f = w[i];
        const std::size_t eq = f.find('=');
        const std::string_view key = f.substr(0, eq);
        // A bare word such as "opaque" has no '=': the key is then the whole word and the value is
        // empty.
        const std::string_view val = eq == std::string_view::npos ? std::string_view{} : f.substr(eq + 1);
        // In the chained assignments one conversion result sets both `ok`, which ends the loop at
        // the first broken field, and the flag saying the field was read.
        if (key == "src") p.src = std::string(val);
        else if (key == "size") ok = have[0] = point(val, p.size);
        else if (key == "pivot") ok = point(val, p.pivot);
        else if (key == "page") ok = have[1] = to_int(val, p.page);
        else if (key == "rect") ok = have[2] = ints(val, p.rect, 4);
        else if (key == "box") ok = have[3] = floats(val, p.box, 4);
        else if (key == "hpage") ok = have[4] = to_int(val, p.hpage);
        else if (key == "hrect") ok = have[5] = ints(val, p.hrect, 4);
        else if (key == "hbox") ok = floats(val, p.hbox, 4);
        else if (key == "px") {
          int px[2];
          ok = ints(val, px, 2);
          p.px_w = px[0];
          p.px_h = px[1];
        } else if (key == "slice") ok = p.has_slice = floats(val, p.slice, 4);
        else if (key == "pslice") ok = p.has_pslice = ints(val, p.pslice, 4);
        else if (key == "hpslice") ok = ints(val, p.hpslice, 4);
        else if (key == "fill") p.fill = val == "horizontal";
        else if (key == "opaque") p.opaque = true;
        else if (key == "over") p.over = true;
        else if (key == "empty") p.empty = true;
        // Unknown fields are for newer tools: ignored.
      }
      for (bool h : have) ok = ok && h;
      if (!ok || !(p.size.x > 0.0f && p.size.y > 0.0f)) {
        bad("a picture line with a missing or broken field");
        continue;
      }
      idx.pictures.push_back(std::move(p));
    } else if (kind == "figure") {
      atlas_index::figure_line f;
      if (w.size() < 2) {
        bad("a figure without a name");
        continue;
      }
      f.name = std::string(w[1]);
      bool ok = true;
      for (std::size_t i = 2; i < w.size() && ok; ++i) {
        const std::string_view fld = w[i];
        // rfind with position 0 matches only at the start of the word, so this is a prefix test;
        // the substr offsets are the prefix lengths.
        if (fld.rfind("src=", 0) == 0) f.src = std::string(fld.substr(4));
        else if (fld.rfind("size=", 0) == 0) ok = point(fld.substr(5), f.size);
        else if (fld.rfind("origin=", 0) == 0) ok = point(fld.substr(7), f.origin);
      }
      if (!ok) {
        bad("a figure line with a broken field");
        continue;
      }
      idx.figures.push_back(std::move(f));
    } else if (kind == "part") {
      atlas_index::part_line p;
      if (w.size() < 3) {
        bad("a part line needs its figure and name");
        continue;
      }
      p.figure = std::string(w[1]);
      p.part = std::string(w[2]);
      bool ok = true;
      for (std::size_t i = 3; i < w.size() && ok; ++i) {
        // A parent name is kept as written and interpreted only when the figure is built.
        const std::string_view fld = w[i];
        if (fld.rfind("parent=", 0) == 0) p.parent = std::string(fld.substr(7));
        else if (fld.rfind("hand=", 0) == 0) ok = p.has_hand = point(fld.substr(5), p.hand);
        else if (fld == "nopivot") p.no_pivot = true;
      }
      if (!ok) {
        bad("a part line with a broken field");
        continue;
      }
      idx.parts.push_back(std::move(p));
    } else if (kind == "warn" || kind == "broken") {
      idx.notes.push_back(
          {std::string(kind), w.size() > 1 ? std::string(w[1]) : std::string(), std::string(rest_after(line, 2))});
    } else if (kind == "duplicate") {
      // The source of the note is the second of the two files, and the text keeps all three words:
      // "duplicate hero a.svg b.svg" gives src "b.svg" and text "hero a.svg b.svg".
      idx.notes.push_back(
          {"duplicate", w.size() > 3 ? std::string(w[3]) : std::string(), std::string(rest_after(line, 1))});
    } else if (kind == "stats") {
      for (std::size_t i = 1; i < w.size(); ++i) {
        // The match must start the word, so "harea=" is not taken for "area=". A value that is no
        // number is not reported as an error.
        if (w[i].rfind("area=", 0) == 0) to_u64(w[i].substr(5), idx.area);
        if (w[i].rfind("harea=", 0) == 0) to_u64(w[i].substr(6), idx.half_area);
      }
    }
    // Other records are for newer tools: ignored.
  }
  return idx;
}

atlas_load_result load_atlas_pack(sprite_catalog& catalog, std::span<const std::uint8_t> pack) {
  atlas_load_result result;
  std::vector<pack_entry> entries;
  if (!read_pack(pack, entries)) {
    log::debug("atlas: not a picture pack; nothing registered");
    return result;
  }
  const pack_entry* index_entry = nullptr;
  for (const auto& e : entries)
    if (e.name == "index") index_entry = &e;
  if (index_entry == nullptr) {
    log::debug("atlas: a pack without an index; nothing registered");
    return result;
  }
  const atlas_index idx = parse_atlas_index(
      std::string_view(reinterpret_cast<const char*>(index_entry->bytes.data()), index_entry->bytes.size()));
  for (const auto& e : idx.errors) log::debug("atlas " + idx.group + ": " + e);

  // Index page numbers -> catalogue pages, with the page sizes for checking the rects.
  std::map<int, std::pair<int, const atlas_index::page_line*>> full_pages, half_pages;
  for (const auto& p : idx.pages) {
    const pack_entry* bytes = nullptr;
    for (const auto& e : entries)
      if (e.name == p.entry) bytes = &e;
    if (bytes == nullptr) {
      // Pictures on this page find no map entry later and are skipped in their turn.
      log::debug("atlas " + idx.group + ": page " + p.entry + " is not in the pack");
      continue;
    }
    const int at = catalog.add_page(atlas_page{idx.group + " " + p.entry, bytes->bytes, p.width, p.height, p.half});
    (p.half ? half_pages : full_pages)[p.index] = {at, &p};
  }

  // Fills `out` only if the page is known, the pixel rect lies inside it and the box has a
  // positive size. The slice code below divides by that size.
  auto region = [](const std::map<int, std::pair<int, const atlas_index::page_line*>>& pages, int page, const int* r,
                   const float* box, atlas_region& out) {
    auto it = pages.find(page);
    if (it == pages.end()) return false;
    const auto* line = it->second.second;
    if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] + r[2] > line->width || r[1] + r[3] > line->height) {
      return false;
    }
    if (!(box[2] > 0.0f && box[3] > 0.0f)) return false;
    out = atlas_region{it->second.first, r[0], r[1], r[2], r[3], box[0], box[1], box[2], box[3]};
    return true;
  };

  for (const auto& p : idx.pictures) {
    sprite_def d;
    d.name = p.name;
    d.size = p.size;
    d.shape = shape_kind::rect;
    d.fill = color::white();
    // Both sets must be valid; a picture with only one usable region is not registered.
    if (!region(full_pages, p.page, p.rect, p.box, d.art.full) ||
        !region(half_pages, p.hpage, p.hrect, p.hbox, d.art.half)) {
      log::debug("atlas " + idx.group + ": picture " + p.name + " lies outside its pages; skipped");
      continue;
    }
    d.art.pivot = p.pivot;
    if (p.has_slice) {
      for (int i = 0; i < 4; ++i) d.art.slice[i] = std::max(0.0f, p.slice[i]);
      // Borders in pixels: as the index gives them, or (an index without them) from the region's scale.
      for (atlas_region* reg : {&d.art.full, &d.art.half}) {
        const bool half = reg == &d.art.half;
        for (int i = 0; i < 4; ++i) {
          // Borders run left, top, right, bottom, so even indices scale by width and odd ones by
          // height. A region 200 pixels wide over a box 100 units wide has 2 pixels per unit, and
          // a left border of 12.5 units becomes 25 pixels.
          const float per_unit = i % 2 == 0 ? float(reg->w) / reg->width : float(reg->h) / reg->height;
          reg->slice_px[i] = p.has_pslice ? std::max(0, (half ? p.hpslice : p.pslice)[i])
                                          : int(std::lround(d.art.slice[i] * per_unit));
        }
      }
    }
    d.art.bar = p.fill;
    d.art.opaque = p.opaque;
    catalog.add(std::move(d));
    ++result.pictures;
  }

  for (const auto& f : idx.figures) {
    figure_def fig;
    fig.name = f.name;
    fig.size = f.size;
    for (const auto& line : idx.parts) {
      if (line.figure != f.name) continue;
      // A part has no picture field of its own: its picture is the one named "<figure>/<part>", so
      // the pictures must be in the catalogue before this loop.
      const sprite_def* pic = catalog.find(f.name + "/" + line.part);
      if (pic == nullptr || !pic->is_art()) {
        log::debug("atlas " + idx.group + ": figure " + f.name + " has no picture for its part " + line.part);
        continue;
      }
      figure_part part;
      part.name = line.part;
      part.role = part_role_of(line.part);
      part.parent = line.parent == "head"   ? part_parent::head
                    : line.parent == "root" ? part_parent::root
                    : line.parent == "body" ? part_parent::body
                                            : default_parent(part.role);
      // The figure keeps this pointer and not a copy, so the picture must stay where it is in the
      // catalogue for as long as the figure is used.
      part.picture = pic;
      // Moves from y down, measured from the top-left, to y up, measured from the figure's origin.
      // A pivot at (30, 40) with the origin at (50, 100) gives the joint (-20, 60): left of the
      // origin and above it.
      part.joint = {pic->art.pivot.x - f.origin.x, f.origin.y - pic->art.pivot.y};
      if (line.has_hand) {
        part.has_hand = true;
        part.hand = {line.hand.x - f.origin.x, f.origin.y - line.hand.y};
      }
      fig.parts.push_back(std::move(part));
    }
    if (fig.parts.empty()) {
      log::debug("atlas " + idx.group + ": figure " + f.name + " has no parts; skipped");
      continue;
    }
    catalog.add_figure(std::move(fig));
    ++result.figures;
  }
  // Success means that the pack and its index were found; skipped pages, pictures or figures do
  // not clear it and show only in the counts and the log.
  result.ok = true;
  return result;
}

}  // namespace eng
