// Where the figures stand in the built app's screens, from the layout report's figure boxes: a boss's head
// under the HUD's panels and its portrait in the monster's panel, a whole party beside the hero with no face
// covered and nobody under the HUD, the figures of a story scene apart, and the dark band of the dialog
// starting under their feet, at the reference size and at half of it.
#include "tests/screenshots/app_shot.hpp"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using app_shot::run_app;
using app_shot::slurp;

struct box {
  float x = 0, y = 0, w = 0, h = 0;
  float right() const { return x + w; }
  float bottom() const { return y + h; }
};

float overlap_area(const box& a, const box& b) {
  const float w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
  const float h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0.0f;
}

struct figure {
  int index = 0;  // the world's draw order: a later figure is drawn over an earlier one
  box body;
  box head;
  float feet_x = 0, feet_y = 0;
  int facing = 1;
  std::string rig;
  std::string path;
  // The face: the head's part toward where the figure looks, below its top quarter (hair, hats).
  box face() const {
    const float w = head.w * 0.55f;
    return {facing > 0 ? head.right() - w : head.x, head.y + head.h * 0.25f, w, head.h * 0.75f};
  }
};

struct picture {
  box area;
  std::string sprite;
  std::string path;
};

struct shot_report {
  std::vector<figure> figures;
  std::vector<picture> images;
  const picture* image(const std::string& name) const {
    for (const picture& p : images) {
      if (p.path.size() >= name.size() && p.path.compare(p.path.size() - name.size(), name.size(), name) == 0) {
        return &p;
      }
    }
    return nullptr;
  }
};

shot_report read(const std::filesystem::path& file) {
  shot_report out;
  std::istringstream in(slurp(file));
  for (std::string line; std::getline(in, line);) {
    std::istringstream ls(line);
    std::string kind;
    ls >> kind;
    if (kind == "figure") {
      figure f;
      float alpha = 0;
      ls >> f.index >> f.body.x >> f.body.y >> f.body.w >> f.body.h >> f.head.x >> f.head.y >> f.head.w >> f.head.h >>
          f.feet_x >> f.feet_y >> f.facing >> alpha >> f.rig;
      std::getline(ls >> std::ws, f.path);
      out.figures.push_back(f);
    } else if (kind == "image") {
      picture p;
      int index = 0, up = 0, sliced = 0, button = 0;
      float r = 0, g = 0, b = 0, a = 0;
      std::string clip;
      ls >> index >> up >> p.area.x >> p.area.y >> p.area.w >> p.area.h >> r >> g >> b >> a >> sliced >> button >> clip >>
          p.sprite;
      std::getline(ls >> std::ws, p.path);
      out.images.push_back(p);
    }
  }
  return out;
}

// The HUD's lowest edge on the battle's screen: the status panels and the fever gauge under them.
std::optional<float> hud_bottom(const shot_report& r) {
  std::optional<float> low;
  for (const char* part : {"battle_ui_set/hero_panel", "battle_ui_set/monster_panel", "battle_ui_set/fever_bar_back"}) {
    if (const picture* p = r.image(part)) low = std::max(low.value_or(0.0f), p->area.bottom());
  }
  return low;
}

bool is_monster(const figure& f) { return f.path.find("monster_set") == 0 || f.path.find("boss_set") == 0; }

class Staging : public app_shot::fixture, public ::testing::WithParamInterface<int> {
 protected:
  int width() const { return GetParam(); }
  // Shoots `panel` on the save `fill` writes (a new game without one) and reads its report.
  shot_report shoot(const std::string& panel, const std::function<void(eng::kv_store&)>& fill) {
    const auto folder = dir / panel;
    std::filesystem::create_directories(folder);
    std::vector<std::string> args{"--screenshot", (folder / "shot.png").string(), "--layout",
                                  (folder / "layout.txt").string(), "--size",
                                  std::to_string(width()) + "x" + std::to_string(width() * 16 / 9), "--scene", "play",
                                  "--after", "2", "--open", panel};
    const auto store = store_in(panel + "_save", fill ? fill : [](eng::kv_store&) {});
    args.insert(args.end(), {"--store", store.string()});
    EXPECT_EQ(run_app(folder, args), 0) << panel << ": " << slurp(folder / "out.txt");
    return read(folder / "layout.txt");
  }
  static void late(eng::kv_store& st) {
    st.set_int("INTRO_CHK", 100);
    st.set_int("EVENT_OK_COUNT", 400);
    st.set_int("PLAYER_LEVEL", 150);
  }
  static void party(eng::kv_store& st) {
    st.set_int("INTRO_CHK", 100);
    st.set_int("EVENT_OK_COUNT", 20);
    st.set_int("STAGE_NUM", 1);
    for (int n = 1; n <= 5; ++n) st.set_int("FRIEND_" + std::to_string(n) + "_GET_BOOL", 1);
    for (int n = 1; n <= 4; ++n) st.set_int("PET_" + std::to_string(n) + "_LEVEL", 1);
    st.set_string("DARK_ITEM_GET_STRING", "a");  // the dragon's relic
    st.set_string("SUMMON_SAVE_STRING", "b");
    st.set_string("SUMMON_NOW_STRING", "b");
  }
  static void story_stage_1(eng::kv_store& st) {
    st.set_int("INTRO_CHK", 100);
    st.set_int("EVENT_OK_COUNT", 0);
    st.set_int("STAGE_NUM", 1);
  }
};

