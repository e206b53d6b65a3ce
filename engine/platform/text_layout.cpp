#include "engine/platform/text_layout.hpp"

#include <algorithm>

#include <fribidi.h>

namespace eng::platform {

namespace {

bool in(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }

bool is_hangul(char32_t cp) {
  return in(cp, 0x1100, 0x11FF) || in(cp, 0x3130, 0x318F) || in(cp, 0xA960, 0xA97F) || in(cp, 0xAC00, 0xD7AF) ||
         in(cp, 0xD7B0, 0xD7FF);
}
bool is_kana(char32_t cp) { return in(cp, 0x3040, 0x30FF) || in(cp, 0x31F0, 0x31FF) || in(cp, 0xFF66, 0xFF9F); }
bool is_han(char32_t cp) {
  return in(cp, 0x3400, 0x4DBF) || in(cp, 0x4E00, 0x9FFF) || in(cp, 0xF900, 0xFAFF) || in(cp, 0x20000, 0x3134F);
}

// Spaces after which a line may break.
bool is_break_space(char32_t cp) { return cp == 0x20 || cp == 0x09 || cp == 0x3000 || cp == 0x200B; }

// Japanese and Chinese run without spaces: a line may break between any two of these characters.
bool is_cjk_breakable(char32_t cp) {
  return is_han(cp) || is_kana(cp) || in(cp, 0x3000, 0x303F) || in(cp, 0xFF01, 0xFF60);
}

// Closing marks that must not start a line.
bool no_break_before(char32_t cp) {
  switch (cp) {
    case U'、': case U'。': case U'，': case U'．': case U'！': case U'？': case U'：': case U'；':
    case U'）': case U'」': case U'』': case U'】': case U'〕': case U'〉': case U'》': case U'ー': case U'々':
    case U'ぁ': case U'ぃ': case U'ぅ': case U'ぇ': case U'ぉ': case U'っ': case U'ゃ': case U'ゅ': case U'ょ':
    case U'ァ': case U'ィ': case U'ゥ': case U'ェ': case U'ォ': case U'ッ': case U'ャ': case U'ュ': case U'ョ':
    case U')': case U']': case U'}': case U'.': case U',': case U'!': case U'?': case U':': case U';':
      return true;
    default:
      return false;
  }
}

bool is_digit(char32_t cp) { return in(cp, '0', '9') || in(cp, 0x660, 0x669) || in(cp, 0x6F0, 0x6F9); }

// Spaces and punctuation: no direction of their own.
bool is_neutral(char32_t cp) {
  if (cp < 0x80) return !(in(cp, '0', '9') || in(cp, 'A', 'Z') || in(cp, 'a', 'z'));
  return in(cp, 0xA0, 0xBF) || cp == 0xD7 || cp == 0xF7 || in(cp, 0x2000, 0x206F) || in(cp, 0x20A0, 0x20CF) ||
         in(cp, 0x2190, 0x2BFF) || in(cp, 0x3000, 0x3003) || in(cp, 0x3008, 0x3011) || cp == 0x060C ||
         cp == 0x061B || cp == 0x061F || in(cp, 0xFE50, 0xFE6F) || in(cp, 0xFF01, 0xFF0F);
}

// Characters that may stay in whatever face they sit in.
bool is_common(char32_t cp) { return cp < 0x20 || is_neutral(cp) || is_digit(cp); }

font_face cjk_face_for(char32_t cp, font_face primary) {
  if (primary == font_face::cjk_kr || primary == font_face::cjk_jp || primary == font_face::cjk_sc ||
      primary == font_face::cjk_tc) {
    return primary;
  }
  if (is_hangul(cp)) return font_face::cjk_kr;
  if (is_kana(cp)) return font_face::cjk_jp;
  return font_face::cjk_sc;
}

// The embedding level of every byte of the text by the Unicode bidirectional algorithm (FriBiDi), one
// paragraph per line of the text: a paragraph takes the direction of its first strong letter, or the
// language's when it has none (Arabic: right to left). A byte inside a code point carries the level of the
// code point's first byte.
void bidi_levels(std::string_view text, bool rtl_language, std::vector<std::uint8_t>& out) {
  out.assign(text.size(), rtl_language ? 1 : 0);
  std::vector<FriBidiChar> cps;
  std::vector<std::size_t> at;
  std::vector<FriBidiCharType> types;
  std::vector<FriBidiBracketType> brackets;
  std::vector<FriBidiLevel> levels;
  auto paragraph = [&](std::size_t from, std::size_t to) {
    cps.clear();
    at.clear();
    for (std::size_t i = from; i < to;) {
      at.push_back(i);
      cps.push_back(FriBidiChar(decode_utf8(text.substr(0, to), i)));
    }
    if (cps.empty()) return;
    const auto n = FriBidiStrIndex(cps.size());
    types.resize(cps.size());
    brackets.resize(cps.size());
    levels.resize(cps.size());
    fribidi_get_bidi_types(cps.data(), n, types.data());
    fribidi_get_bracket_types(cps.data(), n, types.data(), brackets.data());
    FriBidiParType base = rtl_language ? FRIBIDI_PAR_WRTL : FRIBIDI_PAR_WLTR;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0) {
      return;  // out of memory: the language's direction for the whole paragraph
    }
    for (std::size_t k = 0; k < cps.size(); ++k) {
      const std::size_t end = k + 1 < at.size() ? at[k + 1] : to;
      for (std::size_t b = at[k]; b < end; ++b) out[b] = std::uint8_t(levels[k]);
    }
  };
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      paragraph(start, i);
      start = i + 1;
    }
  }
}

