// The dialog overlay: stage 1's scene step by step, the bubbles' moves, the typewriter's restart, a press's
// tidying, and the overlay's layout (sizes, padding, frames).
#include <algorithm>

#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/typewriter.hpp"
#include "game/content/content.hpp"
#include "tests/game/story/story_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

constexpr double frame = 1.0 / 60.0;

class overlay : public story_fixture {
 protected:
  eng::vec3 pos(std::string_view o) { return h->object(o)->local_position(); }
};

TEST_F(overlay, StageOnePlaysItsTenStepsAndEnds) {
  start_at(1, 0);
  record();
  ev().event_chk();
  // Who speaks on which side, step by step.
  struct step {
    bool left;
    const char* plate;
    const char* start;  // the line's first words
  };
  const step steps[] = {{true, "Hero", "Are you okay!?"},     {false, "???", "The monsters"},
                        {true, "Hero", "The way back"},       {false, "???", "Thank you!"},
                        {true, "Hero", "Money and jewels"},   {false, "???", "Wh-what?"},
                        {false, "???", "Hm?"},                {false, "Blacksmith Hans", "I'm a blacksmith."},
                        {true, "Hero", "Really?"},            {true, "Hero", "I won't forget"}};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    const step& s = steps[i];
    // Steps 1 and 2 pause 0.1 s after their bubble; the others show their line at once.
    const double button = time_until([this] { return shown("event_next_btn"); }, 2.0);
    EXPECT_NEAR(button, i < 2 ? 0.6 : 0.5, 1.5 * frame);
    EXPECT_EQ(shown("event_pop_left"), s.left);
    EXPECT_EQ(shown("event_pop_right"), !s.left);
    EXPECT_EQ(text_of(s.left ? "event_text_left_name_text" : "event_text_right_name_text"), s.plate);
    h->advance(3.0);  // typed out
    const std::string line = text_of(s.left ? "event_text_left" : "event_text_right");
    EXPECT_EQ(line.rfind(s.start, 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - 2), "  ") << "every line ends in two blanks";
    EXPECT_EQ(text_of(s.left ? "event_text_right" : "event_text_left"), "");
    ASSERT_TRUE(h->click("event_next_btn"));
  }
  EXPECT_EQ(ev().talk_step, 11);
  EXPECT_FALSE(shown("event_pop_obj"));
  EXPECT_EQ(ev().event_end_count(), 1);
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                          [](const auto& c) { return c.second == "npc npc_blacksmith_ani_work"; }))
      << "step 8 sets the blacksmith to work";
  EXPECT_GE(h->audio().one_shot_count("blacksmith"), 2u) << "his anvil rings twice";
  EXPECT_EQ(h->audio().one_shot_count("score_up"), 10u) << "one click per press";
}

// The hero's lines show him as he is dressed: in his street dress his own portrait, in an armor its face.
TEST_F(overlay, TheHerosPortraitShowsWhatHeWears) {
  h->store().set_string("ARMOR_SAVE_STRING", "ab");
  h->store().set_int("ARMOR_NOW_NUM", 1);
  start_at(1, 0);
  ev().event_chk();
  ASSERT_TRUE(run_until([this] { return shown("event_pop_left"); }, 2.0));
  const std::string dressed = h->find<eng::ui_image>("player_face")->sprite_name();
  ASSERT_EQ(dressed, qm::content::player_face_sprite(qm::content::armor_face(1)));
  EXPECT_EQ(h->find<eng::ui_image>("event_face_left")->sprite_name(), dressed);
}

TEST_F(overlay, APressTidiesTheOverlayForTheNextLine) {
  start_at(1, 0);
  record();
  ev().event_chk();
  ASSERT_TRUE(run_until([this] { return shown("event_next_btn"); }, 2.0));
  h->object("event_pop_left")->set_local_position(-30, 320, 4);
  ev().skip_text->set_text("Skip : 2");
  ev().event_text_right->set_text("old");
  ev().event_ok_btn_click();
  EXPECT_EQ(pos("event_pop_left"), (eng::vec3{-130, 320, 4})) << "back to x -130, its height kept";
  EXPECT_EQ(text_of("skip_text"), "");
  EXPECT_EQ(text_of("event_text_left"), "");
  EXPECT_EQ(text_of("event_text_right"), "") << "then step 2's bubble empties both again";
  EXPECT_FALSE(shown("event_next_btn"));
  EXPECT_EQ(ev().talk_step, 2);
  EXPECT_TRUE(h->log_contains("story: stage_1_blacksmith_event_2"));
  EXPECT_TRUE(shown("event_pop_right")) << "step 2's opening ran inside the press";
}

