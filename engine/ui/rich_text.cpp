/*
 * Turns marked-up text into plain text plus styled runs in two passes. paired_tags() first
 * collects the well-formed tags, then matches openers and closers through a stack of indices;
 * parse() walks the source from one surviving tag to the next, copying the text between them and
 * tracking the style in force. Tags that fail either check are not cut out, so they come through
 * as ordinary text. The buffers are members, so a call overwrites the list the previous one
 * returned.
 */
#include "engine/ui/rich_text.hpp"

#include <algorithm>

namespace eng {

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Fails on a length other than 6 or 8 or on a non-hex digit, and then leaves out untouched. FF8000
// gives bytes 255, 128, 0 and the preset alpha 255.
bool parse_hex_color(std::string_view h, color& out) {
  if (h.size() != 6 && h.size() != 8) return false;
  int bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < h.size(); i += 2) {
    const int hi = hex_value(h[i]);
    const int lo = hex_value(h[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i / 2] = hi * 16 + lo;
  }
  out = {float(bytes[0]) / 255.0f, float(bytes[1]) / 255.0f, float(bytes[2]) / 255.0f, float(bytes[3]) / 255.0f};
  return true;
}

// The four-digit cap keeps the value at 9999 or less, so it can't overflow; leading zeros pass
// (0012 is 12) but 0 fails, as size 0 in a run means that no size tag applies.
bool parse_size(std::string_view d, int& out) {
  if (d.empty() || d.size() > 4) return false;
  int v = 0;
  for (char c : d) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < 1) return false;
  out = v;
  return true;
}

}  // namespace

bool parse_rich_tag(std::string_view src, std::size_t pos, rich_tag& out) {
  if (pos >= src.size() || src[pos] != '<') return false;
  // The longest tag is "<color=#RRGGBBAA>" (17 bytes); look no further for its end.
  const std::size_t limit = std::min(src.size(), pos + 18);
  std::size_t end = pos + 1;
  while (end < limit && src[end] != '>' && src[end] != '<') ++end;
  if (end >= limit || src[end] != '>') return false;
  const std::string_view body = src.substr(pos + 1, end - pos - 1);
  rich_tag t;
  t.pos = pos;
  t.len = end - pos + 1;
  if (body == "b") {
    t.kind = rich_tag_kind::bold;
  } else if (body == "/b") {
    t.kind = rich_tag_kind::bold;
    t.closing = true;
  } else if (body == "/color") {
    t.kind = rich_tag_kind::color;
    t.closing = true;
  } else if (body == "/size") {
    t.kind = rich_tag_kind::size;
    t.closing = true;
  } else if (body.starts_with("color=#")) {
    t.kind = rich_tag_kind::color;
    if (!parse_hex_color(body.substr(7), t.tint)) return false;
  } else if (body.starts_with("size=")) {
    t.kind = rich_tag_kind::size;
    if (!parse_size(body.substr(5), t.size)) return false;
  } else {
    return false;
  }
  out = t;
  return true;
}

const std::vector<rich_tag>& rich_text_parser::paired_tags(std::string_view src) {
  all_.clear();
  open_.clear();
  paired_.clear();
  for (std::size_t i = 0; i < src.size();) {
    rich_tag t;
    if (src[i] == '<' && parse_rich_tag(src, i, t)) {
      all_.push_back(t);
      i += t.len;
    } else {
      // Step a single byte past a bracket that opens no tag, so a real tag starting right after it
      // is still found.
      ++i;
    }
  }
  paired_flag_.assign(all_.size(), 0);
  // A closer pairs only with the innermost open tag, and only if that is of its kind.
  for (std::size_t k = 0; k < all_.size(); ++k) {
    // An opener left unclosed stays on the stack and blocks the closers of the tags around it: for
    // b, size, /b, /size the /b meets size and stays unpaired, /size pairs, and both b tags are
    // shown literally.
    if (!all_[k].closing) {
      open_.push_back(k);
    } else if (!open_.empty() && all_[open_.back()].kind == all_[k].kind) {
      paired_flag_[open_.back()] = 1;
      paired_flag_[k] = 1;
      open_.pop_back();
    }
  }
  for (std::size_t k = 0; k < all_.size(); ++k) {
    if (paired_flag_[k]) paired_.push_back(all_[k]);
  }
  return paired_;
}

void rich_text_parser::parse(std::string_view src, std::string& plain, std::vector<text_run>& runs) {
  plain.clear();
  runs.clear();
  colors_.clear();
  sizes_.clear();
  const std::vector<rich_tag>& tags = paired_tags(src);
  int bold_depth = 0;
  std::size_t next_tag = 0;
  std::size_t i = 0;
  auto emit = [&](std::size_t from, std::size_t to) {
    if (to <= from) return;
    text_run r;
    r.begin = plain.size();
    r.length = to - from;
    r.has_color = !colors_.empty();
    if (r.has_color) r.tint = colors_.back();
    r.size = sizes_.empty() ? 0 : sizes_.back();
    r.bold = bold_depth > 0;
    plain.append(src.substr(from, to - from));
    // Cutting out a tag pair with nothing inside leaves two neighbours of equal style, which join
    // here: two letters split by an empty bold pair become one run of length 2.
    if (!runs.empty()) {
      text_run& last = runs.back();
      if (last.has_color == r.has_color && (!r.has_color || last.tint == r.tint) && last.size == r.size &&
          last.bold == r.bold && last.begin + last.length == r.begin) {
        last.length += r.length;
        return;
      }
    }
    runs.push_back(r);
  };
  while (i < src.size()) {
    const std::size_t stop = next_tag < tags.size() ? tags[next_tag].pos : src.size();
    emit(i, stop);
    i = stop;
    if (next_tag >= tags.size()) break;
    const rich_tag& t = tags[next_tag++];
    switch (t.kind) {
      case rich_tag_kind::bold:
        bold_depth = t.closing ? std::max(0, bold_depth - 1) : bold_depth + 1;
        break;
      case rich_tag_kind::color:
        if (t.closing) {
          if (!colors_.empty()) colors_.pop_back();
        } else {
          // Nested colours stack: the inner one applies until its closer pops it and the outer one
          // returns.
          colors_.push_back(t.tint);
        }
        break;
      case rich_tag_kind::size:
        if (t.closing) {
          if (!sizes_.empty()) sizes_.pop_back();
        } else {
          sizes_.push_back(t.size);
        }
        break;
    }
    i += t.len;
  }
}

}  // namespace eng
