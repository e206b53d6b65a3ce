// The language the game scene starts in, the fifteen text sets and the language buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/core/app_options.hpp"
#include "game/core/title_script.hpp"
#include "game/embedded_data.hpp"
#include "game/texts/interface_texts.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/village/village_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm::testing {

namespace {

// Follows the choice of language from a cold start to the buttons of the running scene. The first
// tests start a lone text component with a stored code and a device locale, and read back what it
// chose. The next write a made-up table into bare labels, where each text names its language and
// id, so a misplaced one gives itself away. The rest click through the full village scene and call
// the title screen's setters. Since the game state and the environment outlive a single run,
// start_with resets the one and this guard puts back the other.
struct locale_guard {
  explicit locale_guard(const char* locale) {
    // The value is copied at once, because the pointer getenv returns need not survive the setenv
    // that follows.
    if (const char* v = std::getenv("LC_ALL")) saved = v, had = true;
    ::setenv("LC_ALL", locale, 1);
  }
  // Removes the variable when it was not set before, since an LC_ALL that is set but empty is not
  // the same as none.
  ~locale_guard() {
    if (had) {
      ::setenv("LC_ALL", saved.c_str(), 1);
    } else {
      ::unsetenv("LC_ALL");
    }
  }
  std::string saved;
  // Kept apart from saved, whose empty text could also be a real earlier value.
  bool had = false;
};

// Holds copies, because the labels go with the harness and the game state is reset before
// start_with returns.
struct started {
  std::string code, king_sword, pet, stage_label;
  bool logged_device = false, logged_stored = false;
};

// The text component alone in a scene, started on a store holding `stored` (nothing for null) on a device
// in `locale`.
started start_with(qm::game_state& gs, const char* stored, const char* locale) {
  // The caller passes the same state for case after case; without these resets a language chosen
  // in one run could decide the next.
  gs.reset();
  eng::app_options::reset();
  // Set before the scene loads, so the start already sees this locale. Declared before the
  // harness, it is also destroyed after it, and the locale holds for the harness's whole life.
  locale_guard lang(locale);
  started out;
  eng::testing::harness h;
  // Null leaves the key out of the store, while "" writes it with an empty text; the cases below
  // expect the device's language for both.
  if (stored != nullptr) h.store().set_string("LANGUAGE_STRING", stored);
  h.register_scene("s", [&gs](eng::scene& s) {
    auto& label = s.create_object("stage_num_text");
    auto& t = label.add_component<eng::ui_text>();
    // The component is given the one label whose text is read back below; its other labels stay
    // unwired in this small scene.
    s.create_object("text").add_component<text_script>(gs).stage_num_text_Text = &t;
  });
  h.load("s");
  h.frame();
  out.code = gs.text.language_string;
  out.king_sword = gs.text.king_sword_name;
  out.pet = gs.text.pet_sin_name;
  out.stage_label = h.find<eng::ui_text>("stage_num_text")->text();
  out.logged_device = h.log_contains("systemLanguage = ");
  // A stored text that is no code is refused by the load, and the log shows what the start reads.
  const bool a_code = stored == nullptr || *stored == '\0' || is_language_code(stored);
  // For FRANCE the log must hold "language_string = FRANCE"; for klingon, an empty text or null,
  // just "language_string = ".
  out.logged_stored = h.log_contains(std::string("language_string = ") + (a_code && stored != nullptr ? stored : ""));
  gs.reset();
  return out;
}

}  // namespace

