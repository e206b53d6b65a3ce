// The look of the three panels and their pop-ups, measured in canvas units: every text shown is drawn at 28
// units or more and fits its box (wrapping at spaces), no two texts shown together overlap, and every label
// of a button lies inside the button, checked in the states that show the longest texts; and the back key
// closes a panel's pop-up before the panel.
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/canvas.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/rewards/summon_script.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/rewards/rewards_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::testing::rewards_fixture;

// Opens the reward panels on the headless harness, puts them into states that fill them with long
// texts, and measures the outcome as rectangles in canvas units. A test prepares the game state,
// opens a panel or pop-up and calls check with the name of its root object. From that root,
// collect walks down the active objects and turns their texts into these records, clipped by
// in_view; check then tests size, wrapping and overlap, and check_buttons tests labels against
// buttons. The records point into the live scene, so a list is gathered anew for every check.
struct shown_text {
  const eng::scene_object* obj = nullptr;
  const eng::ui_text* text = nullptr;
  eng::rect area{};  // canvas units
  float scale = 1;   // canvas units per local unit
};

// dx and dy are the gaps between the edges, negative where the boxes reach into each other, and
// both must pass the margin. Two boxes 100 wide with centres 99.5 apart give dx = -0.5, which the
// margin of 1 still takes as touching, not overlapping.
bool overlaps(const eng::rect& a, const eng::rect& b, float margin = 1.0f) {
  const float dx = std::fabs(a.cx - b.cx) - (a.w + b.w) * 0.5f;
  const float dy = std::fabs(a.cy - b.cy) - (a.h + b.h) * 0.5f;
  return dx < -margin && dy < -margin;
}
// The outer box is widened by the margin on its four sides: a label in a button 200 wide may reach
// 101 units from the centre, not 102.
bool inside(const eng::rect& in, const eng::rect& out, float margin = 1.0f) {
  return in.cx - in.w / 2 >= out.cx - out.w / 2 - margin && in.cx + in.w / 2 <= out.cx + out.w / 2 + margin &&
         in.cy - in.h / 2 >= out.cy - out.h / 2 - margin && in.cy + in.h / 2 <= out.cy + out.h / 2 + margin;
}

// Lines a text takes at a size in a width, breaking at spaces, each character half the size wide.
int wrapped_lines(std::string_view text, float size, float width, float& widest_word) {
  int lines = 0;
  std::size_t start = 0;
  // The comparison is <= so that an empty text still counts one line and a closing newline adds an
  // empty one: "a\n" gives 2. The loop ends because start is set one past the end of the last
  // line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    float x = 0;
    int count = 1;
    std::size_t w = 0;
    while (w <= line.size()) {
      std::size_t e = line.find(' ', w);
      if (e == std::string_view::npos) e = line.size();
      float chars = 0;
      // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a two-byte
      // letter is one character wide. Counting bytes would make Cyrillic text look twice its
      // length.
      for (std::size_t i = w; i < e; ++i) chars += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80 ? 1 : 0;
      const float word = chars * size * 0.5f;
      // This is only ever raised, over the lines of the whole text, so the caller has to start it
      // at 0.
      widest_word = std::max(widest_word, word);
      const float space = x > 0 ? size * 0.5f : 0;
      // A word at the start of a line is never moved, however wide; only widest_word tells the
      // caller that it sticks out. At size 30 in a width of 100, two words of three letters take
      // 45 + 15 + 45 = 105, so the second one starts a new line.
      if (x > 0 && x + space + word > width) {
        ++count;
        x = word;
      } else {
        x += space + word;
      }
      w = e + 1;
    }
    lines += count;
    start = end + 1;
  }
  return lines;
}

