// The title scene and the small button components.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/core/app_options.hpp"
#include "engine/ui/ui.hpp"
#include "game/content/small_components.hpp"
#include "game/core/title_script.hpp"
#include "game/scenes/scenes.hpp"
#include "game/scenes/title_scene.hpp"
#include "game/state/language_codes.hpp"
#include "tests/harness/harness.hpp"

namespace {

using eng::testing::harness;

class title_fixture : public ::testing::Test {
 protected:
  // The options are reached through static calls, so they outlive a fixture; resetting them before
  // and after each test keeps settings from leaking into the next one.
  void SetUp() override {
    eng::app_options::reset();
    h.register_scene(std::string("kelvo_load"), qm::build_title_scene);
    h.register_scene(std::string("play"), [](eng::scene& s) { s.create_object("play_marker"); });
  }
  void TearDown() override { eng::app_options::reset(); }
  qm::title_script* title() { return h.find<qm::title_script>("title"); }
  eng::ui_text* text(const char* name) { return h.find<eng::ui_text>(name); }
  harness h;
};

TEST_F(title_fixture, FirstRunLogsAnEmptyStoredCodeAndStillLoadsTheGame) {
  h.clear_log();
  ASSERT_TRUE(h.load("kelvo_load"));
  h.frame();
  EXPECT_TRUE(h.log_contains("systemLanguage = "));
  EXPECT_TRUE(h.log_contains("language_string = "));
  // The log checks match only the label, so this comparison is what proves the code is empty.
  EXPECT_EQ(title()->language_string, "");
  EXPECT_EQ(text("title_text")->text(), "QUILLMOOR");
  EXPECT_EQ(h.dev().screen_sleep_timeout(), eng::device::never_sleep);
  // No tap is sent: the extra 0.1 s carries the clock past the automatic load.
  h.advance(qm::title_script::auto_load_seconds + 0.1);
  EXPECT_EQ(h.current()->name(), "play");
}

TEST_F(title_fixture, StoredLanguageChoosesTheNotice) {
  h.store().set_string("LANGUAGE_STRING", "GERMANY");
  h.load("kelvo_load");
  h.frame();
  EXPECT_EQ(title()->language_string, "GERMANY");
  EXPECT_EQ(text("trans_text")->text(),
            "Entschuldigung !! Übersetzung ist nicht perfekt.\nSie können die Sprache in [Option] ändern.");
}

TEST_F(title_fixture, UnchoosableStoredCodeFallsBackToTheDeviceLanguage) {
  h.store().set_string("LANGUAGE_STRING", "france");  // not a code: compared exactly
  h.load("kelvo_load");
  h.frame();
  // The expected code is worked out from the harness's own device language, so the test holds
  // whatever language that device reports.
  EXPECT_EQ(title()->shown_language(), qm::language_code_for_device(h.dev().system_language()));
}

// A stored language may be any bytes of any length: the title shows the device's language and its log
// line stays short.
TEST_F(title_fixture, AHugeStoredLanguageIsLoggedCutShort) {
  // 10u << 20 is 10,485,760 bytes, far beyond the 200 allowed for a log line below.
  h.store().set_string("LANGUAGE_STRING", std::string(10u << 20, 'K'));
  h.clear_log();
  h.load("kelvo_load");
  h.frame();
  EXPECT_EQ(title()->shown_language(), qm::language_code_for_device(h.dev().system_language()));
  for (const std::string& line : h.log_lines()) EXPECT_LT(line.size(), 200u);
}

// text_set returns whether it knows the code, and the same scene is switched through all codes
// without a reload.
TEST_F(title_fixture, EveryCodeHasTheSameTitleAndItsOwnNotice) {
  h.load("kelvo_load");
  h.frame();
  for (std::string_view code : qm::kLanguageCodes) {
    ASSERT_TRUE(title()->text_set(code)) << code;
    EXPECT_EQ(text("title_text")->text(), "QUILLMOOR");
    EXPECT_FALSE(text("trans_text")->text().empty()) << code;
  }
  EXPECT_EQ(qm::title_script::notice_for("KOREA"), "로딩 중입니다. 잠시만 기다려주세요! ");
  EXPECT_FALSE(title()->text_set("MARS"));
}

TEST_F(title_fixture, ATapLoadsTheGameOnce) {
  h.load("kelvo_load");
  h.frame();
  // Counted after the title itself has loaded, so the one extra load belongs to the tap.
  const auto loads = h.scenes().load_count();
  EXPECT_TRUE(h.click("title_btn"));
  EXPECT_EQ(h.current()->name(), "play");
  EXPECT_EQ(h.scenes().load_count(), loads + 1);
}

TEST(device_language_choice, MapsToTheGamesCodes) {
  struct row {
    const char* iso;
    const char* code;
  };
  // Chinese is split by region, while a language without a code of its own (sv) and an empty
  // string both give ENGLISH.
  const row rows[] = {{"ko", "KOREA"}, {"es", "SPAIN"}, {"zh_TW", "TAIWAN"}, {"zh_CN", "CHINA"},
                      {"ru", "RUSIA"}, {"sv", "ENGLISH"}, {"ar", "EGYPT"}, {"", "ENGLISH"}};
  for (const row& r : rows) EXPECT_EQ(qm::language_code_for_device(r.iso), r.code) << r.iso;
  EXPECT_TRUE(qm::is_selectable_language("EGYPT"));
  EXPECT_TRUE(qm::is_language_code("EGYPT"));
}

TEST(btn_script_feedback, PressShrinksAndReleaseRestoresTheStartScale) {
  harness h;
  qm::btn_script* plain = nullptr;
  qm::btn_script* check = nullptr;
  // The builder fills both pointers when the scene loads, so they may be used only after the load
  // and while this scene lives.
  h.register_scene("b", [&](eng::scene& s) {
    auto& a = s.create_object("a");
    a.set_local_scale(2, 2);
    plain = &a.add_component<qm::btn_script>();
    auto& b = s.create_object("b");
    b.set_local_scale(2, 2);
    check = &b.add_component<qm::btn_script>();
    check->chk_box_scale = true;
  });
  h.load("b");
  h.frame();
  plain->mouse_up();  // a release without a press keeps the start scale
  EXPECT_EQ(plain->object().local_scale(), (eng::vec2{2, 2}));
  // Repeating the press shows that the shrink does not build up: each one goes from 2 to 1.8, or
  // to 1.9 with chk_box_scale, and each release returns to exactly 2.
  for (int i = 0; i < 3; ++i) {
    plain->mouse_down();
    check->mouse_down();
    EXPECT_FLOAT_EQ(plain->object().local_scale().x, 1.8f);
    EXPECT_FLOAT_EQ(check->object().local_scale().y, 1.9f);
    plain->mouse_up();
    check->mouse_up();
    EXPECT_EQ(plain->object().local_scale(), (eng::vec2{2, 2}));
    EXPECT_EQ(check->object().local_scale(), (eng::vec2{2, 2}));
  }
}

}  // namespace