struct atom {
  std::size_t begin = 0;
  std::size_t end = 0;
  int run = -1;
  font_face face = font_face::latin;
  std::uint8_t level = 0;  // bidi embedding level: odd runs right to left
  bool neutral = false;    // spaces and signs, which hang at a line's end (a closing mark past the width)
  bool bold = false;
  int size = 14;
  bool space = false;
  bool break_before = false;
  bool hard = false;     // a "\n"
  bool dropped = false;  // a space swallowed by a line break
  int line = 0;
  float width = 0.0f;
};

}  // namespace

std::string_view face_name(font_face f) {
  switch (f) {
    case font_face::latin: return "latin";
    case font_face::arabic: return "arabic";
    case font_face::cjk_kr: return "cjk_kr";
    case font_face::cjk_jp: return "cjk_jp";
    case font_face::cjk_sc: return "cjk_sc";
    case font_face::cjk_tc: return "cjk_tc";
  }
  return "latin";
}

font_face face_for_language(std::string_view c) {
  if (c == "ko" || c.starts_with("ko-") || c.starts_with("ko_")) return font_face::cjk_kr;
  if (c == "ja" || c.starts_with("ja-") || c.starts_with("ja_")) return font_face::cjk_jp;
  if (c == "zh-Hant" || c == "zh_TW" || c == "zh-TW" || c == "zh-HK" || c == "zh_HK" ||
      c.starts_with("zh-Hant")) {
    return font_face::cjk_tc;
  }
  if (c == "zh" || c.starts_with("zh-") || c.starts_with("zh_")) return font_face::cjk_sc;
  if (c == "ar" || c.starts_with("ar-") || c.starts_with("ar_")) return font_face::arabic;
  return font_face::latin;
}

char32_t decode_utf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int n = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    n = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + std::size_t(n) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + std::size_t(k)]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || in(cp, 0xD800, 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += std::size_t(n) + 1;
  return cp;
}

bool is_arabic_letter(char32_t cp) {
  if (in(cp, 0x660, 0x669) || in(cp, 0x6F0, 0x6F9) || cp == 0x060C || cp == 0x061B || cp == 0x061F) return false;
  return in(cp, 0x0600, 0x06FF) || in(cp, 0x0750, 0x077F) || in(cp, 0x08A0, 0x08FF) || in(cp, 0xFB50, 0xFDFF) ||
         in(cp, 0xFE70, 0xFEFF);
}

