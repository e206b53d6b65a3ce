// The forge and armor panels' layout in each of their looks, in canvas units of the 1080 x 1920 reference:
// every shown text is at least 28 units high however far best fit shrinks it, no two shown texts overlap,
// a button's caption stays inside its button, and everything keeps 16 units inside the panel.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_area.hpp"
#include "engine/ui/ui.hpp"
#include "game/equipment/armor_script.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/equipment/forge_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::testing::forge_fixture;

constexpr float min_text = 28.0f;
constexpr float pad = 16.0f;

// One shown text as the layout checks see it, measured on the canvas rather than in its own units.
struct placed {
  std::string name;
  eng::rect r;                                // where it shows: its rect cut to the scroll views around it
  float smallest;                             // its smallest size in canvas units
  const eng::scene_object* button = nullptr;  // the button it captions, if any
};

// A rect is held by its centre and size, and y grows upwards, so the top is the centre plus half
// the height.
float left(const eng::rect& r) { return r.cx - r.w / 2; }
float right(const eng::rect& r) { return r.cx + r.w / 2; }
float bottom(const eng::rect& r) { return r.cy - r.h / 2; }
float top(const eng::rect& r) { return r.cy + r.h / 2; }

// Narrows r to the part inside view. With r from 0 to 100 and view from 60 to 200 across, the
// result runs from 60 to 100: centre 80, width 40. Rects that only touch count as apart; then the
// result is false and r keeps its old value.
bool cut(eng::rect& r, const eng::rect& view) {
  const float l = std::max(left(r), left(view)), rt = std::min(right(r), right(view));
  const float b = std::max(bottom(r), bottom(view)), t = std::min(top(r), top(view));
  if (rt <= l || t <= b) return false;
  r = {(l + rt) / 2, (b + t) / 2, rt - l, t - b};
  return true;
}

// The root counts as under itself, and an object whose chain of parents ends without meeting root
// does not.
bool under(const eng::scene_object* o, const eng::scene_object* root) {
  for (; o != nullptr; o = o->parent())
    if (o == root) return true;
  return false;
}

// The shown texts under root, as they appear.
std::vector<placed> texts_under(const eng::scene& s, const eng::scene_object* root) {
  std::vector<placed> out;
  for (const auto& obj : s.objects()) {
    const eng::scene_object& o = *obj;
    const auto* t = o.get_component<eng::ui_text>();
    if (t == nullptr || !o.active_in_hierarchy() || !under(&o, root)) continue;
    eng::rect r;
    if (!eng::ui::element_rect(o, r)) continue;
    // The drawn width over the text's own width is the scale of everything above it. A text 200
    // wide drawn 150 wide has scale 0.75, so a least size of 40 counts as 30 on the canvas.
    const float scale = r.w / o.get_component<eng::ui_rect>()->width();
    placed p{o.name(), r, float(t->best_fit() ? t->best_fit_min_size() : t->font_size()) * scale};
    bool seen = true;
    // The walk goes up to the top of the scene. Each scroll view on the way cuts the rect further,
    // and a text scrolled wholly out of one is dropped. The first button met is the nearest, so it
    // is the one captioned.
    for (const eng::scene_object* a = o.parent(); a != nullptr && seen; a = a->parent()) {
      if (const auto* view = a->get_component<eng::ui_scroll_area>()) seen = cut(p.r, view->viewport_rect());
      if (p.button == nullptr && a->get_component<eng::ui_button>() != nullptr) p.button = a;
    }
    if (seen) out.push_back(p);
  }
  return out;
}