class layout : public rewards_fixture {
 protected:
  // The texts shown under `root`, clipped to the scroll areas they lie in.
  std::vector<shown_text> texts(const eng::scene_object& root) {
    std::vector<shown_text> out;
    collect(root, out);
    return out;
  }
  void collect(const eng::scene_object& o, std::vector<shown_text>& out) {
    // An inactive object hides its whole branch, so the walk stops here. Looking at the object's
    // own flag is enough because check has already required the root to be active up through its
    // parents.
    if (!o.active_self()) return;
    if (const auto* t = o.get_component<eng::ui_text>(); t != nullptr && !t->plain_text().empty()) {
      const auto* r = o.get_component<eng::ui_rect>();
      // Boxes without height are skipped, which also keeps the division for the scale below from
      // dividing by zero.
      if (r != nullptr && r->height() > 0) {
        shown_text st{&o, t, eng::ui::canvas_rect(o, r->size()), 1};
        // The scale has to be taken before in_view cuts the area, or a half-scrolled row would
        // seem to be drawn smaller. A box 40 local units high that covers 60 canvas units gives
        // 1.5, so a font size of 20 counts as 30.
        st.scale = st.area.h / r->height();
        if (in_view(o, st.area)) out.push_back(st);
      }
    }
    for (const eng::scene_object* c : o.children()) collect(*c, out);
  }
  // Clips the area to the scroll areas above the object; false when nothing of it shows.
  static bool in_view(const eng::scene_object& o, eng::rect& area) {
    // The walk goes on to the top of the scene instead of stopping at the first scroll area, so
    // nested scroll areas each cut the rectangle further.
    for (const eng::scene_object* p = o.parent(); p != nullptr; p = p->parent()) {
      if (const auto* scroll = p->get_component<eng::ui_scroll_area>()) {
        const eng::rect v = scroll->viewport_rect();
        const float left = std::max(area.cx - area.w / 2, v.cx - v.w / 2);
        const float right = std::min(area.cx + area.w / 2, v.cx + v.w / 2);
        const float bottom = std::max(area.cy - area.h / 2, v.cy - v.h / 2);
        const float top = std::min(area.cy + area.h / 2, v.cy + v.h / 2);
        if (right <= left || top <= bottom) return false;
        // Goes back from edges to centre and size: a text from 80 to 120 in a viewport from 0 to
        // 100 keeps 80 to 100, that is centre 90 and width 20. The part cut off can then no longer
        // count as overlapping something outside the list.
        area = {(left + right) / 2, (bottom + top) / 2, right - left, top - bottom};
      }
    }
    return true;
  }

