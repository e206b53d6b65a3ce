// Shoots the title, the village and every panel at the reference size and at half of it, in English and in
// Korean, with the app's layout report beside each picture, and checks what a player would see as broken:
// two texts drawn over each other, a label that touches or leaves its frame, a text written over a picture
// instead of beside it, text too small to read, a button sticking out of its panel, light text on parchment
// or dark text over the world, and a pop-up that leaves something behind it undimmed.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/store/kv_store.hpp"
#include "game/core/cloud_save.hpp"
#include "game/state/game_state.hpp"
#include "tests/screenshots/app_shot.hpp"

namespace {

// ---------------------------------------------------------------- the report

struct box {
  float x = 0, y = 0, w = 0, h = 0;
  float right() const { return x + w; }
  float bottom() const { return y + h; }
  bool contains_point(float px, float py) const { return px >= x && px <= right() && py >= y && py <= bottom(); }
  bool contains(const box& o, float tol) const {
    return o.x >= x - tol && o.y >= y - tol && o.right() <= right() + tol && o.bottom() <= bottom() + tol;
  }
  box inset(float l, float t, float r, float b) const { return {x + l, y + t, w - l - r, h - t - b}; }
};

std::optional<box> intersection(const box& a, const box& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return box{x0, y0, x1 - x0, y1 - y0};
}

struct item {
  bool is_text = false;
  int index = 0;
  int up = -1;  // the nearest image above it (draw index)
  box area;     // cut to its scroll viewport
  box full;     // as laid out, even where its viewport cuts it
  float r = 1, g = 1, b = 1, a = 1;
  bool sliced = false;
  bool button = false;
  bool outlined = false;
  int size = 0;
  std::string sprite;
  std::string path;
  std::optional<box> clip;  // the scroll viewport it is cut to
  std::string name() const { return path.substr(path.rfind('/') + 1); }
  float luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float brightest() const { return std::max({r, g, b}); }
};

struct report {
  box canvas;
  float scale = 1;  // pixels per canvas unit
  std::vector<item> items;
  const item* at(int index) const {
    for (const item& it : items) {
      if (it.index == index) return &it;
    }
    return nullptr;
  }
};

std::optional<box> parse_clip(const std::string& f) {
  if (f == "-") return std::nullopt;
  box c;
  if (std::sscanf(f.c_str(), "%f,%f,%f,%f", &c.x, &c.y, &c.w, &c.h) != 4) return std::nullopt;
  return c;
}

std::optional<report> read_report(const std::filesystem::path& p) {
  std::ifstream in(p);
  if (!in) return std::nullopt;
  report rep;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string kind;
    ls >> kind;
    if (kind == "canvas") {
      ls >> rep.canvas.x >> rep.canvas.y >> rep.canvas.w >> rep.canvas.h >> rep.scale;
      continue;
    }
    item it;
    it.is_text = kind == "text";
    if (!it.is_text && kind != "image") continue;
    std::string clip;
    ls >> it.index >> it.up >> it.area.x >> it.area.y >> it.area.w >> it.area.h;
    if (it.is_text) {
      int lines = 0, outlined = 0;
      ls >> it.size >> lines >> it.r >> it.g >> it.b >> it.a >> outlined >> clip;
      it.outlined = outlined != 0;
    } else {
      int sliced = 0, button = 0;
      ls >> it.r >> it.g >> it.b >> it.a >> sliced >> button >> clip >> it.sprite;
      it.sliced = sliced != 0;
      it.button = button != 0;
    }
    std::getline(ls >> std::ws, it.path);
    it.full = it.area;
    if (auto c = parse_clip(clip)) {
      auto cut = intersection(it.area, *c);
      if (!cut) continue;  // scrolled out of sight
      it.area = *cut;
      it.clip = c;
    }
    rep.items.push_back(std::move(it));
  }
  return rep;
}

// ---------------------------------------------------------------- the pictures' frames