TEST_F(overlay, TheBubblesMoveOnlyWhereTheyAreTold) {
  start_at(2, 1);
  eng::scene_object* left = h->object("event_pop_left");
  left->set_local_position(-130, 250, 5);
  ev().pop_left_up();
  EXPECT_EQ(left->local_position(), (eng::vec3{-130, 320, 5}));
  ev().pop_left_pos_x_center();
  EXPECT_EQ(left->local_position(), (eng::vec3{-30, 320, 5})) << "centred, still raised";
  ev().pop_left_down();
  EXPECT_EQ(left->local_position(), (eng::vec3{-30, 250, 5}));
  // Any speaker lookup, for either plate, lowers the right bubble; four speakers raise it again.
  ev().pop_right_up();
  ev().event_text_left->set_text("a");
  ev().event_text_right->set_text("b");
  ev().pop_left_on();
  EXPECT_EQ(text_of("event_text_right"), "") << "the left bubble's opening empties the right line too";
  h->find<qm::text_script>("text_manager")->name_string_set("player");
  EXPECT_EQ(pos("event_pop_right").y, 250.0f);
  h->find<qm::text_script>("text_manager")->name_string_set("lilith");
  EXPECT_EQ(pos("event_pop_right").y, 320.0f);
}

TEST_F(overlay, TheTypewriterTypesTheLineAgainCodePointByCodePoint) {
  start_at(2, 1);
  ev().pop_left_on();  // the typewriter types while its bubble shows
  eng::ui_text* line = ev().event_text_left;
  // 40 code points a second; Hangul syllables count one each.
  line->set_text("괜찮으세요!?    ");
  ev().string_reset(ev().left_typewriter_text);
  EXPECT_EQ(line->text(), "") << "the line empties at once";
  h->advance(0.1);
  EXPECT_EQ(line->text(), "괜찮으세");
  h->advance(1.0);
  EXPECT_EQ(line->text(), "괜찮으세요!?    ");
  line->set_text("Are you okay!?  ");
  ev().string_reset(ev().left_typewriter_text);
  EXPECT_EQ(line->text(), "");
  h->advance(0.05);
  EXPECT_EQ(line->text(), "Ar");
}

TEST_F(overlay, ALanguageWithoutTextsShowsTheBubbleAndAnEmptyLineAndStillTheButton) {
  start_at(1, 0);
  ev().event_chk();
  gs.text.language_string = "KLINGON";
  ASSERT_TRUE(run_until([this] { return shown("event_next_btn"); }, 2.0));
  ev().event_ok_btn_click();
  EXPECT_NEAR(time_until([this] { return shown("event_next_btn"); }, 2.0), 0.6, 1.5 * frame);
  EXPECT_TRUE(shown("event_pop_right"));
  h->advance(1.0);
  EXPECT_EQ(text_of("event_text_right"), "");
}

// The layout on the 1080 x 1920 canvas: texts of 28 units or more, 16 units inside their frames, and the
// overlay's pieces apart from each other.
TEST_F(overlay, TextsAreLargeEnoughAndStayInsideTheirFrames) {
  start_at(2, 1);
  struct box {
    const char* text;
    const char* frame;
  };
  const box boxes[] = {{"event_text_left", "event_pop_left"},
                       {"event_text_right", "event_pop_right"},
                       {"event_text_left_name_text", "event_plate_left"},
                       {"event_text_right_name_text", "event_plate_right"},
                       {"info_text_1", "event_info_set_obj"},
                       {"info_text_2", "event_info_set_obj"}};
  for (const box& b : boxes) {
    SCOPED_TRACE(b.text);
    eng::scene_object* t = h->object(b.text);
    const eng::ui_text* label = t->get_component<eng::ui_text>();
    EXPECT_GE(label->best_fit() ? label->best_fit_min_size() : label->font_size(), 28);
    const eng::ui_rect* r = t->get_component<eng::ui_rect>();
    const eng::ui_rect* f = h->object(b.frame)->get_component<eng::ui_rect>();
    const eng::vec3 tp = t->world_position();
    const eng::vec3 fp = h->object(b.frame)->world_position();
    EXPECT_LE(tp.x + r->width() / 2, fp.x + f->width() / 2 - 16.0f);
    EXPECT_GE(tp.x - r->width() / 2, fp.x - f->width() / 2 + 16.0f);
    EXPECT_LE(tp.y + r->height() / 2, fp.y + f->height() / 2 - 16.0f);
    EXPECT_GE(tp.y - r->height() / 2, fp.y - f->height() / 2 + 16.0f);
  }
  // The line, its plate and the face of one bubble do not overlap.
  for (const char* side : {"left", "right"}) {
    SCOPED_TRACE(side);
    const std::string s(side);
    auto rect_of = [this](const std::string& o) {
      const eng::vec3 p = h->object(o)->world_position();
      const eng::ui_rect* r = h->object(o)->get_component<eng::ui_rect>();
      return eng::rect{p.x, p.y, r->width(), r->height()};
    };
    const eng::rect parts[] = {rect_of("event_text_" + s), rect_of("event_plate_" + s), rect_of("event_face_" + s)};
    for (int i = 0; i < 3; ++i) {
      for (int j = i + 1; j < 3; ++j) {
        const bool apart = std::abs(parts[i].cx - parts[j].cx) * 2 >= parts[i].w + parts[j].w ||
                           std::abs(parts[i].cy - parts[j].cy) * 2 >= parts[i].h + parts[j].h;
        EXPECT_TRUE(apart) << i << " and " << j;
      }
    }
  }
}

