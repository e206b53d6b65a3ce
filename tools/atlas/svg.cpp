// Reading a picture's root and parts. A small XML tokenizer is enough: the tool needs the root's attributes,
// its direct children's attributes and the element names below them, and it adds ids to parts that have none
// by inserting text into the file. Whether the document is well-formed SVG is librsvg's to judge (it gets the
// file next); here only what is needed to find the parts must hold.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string_view>

#include "tools/atlas/atlas_tool.hpp"

namespace atlas {

namespace {

// Owns copies of its text, so a tag that read_svg keeps stays good after the tokenizer has moved
// on. Attribute names keep their prefix, values are stored unescaped, and a name given twice keeps
// the later value.
struct tag {
  std::string name;
  std::map<std::string, std::string> attrs;
  std::size_t name_end = 0;  // offset just past the element name in the file: where an attribute can go
  bool closing = false;      // </name>
  bool empty = false;        // <name ... />
};

bool name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.' || c == ':';
}
bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The five predefined entities and character references; anything else is kept as written.
std::string unescape(std::string_view v) {
  // A reference is decoded once and its result is not read again: "&amp;lt;" gives "&lt;", not
  // "<". In "a&amp;b" the '&' is at 1 and the ';' at 5, so i jumps to 5 and the loop goes on at
  // 'b'.
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '&') {
      out.push_back(v[i]);
      continue;
    }
    const std::size_t semi = v.find(';', i);
    if (semi == std::string_view::npos) {
      out.append(v.substr(i));
      break;
    }
    const std::string_view e = v.substr(i + 1, semi - i - 1);
    if (e == "amp") out.push_back('&');
    else if (e == "lt") out.push_back('<');
    else if (e == "gt") out.push_back('>');
    else if (e == "quot") out.push_back('"');
    else if (e == "apos") out.push_back('\'');
    else if (!e.empty() && e[0] == '#') {
      const long c = e.size() > 1 && (e[1] == 'x' || e[1] == 'X')
                         ? std::strtol(std::string(e.substr(2)).c_str(), nullptr, 16)
                         : std::strtol(std::string(e.substr(1)).c_str(), nullptr, 10);
      // The result is a single char, so only codes 1 to 127 are written: "&#x41;" is read in base
      // 16 as 65 and adds 'A'. Larger codes add nothing, nor does the 0 that strtol returns when
      // there are no digits.
      if (c > 0 && c < 128) out.push_back(char(c));
    } else {
      out.append(v.substr(i, semi - i + 1));
    }
    i = semi;
  }
  return out;
}

// Walks the elements of a document in order.
class tokenizer {
 public:
  explicit tokenizer(const std::string& text) : t_(text) {}

  // The next tag; false at the end. `error` is set when the markup cannot be read.
  bool next(tag& out, std::string& error) {
    while (pos_ < t_.size()) {
      const std::size_t lt = t_.find('<', pos_);
      if (lt == std::string::npos) {
        pos_ = t_.size();
        return false;
      }
      pos_ = lt;
      // Comments and character data must be tested before the plain "<!" below, because both start
      // with it. A '<' or '>' inside them is then not taken for markup.
      if (t_.compare(pos_, 4, "<!--") == 0) {
        if (!skip_past("-->", error, "a comment that never ends")) return false;
        continue;
      }
      if (t_.compare(pos_, 9, "<![CDATA[") == 0) {
        if (!skip_past("]]>", error, "character data that never ends")) return false;
        continue;
      }
      if (t_.compare(pos_, 2, "<?") == 0) {
        if (!skip_past("?>", error, "a processing instruction that never ends")) return false;
        continue;
      }
      if (t_.compare(pos_, 2, "<!") == 0) {
        // A doctype, perhaps with an internal subset in brackets.
        int depth = 0;
        // A '>' inside the brackets, such as the one closing an entity declaration, comes at depth
        // 1 and is passed over; the loop stops at the first '>' after the brackets are balanced.
        for (++pos_; pos_ < t_.size(); ++pos_) {
          if (t_[pos_] == '[') ++depth;
          if (t_[pos_] == ']') --depth;
          if (t_[pos_] == '>' && depth <= 0) break;
        }
        if (pos_ >= t_.size()) {
          error = "a declaration that never ends";
          return false;
        }
        ++pos_;
        continue;
      }
      return read_tag(out, error);
    }
    return false;
  }