void expect_tidy(const eng::scene& s, std::string_view panel_body, const std::string& look) {
  SCOPED_TRACE(look);
  const eng::scene_object* body = s.find(panel_body);
  ASSERT_NE(body, nullptr);
  eng::rect frame;
  ASSERT_TRUE(eng::ui::element_rect(*body, frame));
  // The texts are taken from the body's parent, so those lying beside the body in the tree are
  // held to its frame as well.
  const std::vector<placed> texts = texts_under(s, body->parent());
  // An empty list would let the loop below pass without checking anything, for instance when the
  // panel is closed.
  ASSERT_FALSE(texts.empty());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const placed& a = texts[i];
    // The 0.01 here and below forgives float rounding only; a text of 27.9 units still fails.
    EXPECT_GE(a.smallest + 0.01f, min_text) << a.name;
    EXPECT_GE(left(a.r), left(frame) + pad - 0.01f) << a.name;
    EXPECT_LE(right(a.r), right(frame) - pad + 0.01f) << a.name;
    EXPECT_GE(bottom(a.r), bottom(frame) + pad - 0.01f) << a.name;
    EXPECT_LE(top(a.r), top(frame) - pad + 0.01f) << a.name;
    if (a.button != nullptr) {
      eng::rect b;
      ASSERT_TRUE(eng::ui::element_rect(*a.button, b));
      EXPECT_TRUE(left(a.r) >= left(b) && right(a.r) <= right(b) && bottom(a.r) >= bottom(b) && top(a.r) <= top(b))
          << a.name << " is wider or taller than its button " << a.button->name();
    }
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      // cut() changes its first argument, so each pair works on a copy. An overlap of up to half a
      // unit in either direction is let through, and j starts after i so that a pair is reported
      // once.
      eng::rect both = a.r;
      EXPECT_FALSE(cut(both, texts[j].r) && both.w > 0.5f && both.h > 0.5f) << a.name << " overlaps " << texts[j].name;
    }
  }
}

// Every shown text under root fits its rect at its smallest size, as the headless measure estimates it.
void expect_fits_at_least_size(const eng::scene& s, std::string_view root_name, const std::string& look) {
  SCOPED_TRACE(look);
  const eng::scene_object* root = s.find(root_name);
  ASSERT_NE(root, nullptr);
  for (const auto& obj : s.objects()) {
    const eng::scene_object& o = *obj;
    const auto* t = o.get_component<eng::ui_text>();
    if (t == nullptr || t->text().empty() || !o.active_in_hierarchy() || !under(&o, root)) continue;
    const auto* r = o.get_component<eng::ui_rect>();
    // With best fit the text may shrink to its minimum size, so only that size has to fit; without
    // it the set size is final. Both the measure and the rect are in the text's own units here, so
    // no scale is applied.
    const int least = t->best_fit() ? t->best_fit_min_size() : t->font_size();
    const eng::vec2 need = t->measure(least);
    EXPECT_LE(need.x, r->width() + 0.5f) << o.name() << " \"" << t->text() << "\"";
    EXPECT_LE(need.y, r->height() + 0.5f) << o.name() << " \"" << t->text() << "\"";
  }
}

class panel_layout : public forge_fixture {};

TEST_F(panel_layout, TheForgeInEachLook) {
  // Eleven recipes make three rows of boxes, and the 5000 gems cover the 3550 that weapon 71
  // costs.
  start(with({1, 3, 7, 10, 12, 15, 20, 22, 25, 30, 71}, "1000", 5000));
  open_forge();
  expect_tidy(*h.current(), "blacksmith_pop_panel", "empty");
  choose(71);  // the longest name
  ASSERT_EQ(look(), "selected");
  expect_tidy(*h.current(), "blacksmith_pop_panel", "selected");
  ASSERT_TRUE(h.click("blacksmith_make_gem_btn"));
  choose(3);
  // Paying with gems left the finished look, from which another recipe can be chosen at once. The
  // iron is emptied first to bring up the notice, then refilled so that the same choice can be
  // paid.
  gs.game.iron_total = eng::decimal(0);
  ASSERT_TRUE(h.click("blacksmith_make_iron_btn"));
  ASSERT_TRUE(shown("blacksmith_no_cost"));
  expect_tidy(*h.current(), "blacksmith_pop_panel", "selected, not enough iron");
  gs.game.iron_total = eng::decimal(1000000);
  ASSERT_TRUE(h.click("blacksmith_make_iron_btn"));
  ASSERT_EQ(look(), "forging");
  expect_tidy(*h.current(), "blacksmith_pop_panel", "forging");
  // Ends the forging directly instead of running its 90 seconds.
  smith().blacksmith_make_end();
  ASSERT_EQ(look(), "finished");
  expect_tidy(*h.current(), "blacksmith_pop_panel", "finished");
}