TEST(language_start, TheStoredCodeThenTheDevicesLanguageThenEnglish) {
  qm::game_state gs;
  // A stored code wins over the locale, so FRANCE on a Korean device stays FRANCE. Without one the
  // locale decides, and a locale with no text set, such as sv_SE, gives ENGLISH. Codes must match
  // exactly: "france" and "ENGLISH " with its closing space both fall through to the device.
  const struct {
    const char* stored;
    const char* locale;
    const char* code;
  } cases[] = {
      {nullptr, "ko_KR.UTF-8", "KOREA"},
      {"", "es_ES.UTF-8", "SPAIN"},
      {"", "sv_SE.UTF-8", "ENGLISH"},
      {"", "C", "ENGLISH"},
      {"FRANCE", "ko_KR.UTF-8", "FRANCE"},
      {"EGYPT", "ko_KR.UTF-8", "EGYPT"},
      // Texts that are no code start as if nothing were stored.
      {"france", "ko_KR.UTF-8", "KOREA"},
      {"klingon", "sv_SE.UTF-8", "ENGLISH"},
      {"ENGLISH ", "de_DE.UTF-8", "GERMANY"},
      // Each device language.
      {"", "en_US.UTF-8", "ENGLISH"},
      {"", "ja_JP.UTF-8", "JAPAN"},
      {"", "ru_RU.UTF-8", "RUSIA"},
      {"", "zh_TW.UTF-8", "TAIWAN"},
      {"", "zh_CN.UTF-8", "CHINA"},
      {"", "pl_PL.UTF-8", "POLAND"},
      {"", "it_IT.UTF-8", "ITALY"},
      {"", "fr_FR.UTF-8", "FRANCE"},
      {"", "de_DE.UTF-8", "GERMANY"},
      {"", "pt_BR.UTF-8", "PORTUGAL"},
      {"", "id_ID.UTF-8", "INDONESIA"},
      {"", "tr_TR.UTF-8", "TURKEY"},
      {"", "ar_EG.UTF-8", "EGYPT"},
  };
  for (const auto& c : cases) {
    const started s = start_with(gs, c.stored, c.locale);
    // The null case needs a name of its own here, as a std::string cannot be built from a null
    // pointer.
    const std::string what = std::string(c.stored != nullptr ? c.stored : "(none)") + " / " + c.locale;
    EXPECT_EQ(s.code, c.code) << what;
    // A set always runs: the two names are never left empty.
    EXPECT_FALSE(s.king_sword.empty()) << what;
    EXPECT_FALSE(s.pet.empty()) << what;
    EXPECT_EQ(s.stage_label, "PROLOGUE") << what;
    EXPECT_TRUE(s.logged_device) << what;
    EXPECT_TRUE(s.logged_stored) << what;
  }
  // In English the names are the game's own.
  const started english = start_with(gs, "ENGLISH", "C");
  EXPECT_EQ(english.king_sword, "Demon King's Sword");
  EXPECT_EQ(english.pet, "Unknown");
}

// ---- the applier on a table whose every own text names its language and id

namespace {

// Keeps the real table's ids, row order and copies, and replaces each text of its own by code and
// id, such as "KOREA text_auto". A copy's English cell goes into all its columns. use_lv_no ends
// in a colon and an escaped space, which reads as ": " once parsed.
std::string filled_table() {
  std::string bytes;
  for (const embedded_file& f : game_data().files) {
    if (f.path == "data/texts/interface_labels.tsv") bytes = std::string(f.bytes);
  }
  const text_table real = text_table::parse("interface_labels.tsv", bytes);
  std::string out = "key";
  for (std::string_view c : kLanguageCodes) out += "\t" + std::string(c);
  out += "\n";
  for (const auto& r : real.rows()) {
    out += r.key;
    const bool copy = r.cells[kEnglishColumn].front() == '=';
    for (std::string_view c : kLanguageCodes) {
      out += "\t" + (copy ? r.cells[kEnglishColumn] : std::string(c) + " " + r.key + (r.key == "use_lv_no" ? ":\\s" : ""));
    }
    out += "\n";
  }
  return out;
}

}  // namespace