 private:
  bool skip_past(const char* end, std::string& error, const char* what) {
    const std::size_t at = t_.find(end, pos_);
    if (at == std::string::npos) {
      error = what;
      return false;
    }
    pos_ = at + std::strlen(end);
    return true;
  }

  bool read_tag(tag& out, std::string& error) {
    // The caller passes the same tag again and again, so old attributes and flags are cleared
    // first. The scan runs on the local i; pos_ moves only when the tag was read to its end.
    out = tag{};
    std::size_t i = pos_ + 1;
    if (i < t_.size() && t_[i] == '/') {
      out.closing = true;
      ++i;
    }
    const std::size_t start = i;
    while (i < t_.size() && name_char(t_[i])) ++i;
    if (i == start) {
      error = "a '<' that starts no element";
      return false;
    }
    out.name = t_.substr(start, i - start);
    // For "<g data-part=..." with the '<' at offset 40, this is 42. It counts bytes of the file as
    // it stands, before any unescaping, which is what read_svg needs to insert text there.
    out.name_end = i;
    for (;;) {
      while (i < t_.size() && blank(t_[i])) ++i;
      if (i >= t_.size()) {
        error = "the element <" + out.name + "> never ends";
        return false;
      }
      if (t_[i] == '>') {
        ++i;
        break;
      }
      if (t_[i] == '/' && i + 1 < t_.size() && t_[i + 1] == '>') {
        out.empty = true;
        i += 2;
        break;
      }
      const std::size_t a = i;
      while (i < t_.size() && name_char(t_[i])) ++i;
      if (i == a) {
        error = "a stray character in <" + out.name + ">";
        return false;
      }
      std::string key = t_.substr(a, i - a);
      while (i < t_.size() && blank(t_[i])) ++i;
      if (i >= t_.size() || t_[i] != '=') {
        error = "the attribute " + key + " of <" + out.name + "> has no value";
        return false;
      }
      ++i;
      while (i < t_.size() && blank(t_[i])) ++i;
      if (i >= t_.size() || (t_[i] != '"' && t_[i] != '\'')) {
        error = "the attribute " + key + " of <" + out.name + "> is not quoted";
        return false;
      }
      const char q = t_[i++];
      // The search is for the quote that opened the value, so the other kind of quote and a '>'
      // may stand inside it.
      const std::size_t close = t_.find(q, i);
      if (close == std::string::npos) {
        error = "the attribute " + key + " of <" + out.name + "> never ends";
        return false;
      }
      out.attrs[key] = unescape(std::string_view(t_).substr(i, close - i));
      i = close + 1;
    }
    pos_ = i;
    return true;
  }

  const std::string& t_;
  std::size_t pos_ = 0;
};