TEST_F(panel_layout, TheArmorPanelLeavesTheHeroInViewAboveIt) {
  start([](eng::kv_store& st) { st.set_string("ARMOR_SAVE_STRING", "ab"); });
  ASSERT_TRUE(qm::village_open_pop(gs, *h.current(), "cloth"));
  // The hub puts the hero's feet at world height 305; the camera shows 1800 world units on 1920 canvas
  // units, centred on height 0.
  const eng::scene_object* hero = h.object("player");
  ASSERT_EQ(hero->local_position().y, 305.0f);
  // 305 x 1920 / 1800 is about 325, so the panel's top edge must stay below canvas height 325 for
  // the feet to show.
  const float feet = hero->local_position().y * 1920.0f / 1800.0f;
  eng::rect frame;
  ASSERT_TRUE(eng::ui::element_rect(*h.object("cloth_pop_panel"), frame));
  EXPECT_LT(top(frame), feet);
  EXPECT_TRUE(shown("bg_black_bg_state_pop"));
  // Closing puts him back on the road.
  home().pop_close();
  EXPECT_EQ(hero->local_position().y, -6.0f);
}

// A figure raised over a panel stands on the lit stage, not in the sky over the village's rooftops: the
// stage lies under his feet while the status, armor or summon screen is open, behind him and in front of
// the villagers, and goes when the screen closes.
TEST_F(panel_layout, TheRaisedFiguresStandOnTheLitStage) {
  start([](eng::kv_store& st) {
    st.set_string("ARMOR_SAVE_STRING", "ab");
    st.set_int("EVENT_OK_COUNT", 400);
    st.set_string("SUMMON_SAVE_STRING", "b");
    st.set_string("SUMMON_NOW_STRING", "b");
  });
  const eng::scene_object* stage = h.object("showcase_stage");
  ASSERT_NE(stage, nullptr);
  // The stage follows the open panel from frame to frame, so a frame is run after each opening and
  // closing before it is looked at.
  h.frame();
  EXPECT_FALSE(stage->active_self()) << "no stage in the village itself";
  const eng::scene_object* hero = h.object("player");
  for (const char* panel : {"cloth", "state"}) {
    SCOPED_TRACE(panel);
    ASSERT_TRUE(qm::village_open_pop(gs, *h.current(), panel));
    h.frame();
    ASSERT_TRUE(stage->active_self());
    EXPECT_FLOAT_EQ(stage->world_position().x, hero->world_position().x);
    EXPECT_FLOAT_EQ(stage->world_position().y, hero->world_position().y) << "his feet on it";
    // A larger z is farther from the camera. The stage has to lie between the hero's z and the
    // villagers at -8.7.
    EXPECT_GT(stage->world_position().z, hero->world_position().z) << "drawn behind him";
    EXPECT_LT(stage->world_position().z, -8.7f) << "in front of the villagers";
    // The status screen is closed through its own handler, the other panels through pop_close().
    if (std::string_view(panel) == "state") {
      home().state_pop_click();
    } else {
      home().pop_close();
    }
    h.frame();
    EXPECT_FALSE(stage->active_self());
  }
  ASSERT_TRUE(qm::village_open_pop(gs, *h.current(), "summon"));
  h.frame();
  ASSERT_TRUE(stage->active_self());
  const eng::scene_object* wolf = h.object("summon_preview_wolf");
  ASSERT_NE(wolf, nullptr);
  ASSERT_TRUE(wolf->active_in_hierarchy()) << "the equipped summon shows";
  EXPECT_FLOAT_EQ(stage->world_position().y, wolf->world_position().y);
  home().pop_close();
  h.frame();
  EXPECT_FALSE(stage->active_self());
}

TEST_F(panel_layout, TheArmorsWithEveryArmorOwned) {
  start([](eng::kv_store& st) { st.set_string("ARMOR_SAVE_STRING", "abcdefghijklmnopqrst"); });
  ASSERT_TRUE(qm::village_open_pop(gs, *h.current(), "cloth"));
  expect_tidy(*h.current(), "cloth_pop_panel", "top of the list");
  // Scrolled to each depth of the list.
  auto* scroll = h.find_component<qm::armor_script>()->armor_scroll;
  // Each step moves the list on by the same amount. Texts half out of view are checked only by
  // their visible part, so a row cut by the edge does not fail the margin.
  for (int step = 1; step <= 12; ++step) {
    scroll->scroll_by_wheel(-2.0f);
    expect_tidy(*h.current(), "cloth_pop_panel", "scrolled " + std::to_string(step));
  }
}