const char* script_tag(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = decode_utf8(text, i);
    if (is_arabic_letter(cp)) return "Arab";
    if (is_hangul(cp)) return "Hang";
    if (is_kana(cp)) return "Kana";
    if (is_han(cp)) return "Hani";
    if (in(cp, 0x400, 0x52F)) return "Cyrl";
    if (in(cp, 'A', 'Z') || in(cp, 'a', 'z') || in(cp, 0xC0, 0x24F) || in(cp, 0x1E00, 0x1EFF)) return "Latn";
  }
  return "Zyyy";
}

font_face choose_face(char32_t cp, font_face primary, font_face current, text_metrics& m) {
  if (is_common(cp) && (cp < 0x20 || m.provides(current, cp))) return current;
  if (m.provides(primary, cp)) return primary;
  const font_face cjk = cjk_face_for(cp, primary);
  const font_face order[] = {font_face::latin,  cjk,          font_face::cjk_kr, font_face::cjk_jp,
                             font_face::cjk_sc, font_face::cjk_tc, font_face::arabic};
  for (font_face f : order) {
    if (f != primary && m.provides(f, cp)) return f;
  }
  return primary;
}

std::vector<font_span> split_by_font(std::string_view text, font_face primary, text_metrics& m) {
  std::vector<font_span> out;
  font_face cur = primary;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = i;
    const char32_t cp = decode_utf8(text, i);
    cur = choose_face(cp, primary, cur, m);
    if (!out.empty() && out.back().face == cur) {
      out.back().length = i - out.back().begin;
    } else {
      out.push_back({at, i - at, cur});
    }
  }
  return out;
}