// How deep each framed picture's border is (canvas units, from its files): a label keeps 16 units from the
// inside of it, a button stays inside it.
struct frame_depth {
  float left, top, right, bottom;
};
frame_depth depth_of(const std::string& sprite) {
  auto starts = [&](const char* p) { return sprite.rfind(p, 0) == 0; };
  if (sprite == "ui_panel" || sprite == "ui_panel_small" || sprite == "ui_panel_dark") return {30, 30, 30, 30};
  if (sprite == "ui_scroll_bg") return {62, 74, 62, 74};  // the paper between the rollers
  if (sprite == "ui_notice_panel" || sprite == "ui_box" || sprite == "ui_box_selected") return {14, 14, 14, 14};
  if (sprite == "ui_name_plate") return {14, 14, 14, 14};
  if (sprite == "ui_bottom_bar" || sprite == "ui_battle_bottom_bar") return {0, 16, 0, 0};
  if (sprite == "top_bar") return {34, 24, 34, 42};  // the row of slots
  if (starts("forge_bg_")) return {24, 24, 24, 24};
  if (sprite == "ui_stage_banner") return {140, 30, 140, 40};  // the ribbon between its folded ends
  if (sprite == "title_logo") return {80, 95, 80, 90};         // the plaque's gold trim
  // Buttons, rows and tabs: their outline, and the thicker lower edge of a button.
  if (starts("ui_button") || starts("btn_")) return {4, 4, 4, 8};
  return {4, 4, 4, 4};
}

// Pictures the game writes a text on; other unsliced pictures are icons and item art, which a text sits
// beside, never on.
bool carries_text(const std::string& sprite) {
  return sprite == "top_bar" || sprite == "ui_stage_banner" || sprite == "ui_fever_banner" || sprite == "title_logo" ||
         sprite == "-";
}

bool parchment(const std::string& sprite) {
  return sprite == "ui_panel" || sprite == "ui_panel_small" || sprite == "ui_scroll_bg" || sprite == "ui_list_row" ||
         sprite == "ui_box" || sprite == "ui_notice_panel";
}
bool dark_ground(const std::string& sprite) {
  return sprite == "ui_panel_dark" || sprite == "ui_name_plate" || sprite == "ui_bottom_bar" || sprite == "top_bar" ||
         sprite == "ui_stage_banner" || sprite.rfind("forge_bg_", 0) == 0;
}

// ---------------------------------------------------------------- the checks

constexpr float kPadding = 16.0f;   // canvas units between a text and its frame
constexpr int kSmallestText = 28;   // canvas units

struct exception_rule {
  const char* check;
  const char* name;  // an object name on the item's path (the item or a part it belongs to); "*" for any run
  const char* reason;
};

// Where the design means it.
constexpr exception_rule kExceptions[] = {
    {"frame", "title_text", "the title word is in capitals, whose ink fills the middle 0.7 of the em box the check "
                            "measures: it sits well inside the plaque's trim"},
    {"frame", "weapon_box_*_lv", "a level is a badge: a plate on the item box's lower rim, as tall as its number"},
    {"frame", "sword_now_use", "the in-use marker is a badge: a plate on the item box's upper rim, as tall as a word"},
    {"frame", "treasure_box_*_lv", "a level is a badge: a plate on the icon's lower rim, as tall as its number"},
    {"frame", "summon_lv_*", "a level is a badge: a plate on the face's lower rim, as tall as its number"},
    {"crossing", "summon_lv_*", "a level is a badge: a plate on the face's lower rim, as tall as its number"},
    {"frame", "btn_hp_*_text", "a plus sign's ink is the middle half of the box the check measures for letters"},
    {"frame", "consumables_*_text", "a plus or minus sign's ink is the middle half of the box the check measures"},
    {"undimmed", "state_name_set", "the party's names stand under the party, lit with it, while the status screen is open"},
    {"undimmed", "state_stat_pop", "the stat-point pop-up opens and closes with the status screen, as its lower part"},
};

// Whether a name matches a pattern where "*" stands for any run of characters.
bool glob(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    for (std::size_t i = 0; i <= name.size(); ++i) {
      if (glob(pattern.substr(1), name.substr(i))) return true;
    }
    return false;
  }
  return !name.empty() && name[0] == pattern[0] && glob(pattern.substr(1), name.substr(1));
}