// Lets "svg:svg" pass as "svg" and "xlink:href" as "href". Which namespace a prefix is bound to is
// not looked at.
std::string local(const std::string& name) {
  const auto colon = name.find(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

const std::string* attr(const tag& t, const char* name) {
  auto it = t.attrs.find(name);
  return it == t.attrs.end() ? nullptr : &it->second;
}

// Numbers separated by blanks or commas; false when a token is not a finite number.
bool numbers(const std::string& text, std::vector<double>& out) {
  // Empty or blank text returns true with no numbers, so callers must check the count as well as
  // the result.
  out.clear();
  const char* p = text.c_str();
  while (*p != '\0') {
    while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
    if (*p == '\0') break;
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    // No number starts here when end == p, as with "auto". strtod also accepts "inf" and "nan" and
    // returns infinity on overflow; isfinite turns those away.
    if (end == p || !std::isfinite(v)) return false;
    out.push_back(v);
    p = end;
    // A unit suffix on a length ("120px") is allowed and ignored.
    while (*p != '\0' && *p != ' ' && *p != ',' && *p != '\t' && *p != '\n' && *p != '\r') {
      // In "120px" strtod stops at the 'p' and the letters are skipped up to the next separator.
      // "50%" and "1-2" fail here, since anything but these letters must be set apart from the
      // number by a blank or comma.
      if (std::strchr("pxPX", *p) == nullptr) return false;
      ++p;
    }
  }
  return true;
}

std::optional<vec2f> point(const tag& t, const char* name, std::vector<std::string>& warnings, const std::string& who) {
  const std::string* v = attr(t, name);
  if (v == nullptr) return std::nullopt;
  std::vector<double> n;
  if (!numbers(*v, n) || n.size() != 2) {
    warnings.push_back(who + ": " + name + " is not two numbers; ignored");
    return std::nullopt;
  }
  return vec2f{n[0], n[1]};
}

}  // namespace

// The whole file is scanned before any id is made, because an id further down could clash with a
// new one. Trouble with the markup, the root element or the size returns false; a bad data-
// attribute or part adds a warning and is defaulted or left out. `error` must be empty on entry:
// text already in it reads as a failure after the loop.
bool read_svg(const std::string& bytes, svg_info& out, std::string& error) {
  out = svg_info{};
  tokenizer tok(bytes);
  tag t;
  std::vector<tag> parts;  // the root's direct children with data-part, in order
  std::set<std::string> ids;
  std::optional<tag> root;
  int depth = 0;
  int found = 0;
  while (tok.next(t, error)) {
    if (t.closing) {
      if (--depth < 0) {
        error = "an element closes that never opened";
        return false;
      }
      continue;
    }
    if (!root) {
      if (local(t.name) != "svg") {
        error = "the root element is not <svg>";
        return false;
      }
      root = t;
    } else {
      if (const std::string* id = attr(t, "id")) ids.insert(*id);
      // Depth counts the elements open around this tag. The root raises it to 1, so its children
      // are seen at 1, while a data-part inside one of them is seen at 2 or more and is not a
      // part.
      if (depth == 1 && attr(t, "data-part") != nullptr) parts.push_back(t);
      const std::string name = local(t.name);
      if ((name == "text" || name == "image" || name == "foreignObject" || name == "script") && found < 8) {
        out.warnings.push_back("holds a <" + name + "> element, which pictures must not use");
        ++found;
      }
      for (const auto& [k, v] : t.attrs) {
        // A value such as "#shape" points into the document itself and passes. `found` is shared
        // with the check above, so the two kinds together add at most 8 warnings.
        if (local(k) == "href" && !v.empty() && v[0] != '#' && found < 8) {
          out.warnings.push_back("refers to an outside file (" + v + ")");
          ++found;
        }
      }
    }
    if (!t.empty) ++depth;
  }
  if (!error.empty()) return false;
  if (!root) {
    error = "no <svg> element";
    return false;
  }
  if (depth != 0) {
    error = "the document ends inside an element";
    return false;
  }

  std::vector<double> v;
  // A viewBox wins, and width and height are then not read: "0 0 128 64" makes the picture 128 by
  // 64. Without one, min_x and min_y keep what svg_info{} gave them.
  if (const std::string* vb = attr(*root, "viewBox")) {
    if (!numbers(*vb, v) || v.size() != 4 || !(v[2] > 0.0) || !(v[3] > 0.0)) {
      error = "the viewBox is not four numbers with a positive width and height";
      return false;
    }
    out.min_x = v[0];
    out.min_y = v[1];
    out.width = v[2];
    out.height = v[3];
  } else {
    std::vector<double> w;
    std::vector<double> h;
    const std::string* ws = attr(*root, "width");
    const std::string* hs = attr(*root, "height");
    if (ws == nullptr || hs == nullptr || !numbers(*ws, w) || !numbers(*hs, h) || w.size() != 1 || h.size() != 1 ||
        !(w[0] > 0.0) || !(h[0] > 0.0)) {
      error = "no viewBox and no width and height in plain numbers";
      return false;
    }
    out.width = w[0];
    out.height = h[0];
  }

  if (const std::string* u = attr(*root, "data-units")) {
    if (!numbers(*u, v) || v.size() != 1 || !(v[0] > 0.0)) {
      out.warnings.push_back("data-units is not a positive number; using 1");
    } else {
      out.units = v[0];
    }
  }
  if (const std::string* r = attr(*root, "data-raster")) {
    if (!numbers(*r, v) || v.size() != 1 || !(v[0] > 0.0) || v[0] > 16.0) {
      out.warnings.push_back("data-raster is not a number in (0, 16]; using the group's default");
    } else {
      out.raster = v[0];
    }
  }
  out.pivot = point(*root, "data-pivot", out.warnings, "the root");
  out.origin = point(*root, "data-origin", out.warnings, "the root");
  if (const std::string* sl = attr(*root, "data-slice")) {
    // The first and third borders share the width, the second and fourth the height. On a picture
    // 64 wide, 20 and 44 just fit, while 20 and 45 do not. The size must be settled before this
    // test.
    if (!numbers(*sl, v) || v.size() != 4 || v[0] < 0 || v[1] < 0 || v[2] < 0 || v[3] < 0 || v[0] + v[2] > out.width ||
        v[1] + v[3] > out.height) {
      out.warnings.push_back("data-slice is not four borders that fit the picture; ignored");
    } else {
      out.slice = edges{v[0], v[1], v[2], v[3]};
    }
  }
  if (const std::string* f = attr(*root, "data-fill")) {
    if (*f == "horizontal") {
      out.fill_horizontal = true;
    } else {
      out.warnings.push_back("data-fill \"" + *f + "\" is not \"horizontal\"; ignored");
    }
  }

  // Parts without an id get one, written into the file just after the element's name.
  std::vector<std::pair<std::size_t, std::string>> inserts;
  std::set<std::string> part_names;
  int n = 0;
  for (const tag& c : parts) {
    part_info p;
    // The dereference holds because only tags with a data-part were put in `parts`.
    p.name = *attr(c, "data-part");
    const std::string who = "part \"" + p.name + "\"";
    if (p.name.empty() || p.name.find_first_of(" /\t\n") != std::string::npos) {
      out.warnings.push_back("a part has an empty name or one with a blank or '/'; skipped");
      continue;
    }
    if (!part_names.insert(p.name).second) {
      out.warnings.push_back(who + " appears twice; the second is skipped");
      continue;
    }
    p.pivot = point(c, "data-pivot", out.warnings, who);
    p.hand = point(c, "data-hand", out.warnings, who);
    if (const std::string* parent = attr(c, "data-parent")) p.parent = *parent;
    if (!p.parent.empty() && p.parent != "body" && p.parent != "head" && p.parent != "root") {
      out.warnings.push_back(who + ": data-parent \"" + p.parent + "\" is not body, head or root; using body");
      p.parent.clear();
    }
    if (const std::string* id = attr(c, "id")) {
      if (id->empty()) {
        out.warnings.push_back(who + " has an empty id; skipped");
        continue;
      }
      p.id = *id;
    }
    if (p.id.empty()) {
      do {
        // n runs on from part to part, and ids used by elements below the root are stepped over:
        // if one of them is already "qm-part-0", the first part without an id gets "qm-part-1".
        p.id = "qm-part-" + std::to_string(n++);
      } while (ids.count(p.id) != 0);
      ids.insert(p.id);
      inserts.emplace_back(c.name_end, " id=\"" + p.id + "\"");
    }
    out.parts.push_back(std::move(p));
  }
  out.document = bytes;
  // The offsets were measured in `bytes` and rise in document order, so the texts go in from the
  // back. With inserts at 42 and 90, doing 42 first would shift the place meant by 90.
  for (auto it = inserts.rbegin(); it != inserts.rend(); ++it) out.document.insert(it->first, it->second);
  return true;
}

}  // namespace atlas