TEST(text_sets, EveryLabelIsWrittenAndCopiesFollowTheirSourcesSoASwitchBackIsExact) {
  const text_table t = text_table::parse("f.tsv", filled_table());
  // Stops here on another count, because the rows are used below as indices into the labels.
  ASSERT_EQ(t.rows().size(), 315u);  // the 312 labels and the 3 strings
  eng::testing::harness h;
  interface_targets targets;
  std::string use_lv_no, king, pet;
  h.register_scene("s", [&](eng::scene& s) {
    for (std::size_t i = 0; i < kInterfaceTextCount; ++i) {
      // The three strings have no label to write to; they go through the string pointers set after
      // the load.
      if (is_interface_string(ui_label(i))) continue;
      // Begins with "stale", so a label that the applier passes over cannot look right by chance.
      targets.labels[i] = &s.create_object(std::string(kInterfaceTextIds[i])).add_component<eng::ui_text>("stale");
    }
  });
  h.load("s");
  targets.use_lv_no = &use_lv_no;
  targets.king_sword_name = &king;
  targets.pet_sin_name = &pet;
  // Puts the labels and the three strings into one list in a fixed order, so two states can be
  // compared with a single ==. The null test covers the places of the strings.
  auto snapshot = [&] {
    std::vector<std::string> v;
    for (eng::ui_text* l : targets.labels) v.push_back(l != nullptr ? l->text() : "");
    v.push_back(use_lv_no);
    v.push_back(king);
    v.push_back(pet);
    return v;
  };
  auto expect_all_in = [&](const char* code) {
    for (const auto& r : t.rows()) {
      // The distance from the first row gives the row's index, which is also its ui_label. This
      // needs r to be a reference into the table; a copied row would have an unrelated address.
      const std::size_t i = std::size_t(&r - t.rows().data());
      const std::string& english = r.cells[kEnglishColumn];
      // A copy must show its source's text: an English cell "=text_auto" would make the wanted
      // text "KOREA text_auto", whatever the row's own id.
      const std::string source = english.front() == '=' ? english.substr(1) : r.key;
      const std::string want = std::string(code) + " " + source + (source == "use_lv_no" ? ": " : "");
      const std::string got = ui_label(i) == ui_label::use_lv_no         ? use_lv_no
                              : ui_label(i) == ui_label::king_sword_name ? king
                              : ui_label(i) == ui_label::pet_sin_name    ? pet
                                                                         : targets.labels[i]->text();
      EXPECT_EQ(got, want) << r.key << " in " << code;
    }
  };
  apply_interface_texts(t, text_column("KOREA"), targets);
  expect_all_in("KOREA");
  const std::vector<std::string> korean = snapshot();
  apply_interface_texts(t, text_column("GERMANY"), targets);
  expect_all_in("GERMANY");
  // Going back must give the first Korean state exactly. A label skipped on the way, or a copy
  // filled from what its source showed before, would leave German text behind.
  apply_interface_texts(t, text_column("KOREA"), targets);
  EXPECT_EQ(snapshot(), korean);
  // A column outside the fifteen writes nothing.
  apply_interface_texts(t, 15, targets);
  EXPECT_EQ(snapshot(), korean);
}

// ---- the buttons in the game scene

class language_buttons : public village_fixture {
 protected:
  // Dereferences what it finds, so start must have built the scene first.
  text_script& text() { return *h.find_component<text_script>(); }
  // Returns the marked buttons in the order of kButtons, so a second mark or none shows up in the
  // comparison just as a wrong one does.
  std::vector<std::string> marked() {
    std::vector<std::string> out;
    for (const char* b : kButtons) {
      if (sprite_of(b) == "btn_lang_on") out.emplace_back(b);
    }
    return out;
  }
  // The order matters: the test below pairs place n with its own list of codes. The names cannot
  // be derived from the codes, as btn_german goes with GERMANY and btn_turky with TURKEY.
  static constexpr const char* kButtons[15] = {
      "btn_english", "btn_korea",  "btn_rusia",  "btn_german",   "btn_france", "btn_italy",     "btn_china", "btn_taiwan",
      "btn_japan",   "btn_poland", "btn_spain",  "btn_portugal", "btn_turky",  "btn_indonesia", "btn_egypt"};
};

TEST_F(language_buttons, EachButtonAppliesItsSetAndIsTheOnlyOneMarked) {
  // The callback fills the store before the scene starts, so ENGLISH is a stored choice and not a
  // fallback.
  start([](eng::kv_store& st) { st.set_string("LANGUAGE_STRING", "ENGLISH"); });
  ASSERT_TRUE(h.click("btn_option"));
  const char* codes[15] = {"ENGLISH", "KOREA",  "RUSIA", "GERMANY",  "FRANCE", "ITALY",     "CHINA", "TAIWAN",
                           "JAPAN",   "POLAND", "SPAIN", "PORTUGAL", "TURKEY", "INDONESIA", "EGYPT"};
  EXPECT_EQ(marked(), std::vector<std::string>{"btn_english"});
  for (int n = 0; n < 15; ++n) {
    ASSERT_TRUE(h.click(kButtons[n])) << kButtons[n];
    EXPECT_EQ(gs.text.language_string, codes[n]);
    EXPECT_EQ(marked(), std::vector<std::string>{kButtons[n]});
  }
  // The same button again changes nothing; no number marks none.
  ASSERT_TRUE(h.click("btn_egypt"));
  EXPECT_EQ(marked(), std::vector<std::string>{"btn_egypt"});
  text().btn_language_set(0);
  EXPECT_TRUE(marked().empty());
}