// The goblin boss of stage 1 and the demon king of the prologue: the head below the HUD, the portrait theirs.
TEST_P(Staging, ABossesHeadIsUnderTheHudAndItsPortraitShowsIt) {
  const struct {
    const char* panel;
    void (*fill)(eng::kv_store&);
    const char* boss;
  } cases[] = {{"boss", late, "boss_set_obj/boss_1_obj"}, {"prologue_boss", nullptr, "boss_set_obj/boss_king_obj"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    const shot_report r = shoot(c.panel, c.fill);
    const auto hud = hud_bottom(r);
    ASSERT_TRUE(hud.has_value()) << "the battle's HUD shows";
    const auto boss = std::find_if(r.figures.begin(), r.figures.end(), [&](const figure& f) { return f.path == c.boss; });
    ASSERT_NE(boss, r.figures.end()) << c.boss << " stands in the fight";
    EXPECT_GE(boss->body.y, *hud) << "its head reaches under the HUD";
    const picture* face = r.image("monster_panel/monster_face");
    ASSERT_NE(face, nullptr);
    EXPECT_NE(face->sprite, "monster_face_0") << "the portrait is empty";
  }
}

// Five companions, four pets and the summon beside the hero at the next wave's monster: nobody under the
// HUD, and no figure drawn over another's face by more than a sliver (the boxes hold the pictures' corners).
TEST_P(Staging, AWholePartyStandsApartUnderTheHud) {
  const shot_report r = shoot("party", party);
  const auto hud = hud_bottom(r);
  ASSERT_TRUE(hud.has_value());
  std::size_t members = 0;
  for (const figure& f : r.figures) {
    if (is_monster(f)) continue;
    ++members;
    SCOPED_TRACE(f.path);
    EXPECT_GE(f.body.y, *hud - 1.0f) << "under the HUD";
    const box face = f.face();
    for (const figure& g : r.figures) {
      if (g.index <= f.index || is_monster(g)) continue;
      EXPECT_LE(overlap_area(face, g.body), 0.1f * face.w * face.h) << g.path << " covers the face";
    }
  }
  EXPECT_GE(members, 11u) << "the hero, five companions, four pets and the summon";
}

// The figures who talk in stage 1's scene stand apart, their faces clear of each other, as the scene opens
// and as it ends; the dialog's dark band starts under their feet, in the battle and in the village.
TEST_P(Staging, TheFiguresWhoTalkStandApartAndTheBandStartsUnderTheirFeet) {
  const struct {
    const char* panel;
    void (*fill)(eng::kv_store&);
  } cases[] = {{"story", story_stage_1}, {"story_end", story_stage_1}, {"prologue", nullptr}, {"prologue_village", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    const shot_report r = shoot(c.panel, c.fill);
    // In sight: the hero, the scene's figures who come to talk to him, the villagers about.
    std::vector<const figure*> shown;
    std::vector<const figure*> talkers;
    for (const figure& f : r.figures) {
      if (is_monster(f) || f.body.x >= float(width()) || f.body.right() <= 0) continue;
      shown.push_back(&f);
      if (f.path == "player" || f.path.find("_event") != std::string::npos) talkers.push_back(&f);
    }
    ASSERT_GE(talkers.size(), 1u);
    for (const figure* a : talkers) {
      for (const figure* b : talkers) {
        if (a == b || b->index <= a->index) continue;
        const box face = a->face();
        EXPECT_LE(overlap_area(face, b->body), 0.1f * face.w * face.h) << b->path << " over the face of " << a->path;
      }
    }
    if (const picture* band = r.image("event_bottom_black_bg_obj/event_bottom_band")) {
      for (const figure* f : shown) {
        if (f->feet_x < 0 || f->feet_x > float(width())) continue;
        EXPECT_GE(band->area.y, f->feet_y - 0.01f * float(width())) << "the band crosses " << f->path;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Staging, ::testing::Values(1080, 540),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param); });

}  // namespace
