// Reading a picture's root and parts with libxml2 (the parser librsvg itself sits on).
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string_view>

#include "tools/atlas/atlas_tool.hpp"

namespace atlas {

namespace {

std::string attr(xmlNode* n, const char* name) {
  xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(name));
  if (v == nullptr) return {};
  std::string s(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return s;
}

bool has_attr(xmlNode* n, const char* name) { return xmlHasProp(n, reinterpret_cast<const xmlChar*>(name)) != nullptr; }

std::string_view local_name(xmlNode* n) { return n->name ? reinterpret_cast<const char*>(n->name) : ""; }

// Numbers separated by blanks or commas; false when a token is not a finite number.
bool numbers(const std::string& text, std::vector<double>& out) {
  out.clear();
  const char* p = text.c_str();
  while (*p != '\0') {
    while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
    if (*p == '\0') break;
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p || !std::isfinite(v)) return false;
    out.push_back(v);
    p = end;
    // A unit suffix on a length ("120px") is allowed and ignored.
    while (*p != '\0' && *p != ' ' && *p != ',' && *p != '\t' && *p != '\n' && *p != '\r') {
      if (std::strchr("pxPX", *p) == nullptr) return false;
      ++p;
    }
  }
  return true;
}

std::optional<vec2f> point(xmlNode* n, const char* name, std::vector<std::string>& warnings, const std::string& who) {
  if (!has_attr(n, name)) return std::nullopt;
  std::vector<double> v;
  if (!numbers(attr(n, name), v) || v.size() != 2) {
    warnings.push_back(who + ": " + name + " is not two numbers; ignored");
    return std::nullopt;
  }
  return vec2f{v[0], v[1]};
}

void check_content(xmlNode* n, std::vector<std::string>& warnings, int& found) {
  for (xmlNode* c = n; c != nullptr; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    const std::string_view name = local_name(c);
    if ((name == "text" || name == "image" || name == "foreignObject" || name == "script") && found < 8) {
      warnings.push_back("holds a <" + std::string(name) + "> element, which pictures must not use");
      ++found;
    }
    for (xmlAttr* a = c->properties; a != nullptr; a = a->next) {
      if (std::strcmp(reinterpret_cast<const char*>(a->name), "href") != 0) continue;
      xmlChar* v = xmlNodeListGetString(c->doc, a->children, 1);
      const std::string s = v ? reinterpret_cast<const char*>(v) : "";
      if (v) xmlFree(v);
      if (!s.empty() && s[0] != '#' && found < 8) {
        warnings.push_back("refers to an outside file (" + s + ")");
        ++found;
      }
    }
    check_content(c->children, warnings, found);
  }
}

}  // namespace

bool read_svg(const std::string& bytes, svg_info& out, std::string& error) {
  out = svg_info{};
  xmlDoc* doc = xmlReadMemory(bytes.data(), int(bytes.size()), "picture.svg", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc == nullptr) {
    const xmlError* e = xmlGetLastError();
    error = std::string("not well-formed XML") + (e && e->message ? std::string(": ") + e->message : "");
    while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
    return false;
  }
  struct doc_guard {
    xmlDoc* d;
    ~doc_guard() { xmlFreeDoc(d); }
  } guard{doc};

  xmlNode* root = xmlDocGetRootElement(doc);
  if (root == nullptr || local_name(root) != "svg") {
    error = "the root element is not <svg>";
    return false;
  }

  std::vector<double> v;
  if (has_attr(root, "viewBox")) {
    if (!numbers(attr(root, "viewBox"), v) || v.size() != 4 || !(v[2] > 0.0) || !(v[3] > 0.0)) {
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
    if (!numbers(attr(root, "width"), w) || !numbers(attr(root, "height"), h) || w.size() != 1 || h.size() != 1 ||
        !(w[0] > 0.0) || !(h[0] > 0.0)) {
      error = "no viewBox and no width and height in plain numbers";
      return false;
    }
    out.width = w[0];
    out.height = h[0];
  }

  if (has_attr(root, "data-units")) {
    if (!numbers(attr(root, "data-units"), v) || v.size() != 1 || !(v[0] > 0.0)) {
      out.warnings.push_back("data-units is not a positive number; using 1");
    } else {
      out.units = v[0];
    }
  }
  if (has_attr(root, "data-raster")) {
    if (!numbers(attr(root, "data-raster"), v) || v.size() != 1 || !(v[0] > 0.0) || v[0] > 16.0) {
      out.warnings.push_back("data-raster is not a number in (0, 16]; using the group's default");
    } else {
      out.raster = v[0];
    }
  }
  out.pivot = point(root, "data-pivot", out.warnings, "the root");
  out.origin = point(root, "data-origin", out.warnings, "the root");
  if (has_attr(root, "data-slice")) {
    if (!numbers(attr(root, "data-slice"), v) || v.size() != 4 || v[0] < 0 || v[1] < 0 || v[2] < 0 || v[3] < 0 ||
        v[0] + v[2] > out.width || v[1] + v[3] > out.height) {
      out.warnings.push_back("data-slice is not four borders that fit the picture; ignored");
    } else {
      out.slice = edges{v[0], v[1], v[2], v[3]};
    }
  }
  if (has_attr(root, "data-fill")) {
    const std::string f = attr(root, "data-fill");
    if (f == "horizontal") {
      out.fill_horizontal = true;
    } else {
      out.warnings.push_back("data-fill \"" + f + "\" is not \"horizontal\"; ignored");
    }
  }

  std::set<std::string> ids;
  for (xmlNode* c = root->children; c != nullptr; c = c->next) {
    if (c->type == XML_ELEMENT_NODE && has_attr(c, "id")) ids.insert(attr(c, "id"));
  }
  bool changed = false;
  std::set<std::string> part_names;
  int n = 0;
  for (xmlNode* c = root->children; c != nullptr; c = c->next) {
    if (c->type != XML_ELEMENT_NODE || !has_attr(c, "data-part")) continue;
    part_info p;
    p.name = attr(c, "data-part");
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
    p.parent = attr(c, "data-parent");
    if (!p.parent.empty() && p.parent != "body" && p.parent != "head" && p.parent != "root") {
      out.warnings.push_back(who + ": data-parent \"" + p.parent + "\" is not body, head or root; using body");
      p.parent.clear();
    }
    p.id = attr(c, "id");
    if (p.id.empty()) {
      do {
        p.id = "qm-part-" + std::to_string(n++);
      } while (ids.count(p.id) != 0);
      ids.insert(p.id);
      xmlSetProp(c, reinterpret_cast<const xmlChar*>("id"), reinterpret_cast<const xmlChar*>(p.id.c_str()));
      changed = true;
    }
    out.parts.push_back(std::move(p));
  }

  int found = 0;
  check_content(root->children, out.warnings, found);

  if (changed) {
    xmlChar* mem = nullptr;
    int size = 0;
    xmlDocDumpMemory(doc, &mem, &size);
    out.document.assign(reinterpret_cast<const char*>(mem), std::size_t(size));
    xmlFree(mem);
  } else {
    out.document = bytes;
  }
  return true;
}

}  // namespace atlas