bool excepted(const std::string& check, const std::string& path) {
  for (const exception_rule& e : kExceptions) {
    if (check != e.check) continue;
    for (std::size_t from = 0; from <= path.size();) {
      const std::size_t to = std::min(path.find('/', from), path.size());
      if (glob(e.name, std::string_view(path).substr(from, to - from))) return true;
      from = to + 1;
    }
  }
  return false;
}

struct checker {
  const report& rep;
  std::vector<std::string> defects;

  void defect(const std::string& check, const item& it, const std::string& what) {
    if (excepted(check, it.path)) return;
    defects.push_back(check + ": " + it.path + " " + what);
  }

  std::string where(const box& b) const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f,%.0f %.0fx%.0f px)", b.x, b.y, b.w, b.h);
    return buf;
  }

  // Whether an image drawn between the two items hides the area (the later one is on a panel over it).
  bool hidden_between(int from, int to, const box& area) const {
    for (const item& it : rep.items) {
      if (it.is_text || it.index <= from || it.index >= to || it.a < 0.5f) continue;
      if (it.area.contains(area, 0.5f)) return true;
    }
    return false;
  }

  // A picture as wide as the screen that no text is written on is scenery: a backdrop, like the world.
  bool scenery(const item& p) const { return !p.sliced && !carries_text(p.sprite) && p.area.w >= rep.canvas.w - 1.0f; }

  // The frame a scroll viewport lies on: the last framed picture outside the list drawn before it that holds
  // the viewport.
  const item* viewport_frame(const item& first) const {
    const item* frame = nullptr;
    for (const item& f : rep.items) {
      if (f.index >= first.index) break;
      if (!f.is_text && f.sliced && !f.clip && f.a > 0.0f && f.area.contains(*first.clip, 1.0f)) frame = &f;
    }
    return frame;
  }

  // The frame a text or button lies in: the nearest image above it that holds its centre (and shows); for
  // one in a scrolling list with no frame of its own inside the list, the frame the list lies on.
  const item* frame_of(const item& it) const {
    const float cx = it.full.x + it.full.w * 0.5f, cy = it.full.y + it.full.h * 0.5f;
    for (const item* f = rep.at(it.up); f != nullptr; f = rep.at(f->up)) {
      if (f->a > 0.0f && !scenery(*f) && f->full.contains_point(cx, cy)) {
        if (it.clip && !f->clip) {
          if (const item* v = viewport_frame(it); v != nullptr && v->full.contains_point(cx, cy)) return v;
        }
        return f;
      }
    }
    return nullptr;
  }

  // The topmost pop-up layer (a full-screen backdrop) and the path its pop-up's parts start with.
  const item* layer = nullptr;
  std::string owner;
  void find_layer() {
    for (const item& it : rep.items) {
      if (!it.is_text && it.sprite == "ui_popup_backdrop" && it.area.w >= rep.canvas.w - 1.0f &&
          it.area.h >= rep.canvas.h - 1.0f) {
        layer = &it;
      }
    }
    if (layer != nullptr) owner = layer->path.substr(0, layer->path.rfind('/') + 1);
  }
  // Whether the item lies behind the open pop-up (and so is dimmed, not checked for its colour).
  bool behind_popup(const item& it) const { return layer != nullptr && it.path.rfind(owner, 0) != 0; }

  box inner(const item& frame, float padding) const {
    const frame_depth d = depth_of(frame.sprite);
    const float s = rep.scale;
    return frame.full.inset((d.left + padding) * s, (d.top + padding) * s, (d.right + padding) * s,
                            (d.bottom + padding) * s);
  }

  void texts_apart() {
    for (std::size_t i = 0; i < rep.items.size(); ++i) {
      const item& a = rep.items[i];
      if (!a.is_text) continue;
      for (std::size_t j = i + 1; j < rep.items.size(); ++j) {
        const item& b = rep.items[j];
        if (!b.is_text) continue;
        auto both = intersection(a.area, b.area);
        if (!both || both->w < 1.0f || both->h < 1.0f) continue;
        if (hidden_between(a.index, b.index, *both)) continue;
        defect("overlap", b, "is drawn over " + a.path + " " + where(*both));
      }
    }
  }

  void texts_in_frames() {
    const float tol = 1.0f;
    for (const item& t : rep.items) {
      if (!t.is_text) continue;
      if (t.size < kSmallestText) defect("small", t, "is drawn at " + std::to_string(t.size) + " units");
      const item* f = frame_of(t);
      if (f == nullptr) {
        const box screen = rep.canvas.inset(kPadding * rep.scale, kPadding * rep.scale, kPadding * rep.scale,
                                            kPadding * rep.scale);
        if (!screen.contains(t.area, tol)) defect("frame", t, "leaves the screen " + where(t.area));
        if (!behind_popup(t) && (!t.outlined || t.luma() < 0.75f)) {
          defect("colour", t, "is over the world but not white and outlined");
        }
        continue;
      }
      if (!f->sliced && !carries_text(f->sprite)) {
        defect("on_picture", t, "is written on the picture " + f->sprite + " (" + f->path + ")");
        continue;
      }
      if (!inner(*f, kPadding).contains(t.full, tol)) {
        defect("frame", t, where(t.full) + " is not 16 units inside its frame " + f->path + " " + where(f->full));
      }
      if (behind_popup(t)) continue;
      if (parchment(f->sprite) && t.luma() > 0.4f) defect("colour", t, "is light on parchment");
      if (dark_ground(f->sprite) && t.luma() < 0.5f) defect("colour", t, "is dark on " + f->sprite);
    }
  }

  // A text drawn after a framed picture that is not its own frame lies wholly inside it or wholly outside:
  // never across its border. And it never covers an icon drawn before it.
  void texts_clear_of_other_pictures() {
    for (const item& t : rep.items) {
      if (!t.is_text) continue;
      for (const item& p : rep.items) {
        if (p.is_text || p.index >= t.index || p.a < 0.5f || scenery(p)) continue;
        bool mine = false;
        for (const item* f = rep.at(t.up); f != nullptr && !mine; f = rep.at(f->up)) mine = f->index == p.index;
        if (mine) continue;
        auto both = intersection(t.area, p.area);
        if (!both || both->w < 1.0f || both->h < 1.0f) continue;
        if (hidden_between(p.index, t.index, *both) && !p.area.contains(t.area, 0.5f)) continue;
        if (p.sliced) {
          if (p.area.w >= rep.canvas.w - 1.0f && p.area.h >= rep.canvas.h - 1.0f) continue;  // a screen layer
          if (!inner(p, 0.0f).contains(t.area, 1.0f) && !hidden_between(p.index, t.index, *both)) {
            defect("crossing", t, "crosses the border of " + p.path + " " + where(*both));
          }
        } else if (!carries_text(p.sprite) && p.sprite != "ui_popup_backdrop" && !hidden_between(p.index, t.index, *both)) {
          defect("on_picture", t, "covers the picture " + p.sprite + " (" + p.path + ") " + where(*both));
        }
      }
    }
  }

  void buttons_in_frames() {
    for (const item& b : rep.items) {
      if (b.is_text || !b.button || b.a <= 0.0f) continue;
      if (!rep.canvas.contains(b.area, 1.0f)) {
        defect("button", b, "leaves the screen " + where(b.area));
        continue;
      }
      const item* f = frame_of(b);
      if (f == nullptr || !f->sliced) continue;
      if (!inner(*f, 0.0f).contains(b.full, 1.0f)) {
        defect("button", b, where(b.full) + " sticks out of " + f->path + " " + where(inner(*f, 0.0f)));
      }
    }
  }

  // A list scrolls inside the paper of its frame, never over the frame's rim (a scroll's rollers).
  void viewports_in_frames() {
    std::vector<box> seen;
    for (const item& first : rep.items) {
      if (!first.clip) continue;
      const box c = *first.clip;
      bool done = false;
      for (const box& b : seen) done = done || (b.x == c.x && b.y == c.y && b.w == c.w && b.h == c.h);
      if (done) continue;
      seen.push_back(c);
      const item* frame = viewport_frame(first);
      if (frame != nullptr && !inner(*frame, 0.0f).contains(c, 1.0f)) {
        defect("viewport", first, "scrolls in " + where(c) + ", over the rim of " + frame->path + " (inside it: " +
                                      where(inner(*frame, 0.0f)) + ")");
      }
    }
  }

  // Each of the four totals in the top bar has its currency's icon just left of it, in the same slot.
  void totals_have_icons(bool required) {
    struct pair {
      const char* total;
      const char* icon;
    };
    constexpr pair totals[] = {{"gold_total_text", "icon_gold"},
                               {"iron_total_text", "icon_iron"},
                               {"key_total_text", "icon_key"},
                               {"gem_total_text", "icon_gem"}};
    for (const pair& p : totals) {
      const item* total = nullptr;
      for (const item& it : rep.items) {
        if (it.is_text && it.name() == p.total) total = &it;
      }
      if (total == nullptr) {
        if (required) defects.push_back(std::string("icon: no ") + p.total + " drawn");
        continue;  // a screen without the top bar
      }
      bool found = false;
      for (const item& it : rep.items) {
        if (it.is_text || it.sprite != p.icon || it.a <= 0.0f) continue;
        const float cy = it.area.y + it.area.h * 0.5f;
        const float gap = total->area.x - it.area.right();
        // Beside it: left of the amount by less than a slot's quarter (58 units), level with it.
        found = found || (gap >= 0.0f && gap < 58.0f * rep.scale && cy > total->area.y && cy < total->area.bottom());
      }
      if (!found) defect("icon", *total, std::string("has no ") + p.icon + " beside it");
    }
  }

  // With a pop-up open, everything that is not the pop-up is dimmed: under its dimming layer, or drawn
  // darkened where it lies over that layer (or where the layer is clear, as where the hero stands in front).
  void behind_dimmed() {
    if (layer == nullptr) return;
    const bool clear = layer->a < 0.5f;
    for (const item& it : rep.items) {
      if (&it == layer || it.path.rfind(owner, 0) == 0) continue;
      if (it.index < layer->index && !clear) continue;
      if (!it.is_text && it.a <= 0.0f) continue;
      const auto seen = intersection(it.area, rep.canvas);
      if (!seen) continue;
      // Under the pop-up's own panel, or under the top bar where it is parked off the screen's top.
      if (hidden_between(it.index, 1 << 30, *seen)) continue;
      if (it.brightest() > 0.5f) defect("undimmed", it, "stays lit behind " + owner);
    }
  }
};