// A next button's caption: on the button's face, 16 units inside its outline and clear of the arrow drawn in
// the picture's right 70 units; the button itself inside the screen.
TEST_F(overlay, EachNextButtonCarriesItsCaptionBesideItsArrow) {
  start_at(2, 1);
  const struct {
    const char* button;
    const char* caption;
  } cases[] = {{"event_next_btn", "next_btn_text"}, {"intro_all_black_next_btn_obj", "next_btn_all_black_text"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    eng::scene_object* b = h->object(c.button);
    eng::scene_object* t = h->object(c.caption);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->parent(), b);
    EXPECT_EQ(t->get_component<eng::ui_text>()->text(), "Next");
    EXPECT_GE(t->get_component<eng::ui_text>()->best_fit_min_size(), 28);
    const eng::rect br = eng::ui::canvas_rect(*b, b->get_component<eng::ui_rect>()->size());
    const eng::rect tr = eng::ui::canvas_rect(*t, t->get_component<eng::ui_rect>()->size());
    EXPECT_GE(tr.cx - tr.w / 2, br.cx - br.w / 2 + 16.0f);
    EXPECT_LE(tr.cx + tr.w / 2, br.cx + br.w / 2 - 70.0f);
    EXPECT_LE(tr.cy + tr.h / 2, br.cy + br.h / 2 - 16.0f);
    EXPECT_GE(tr.cy - tr.h / 2, br.cy - br.h / 2 + 16.0f);
    EXPECT_LE(br.cx + br.w / 2, 540.0f);
  }
}

// The last scene's ending page moves by 5 units of its own height from where the scene puts it, down until
// it first stands below -50, then up until it first stands above 400: it must be out of sight (above the
// screen's top) where it starts and where it ends, and wholly on the screen, under the top bar, where it rests.
TEST_F(overlay, TheEndingPageRestsUnderTheTopBarAndParksOutOfSight) {
  start_at(2, 1);
  eng::scene_object* page = ev().end_text_set;
  ASSERT_NE(page, nullptr);
  eng::scene_object* frame = h->object("end_text_panel");
  ASSERT_NE(frame, nullptr);
  const eng::scene_object* bar = h->object("top_ui");
  ASSERT_NE(bar, nullptr);
  const eng::rect top = eng::ui::canvas_rect(*bar, bar->get_component<eng::ui_rect>()->size());
  auto at = [&](float y) {
    eng::vec3 p = page->local_position();
    p.y = y;
    page->set_local_position(p);
    return eng::ui::canvas_rect(*frame, frame->get_component<eng::ui_rect>()->size());
  };
  EXPECT_FALSE(page->active_self()) << "drawn before the scene";
  float y = page->local_position().y;
  EXPECT_GE(at(y).cy - at(y).h / 2, 960.0f) << "in sight before the scene";
  while (!(y < -50.0f)) y -= 5.0f;
  const eng::rect rest = at(y);
  EXPECT_LE(rest.cy + rest.h / 2, top.cy - top.h / 2);
  EXPECT_GE(rest.cy - rest.h / 2, -960.0f);
  EXPECT_GE(rest.cx - rest.w / 2, -540.0f);
  EXPECT_LE(rest.cx + rest.w / 2, 540.0f);
  // Its two lines stand on the page, the title above the second line.
  for (const char* line : {"end_text_1", "end_text_2"}) {
    const eng::scene_object* t = h->object(line);
    ASSERT_NE(t, nullptr);
    const eng::rect r = eng::ui::canvas_rect(*t, t->get_component<eng::ui_rect>()->size());
    EXPECT_GE(r.cy - r.h / 2, rest.cy - rest.h / 2 + 16.0f) << line;
    EXPECT_LE(r.cy + r.h / 2, rest.cy + rest.h / 2 - 16.0f) << line;
  }
  while (!(y > 400.0f)) y += 5.0f;
  EXPECT_GE(at(y).cy - at(y).h / 2, 960.0f) << "in sight after the scene";
}

}  // namespace
}  // namespace qm_test

namespace qm_test {
namespace {

class arabic : public story_fixture {};

TEST_F(arabic, ASavedArabicSetDrawsItsLinesRightToLeftFromTheRight) {
  // Arabic is no language button's, so only a stored code reaches it; its texts still need their script.
  h->store().set_string("LANGUAGE_STRING", "EGYPT");
  start_at(1, 0);
  EXPECT_EQ(gs.text.language_string, "EGYPT");
  EXPECT_EQ(eng::ui_text::language_hint(), "ar");
  ev().event_chk();
  h->advance(1.0);
  const eng::ui_text* line = ev().event_text_left;
  EXPECT_EQ(line->text(), "هل أنت بخير؟!  ");
  EXPECT_EQ(line->alignment(), eng::text_anchor::upper_right);
  EXPECT_EQ(text_of("event_text_left_name_text"), "كيلفو");
  eng::ui_text::set_language_hint("");
}

}  // namespace
}  // namespace qm_test
