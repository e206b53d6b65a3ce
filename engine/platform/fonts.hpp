// The fonts: where the Noto files are, SDL_ttf font objects opened lazily per face, style and pixel size,
// glyph coverage, text widths, and the cache of laid-out texts.
//
// A missing font file is reported once at start-up, naming the Debian package that has it; texts then fall
// back to the fonts that are there (a string with no font at all is simply not drawn).
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/lru.hpp"
#include "engine/platform/text_layout.hpp"

namespace eng::platform {

struct font_file {
  std::string path;
  long index = 0;  // face inside a collection (.ttc)
};

// The Debian package that holds a face's font.
std::string_view font_package(font_face f);
// The directories searched: the Noto folders of Debian and other systems and the user's font folders, or only
// $QM_FONT_DIR when that is set.
std::vector<std::string> font_search_dirs();
std::optional<font_file> find_font_file(font_face f, bool bold);

class font_library final : public text_metrics {
 public:
  // Widths are measured at this pixel size and scaled.
  static constexpr int reference_px = 64;

  font_library();
  ~font_library() override;
  font_library(const font_library&) = delete;
  font_library& operator=(const font_library&) = delete;

  bool ttf_ready() const { return ttf_ready_; }
  bool installed(font_face f) const { return files_[index(f, false)].has_value(); }
  // Whether right-to-left text is shaped (SDL_ttf built with HarfBuzz).
  bool shaping() const { return shaping_; }

  bool provides(font_face f, char32_t cp) override;
  float width_em(font_face f, bool bold, bool rtl, std::string_view text) override;

  // A font for drawing: the face (bold from its bold file, else synthesised), shaped right to left when rtl,
  // at px pixels (clamped to [4, 512]). Null when the face is not installed or cannot be opened.
  TTF_Font* render_font(font_face f, bool bold, bool rtl, int px);
  // Sets the font to shape the run in its direction and in the script of its letters (see script_tag).
  void shape_as(TTF_Font* font, std::string_view run, bool rtl) const;

  // The cached layout of a request (valid until the next call).
  const text_layout& layout(const layout_request& req);

  // Opens the fonts a text of this size is measured and drawn with at `scale` output pixels per canvas unit,
  // and renders the text with them once, so its first draw waits neither for a face to open nor for its glyphs
  // and shaping (most of a first draw). Nothing else changes.
  void open_ahead(std::string_view text, int size, float scale, font_face primary);

  struct counters {
    std::uint64_t layouts_built = 0;
    std::uint64_t layout_hits = 0;
    std::uint64_t fonts_opened = 0;
  };
  const counters& stats() const { return stats_; }

 private:
  static std::size_t index(font_face f, bool bold) { return std::size_t(f) * 2 + (bold ? 1 : 0); }
  TTF_Font* open(font_face f, bool bold, bool rtl, int px);
  TTF_Font* measure_font(font_face f, bool bold, bool rtl);

  struct layout_entry {
    std::string text;
    std::vector<text_run> runs;
    int base_size = 0;
    float wrap_width = 0.0f;
    float line_spacing = 0.0f;
    font_face primary = font_face::latin;
    text_layout result;
  };
  struct width_entry {
    std::string text;
    font_face face;
    bool bold;
    bool rtl;
    float em;
  };
  struct font_entry {
    font_face face;
    bool bold;
    bool rtl;
    int px;
    TTF_Font* font;
  };

  bool ttf_ready_ = false;
  bool shaping_ = false;
  std::array<std::optional<font_file>, font_face_count * 2> files_{};
  std::array<bool, font_face_count * 2> open_failed_{};
  // Measurement fonts: [face][bold][rtl].
  std::array<TTF_Font*, font_face_count * 4> measure_{};
  lru_map<font_entry> render_fonts_;
  lru_map<width_entry> widths_;
  lru_map<layout_entry> layouts_;
  counters stats_;
};

}  // namespace eng::platform