// ---------------------------------------------------------------- the shots

// Every screen that exists: the title, the village, and the panels for --open.
constexpr const char* kShots[] = {
    "title",   "village",        "state",          "option",  "revival",   "end_pop",          "weapon",
    "blacksmith", "cloth",       "dungeon",        "shop",    "artifact",  "archive",          "dark",
    "summon",  "weapon_upgrade", "blacksmith_select", "blacksmith_forging", "blacksmith_done", "artifact_roll",
    "artifact_upgrade", "shop_buy", "shop_exchange", "dark_visit", "dark_buy", "summon_equip", "archive_claim",
    "bonus", "cloud_load", "cloud_show", "dark_get", "ending",
    // Over a battle (see scope_of).
    "leave", "wait", "continue", "battery_save",
};

// The battle's own screen is not held to these rules yet (its status panels' rows and the village's bar
// sliding away under it break them), so a shot over a battle checks only its pop-up or notice, and whether
// everything behind a pop-up is dimmed.
const char* scope_of(std::string_view name) {
  if (name == "leave") return "/home_back_pop/";
  if (name == "wait") return "/home_pop_wait_obj";
  if (name == "continue") return "/continue_pop/";
  if (name == "battery_save") return "battery_save_canvas/";
  return nullptr;
}

struct shot_case {
  std::string name;
  std::string language;
  int width;
  int height;
};
void PrintTo(const shot_case& c, std::ostream* os) {
  *os << c.name << " in " << c.language << " at " << c.width << "x" << c.height;
}

