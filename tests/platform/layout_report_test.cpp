// The screenshot's layout report says where the painter drew: a text's box holds its glyphs and hugs them,
// at every alignment and at half the size; an image's box is its rect; each item names the image it lies in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/platform/layout_report.hpp"
#include "engine/platform/offscreen.hpp"
#include "engine/platform/painter.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/ui/ui.hpp"

namespace {

struct line {
  std::string kind;
  int index = 0, up = 0;
  float x = 0, y = 0, w = 0, h = 0;
  std::string path;
  std::string says;  // a text's words, from the says line after it
};

std::vector<line> read(const std::filesystem::path& p) {
  std::vector<line> out;
  std::ifstream in(p);
  for (std::string s; std::getline(in, s);) {
    std::istringstream ls(s);
    line l;
    ls >> l.kind;
    if (l.kind == "says") {
      int index = -1;
      ls >> index;
      ls.get();  // the blank before the words
      std::string words;
      std::getline(ls, words);
      if (!out.empty() && out.back().kind == "text" && out.back().index == index) out.back().says = words;
      continue;
    }
    if (l.kind != "text" && l.kind != "image") continue;
    ls >> l.index >> l.up >> l.x >> l.y >> l.w >> l.h;
    std::string field;
    // Eight fields before the path: a text's size, lines, colour, outline and clip; an image's colour,
    // slicing, button, clip and sprite.
    for (int i = 0; i < 8; ++i) ls >> field;
    std::getline(ls >> std::ws, l.path);
    out.push_back(l);
  }
  return out;
}

const line* find(const std::vector<line>& ls, const std::string& path) {
  for (const line& l : ls) {
    if (l.path == path) return &l;
  }
  return nullptr;
}

// The bright pixels (the white glyphs on the black frame) in a region.
struct ink_box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool any() const { return x1 >= 0; }
};
ink_box bright(const eng::platform::offscreen_target& t, int x0, int y0, int x1, int y1) {
  ink_box b;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if ((t.pixel(x, y) >> 24) < 128) continue;
      b.x0 = std::min(b.x0, x);
      b.y0 = std::min(b.y0, y);
      b.x1 = std::max(b.x1, x);
      b.y1 = std::max(b.y1, y);
    }
  }
  return b;
}

class LayoutReport : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    eng::ui_text::set_language_hint("");
    std::string tmpl = (std::filesystem::temp_directory_path() / "qm-report-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path dir_;
};

TEST_P(LayoutReport, TextBoxesHoldAndHugTheirGlyphsAndImagesAreTheirRects) {
  const int width = GetParam();
  const float k = float(width) / 1080.0f;
  eng::scene s("report");
  auto& canvas = s.create_object("canvas");
  canvas.add_component<eng::ui_canvas>();
  auto& frame = s.create_object("frame", &canvas);
  frame.set_local_position(0, 0, 0);
  frame.add_component<eng::ui_rect>(1000.0f, 1600.0f);
  frame.add_component<eng::ui_image>("").set_color(eng::color::black());
  struct row {
    const char* name;
    const char* text;
    float y;
    eng::text_anchor anchor;
    const char* says;  // as the report writes it
  };
  const row rows[] = {
      {"left", "Hello Mg", 600, eng::text_anchor::middle_left, "Hello Mg"},
      {"centre", "<color=#FFFFFF>Hello</color> Mg", 300, eng::text_anchor::middle_center, "Hello Mg"},
      {"right", "Hello \\Mg", 0, eng::text_anchor::lower_right, "Hello \\\\Mg"},
      {"two_lines", "Hello\nMarigold", -400, eng::text_anchor::upper_center, "Hello\\nMarigold"},
  };
  for (const row& r : rows) {
    auto& o = s.create_object(r.name, &frame);
    o.set_local_position(0, r.y, 0);
    o.add_component<eng::ui_rect>(800.0f, 200.0f);
    auto& t = o.add_component<eng::ui_text>(r.text);
    t.set_font_size(64);
    t.set_alignment(r.anchor);
    t.set_color(eng::color::white());
  }

  eng::platform::text_system text;
  eng::platform::offscreen_target target(width, width * 16 / 9);
  ASSERT_TRUE(target.ok());
  eng::platform::scene_painter painter(target.renderer(), text);
  painter.draw_scene(&s);
  const auto report = dir_ / "layout.txt";
  ASSERT_TRUE(eng::platform::write_layout_report(s, text, painter.view(), eng::sprite_catalog::global(), report));
  const auto lines = read(report);

  const line* f = find(lines, "canvas/frame");
  ASSERT_NE(f, nullptr);
  EXPECT_NEAR(f->x, 40.0f * k, 1.0f);
  EXPECT_NEAR(f->y, 160.0f * k, 1.0f);
  EXPECT_NEAR(f->w, 1000.0f * k, 1.0f);
  EXPECT_NEAR(f->h, 1600.0f * k, 1.0f);
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const line* t = find(lines, std::string("canvas/frame/") + r.name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->up, f->index);
    EXPECT_EQ(t->says, r.says) << "the words drawn, on one line";
    // The glyphs inside the text's rect, and the reported box around them.
    const int rx0 = int(140 * k), rx1 = int(940 * k);
    const int ry0 = int((960 - r.y - 100) * k), ry1 = int((960 - r.y + 100) * k);
    const ink_box g = bright(target, rx0, ry0, rx1, ry1);
    ASSERT_TRUE(g.any());
    const float slack = 2.0f;
    EXPECT_LE(t->x, float(g.x0) + slack);
    EXPECT_GE(t->x + t->w, float(g.x1) - slack);
    EXPECT_LE(t->y, float(g.y0) + slack);
    EXPECT_GE(t->y + t->h, float(g.y1) - slack);
    // Hugging: the ink spans most of the box (the box is the lines' em boxes, not the whole rect).
    EXPECT_GT(float(g.x1 - g.x0 + 1), 0.85f * t->w);
    EXPECT_GT(float(g.y1 - g.y0 + 1), 0.6f * t->h);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutReport, ::testing::Values(1080, 540));

}  // namespace