TEST_F(panel_layout, TheArmorsAndTheForgeInEveryLanguage) {
  start([](eng::kv_store& st) { st.set_string("ARMOR_SAVE_STRING", "abcdefghijklmnopqrst"); });
  for (std::string_view code : qm::kLanguageCodes) {
    SCOPED_TRACE(code);
    // The language is set before the panel opens, so the opening has to fill in the texts in that
    // language.
    gs.text.language_string = std::string(code);
    ASSERT_TRUE(qm::village_open_pop(gs, *h.current(), "cloth"));
    auto* scroll = h.find_component<qm::armor_script>()->armor_scroll;
    // Step 0 checks the list as it opens; the wheel moves it only from step 1 on.
    for (int step = 0; step <= 12; ++step) {
      if (step > 0) scroll->scroll_by_wheel(-2.0f);
      expect_tidy(*h.current(), "cloth_pop_panel", std::string(code) + " scrolled " + std::to_string(step));
    }
    home().pop_close();
    run(0.3);
  }
}

TEST_F(panel_layout, TheForgesShortageMessageInEveryLanguage) {
  start(with({3, 71}, "1000", 5000));
  open_forge();
  choose(71);
  // The forge stays open with weapon 71 chosen through the whole loop; each refused click writes
  // the notice anew in the current language.
  for (std::string_view code : qm::kLanguageCodes) {
    gs.text.language_string = std::string(code);
    gs.game.iron_total = eng::decimal(0);
    ASSERT_TRUE(h.click("blacksmith_make_iron_btn"));
    ASSERT_TRUE(shown("blacksmith_no_cost"));
    expect_tidy(*h.current(), "blacksmith_pop_panel", std::string(code) + " not enough iron");
    // The gems have to go before this click: 5000 would pay the 3550, finish the weapon and leave
    // nothing to refuse in the next language.
    gs.game.gem_total = 0;
    ASSERT_TRUE(h.click("blacksmith_make_gem_btn"));
    expect_tidy(*h.current(), "blacksmith_pop_panel", std::string(code) + " not enough gems");
  }
}

TEST_F(panel_layout, TheWeaponScreensAndTheForgeInEveryLanguage) {
  start([](eng::kv_store& st) {
    // Each language forges a recipe of its own, because a finished one leaves the list. Numbers 1
    // to 15 therefore allow for 15 languages; a longer list of codes needs more recipes here.
    // Weapon 71 is only chosen, never paid, so it stays available in each round.
    with({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 71}, "100000000", 100000)(st);
    st.set_string("GOLD_TOTAL", "1000000000");  // the upgrade button, not its not-enough-gold cover
  });
  int recipe = 0;
  for (std::string_view code : qm::kLanguageCodes) {
    SCOPED_TRACE(code);
    const std::string c(code);
    ++recipe;
    // Unlike setting the language string alone, this goes through the text script, so texts
    // already in the scene change too.
    ASSERT_TRUE(h.find_component<qm::text_script>()->apply_language(code));
    ASSERT_TRUE(qm::village_open_pop(gs, *h.current(), qm::weapon_upgrade_panel));
    expect_tidy(*h.current(), "weapon_upgrade_pop_panel", c + " upgrade pop-up");
    expect_fits_at_least_size(*h.current(), "weapon_pop", c + " weapons");
    // The upgrade pop-up lies over the weapon panel, so it is closed before the panel's own texts
    // are checked for overlaps.
    ASSERT_TRUE(h.click("weapon_upgrade_pop_close"));
    expect_tidy(*h.current(), "weapon_pop_panel", c + " weapons");
    home().pop_close();
    run(0.3);

    open_forge();
    choose(71);
    expect_tidy(*h.current(), "blacksmith_pop_panel", c + " selected");
    expect_fits_at_least_size(*h.current(), "blacksmith_pop", c + " selected");
    choose(recipe);  // one the iron pays for, not yet forged
    ASSERT_TRUE(h.click("blacksmith_make_iron_btn"));
    ASSERT_EQ(look(), "forging");
    expect_tidy(*h.current(), "blacksmith_pop_panel", c + " forging");
    expect_fits_at_least_size(*h.current(), "blacksmith_pop", c + " forging");
    smith().blacksmith_make_end();
    ASSERT_EQ(look(), "finished");
    expect_tidy(*h.current(), "blacksmith_pop_panel", c + " finished");
    expect_fits_at_least_size(*h.current(), "blacksmith_pop", c + " finished");
    // Outside auto play, closing puts the finished result away, so the next language starts from
    // the empty look.
    home().pop_close();
    run(0.3);
  }
}

}  // namespace