std::vector<shot_case> all_cases() {
  std::vector<shot_case> out;
  for (const char* name : kShots) {
    for (const char* lang : {"ENGLISH", "KOREA"}) {
      for (int w : {1080, 540}) out.push_back({name, lang, w, w * 16 / 9});
    }
  }
  return out;
}

struct image_rgba {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

std::optional<image_rgba> read_png(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return std::nullopt;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (s == nullptr) return std::nullopt;
  image_rgba img{s->w, s->h, {}};
  const std::size_t row = std::size_t(s->w) * 4;
  for (int y = 0; y < s->h; ++y) {
    const auto* src = static_cast<const std::uint8_t*>(s->pixels) + std::size_t(s->pitch) * std::size_t(y);
    img.rgba.insert(img.rgba.end(), src, src + row);
  }
  SDL_FreeSurface(s);
  return img;
}

// Mean luminance (0..1) of a block of the picture given in fractions of its size.
float mean_luma(const image_rgba& img, float x0, float x1, float y0, float y1) {
  double sum = 0;
  long n = 0;
  for (int y = int(y0 * float(img.height)); y < int(y1 * float(img.height)); ++y) {
    for (int x = int(x0 * float(img.width)); x < int(x1 * float(img.width)); ++x) {
      const std::uint8_t* p = &img.rgba[(std::size_t(y) * std::size_t(img.width) + std::size_t(x)) * 4];
      sum += (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) / 255.0;
      ++n;
    }
  }
  return n > 0 ? float(sum / double(n)) : 0.0f;
}

class layout : public ::testing::TestWithParam<shot_case> {
 protected:
  qm::game_state gs;
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qm-layout-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    if (!HasFailure() || std::getenv("QM_KEEP_SHOTS") == nullptr) std::filesystem::remove_all(dir_, ec);
  }