namespace {

// The app opens the fonts of the texts the title's first frame draws while its window opens: the list it is
// given names every text that frame shows, at the size it is drawn in, and nothing else.
TEST_F(title_fixture, TheFirstFramesTextsAreTheOnesTheAppOpensFontsFor) {
  ASSERT_TRUE(h.load("kelvo_load"));
  h.frame();
  using sized_text = std::pair<std::string, int>;
  std::set<sized_text> drawn;
  for (const auto& obj : h.current()->objects()) {
    if (!obj->active_in_hierarchy()) continue;
    for (const auto& comp : obj->components()) {
      const auto* t = dynamic_cast<const eng::ui_text*>(comp.get());
      // Empty texts and fully transparent ones need no font yet, so they are left out just like
      // texts on inactive objects.
      if (t == nullptr || t->plain_text().empty() || !(t->color().a > 0.0f)) continue;
      drawn.emplace(t->plain_text(), t->resolved_font_size());
    }
  }
  const auto hinted = qm::first_texts("kelvo_load");
  // Comparing as sets ignores order and repeats, but fails on a missing text, an extra one or a
  // wrong size.
  EXPECT_EQ(drawn, std::set<sized_text>(hinted.begin(), hinted.end()));
  // The tap mark is there from the first frame; the name fades in after it.
  EXPECT_EQ(drawn.count(sized_text{"▶", 64}), 1u);
  EXPECT_TRUE(qm::first_texts("play").empty());
}

}  // namespace