TEST_F(language_buttons, TheEnglishSetsCopiesShowTheirSourcesTexts) {
  // Starts in Korean so that the English texts have to be written by the call below; after an
  // English start they could simply have been there already.
  start([](eng::kv_store& st) { st.set_string("LANGUAGE_STRING", "KOREA"); });
  text().text_english_set();
  const std::map<std::string, std::string> shown = {
      {"armor_box_20_btn_text", "Equip"},      {"summon_box_14_btn_text", "Equip"},
      {"treasure_box_btn_text_33", "Upgrade"}, {"archive_12_btn_text", "Get"},
      {"btn_summon_pop_close_text", "Close"},  {"btn_shop_pop_close_text", "Close"},
      {"btn_archive_pop_close_text", "Close"}, {"dark_pop_text_close", "Close"},
      {"dark_pop_no_text_close", "Close"},     {"btn_armor_pop_close_text", "Close"},
      {"option_text_music", "Music"},          {"language_setting_text", "Language setting"},
  };
  for (const auto& [name, want] : shown) {
    auto* l = h.find<eng::ui_text>(name);
    ASSERT_NE(l, nullptr) << name;
    EXPECT_EQ(l->text(), want) << name;
  }
  EXPECT_EQ(text().use_lv_no, "Player level is low!! Lv : ");
}

TEST_F(language_buttons, TheNoticeIsWrittenInTheLanguageChosenAndTheSwitchIsImmediate) {
  start([](eng::kv_store& st) { st.set_string("LANGUAGE_STRING", "ENGLISH"); });
  text_script& t = text();
  // For these numbers no choice is left pending and the notice stays empty. The language stays
  // too, so opening the notice does not switch by itself.
  for (int n : {0, 1, 2, 3, 15, 16, -4}) {
    t.language_set_pop_open(n);
    EXPECT_EQ(t.language_set_pop_select_int, 0) << n;
    EXPECT_EQ(t.language_set_pop_text->text(), "") << n;
    EXPECT_EQ(gs.text.language_string, "ENGLISH") << n;
  }
  ASSERT_TRUE(h.click("btn_option"));
  ASSERT_TRUE(h.click("btn_japan"));
  EXPECT_EQ(t.language_set_pop_text->text(), "まだ翻訳が完璧ではない。\nそれでも切り替えますか？");
  EXPECT_EQ(t.language_set_pop_text_yes->text(), "はい。");
  EXPECT_EQ(t.language_set_pop_text_no->text(), "いいえ。");
  // Counted from one, btn_japan is the ninth button of kButtons, where its index is 8.
  EXPECT_EQ(t.language_set_pop_select_int, 9);
  EXPECT_FALSE(shown("language_set_pop"));
  EXPECT_EQ(gs.text.language_string, "JAPAN");
  // The click on English leaves the 9 for Japanese pending, which is why the select that follows
  // brings JAPAN back.
  ASSERT_TRUE(h.click("btn_english"));
  t.btn_language_select();  // the pending choice applies again
  EXPECT_EQ(gs.text.language_string, "JAPAN");
  t.language_set_pop_close();
  EXPECT_EQ(t.language_set_pop_select_int, 0);
  // With the choice cleared to 0 the select has nothing to apply, so the language stays as it was.
  t.btn_language_select();
  EXPECT_EQ(gs.text.language_string, "JAPAN");

  // The Chinese "no" is a no, not "number"; the Turkish question ends in its mark.
  ASSERT_TRUE(h.click("btn_china"));
  EXPECT_EQ(t.language_set_pop_text_no->text(), "否");
  ASSERT_TRUE(h.click("btn_taiwan"));
  EXPECT_EQ(t.language_set_pop_text_no->text(), "否");
  ASSERT_TRUE(h.click("btn_turky"));
  EXPECT_EQ(t.language_set_pop_text->text(), "Çeviri henüz mükemmel değil.\nGeçmek ister misin?");
}

TEST_F(language_buttons, TheArabicSetRefreshesTheRelicsAndTheNamesLikeTheOthers) {
  start([](eng::kv_store& st) { st.set_string("LANGUAGE_STRING", "FRANCE"); });
  auto* relic = h.find<eng::ui_text>("dark_item_1_name");
  ASSERT_NE(relic, nullptr);
  // EGYPT comes twice, once after French and once after Chinese, so its refresh is seen from two
  // different starting points.
  for (const char* code : {"EGYPT", "TAIWAN", "CHINA", "EGYPT"}) {
    // The relic and both names are spoiled before each switch, so texts left by the previous
    // language cannot pass for fresh ones.
    relic->set_text("stale");
    gs.text.king_sword_name.clear();
    gs.text.pet_sin_name.clear();
    ASSERT_TRUE(text().apply_language(code));
    EXPECT_NE(relic->text(), "stale") << code;
    EXPECT_FALSE(gs.text.king_sword_name.empty()) << code;
    EXPECT_FALSE(gs.text.pet_sin_name.empty()) << code;
  }
  EXPECT_EQ(marked(), std::vector<std::string>{"btn_egypt"});
}