  // A save well into the story: every building open, gold, iron, keys and gems to spend, a few weapons,
  // armors and artifacts owned, stat points to give.
  void seed() {
    eng::kv_store st;
    ASSERT_TRUE(st.open(dir_ / "save.db"));
    app_shot::seed_story_save(st);
    st.close();
  }

  bool shoot(const shot_case& c) {
    std::string args;
    if (c.name == "title") {
      args = "--scene kelvo_load --after 1.5";
    } else if (c.name == "village") {
      args = "--scene play --after 3";
    } else {
      args = "--scene play --after 2 --open " + c.name;
    }
    const std::string cmd = "\"" QM_APP_PATH "\" --screenshot \"" + (dir_ / "shot.png").string() + "\" --layout \"" +
                            (dir_ / "layout.txt").string() + "\" --store \"" + (dir_ / "save.db").string() +
                            "\" --size " + std::to_string(c.width) + "x" + std::to_string(c.height) +
                            " --language " + c.language + " " + args + " >\"" + (dir_ / "out.txt").string() +
                            "\" 2>&1";
    return std::system(cmd.c_str()) == 0;
  }

  std::filesystem::path dir_;
};

TEST_P(layout, NothingOverlapsOrLeavesItsFrameAndWhatIsBehindAPopUpIsDimmed) {
  const shot_case& c = GetParam();
  seed();
  ASSERT_TRUE(shoot(c)) << "the app did not shoot " << c.name << " (see " << (dir_ / "out.txt") << ")";
  const auto rep = read_report(dir_ / "layout.txt");
  ASSERT_TRUE(rep.has_value());
  ASSERT_GT(rep->items.size(), 3u);
  EXPECT_NEAR(rep->scale, float(c.width) / 1080.0f, 1e-3f);

  checker ch{*rep, {}};
  ch.find_layer();
  ch.texts_apart();
  ch.texts_in_frames();
  ch.texts_clear_of_other_pictures();
  ch.buttons_in_frames();
  ch.viewports_in_frames();
  ch.behind_dimmed();
  ch.totals_have_icons(c.name != "title");
  if (const char* scope = scope_of(c.name)) {
    EXPECT_TRUE(std::any_of(rep->items.begin(), rep->items.end(), [scope](const item& it) {
      return it.is_text && it.path.find(scope) != std::string::npos;
    })) << "no text of " << scope << " on " << c.name;
    std::erase_if(ch.defects, [scope](const std::string& d) {
      return d.rfind("undimmed:", 0) != 0 && d.find(scope) == std::string::npos;
    });
  }
  std::string all;
  for (const std::string& d : ch.defects) all += "\n  " + d;
  EXPECT_TRUE(ch.defects.empty()) << ch.defects.size() << " defects on " << c.name << " " << c.language << " "
                                  << c.width << "x" << c.height << ":" << all;

  // The world behind the panels where the hero stands in front is darkened from edge to edge.
  if (c.name == "cloth" || c.name == "summon" || c.name == "state") {
    const auto img = read_png(dir_ / "shot.png");
    ASSERT_TRUE(img.has_value());
    for (float x0 : {0.0f, 0.97f}) {
      EXPECT_LT(mean_luma(*img, x0, x0 + 0.03f, 0.22f, 0.30f), 0.35f)
          << "an undimmed strip at the " << (x0 > 0.5f ? "right" : "left") << " edge";
    }
  }
}