void layout_text(const layout_request& req, text_metrics& m, text_layout& out) {
  out.text.assign(req.text);
  out.pieces.clear();
  out.lines.clear();
  out.width = 0.0f;
  out.height = 0.0f;
  const std::string_view text = out.text;
  if (text.empty()) return;

  const int base = std::max(1, req.base_size);
  std::vector<std::uint8_t> level_at;
  bidi_levels(text, right_to_left(req.primary), level_at);

  // 1. Atoms: stretches of one run, face and direction that a line cannot break inside.
  std::vector<atom> atoms;
  const text_run plain_run{0, text.size()};
  const std::span<const text_run> runs = req.runs.empty() ? std::span<const text_run>(&plain_run, 1) : req.runs;
  font_face cur_face = req.primary;
  char32_t prev_cp = 0;
  bool have_prev = false;
  auto segment = [&](std::size_t seg_begin, std::size_t seg_end, int run_index, const text_run* style) {
    const bool bold = style != nullptr && style->bold;
    const int size = style != nullptr && style->size > 0 ? style->size : base;
    atom* open = nullptr;
    for (std::size_t i = seg_begin; i < seg_end;) {
      const std::size_t at = i;
      const char32_t cp = decode_utf8(text.substr(0, seg_end), i);
      if (cp == '\n') {
        atom a;
        a.begin = at;
        a.end = i;
        a.hard = true;
        a.run = run_index;
        a.size = size;
        atoms.push_back(a);
        open = nullptr;
        have_prev = false;
        continue;
      }
      cur_face = choose_face(cp, req.primary, cur_face, m);
      const std::uint8_t lv = level_at[at];
      const bool nt = is_neutral(cp);
      const bool sp = is_break_space(cp);
      bool bb = false;
      if (have_prev) {
        bb = is_break_space(prev_cp) ||
             ((is_cjk_breakable(cp) || is_cjk_breakable(prev_cp)) && !no_break_before(cp) && !sp);
      }
      if (open == nullptr || bb || open->face != cur_face || open->level != lv || open->neutral != nt ||
          open->space != sp) {
        atom a;
        a.begin = at;
        a.run = run_index;
        a.face = cur_face;
        a.level = lv;
        a.neutral = nt;
        a.bold = bold;
        a.size = size;
        a.space = sp;
        a.break_before = bb;
        atoms.push_back(a);
        open = &atoms.back();
      }
      open->end = i;
      prev_cp = cp;
      have_prev = true;
    }
  };
  std::size_t pos = 0;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const text_run& run = runs[r];
    const std::size_t b = std::clamp(run.begin, pos, text.size());  // runs never overlap, but do not trust it
    const std::size_t e = b + std::min(run.length, text.size() - b);
    if (b > pos) segment(pos, b, -1, nullptr);
    if (e > b) segment(b, e, req.runs.empty() ? -1 : int(r), req.runs.empty() ? nullptr : &run);
    pos = std::max(pos, e);
  }
  if (pos < text.size()) segment(pos, text.size(), -1, nullptr);

  for (atom& a : atoms) {
    if (a.hard) continue;
    a.width = m.width_em(a.face, a.bold, (a.level & 1) != 0, text.substr(a.begin, a.end - a.begin)) * float(a.size);
  }

  // 2. Lines: greedy filling; spaces at a soft break are dropped. A break is weighed with the whole stretch
  // that cannot break from there on (a word with its trailing punctuation, a character with the closing
  // marks after it), so that no such stretch sticks out past the wrap width behind a piece that fitted.
  std::vector<float> stretch(atoms.size(), 0.0f);
  std::vector<std::size_t> stretch_end(atoms.size(), 0);  // its last atom
  for (std::size_t i = atoms.size(); i-- > 0;) {
    stretch_end[i] = i;
    if (atoms[i].hard) continue;
    stretch[i] = atoms[i].width;
    const bool joined =
        i + 1 < atoms.size() && !atoms[i + 1].hard && !atoms[i + 1].space && !atoms[i + 1].break_before;
    if (joined) {
      stretch[i] += stretch[i + 1];
      stretch_end[i] = stretch_end[i + 1];
    }
  }
  int line = 0;
  int line_count = 1;
  float line_w = 0.0f;
  float pending = 0.0f;  // trailing spaces not yet followed by a word
  bool has_content = false;
  bool soft_start = false;
  std::size_t first_pending = atoms.size();
  std::size_t line_first = 0;  // the line's first atom that is drawn
  const bool wrap = req.wrap_width > 0.0f;
  // Whether the line would outgrow the wrap width with the stretch from atom i. A line that will be drawn as
  // one piece is measured as that piece is (kerning and rounding make it differ from the sum of its atoms).
  const auto too_wide = [&](std::size_t i) {
    const atom& f = atoms[line_first];
    const std::size_t last = stretch_end[i];
    bool one_piece = true;
    for (std::size_t k = line_first; k <= last && one_piece; ++k) {
      const atom& b = atoms[k];
      one_piece = !b.hard && b.run == f.run && b.face == f.face && b.bold == f.bold && b.size == f.size &&
                  b.level == f.level;
    }
    if (one_piece) {
      const float w = m.width_em(f.face, f.bold, (f.level & 1) != 0, text.substr(f.begin, atoms[last].end - f.begin)) *
                      float(f.size);
      return w > req.wrap_width;
    }
    return line_w + pending + stretch[i] > req.wrap_width;
  };
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    atom& a = atoms[i];
    if (a.hard) {
      for (std::size_t k = first_pending; k < i; ++k) atoms[k].dropped = atoms[k].space;
      a.line = line;
      ++line;
      ++line_count;
      line_w = pending = 0.0f;
      has_content = soft_start = false;
      first_pending = atoms.size();
      continue;
    }
    if (a.space) {
      a.line = line;
      if (!has_content && soft_start) {
        a.dropped = true;
        continue;
      }
      if (!has_content && first_pending == atoms.size()) line_first = i;  // leading spaces are drawn
      if (first_pending == atoms.size()) first_pending = i;
      pending += a.width;
      continue;
    }
    if (!has_content && first_pending == atoms.size()) line_first = i;
    if (wrap && has_content && a.break_before && too_wide(i)) {
      for (std::size_t k = first_pending; k < i; ++k) atoms[k].dropped = atoms[k].space;
      ++line;
      ++line_count;
      line_w = a.width;
      line_first = i;
      soft_start = true;
    } else {
      line_w += pending + a.width;
    }
    pending = 0.0f;
    first_pending = atoms.size();
    has_content = true;
    a.line = line;
  }
  for (std::size_t k = first_pending; k < atoms.size(); ++k) atoms[k].dropped = atoms[k].space || atoms[k].dropped;

  // 3. Per line: pieces of one style and level, then the visual order.
  out.lines.resize(std::size_t(line_count));
  std::vector<std::size_t> idx;      // this line's atoms, logical order
  std::vector<layout_piece> logical;  // this line's pieces, logical order
  std::vector<std::uint8_t> piece_level;
  std::vector<std::size_t> order;
  std::size_t a_i = 0;
  float top = 0.0f;
  for (int ln = 0; ln < line_count; ++ln) {
    idx.clear();
    while (a_i < atoms.size() && atoms[a_i].line == ln) {
      if (!atoms[a_i].hard && !atoms[a_i].dropped) idx.push_back(a_i);
      ++a_i;
    }

    logical.clear();
    piece_level.clear();
    for (std::size_t k = 0; k < idx.size(); ++k) {
      const atom& a = atoms[idx[k]];
      const bool contiguous = !logical.empty() && logical.back().begin + logical.back().length == a.begin;
      if (contiguous && logical.back().run == a.run && logical.back().face == a.face &&
          logical.back().bold == a.bold && logical.back().size == a.size && piece_level.back() == a.level) {
        layout_piece& p = logical.back();
        p.length = a.end - p.begin;
        p.width += a.width;
        p.blank = p.blank && a.space;
        p.x = -1.0f;  // marks a merged piece: measured again below
        continue;
      }
      layout_piece p;
      p.begin = a.begin;
      p.length = a.end - a.begin;
      p.run = a.run;
      p.face = a.face;
      p.bold = a.bold;
      p.rtl = (a.level & 1) != 0;
      p.blank = a.space;
      p.size = a.size;
      p.width = a.width;
      p.line = ln;
      logical.push_back(p);
      piece_level.push_back(a.level);
    }
    for (layout_piece& p : logical) {
      if (p.x < 0.0f) {
        p.width = m.width_em(p.face, p.bold, p.rtl, text.substr(p.begin, p.length)) * float(p.size);
        p.x = 0.0f;
      }
    }

    // Visual order (rule L2): from the highest level down to the lowest odd one, every stretch of pieces at
    // that level or above turns round. Inside a right-to-left piece the shaper orders the glyphs itself.
    order.resize(logical.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    int highest = 0;
    int lowest = 255;
    for (std::uint8_t lv : piece_level) {
      highest = std::max(highest, int(lv));
      lowest = std::min(lowest, int(lv));
    }
    for (int lv = highest; lv >= (lowest | 1); --lv) {
      for (std::size_t k = 0; k < order.size();) {
        if (piece_level[order[k]] < lv) {
          ++k;
          continue;
        }
        std::size_t e = k;
        while (e < order.size() && piece_level[order[e]] >= lv) ++e;
        std::reverse(order.begin() + std::ptrdiff_t(k), order.begin() + std::ptrdiff_t(e));
        k = e;
      }
    }

    layout_line& L = out.lines[std::size_t(ln)];
    L.first_piece = out.pieces.size();
    L.max_size = 0;
    float x = 0.0f;
    for (std::size_t k : order) {
      layout_piece p = logical[k];
      p.x = x;
      x += p.width;
      L.max_size = std::max(L.max_size, p.size);
      out.pieces.push_back(p);
    }
    L.piece_count = out.pieces.size() - L.first_piece;
    L.width = x;
    if (L.max_size == 0) L.max_size = base;
    L.height = float(L.max_size) * line_height_em * req.line_spacing;
    L.top = top;
    top += L.height;
    out.width = std::max(out.width, L.width);
  }
  out.height = top;
}

}  // namespace eng::platform
