// UI text: a UTF-8 string with colour, size, best fit, alignment and rich-text runs.
//
// text() returns the string exactly as set. runs() and plain_text() are parsed lazily and cached until
// the string changes (or rich text is switched), so reading them every frame allocates nothing.
// Best fit picks the largest size in [min, max] whose measured extent fits the object's ui_rect; the
// measurement is injectable (headless: a monospace estimate; the platform installs real font metrics).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.hpp"
#include "engine/ui/rich_text.hpp"

namespace eng {

enum class text_anchor : std::uint8_t {
  upper_left, upper_center, upper_right,
  middle_left, middle_center, middle_right,
  lower_left, lower_center, lower_right,
};

enum class text_effect : std::uint8_t { none, shadow, outline };

class ui_text;

// Extent (width, height in canvas units) of a text's runs laid out at a base font size.
using text_measure_fn = std::function<vec2(const ui_text&, int font_size)>;

class ui_text : public ui_graphic {
 public:
  ui_text() : ui_graphic(false) {}
  explicit ui_text(std::string_view s) : ui_graphic(false), text_(s) {}
  ui_graphic_kind kind() const override { return ui_graphic_kind::text; }

  const std::string& text() const { return text_; }
  void set_text(std::string_view s);

  // Markup on (default) or off; off shows the tags as written.
  bool rich_text() const { return rich_; }
  void set_rich_text(bool on);

  // The displayed text (paired tags removed) and its styled runs.
  const std::string& plain_text() const;
  const std::vector<text_run>& runs() const;
  std::string_view run_text(const text_run& r) const;
  // Drawn colour of a run: its tag colour with the text's alpha applied, else the text colour.
  eng::color run_color(const text_run& r) const;
  // Drawn size of a run: its tag size, else resolved_font_size().
  int run_size(const text_run& r) const;
  // Lines of the displayed text ("\n" separated); 0 for an empty text.
  int line_count() const;

  int font_size() const { return font_size_; }
  void set_font_size(int s) { font_size_ = s; }

  bool best_fit() const { return best_fit_; }
  void set_best_fit(bool on) { best_fit_ = on; }
  int best_fit_min_size() const { return best_min_; }
  void set_best_fit_min_size(int s) { best_min_ = s; }
  int best_fit_max_size() const { return best_max_; }
  void set_best_fit_max_size(int s) { best_max_ = s; }
  // The size the text is drawn at: font_size(), or the best-fit choice (cached). Best fit reads the
  // object's ui_rect, so the text must be attached to an object; without a ui_rect it takes the max.
  int resolved_font_size() const;

  text_anchor alignment() const { return alignment_; }
  void set_alignment(text_anchor a) { alignment_ = a; }
  float line_spacing() const { return line_spacing_; }
  void set_line_spacing(float s) { line_spacing_ = s; }

  // Shadow or outline, set once by the scene.
  text_effect effect() const { return effect_; }
  eng::color effect_color() const { return effect_color_; }
  vec2 effect_distance() const { return effect_distance_; }
  void set_effect(text_effect e, eng::color c = eng::color::black(), vec2 distance = {1.0f, -1.0f}) {
    effect_ = e;
    effect_color_ = c;
    effect_distance_ = distance;
  }

  // The language the texts are written in, as a BCP 47 tag ("ko", "ja", "zh-Hans", "zh-Hant", "ar",
  // "" for Latin and Cyrillic scripts). The renderer picks its fonts and text direction from it.
  static const std::string& language_hint();
  static void set_language_hint(std::string_view tag);

  // Measures with the installed function.
  vec2 measure(int font_size) const;
  static void set_measure(text_measure_fn fn);
  static void reset_measure();  // back to the monospace estimate
  // Headless estimate: every code point 0.5 x its size wide, each line max size x line spacing high.
  static vec2 monospace_measure(const ui_text& t, int font_size);

 private:
  void ensure_parsed() const;

  std::string text_;
  bool rich_ = true;
  int font_size_ = 14;
  bool best_fit_ = false;
  int best_min_ = 10;
  int best_max_ = 40;
  text_anchor alignment_ = text_anchor::upper_left;
  float line_spacing_ = 1.0f;
  text_effect effect_ = text_effect::none;
  eng::color effect_color_ = eng::color::black();
  vec2 effect_distance_{1.0f, -1.0f};

  // Parse cache.
  mutable bool parsed_ = false;
  mutable std::string plain_;
  mutable std::vector<text_run> runs_;
  mutable rich_text_parser parser_;
  // Best-fit cache, keyed by everything the choice depends on.
  mutable std::uint64_t text_rev_ = 0;
  mutable bool fit_valid_ = false;
  mutable int fit_size_ = 0;
  mutable std::uint64_t fit_text_rev_ = 0;
  mutable std::uint64_t fit_measure_rev_ = 0;
  mutable float fit_w_ = 0.0f;
  mutable float fit_h_ = 0.0f;
  mutable int fit_min_ = 0;
  mutable int fit_max_ = 0;
  mutable float fit_spacing_ = 0.0f;
  mutable int fit_font_size_ = 0;
};

}  // namespace eng
