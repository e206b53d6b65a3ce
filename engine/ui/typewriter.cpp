/*
 * Turns elapsed time into a count of typed characters and writes the matching prefix of the string
 * to a ui_text. start() finds that target and records in unit_end_ where each typed character
 * ends, so it has to run before there is anything to reveal. From then on update() feeds
 * advance(), and every change of the count goes through show(), which cuts the string and closes
 * open tags.
 */
#include "engine/ui/typewriter.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/utf8.hpp"

namespace eng {

namespace {
const char* closer(rich_tag_kind k) {
  switch (k) {
    case rich_tag_kind::bold:
      return "</b>";
    case rich_tag_kind::color:
      return "</color>";
    case rich_tag_kind::size:
      return "</size>";
  }
  return "";
}
}  // namespace

void typewriter::start(std::string_view full, float chars_per_second) {
  target_ = object().get_component<ui_text>();
  if (target_ == nullptr) log::debug("typewriter: no ui_text on '" + object().name() + "'");
  full_.assign(full);
  cps_ = chars_per_second;
  tags_ = parser_.paired_tags(full_);
  unit_end_.clear();
  std::size_t next_tag = 0;
  for (std::size_t i = 0; i < full_.size();) {
    // A paired tag is stepped over without an entry, so it takes no typing time: a three-byte
    // opening tag followed by "Hi" yields the ends 4 and 5.
    if (next_tag < tags_.size() && tags_[next_tag].pos == i) {
      i += tags_[next_tag++].len;
      continue;
    }
    i += utf8::sequence_length(full_, i);
    unit_end_.push_back(i);
  }
  restart();
  // The negated test also catches a NaN pace.
  if (!(cps_ > 0.0f)) {
    log::debug("typewriter: pace " + std::to_string(cps_) + " on '" + object().name() + "', showing all");
    skip();
  }
}

void typewriter::restart() {
  elapsed_ = 0.0;
  revealed_ = 0;
  running_ = !unit_end_.empty();
  show(0);
}

void typewriter::skip() {
  running_ = false;
  show(unit_end_.size());
}

void typewriter::advance(double seconds) {
  if (!running_ || !(seconds > 0.0) || !std::isfinite(seconds)) return;
  elapsed_ += seconds;
  // A hair of tolerance so that steady frame rates land on whole counts.
  const double due = std::floor(elapsed_ * double(cps_) + 1e-6);
  // Compared as a double first, so a huge count is clamped before the cast.
  const std::size_t n = due >= double(unit_end_.size()) ? unit_end_.size() : std::size_t(due);
  if (n != revealed_) show(n);
  if (revealed_ >= unit_end_.size()) running_ = false;
}

void typewriter::update() {
  advance(unscaled_ ? time::unscaled_delta_time() : time::delta_time());
}

void typewriter::show(std::size_t n) {
  revealed_ = n;
  if (target_ == nullptr) return;
  if (n >= unit_end_.size()) {
    target_->set_text(full_);
    return;
  }
  const std::size_t cut = n == 0 ? 0 : unit_end_[n - 1];
  shown_.assign(full_, 0, cut);
  open_.clear();
  for (const rich_tag& t : tags_) {
    // A closing tag that starts right at the cut is left out too; its closer is appended below
    // instead.
    if (t.pos >= cut) break;
    if (!t.closing) {
      open_.push_back(&t);
    } else if (!open_.empty()) {
      open_.pop_back();
    }
  }
  // Innermost tag first, so the closers nest properly.
  for (std::size_t k = open_.size(); k-- > 0;) shown_ += closer(open_[k]->kind);
  target_->set_text(shown_);
}

}  // namespace eng