TEST_F(language_buttons, KoreanThenGermanThenKoreanShowsTheFirstKoreanTextsEverywhere) {
  start([](eng::kv_store& st) { st.set_string("LANGUAGE_STRING", "ENGLISH"); });
  // Every text of the scene: the labels, the artifact panel, the relics, the strings.
  auto everything = [&] {
    std::vector<std::string> v;
    for (const auto& o : h.current()->objects()) {
      if (const auto* t = o->get_component<eng::ui_text>()) v.push_back(o->name() + "=" + t->text());
    }
    v.push_back(h.find_component<text_script>()->use_lv_no);
    v.push_back(gs.text.king_sword_name);
    v.push_back(gs.text.pet_sin_name);
    return v;
  };
  text().text_korea_set();
  const std::vector<std::string> korean = everything();
  text().text_germany_set();
  // Without this the last comparison would prove little: if the German set changed nothing, the
  // Korean texts would match anyway.
  EXPECT_NE(everything(), korean);  // the artifacts and relics at least are German
  text().text_korea_set();
  EXPECT_EQ(everything(), korean);
}

TEST(title_setters, EachLanguagesSetterShowsTheTitleAndItsNotice) {
  eng::testing::harness h;
  // Filled in by the scene's builder during the load; the scene owns the component, so the pointer
  // is good only while the harness keeps that scene.
  title_script* title = nullptr;
  h.register_scene("t", [&](eng::scene& s) {
    auto& o = s.create_object("title");
    title = &o.add_component<title_script>();
    title->title_text = &s.create_object("a").add_component<eng::ui_text>();
    title->trans_text = &s.create_object("b").add_component<eng::ui_text>();
  });
  h.load("t");
  // Member pointers let one loop run all the setters, each with the code it must report.
  const struct {
    void (title_script::*set)();
    const char* code;
    const char* notice;  // "" where only the code is checked
  } cases[] = {
      {&title_script::text_korea_set, "KOREA", "로딩 중입니다. 잠시만 기다려주세요! "},
      {&title_script::text_english_set, "ENGLISH",
       "I'm sorry! Translation is not perfect.\nI will do my best for a good translation."},
      {&title_script::text_japan_set, "JAPAN", ""},
      {&title_script::text_china_set, "CHINA", "对不起！ 翻译不完美。\n您可以在[选项]中更改语言。"},
      {&title_script::text_taiwan_set, "TAIWAN", ""},
      {&title_script::text_rusia_set, "RUSIA", ""},
      {&title_script::text_germany_set, "GERMANY", ""},
      {&title_script::text_italy_set, "ITALY", ""},
      {&title_script::text_france_set, "FRANCE", ""},
      {&title_script::text_poland_set, "POLAND", ""},
      {&title_script::text_turkey_set, "TURKEY", ""},
      {&title_script::text_portugal_set, "PORTUGAL", ""},
      {&title_script::text_egypt_set, "EGYPT", "آسف !! الترجمة ليست مثالية.\nسأحاول جاهدا للحصول على ترجمة جيدة."},
      {&title_script::text_spain_set, "SPAIN", ""},
      {&title_script::text_indonesia_set, "INDONESIA", ""},
  };
  for (const auto& c : cases) {
    // Both texts are emptied first; otherwise the title and notice of the previous setter would
    // satisfy a setter that writes nothing.
    title->title_text->set_text("");
    title->trans_text->set_text("");
    (title->*c.set)();
    EXPECT_EQ(title->title_text->text(), "QUILLMOOR") << c.code;
    EXPECT_EQ(title->shown_language(), c.code);
    EXPECT_FALSE(title->trans_text->text().empty()) << c.code;
    // An exact wording is compared only where the table gives one; for the others it is enough
    // that some notice appears.
    if (*c.notice != '\0') {
      EXPECT_EQ(title->trans_text->text(), c.notice) << c.code;
    }
  }
}

}  // namespace qm::testing