  void check(std::string_view root_name) {
    SCOPED_TRACE(root_name);
    const eng::scene_object* root = h.object(root_name);
    // A failed ASSERT leaves only this helper, not the test that called it, so the later checks of
    // that test still run.
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->active_in_hierarchy());
    const std::vector<shown_text> all = texts(*root);
    // Without this, a panel that shows no text would pass every loop below.
    EXPECT_GT(all.size(), 0u);
    for (const shown_text& t : all) {
      const std::string& name = t.obj->name();
      const auto* r = t.obj->get_component<eng::ui_rect>();
      const int size = t.text->resolved_font_size();
      EXPECT_GE(float(size) * t.scale, 28.0f - 0.01f) << name << " \"" << t.text->plain_text() << "\"";
      float widest = 0;
      // Size and width are both in local units, and the width is the box's own, not the clipped
      // one, so a row cut by the scroll area is still judged by its full box.
      const int lines = wrapped_lines(t.text->plain_text(), float(size), r->width(), widest);
      EXPECT_LE(widest, r->width() + 0.5f) << name << " \"" << t.text->plain_text() << "\"";
      // A line is taken as 1.2 times the font size, and the box may be overrun by a tenth. Two
      // lines at size 30 need 72: a box 66 high allows 73.1 and passes, one 60 high allows 66.5
      // and fails.
      EXPECT_LE(float(lines) * float(size) * 1.2f, r->height() * 1.1f + 0.5f)
          << name << " \"" << t.text->plain_text() << "\" takes " << lines << " lines";
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
      for (std::size_t j = i + 1; j < all.size(); ++j) {
        EXPECT_FALSE(overlaps(all[i].area, all[j].area))
            << all[i].obj->name() << " \"" << all[i].text->plain_text() << "\" and " << all[j].obj->name() << " \""
            << all[j].text->plain_text() << "\"";
      }
    }
    check_buttons(*root);
  }
  void check_buttons(const eng::scene_object& o) {
    if (!o.active_self()) return;
    const auto* b = o.get_component<eng::ui_button>();
    const auto* r = o.get_component<eng::ui_rect>();
    if (b != nullptr && r != nullptr) {
      const eng::rect area = eng::ui::canvas_rect(o, r->size());
      // The texts are gathered from the button downwards, so a label nested deeper counts too.
      // They are clipped to the scroll areas while the button's rectangle is not, so a row partly
      // scrolled away does not fail for that.
      for (const shown_text& t : texts(o)) {
        EXPECT_TRUE(inside(t.area, area)) << t.obj->name() << " is wider than its button " << o.name();
      }
    }
    for (const eng::scene_object* c : o.children()) check_buttons(*c);
  }
  void own_every_artifact() {
    std::string codes = "abcdefghijklmnopqrstuvwxABCD123";
    // The same string sets the levels here and goes into the store below, so the saved codes and
    // the levels in the game state name the same artifacts.
    for (char c : codes) gs.game.artifact_level[qm::treasure_script::artifact_of_code(c)] = 9;
    gs.game.artifact_level[11] = 9;
    // Has to come after the loop, which may write 9 to the same entry.
    gs.game.artifact_level[22] = 7;
    gs.game.artifact_mammon = gs.game.artifact_lilith = 1;
    h.store().set_string("TREASURE_SAVE_STRING", codes);
  }
};

TEST_F(layout, TheArtifactPanelAndItsPopUps) {
  start_at(500);
  own_every_artifact();
  gs.game.revival_count = 1500;
  gs.game.gem_total = 2000000000;
  open("artifact");
  // Every row, scrolled through from the top to the bottom.
  auto* scroll = treasure().treasure_scroll;
  // The bound lies one step past the end and the position is clamped, so the very bottom is
  // measured whatever the length. From 0 to 300 the stops are 0, 115, 230 and 300, the last from y
  // = 345.
  for (float y = scroll->min_position().y; y <= scroll->max_position().y + 115; y += 115) {
    scroll->set_content_position({0, std::min(y, scroll->max_position().y)});
    check("artifact_pop");
  }
  for (int n : {11, 22, 19, 5}) {
    treasure().treasure_upgrade_click(n);
    check("treasure_upgrade_pop");
    press("treaser_upgrade_btn_no");
  }
  gs.game.artifact_level[4] = 10;
  treasure().treasure_upgrade_click(4);
  check("treasure_upgrade_pop");
  press("treaser_upgrade_btn_no");
  for (int what : {1, 2, 3}) {
    treasure().treasure_set_no_pop_open(what);
    check("treasure_get_pop");
  }
  // The roll and its result.
  gs.game.artifact_level[19] = 0;
  treasure().treasure_get_set();
  press("treaser_get_btn");
  check("treasure_get_pop");
  press("treaser_get_btn_ok");
  // The roll needs time before its result appears. Requiring step 3 first makes sure the next
  // check measures the result and not the pop-up still rolling.
  run(1.5);
  ASSERT_TRUE(shown("treasure_get_step_3"));
  check("treasure_get_pop");
}