// A damaged save's pop-up over the new game's prologue, with the backup beside it offered or without one.
class damaged_save_layout : public layout {};

TEST_P(damaged_save_layout, NothingOverlapsOrLeavesItsFrameAndWhatIsBehindIsDimmed) {
  const shot_case& c = GetParam();
  std::ofstream(dir_ / "save.db", std::ios::binary) << std::string(5000, '\x5a');
  if (c.name == "damaged_backup") {
    gs.reset();
    std::ofstream(dir_ / "cloud_save.txt", std::ios::binary) << qm::SaveData::capture(gs).ToBytes();
  }
  const std::string cmd = "\"" QM_APP_PATH "\" --screenshot \"" + (dir_ / "shot.png").string() + "\" --layout \"" +
                          (dir_ / "layout.txt").string() + "\" --store \"" + (dir_ / "save.db").string() +
                          "\" --size " + std::to_string(c.width) + "x" + std::to_string(c.height) + " --language " +
                          c.language + " --scene play --after 1 >\"" + (dir_ / "out.txt").string() + "\" 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << "see " << (dir_ / "out.txt");
  const auto rep = read_report(dir_ / "layout.txt");
  ASSERT_TRUE(rep.has_value());
  ASSERT_TRUE(std::any_of(rep->items.begin(), rep->items.end(), [](const item& it) {
    return it.is_text && it.path.find("store_damaged_file") != std::string::npos;
  })) << "no pop-up";
  EXPECT_EQ(std::any_of(rep->items.begin(), rep->items.end(),
                        [](const item& it) {
                          return it.is_text && it.path.find("store_damaged_load_text") != std::string::npos;
                        }),
            c.name == "damaged_backup");
  checker ch{*rep, {}};
  ch.find_layer();
  ch.texts_apart();
  ch.texts_in_frames();
  ch.texts_clear_of_other_pictures();
  ch.buttons_in_frames();
  ch.behind_dimmed();
  std::erase_if(ch.defects, [](const std::string& d) {
    return d.rfind("undimmed:", 0) != 0 && d.find("store_damaged") == std::string::npos;
  });
  std::string all;
  for (const std::string& d : ch.defects) all += "\n  " + d;
  EXPECT_TRUE(ch.defects.empty()) << ch.defects.size() << " defects:" << all;
}

std::vector<shot_case> damaged_cases() {
  std::vector<shot_case> out;
  for (const char* name : {"damaged_backup", "damaged_none"}) {
    for (const char* lang : {"ENGLISH", "KOREA", "EGYPT"}) {
      for (int w : {1080, 540}) out.push_back({name, lang, w, w * 16 / 9});
    }
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, damaged_save_layout, ::testing::ValuesIn(damaged_cases()),
                         [](const ::testing::TestParamInfo<shot_case>& i) {
                           return i.param.name + "_" + i.param.language + "_" + std::to_string(i.param.width);
                         });

INSTANTIATE_TEST_SUITE_P(Screens, layout, ::testing::ValuesIn(all_cases()),
                         [](const ::testing::TestParamInfo<shot_case>& i) {
                           return i.param.name + "_" + i.param.language + "_" + std::to_string(i.param.width);
                         });

}  // namespace
