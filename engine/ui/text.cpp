/*
 * Splits a UI text into runs on demand and answers how each run looks and how large the whole is.
 * Changing the text or its rich flag only marks the parse stale and raises text_rev_; the const
 * getters parse at the first use after that and write the cached members. Best fit sits on top: it
 * calls measure() for one size after another and keeps the answer until an input changes. The
 * measuring function and the language hint are shared by all texts.
 */
#include "engine/ui/text.hpp"

#include <algorithm>

#include "engine/ui/canvas.hpp"
#include "engine/ui/utf8.hpp"

namespace eng {

namespace {
text_measure_fn& measure_slot() {
  static text_measure_fn fn;
  return fn;
}
// Bumped whenever the measurement changes, so cached best-fit sizes are recomputed.
std::uint64_t& measure_rev() {
  static std::uint64_t rev = 1;
  return rev;
}
}  // namespace

void ui_text::set_text(std::string_view s) {
  if (s == text_) return;
  text_.assign(s);
  parsed_ = false;
  ++text_rev_;
}

void ui_text::set_rich_text(bool on) {
  if (on == rich_) return;
  rich_ = on;
  parsed_ = false;
  ++text_rev_;
}

void ui_text::ensure_parsed() const {
  if (parsed_) return;
  if (rich_) {
    parser_.parse(text_, plain_, runs_);
  } else {
    plain_ = text_;
    runs_.clear();
    if (!plain_.empty()) runs_.push_back(text_run{0, plain_.size()});
  }
  parsed_ = true;
}

const std::string& ui_text::plain_text() const {
  ensure_parsed();
  return plain_;
}

const std::vector<text_run>& ui_text::runs() const {
  ensure_parsed();
  return runs_;
}

std::string_view ui_text::run_text(const text_run& r) const {
  ensure_parsed();
  // substr throws when the start lies past the end, which a run kept from an earlier, longer text
  // could cause.
  if (r.begin > plain_.size()) return {};
  return std::string_view(plain_).substr(r.begin, r.length);
}

eng::color ui_text::run_color(const text_run& r) const {
  if (!r.has_color) return color();
  eng::color c = r.tint;
  // The tag replaces red, green and blue, but its alpha is scaled by the element's, so fading the
  // element fades tagged runs as well: 0.5 times 0.5 gives 0.25.
  c.a *= color().a;
  return c;
}

int ui_text::run_size(const text_run& r) const { return r.size > 0 ? r.size : resolved_font_size(); }

int ui_text::line_count() const {
  const std::string& p = plain_text();
  if (p.empty()) return 0;
  return 1 + int(std::count(p.begin(), p.end(), '\n'));
}

vec2 ui_text::measure(int size) const {
  const text_measure_fn& fn = measure_slot();
  return fn ? fn(*this, size) : monospace_measure(*this, size);
}

void ui_text::set_measure(text_measure_fn fn) {
  measure_slot() = std::move(fn);
  ++measure_rev();
}

void ui_text::reset_measure() { set_measure(nullptr); }

vec2 ui_text::monospace_measure(const ui_text& t, int font_size) {
  const std::string& p = t.plain_text();
  if (p.empty()) return {0.0f, 0.0f};
  float widest = 0.0f;
  float height = 0.0f;
  float line_w = 0.0f;
  int line_size = 0;
  // Closes a line: its height comes from the largest size on it, or from the fallback when it
  // holds no characters. At size 20 and spacing 1, a line of two letters followed by a line of one
  // measures 20 by 40.
  auto end_line = [&](int fallback) {
    widest = std::max(widest, line_w);
    height += float(line_size > 0 ? line_size : fallback) * t.line_spacing();
    line_w = 0.0f;
    line_size = 0;
  };
  for (const text_run& r : t.runs()) {
    const int size = r.size > 0 ? r.size : font_size;
    const std::string_view s = std::string_view(p).substr(r.begin, r.length);
    for (std::size_t i = 0; i < s.size();) {
      if (s[i] == '\n') {
        end_line(size);
        ++i;
        continue;
      }
      line_w += 0.5f * float(size);
      line_size = std::max(line_size, size);
      i += utf8::sequence_length(s, i);
    }
  }
  end_line(font_size);
  return {widest, height};
}

int ui_text::resolved_font_size() const {
  if (!best_fit_) return font_size_;
  const ui_rect* box = object().get_component<ui_rect>();
  const float w = box ? box->width() : 0.0f;
  const float h = box ? box->height() : 0.0f;
  if (fit_valid_ && fit_text_rev_ == text_rev_ && fit_measure_rev_ == measure_rev() && fit_w_ == w && fit_h_ == h &&
      fit_min_ == best_min_ && fit_max_ == best_max_ && fit_spacing_ == line_spacing_ && fit_font_size_ == font_size_) {
    return fit_size_;
  }
  const int hi = std::max(1, best_max_);
  const int lo = std::clamp(best_min_, 1, hi);
  int chosen = lo;
  if (box == nullptr) {
    chosen = hi;  // nothing to fit into
  } else {
    // Sizes are tried from the largest down and the first that fits wins; when none does, lo
    // stands even though the text overflows. The measuring function must work from the size it is
    // given: asking run_size() about an untagged run would come back here before the result is
    // cached and recurse without end.
    for (int s = hi; s >= lo; --s) {
      const vec2 m = measure(s);
      if (m.x <= w && m.y <= h) {
        chosen = s;
        break;
      }
    }
  }
  fit_valid_ = true;
  fit_size_ = chosen;
  fit_text_rev_ = text_rev_;
  fit_measure_rev_ = measure_rev();
  fit_w_ = w;
  fit_h_ = h;
  fit_min_ = best_min_;
  fit_max_ = best_max_;
  fit_spacing_ = line_spacing_;
  fit_font_size_ = font_size_;
  return chosen;
}

}  // namespace eng


namespace eng {

namespace {
std::string& language_hint_storage() {
  static std::string tag;
  return tag;
}
}  // namespace

const std::string& ui_text::language_hint() { return language_hint_storage(); }

void ui_text::set_language_hint(std::string_view tag) { language_hint_storage().assign(tag); }

}  // namespace eng