TEST_F(layout, TheShopItsTabsAndItsPopUps) {
  start_at(400, [](eng::kv_store& st) {
    for (int n : {1, 4, 7}) st.set_int("ARTIFACT_SHOP_" + std::to_string(n), 1);
  });
  open("shop");
  for (const char* tab : {"shop_bullet_3", "shop_bullet_1", "shop_bullet_2"}) {
    press(tab);
    check("shop_pop");
  }
  gs.game.gem_total = 100000;
  for (int n : {8, 3, 2}) {
    shop().shop_gem_click(n);
    check("shop_buy_pop");
    press("shop_buy_btn_no");
  }
  // The same click on item 8 that led to the buying pop-up above leads to the notice of missing
  // gems once there are none.
  gs.game.gem_total = 0;
  shop().shop_gem_click(8);
  check("shop_no_gem_pop");
  press("shop_no_gem_btn");
  // Both amounts, of 21 and 20 digits, are beyond 64-bit integers, so they are parsed from text.
  // They make the exchange pop-ups show very long numbers.
  gs.game.iron_total = *eng::decimal::parse("123456789012345678901");
  gs.game.gold_total = *eng::decimal::parse("98765432109876543210");
  for (int which : {1, 2}) {
    shop().gold_change_click(which);
    for (int i = 0; i < 7; ++i) shop().consumables_plus_minus_click(which == 1 ? 1 : 3);
    check(which == 1 ? "consumables_pop_gold" : "consumables_pop_iron");
    shop().consumables_pop_close();
  }
  shop().top_detail_show();
  check("top_shop_icon_detail_obj");
}

TEST_F(layout, TheTopBarDetailWithEveryArtifact) {
  start_at(400, [](eng::kv_store& st) {
    for (int n = 1; n <= 8; ++n) st.set_int("ARTIFACT_SHOP_" + std::to_string(n), 1);
  });
  shop().top_detail_show();
  check("top_shop_icon_detail_obj");
  // The frame holds every row.
  const auto* frame = h.object("top_shop_icon_detail_bg");
  const eng::rect f = eng::ui::canvas_rect(*frame, frame->get_component<eng::ui_rect>()->size());
  // check compares texts with each other and with buttons but not with a background, so the rows
  // are held against the frame separately.
  for (int n = 1; n <= 8; ++n) {
    const auto* row = h.object("top_shop_icon_detail_" + std::to_string(n));
    EXPECT_TRUE(inside(eng::ui::canvas_rect(*row, row->get_component<eng::ui_rect>()->size()), f)) << n;
  }
}

TEST_F(layout, TheMerchantsPanelAndItsPopUps) {
  start_at(500, [](eng::kv_store& st) { st.set_string("DARK_ITEM_GET_STRING", "abcdefghjkmn"); });
  merchant_visits();
  open("dark");
  // At least one of the three has to be on offer; otherwise the loop over them further down would
  // skip them all and the buying pop-up would never be measured.
  ASSERT_NE(dark().offered(9) || dark().offered(12) || dark().offered(15), false);
  auto* scroll = dark().dark_scroll;
  for (float y = scroll->min_position().y; y <= scroll->max_position().y + 115; y += 115) {
    scroll->set_content_position({0, std::min(y, scroll->max_position().y)});
    check("dark_pop");
  }
  gs.game.gem_total = 100000;
  for (int k : {9, 12, 15}) {
    if (!dark().offered(k)) continue;
    dark().dark_buy(k);
    check("dark_buy_pop");
    press("dark_item_cancel");
  }
  // Without gems a purchase ends in the notice instead, whichever relic is tried, so the offered
  // ones are all pressed and the notice is measured once.
  gs.game.gem_total = 0;
  for (int k = 1; k <= qm::kRelicCount; ++k) {
    if (dark().offered(k)) dark().dark_buy(k);
  }
  check("gem_no_pop");
}

TEST_F(layout, TheMerchantsPanelWhileHeIsAway) {
  start_at(400, [](eng::kv_store& st) { st.set_string("DARK_ITEM_GET_STRING", "abcilmn"); });
  // No visit is started here, and the panel is opened by its home button instead of the open
  // helper. The assertions that follow confirm that it opened and shows the texts of his absence.
  home().btn_dark_click();
  ASSERT_EQ(gs.home_ui.pop_open_name, "dark");
  EXPECT_TRUE(shown("dark_text_2"));
  EXPECT_TRUE(shown("dark_no_500_text"));
  check("dark_pop");
}

