/*
 * Finds the Noto font files on disk, opens them through SDL_ttf, and measures and lays out text
 * with them. The constructor starts SDL_ttf and looks up a regular and a bold file per face;
 * open() later turns these into fonts, kept in fixed slots for measuring at reference_px and in a
 * cache for drawing at a pixel size. Widths and layouts are cached by hash and compared field by
 * field on a hit. The fonts are shared between runs, so shape_as() has to set one up for a run
 * before that run is sized or drawn.
 */
#include "engine/platform/fonts.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/log.hpp"

namespace eng::platform {

namespace {

struct face_files {
  const char* regular;
  const char* bold;
  long index;          // in the collection
  // Lets open() notice a collection whose faces are in another order than the index assumes.
  const char* family;  // expected family name of that index ("" = not checked)
};

// The four CJK faces share one pair of collection files and differ in index and family name. The
// return after the switch covers a value outside the enum.
face_files files_of(font_face f) {
  switch (f) {
    case font_face::latin: return {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, ""};
    case font_face::arabic: return {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", 0, ""};
    case font_face::cjk_jp: return {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 0, "Noto Sans CJK JP"};
    case font_face::cjk_kr: return {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 1, "Noto Sans CJK KR"};
    case font_face::cjk_sc: return {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 2, "Noto Sans CJK SC"};
    case font_face::cjk_tc: return {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 3, "Noto Sans CJK TC"};
  }
  return {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, ""};
}

std::string_view script_of(font_face f) {
  switch (f) {
    case font_face::latin: return "Latin and Cyrillic";
    case font_face::arabic: return "Arabic";
    case font_face::cjk_kr: return "Korean";
    case font_face::cjk_jp: return "Japanese";
    case font_face::cjk_sc: return "Simplified Chinese";
    case font_face::cjk_tc: return "Traditional Chinese";
  }
  return "";
}

// Hashes the exact bits, so 0.0 and -0.0 get different keys although they compare equal; the cost
// is a second cache entry, not a wrong hit.
std::uint64_t float_bits(float v) { return std::bit_cast<std::uint32_t>(v); }

}  // namespace

// The constructor compares this result with "fonts-noto-cjk" to group its warnings, so the two
// strings have to stay the same.
std::string_view font_package(font_face f) {
  switch (f) {
    case font_face::latin:
    case font_face::arabic: return "fonts-noto-core";
    default: return "fonts-noto-cjk";
  }
}

std::vector<std::string> font_search_dirs() {
  std::vector<std::string> dirs;
  // A folder of its own replaces the system's (portable installs, and tests of missing fonts).
  if (const char* d = std::getenv("QM_FONT_DIR"); d != nullptr && *d != '\0') return {std::string(d)};
  // The order is the priority: find_font_file() takes the first match, so a system copy wins over
  // one in the user's folders.
  dirs.insert(dirs.end(), {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto",
                           "/usr/share/fonts/noto", "/usr/share/fonts/noto-cjk", "/usr/share/fonts/google-noto",
                           "/usr/share/fonts/google-noto-cjk", "/usr/share/fonts/TTF", "/usr/share/fonts/OTF",
                           "/usr/local/share/fonts"});
  // A relative path is ignored, as it would depend on the working directory.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x != nullptr && *x == '/') dirs.push_back(std::string(x) + "/fonts");
  if (const char* h = std::getenv("HOME"); h != nullptr && *h == '/') {
    dirs.push_back(std::string(h) + "/.local/share/fonts");
    dirs.push_back(std::string(h) + "/.fonts");
  }
  return dirs;
}

std::optional<font_file> find_font_file(font_face f, bool bold) {
  const face_files ff = files_of(f);
  std::error_code ec;
  for (const std::string& dir : font_search_dirs()) {
    const std::filesystem::path p = std::filesystem::path(dir) / (bold ? ff.bold : ff.regular);
    // With the error code a folder that is missing or can't be read counts as no match instead of
    // throwing.
    if (std::filesystem::is_regular_file(p, ec)) return font_file{p.string(), ff.index};
  }
  return std::nullopt;
}

font_library::font_library()
    : render_fonts_(48, [](font_entry& e) {
        if (e.font != nullptr) TTF_CloseFont(e.font);
      }),
      widths_(16384),
      layouts_(1024) {
  ttf_ready_ = TTF_Init() == 0;
  if (!ttf_ready_) {
    log::warn(std::string("fonts: SDL_ttf did not start (") + TTF_GetError() + "); texts are not drawn");
    return;
  }
  int hb_major = 0, hb_minor = 0, hb_patch = 0;
  TTF_GetHarfBuzzVersion(&hb_major, &hb_minor, &hb_patch);
  // SDL_ttf reports version 0.0.0 when it was built without HarfBuzz.
  shaping_ = hb_major > 0;
  if (!shaping_) log::warn("fonts: SDL_ttf has no HarfBuzz; Arabic is drawn unshaped, right to left");

  bool reported_cjk = false;
  for (std::size_t i = 0; i < font_face_count; ++i) {
    const auto f = static_cast<font_face>(i);
    files_[index(f, false)] = find_font_file(f, false);
    files_[index(f, true)] = find_font_file(f, true);
    // A missing bold file gives no warning, since open() can thicken the regular one.
    if (!files_[index(f, false)]) {
      const bool cjk = font_package(f) == "fonts-noto-cjk";
      // The CJK faces come from the same file, so one warning speaks for them together.
      if (cjk && reported_cjk) continue;
      reported_cjk = reported_cjk || cjk;
      log::warn(std::string("fonts: ") + files_of(f).regular + " not found (install the Debian package " +
                std::string(font_package(f)) + "); " + std::string(cjk ? "Korean, Japanese and Chinese" : script_of(f)) +
                " texts fall back to the other fonts");
    }
  }
}

// The fonts have to be closed before TTF_Quit(). Members are destroyed after this body, so the
// render cache is emptied here by hand.
font_library::~font_library() {
  layouts_.clear();
  render_fonts_.clear();
  for (TTF_Font*& f : measure_) {
    if (f != nullptr) TTF_CloseFont(f);
    f = nullptr;
  }
  if (ttf_ready_) TTF_Quit();
}

TTF_Font* font_library::open(font_face f, bool bold, bool rtl, int px) {
  if (!ttf_ready_) return nullptr;
  std::optional<font_file>& own = files_[index(f, bold)];
  std::optional<font_file>& regular = files_[index(f, false)];
  // Without a bold file the regular one is opened and SDL_ttf thickens it. A failure is then
  // recorded under the regular slot, the file that really failed.
  const bool synth_bold = bold && !own;
  std::optional<font_file>& file = synth_bold ? regular : own;
  if (!file || open_failed_[index(f, synth_bold ? false : bold)]) return nullptr;

  TTF_Font* font = TTF_OpenFontIndex(file->path.c_str(), px, file->index);
  if (font != nullptr) {
    // A collection may order its regional faces differently: find the one the face stands for.
    const char* want = files_of(f).family;
    const char* got = TTF_FontFaceFamilyName(font);
    if (*want != '\0' && (got == nullptr || std::string_view(got) != want)) {
      TTF_CloseFont(font);
      font = nullptr;
      // Tries the indices from 0 until the family name matches, one can't be opened, or 16 were
      // tried. Probes that don't match are closed at once.
      for (long i = 0; i < 16 && font == nullptr; ++i) {
        TTF_Font* probe = TTF_OpenFontIndex(file->path.c_str(), px, i);
        if (probe == nullptr) break;
        const char* name = TTF_FontFaceFamilyName(probe);
        if (name != nullptr && std::string_view(name) == want) {
          // Written through the reference into files_, so later opens at other sizes go straight
          // to the right face.
          file->index = i;
          font = probe;
        } else {
          TTF_CloseFont(probe);
        }
      }
      if (font == nullptr) {
        log::warn(std::string("fonts: ") + file->path + " has no face \"" + want + "\"");
        open_failed_[index(f, synth_bold ? false : bold)] = true;
        return nullptr;
      }
    }
  }
  if (font == nullptr) {
    log::warn("fonts: cannot open " + file->path + " (" + TTF_GetError() + ")");
    // Remembered so that later calls return null early, without touching the disk or repeating the
    // warning.
    open_failed_[index(f, synth_bold ? false : bold)] = true;
    return nullptr;
  }
  ++stats_.fonts_opened;
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (synth_bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  if (shaping_) TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  return font;
}

// Direction and script stay set on the font until the next call, so a run must not rely on what an
// earlier one left.
void font_library::shape_as(TTF_Font* font, std::string_view run, bool rtl) const {
  if (!shaping_ || font == nullptr) return;
  TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, script_tag(run));
}

TTF_Font* font_library::measure_font(font_face f, bool bold, bool rtl) {
  // Four slots per face: a face of value 1, bold and left to right, gives (1 * 2 + 1) * 2 + 0 = 6.
  const std::size_t i = (std::size_t(f) * 2 + (bold ? 1 : 0)) * 2 + (rtl ? 1 : 0);
  if (measure_[i] == nullptr) measure_[i] = open(f, bold, rtl, reference_px);
  return measure_[i];
}

// Asks the regular font even when the text is bold.
bool font_library::provides(font_face f, char32_t cp) {
  if (!installed(f)) return false;
  TTF_Font* font = measure_font(f, false, false);
  return font != nullptr && TTF_GlyphIsProvided32(font, cp) != 0;
}

// Measures once at reference_px and divides by it, so the result scales to any text size. A hash
// collision fails the field comparison and is measured afresh.
float font_library::width_em(font_face f, bool bold, bool rtl, std::string_view text) {
  if (text.empty()) return 0.0f;
  std::uint64_t h = hash_bytes(text);
  h = hash_mix(h, (std::uint64_t(f) << 2) | (bold ? 2u : 0u) | (rtl ? 1u : 0u));
  if (const width_entry* e = widths_.find(h); e != nullptr && e->text == text && e->face == f && e->bold == bold &&
                                              e->rtl == rtl) {
    return e->em;
  }
  float em = 0.0f;
  TTF_Font* font = measure_font(f, bold, rtl);
  int w = 0;
  int hgt = 0;
  const std::string s(text);
  shape_as(font, text, rtl);
  if (font != nullptr && TTF_SizeUTF8(font, s.c_str(), &w, &hgt) == 0) {
    em = float(w) / float(reference_px);
  } else {
    // No font: a rough width, so layout still works (nothing is drawn).
    std::size_t i = 0;
    std::size_t n = 0;
    while (i < text.size()) {
      decode_utf8(text, i);
      ++n;
    }
    // Counts code points, not bytes: four of them give 2.2 em, however many bytes they take.
    em = 0.55f * float(n);
  }
  widths_.insert(h, width_entry{s, f, bold, rtl, em});
  return em;
}

// The cache owns the returned font and closes it through the callback given in the constructor, so
// callers must not close it. A failed open is not cached here; open() remembers it.
TTF_Font* font_library::render_font(font_face f, bool bold, bool rtl, int px) {
  px = std::clamp(px, 4, 512);
  const std::uint64_t h = hash_mix(hash_mix(0xF0u, std::uint64_t(f) * 4 + (bold ? 2 : 0) + (rtl ? 1 : 0)),
                                   std::uint64_t(px));
  if (font_entry* e = render_fonts_.find(h); e != nullptr && e->face == f && e->bold == bold && e->rtl == rtl &&
                                             e->px == px) {
    return e->font;
  }
  TTF_Font* font = open(f, bold, rtl, px);
  if (font == nullptr) return nullptr;
  return render_fonts_.insert(h, font_entry{f, bold, rtl, px, font}).font;
}

const text_layout& font_library::layout(const layout_request& req) {
  std::uint64_t h = hash_bytes(req.text);
  for (const text_run& r : req.runs) {
    h = hash_mix(h, r.begin);
    h = hash_mix(h, r.length);
    // Size and weight share one number: size 20 in bold gives 41, in regular 40.
    h = hash_mix(h, std::uint64_t(std::uint32_t(r.size)) * 2 + (r.bold ? 1 : 0));
  }
  h = hash_mix(h, std::uint64_t(std::uint32_t(req.base_size)));
  h = hash_mix(h, float_bits(req.wrap_width));
  h = hash_mix(h, float_bits(req.line_spacing));
  // The run count sits above the low byte: primary 1 with three runs gives 0x301.
  h = hash_mix(h, std::uint64_t(req.primary) + 0x100u * req.runs.size());
  if (layout_entry* e = layouts_.find(h)) {
    bool same = e->text == req.text && e->base_size == req.base_size && e->wrap_width == req.wrap_width &&
                e->line_spacing == req.line_spacing && e->primary == req.primary && e->runs.size() == req.runs.size();
    for (std::size_t i = 0; same && i < req.runs.size(); ++i) {
      const text_run& a = e->runs[i];
      const text_run& b = req.runs[i];
      same = a.begin == b.begin && a.length == b.length && a.size == b.size && a.bold == b.bold;
    }
    if (same) {
      ++stats_.layout_hits;
      return e->result;
    }
  }
  ++stats_.layouts_built;
  layout_entry e;
  e.text.assign(req.text);
  e.runs.assign(req.runs.begin(), req.runs.end());
  e.base_size = req.base_size;
  e.wrap_width = req.wrap_width;
  e.line_spacing = req.line_spacing;
  e.primary = req.primary;
  // Lays out from the entry's own copies of the text and runs rather than from the caller's views.
  layout_request own = req;
  own.text = e.text;
  own.runs = e.runs;
  layout_text(own, *this, e.result);
  return layouts_.insert(h, std::move(e)).result;
}

void font_library::open_ahead(std::string_view text, int size, float scale, font_face primary) {
  // Written as a negation so that a NaN scale is turned away too.
  if (!ttf_ready_ || text.empty() || !(scale > 0.0f)) return;
  layout_request req;
  req.text = text;
  req.base_size = size;
  req.primary = primary;
  // The reference stays good through the loop, because render_font() works on a different cache
  // than layouts_.
  const text_layout& l = layout(req);
  for (const layout_piece& p : l.pieces) {
    if (p.blank || p.length == 0) continue;
    // The size the text painter asks for at this scale.
    const float px = float(p.size) * scale;
    // Tested before rounding, which also stops NaN. Size 20 at scale 1.5 asks for 30 px; sizes
    // that pass but lie outside 4 to 512 are clamped by render_font().
    if (!(px >= 2.0f && px <= 1024.0f)) continue;
    TTF_Font* font = render_font(p.face, p.bold, p.rtl, int(std::lround(px)));
    if (font == nullptr) continue;
    // Drawn once and let go: the font's shaping plan is made and its glyphs are rendered into its cache, so
    // the first draw (in any colour) only composes them.
    const std::string piece(l.piece_text(p));
    shape_as(font, piece, p.rtl);
    if (SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, piece.c_str(), SDL_Color{255, 255, 255, 255}))
      SDL_FreeSurface(drawn);
  }
}

}  // namespace eng::platform