TEST_F(layout, TheSummonPanelInEveryLanguageWithEverySummon) {
  start_at(500, [](eng::kv_store& st) {
    st.set_string("SUMMON_SAVE_STRING", "abcdefghijklmno");
    st.set_string("SUMMON_NOW_STRING", "o");
    for (const char* k : {"SUMMON_ENT_LV", "SUMMON_OGER_KING_LV", "SUMMON_IRON_GOLEM_LV"}) st.set_int(k, 10);
  });
  gs.game.dark_summon_atk_bool = true;
  gs.summon.get_summon_num = 13;
  for (const char* code : {"ENGLISH", "KOREA", "RUSIA", "GERMANY", "INDONESIA", "TURKEY", "EGYPT"}) {
    SCOPED_TRACE(code);
    // Set before the panel opens, so that the texts filled in on opening follow this language. The
    // scroll area is looked up again after each opening.
    gs.text.language_string = code;
    open("summon");
    auto* scroll = h.find_component<qm::summon_script>()->summon_scroll;
    for (float y = scroll->min_position().y; y <= scroll->max_position().y + 115; y += 115) {
      scroll->set_content_position({0, std::min(y, scroll->max_position().y)});
      check("summon_pop");
    }
    home().pop_close();
    // Gives the closed panel 0.3 s before the loop opens it again in the next language.
    run(0.3);
  }
}

TEST_F(layout, TheAchievementsPanelInEveryLanguage) {
  start_at(500, [](eng::kv_store& st) {
    st.set_int("ARCHIVE_STEP_4_KILL_1", 5);
    st.set_int("ARCHIVE_STEP_6_UPGRADE", 4);
    st.set_int("ARCHIVE_STEP_9_DUNGEON", 4);
  });
  gs.archive.upgrade_count = 1000;
  gs.archive.dungeon_count = 100;
  gs.archive.combo_max = 1499;
  gs.game.player_level = 1000;
  auto* text = h.find_component<qm::text_script>();
  for (std::string_view code : qm::kLanguageCodes) {
    SCOPED_TRACE(code);
    // The rows' names come with the language's labels, their goals with the language's code.
    ASSERT_TRUE(text->apply_language(code));
    gs.text.language_string = std::string(code);
    open("archive");
    auto* scroll = h.find<eng::ui_scroll_area>("archive_list_scroll");
    ASSERT_NE(scroll, nullptr);
    for (float y = scroll->min_position().y; y <= scroll->max_position().y + 160; y += 160) {
      scroll->set_content_position({0, std::min(y, scroll->max_position().y)});
      check("archive_pop");
    }
    home().pop_close();
    run(0.3);
  }
}

}  // namespace

namespace {

TEST_F(layout, TheArtifactPanelInEveryLanguage) {
  start_at(500);
  own_every_artifact();
  gs.game.revival_count = 1500;
  gs.game.gem_total = 2000000000;
  for (std::string_view code : qm::kLanguageCodes) {
    SCOPED_TRACE(code);
    gs.text.language_string = std::string(code);
    open("artifact");
    auto* scroll = treasure().treasure_scroll;
    for (float y = scroll->min_position().y; y <= scroll->max_position().y + 115; y += 115) {
      scroll->set_content_position({0, std::min(y, scroll->max_position().y)});
      check("artifact_pop");
    }
    for (int n : {13, 22, 19}) {
      treasure().treasure_upgrade_click(n);
      check("treasure_upgrade_pop");
      press("treaser_upgrade_btn_no");
    }
    for (int what : {1, 2, 3}) {
      treasure().treasure_set_no_pop_open(what);
      check("treasure_get_pop");
      // Closed after each of the three, so the next language does not open the panel with this
      // pop-up still showing.
      treasure().treasure_get_pop_close();
    }
    home().pop_close();
    run(0.3);
  }
}

TEST_F(layout, TheMerchantsPanelInEveryLanguage) {
  start_at(500, [](eng::kv_store& st) { st.set_string("DARK_ITEM_GET_STRING", "abcdefghijklmn"); });
  auto* text = h.find_component<qm::text_script>();
  for (std::string_view code : qm::kLanguageCodes) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(text->apply_language(code));
    // The visit is started anew in each language, before the panel opens, as the loop below needs
    // relics on offer.
    merchant_visits();
    open("dark");
    auto* scroll = dark().dark_scroll;
    for (float y = scroll->min_position().y; y <= scroll->max_position().y + 115; y += 115) {
      scroll->set_content_position({0, std::min(y, scroll->max_position().y)});
      check("dark_pop");
    }
    gs.game.gem_total = 1000000;
    for (int k = 1; k <= qm::kRelicCount; ++k) {
      if (!dark().offered(k)) continue;
      dark().dark_buy(k);
      check("dark_buy_pop");
      press("dark_item_cancel");
    }
    // The notice of a relic bought, with the longest name of the language.
    int longest = 1;
    for (int k = 2; k <= qm::kRelicCount; ++k) {
      // The length is in bytes, not characters, and is compared only within one language. On a tie
      // the lower number stays, because the comparison is strict.
      if (text_of("dark_item_" + std::to_string(k) + "_name").size() >
          text_of("dark_item_" + std::to_string(longest) + "_name").size()) {
        longest = k;
      }
    }
    // The notice is shown directly, without a purchase, so the longest name can be measured even
    // when that relic is not on offer.
    dark().dark_get_show(longest);
    check("dark_get_pop");
    press("dark_get_btn");
    home().pop_close();
    run(0.3);
  }
}

TEST_F(layout, TheMerchantsNoticesInEveryLanguage) {
  start_at(400, [](eng::kv_store& st) { st.set_string("DARK_ITEM_GET_STRING", "abcilmn"); });
  auto* text = h.find_component<qm::text_script>();
  for (std::string_view code : qm::kLanguageCodes) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(text->apply_language(code));
    home().btn_dark_click();
    // Guards the check: if the merchant were present, the panel would be measured without the
    // notice this test is about.
    ASSERT_TRUE(shown("dark_text_2"));
    check("dark_pop");
    home().pop_close();
    run(0.3);
  }
}

class back_key : public qm::testing::rewards_fixture {};

TEST_F(back_key, ThePopUpOfAPanelClosesBeforeThePanel) {
  start_at(500);
  gs.game.gem_total = 1000000;
  // Each row names what to open, the pop-up expected on top and the panel expected to remain
  // beneath it after the first back key.
  const struct {
    const char* open;  // an --open name
    const char* pop;
    const char* panel;
  } cases[] = {{"artifact_roll", "treasure_get_pop", "artifact_pop"},
               {"shop_buy", "shop_buy_pop", "shop_pop"},
               {"shop_exchange", "consumables_pop_gold", "shop_pop"},
               {"dark_buy", "dark_buy_pop", "dark_pop"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.open);
    ASSERT_TRUE(qm::village_open_pop(gs, *h.current(), c.open));
    h.frame();
    ASSERT_TRUE(shown(c.pop));
    back();
    EXPECT_FALSE(shown(c.pop));
    EXPECT_TRUE(shown(c.panel));
    // The pause separates the two key presses. The second one must close the panel and empty
    // pop_open_name, which also leaves nothing open for the next row.
    run(0.3);
    back();
    EXPECT_FALSE(shown(c.panel));
    EXPECT_EQ(gs.home_ui.pop_open_name, "");
    run(0.3);
  }
}

}  // namespace
