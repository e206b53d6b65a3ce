// A new game's prologue played headless from an empty store to its end by presses of the on-screen
// buttons, taps and arrow keys, on the virtual clock: the village talk, the boss talk with the command
// tutorial, the hint at the boss's first chained attack, the defeat, the black story screen with the reset
// to stage 1, the return to the village, and then the first stage. Quitting at any point of it brings the
// prologue back from its start.
#include <array>
#include <cmath>
#include <string>

#include "engine/render/skeleton_animation.hpp"
#include "engine/scene/input.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/typewriter.hpp"
#include "game/battle/music_track.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/story/event_script.hpp"
#include "tests/game/battle/battle_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using pa = qm::player_act;
using ms = qm::monster_script;

class prologue_e2e : public battle_fixture {
 protected:
  void SetUp() override {
    h.reset();
    reset_process(gs);
    h = std::make_unique<eng::testing::harness>();
    qm::register_content();
    qm::register_scenes(gs, h->scenes());
    // An empty store but for the language: a new game.
    h->store().set_string("LANGUAGE_STRING", "ENGLISH");
  }

  // Leaves the game as a player closing it would, and starts it again on the same store.
  void quit_and_relaunch() {
    gm().on_application_pause(true);
    gm().on_application_quit();
    h->scenes().unload();
    h->reopen_store();
    reset_process(gs);
    h->set_time_scale(1.0f);  // a new process runs at normal speed
    start_game();
  }

  qm::event_script& ev() { return *h->find<qm::event_script>("event_manager"); }
  bool shown(std::string_view name) {
    eng::scene_object* o = h->object(name);
    return o != nullptr && o->active_in_hierarchy();
  }
  std::string text_of(std::string_view name) {
    eng::ui_text* t = h->find<eng::ui_text>(name);
    return t != nullptr ? t->text() : "<none>";
  }
  // The line a bubble is typing (its whole text, however far the typing is).
  std::string line(bool left) {
    eng::typewriter* t = left ? ev().left_typewriter_text : ev().right_typewriter_text;
    return t != nullptr ? t->full_text() : "<none>";
  }
  bool at_step(std::string_view part, int step) {
    return ev().prologue_part_id() == part && ev().talk_step == step && shown("event_next_btn");
  }
  // Seconds until the condition holds after a frame, or -1 after `limit`.
  template <class F>
  double time_until(F cond, double limit) {
    const double t0 = now();
    while (now() - t0 < limit) {
      h->frame();
      if (cond()) return now() - t0;
    }
    return -1.0;
  }
  void press_next() {
    ASSERT_TRUE(run_until([this] { return shown("event_next_btn"); }, 5.0)) << "no next button";
    ASSERT_TRUE(h->click("event_next_btn"));
  }
  // One tap toward the side asked for (right) or away from it, by the on-screen buttons and by the arrow
  // keys in turn; during a chained attack, at the chain's arrow now due.
  void tap(bool right_side) {
    bool right = gs.game.command_now_num == 1;
    if (gs.monster.boss_big_attack && gs.game.command_attack_step >= 1 && gs.game.command_attack_step <= 6) {
      right = gm().command_attack_what[std::size_t(gs.game.command_attack_step - 1)] == 1;
    }
    if (!right_side) right = !right;
    if (taps_++ % 2 == 0) {
      h->click(right ? "btn_right" : "btn_left");
    } else {
      h->key_press(right ? eng::key::right : eng::key::left);
    }
    h->frames(5);
  }
  // Plays the prologue as a quick player would until the condition holds: presses each button as it
  // shows; in the fight a few right taps, then wrong ones, so that the boss attacks and, after the hint,
  // strikes the hero down.
  template <class F>
  bool play_until(F cond, double limit) {
    const double t0 = now();
    int right_taps = 0;
    while (now() - t0 < limit) {
      if (cond()) return true;
      if (shown("event_next_btn")) {
        h->click("event_next_btn");
      } else if (shown("intro_all_black_next_btn_obj")) {
        h->click("intro_all_black_next_btn_obj");
      } else if (gs.game.command_start && (gs.game.intro_chk == 2 || gs.game.intro_chk == 4)) {
        tap(gs.game.intro_chk == 2 && ++right_taps <= 4);
      } else {
        h->frame();
      }
    }
    return cond();
  }
  // What the full save would store now (it runs when the game is left or closed).
  void full_save() { gm().game_save(); }
  int stored(const char* key) { return h->store().get_int(key, -1); }

  int taps_ = 0;
};

TEST_F(prologue_e2e, ANewGamePlaysThePrologueToTheVillageAndThenTheFirstStage) {
  start_game();
  // ---- 0: the village talk, 0.05 s + 0.03 s after the scene starts.
  const double opened = time_until([this] { return ev().prologue_part_id() == "1"; }, 1.0);
  ASSERT_GE(opened, 0.0) << "the prologue did not start";
  EXPECT_LE(opened, 0.08 + 2 * h->frame_delta());
  EXPECT_EQ(gs.game.intro_chk, 0);
  EXPECT_EQ(gs.game.stage_num, 500);
  EXPECT_EQ(gs.game.player_level, 4159);
  EXPECT_EQ(text_of("stage_num_text"), "PROLOGUE");
  EXPECT_EQ(player().player_skelton_ani->skeleton().attachment("weapon"), "weapon/036");
  // Its first step shows the next button after 0.1 + 0.5 + 0.5 s.
  EXPECT_NEAR(time_until([this] { return shown("event_next_btn"); }, 3.0), 1.1, 1.5 * h->frame_delta());
  EXPECT_EQ(text_of("event_text_left_name_text"), "Hero");
  EXPECT_EQ(line(true), "It was a long adventure!...Finally the last battle!  ");
  full_save();
  EXPECT_EQ(stored("INTRO_CHK"), -1);
  EXPECT_EQ(stored("STAGE_NUM"), -1) << "no full save during the prologue";
  EXPECT_EQ(stored("PLAYER_LEVEL"), -1);
  press_next();
  EXPECT_EQ(line(true), "I kill the devil king.If I get a reward ...I'll be rich!  ");
  press_next();
  EXPECT_EQ(line(true), "After finishing work...I'm going to eat something delicious! Go!! ");
  press_next();

  // ---- 1: the battle starts; 0.9 + 0.7 + 0.7 s later the demon king speaks.
  EXPECT_FALSE(shown("event_pop_obj"));
  const double to_boss = time_until([this] { return gs.game.intro_chk == 1; }, 5.0);
  EXPECT_NEAR(to_boss, 2.3, 2.5 * h->frame_delta());
  EXPECT_EQ(monster().boss_name, "king");
  EXPECT_EQ(monster().monster_level, 9999);
  EXPECT_EQ(gs.game.stage_sub_num, 5);
  EXPECT_FALSE(gs.game.command_start) << "the battle stands still for the talk";
  press_next();
  ASSERT_TRUE(at_step("2", 2) || run_until([this] { return at_step("2", 2); }, 2.0));
  EXPECT_EQ(text_of("event_text_right_name_text"), "Chaos");
  EXPECT_EQ(ev().pop_right_height(), 320.0f);
  EXPECT_EQ(line(false), "You look like a beginner ...Did you know how to fight?  ");
  press_next();
  press_next();
  // Box 1: the arrow expected now, the two buttons lit.
  ASSERT_TRUE(run_until([this] { return at_step("2", 4); }, 3.0));
  EXPECT_TRUE(shown("tutorial_box_1_obj"));
  EXPECT_TRUE(shown("btn_left_tutorial_obj"));
  EXPECT_TRUE(shown("btn_right_tutorial_obj"));
  press_next();
  // Box 2: the attack timer runs past its mark of 185 without a strike.
  h->frames(2);
  EXPECT_TRUE(shown("tutorial_box_2_obj"));
  EXPECT_FALSE(shown("tutorial_box_1_obj"));
  EXPECT_FALSE(shown("btn_left_tutorial_obj"));
  const eng::decimal hp_before = gs.battle_ui.hp_player_now;
  ASSERT_TRUE(run_until([this] { return at_step("2", 5); }, 3.0));
  EXPECT_EQ(ev().tutorial_arrow_obj->local_position().x, 135.0f);
  EXPECT_EQ(ev().tutorial_arrow_obj->local_position().y, -224.0f) << "the jump rests 1 above its start";
  h->advance(12.0);  // the bar passes 300 whatever it started from
  EXPECT_GT(gs.battle_ui.monstart_attack_x_pos, 300.0f);
  EXPECT_EQ(gs.battle_ui.hp_player_now, hp_before) << "no strike in the tutorial";
  const float parked = gs.battle_ui.monstart_attack_x_pos;
  h->advance(1.0);
  EXPECT_EQ(gs.battle_ui.monstart_attack_x_pos, parked) << "it stops once past 300";
  press_next();
  // Box 3: the fever gauge fills; the timer is back at its start.
  h->frames(2);
  EXPECT_TRUE(shown("tutorial_box_3_obj"));
  EXPECT_FALSE(shown("tutorial_box_2_obj"));
  EXPECT_EQ(gs.battle_ui.monstart_attack_x_pos, 68.0f);
  ASSERT_TRUE(run_until([this] { return at_step("2", 6); }, 3.0));
  EXPECT_EQ(ev().tutorial_arrow_obj->local_position().x, 0.0f);
  EXPECT_EQ(ev().tutorial_arrow_obj->local_position().y, -109.0f);
  EXPECT_GT(gs.battle_ui.fever_num, 0.0f);
  press_next();
  h->frames(2);
  EXPECT_FALSE(shown("tutorial_box_3_obj"));
  EXPECT_FALSE(shown("tutorial_arrow_obj"));
  EXPECT_EQ(gs.battle_ui.fever_num, 0.0f) << "the gauge is held empty again";
  press_next();
  EXPECT_EQ(line(true), "Start now!  ");
  full_save();
  EXPECT_EQ(stored("STAGE_NUM"), -1);
  press_next();

  // ---- 2: the fight runs with the prologue's numbers.
  EXPECT_EQ(gs.game.intro_chk, 2);
  EXPECT_TRUE(gs.game.command_start);
  EXPECT_TRUE(gs.game.battle_start);
  EXPECT_NEAR(gs.game.damage_total.to_double() / gs.monster.monster_hp.to_double(), 0.0003, 1e-12);
  EXPECT_NEAR(gs.game.monster_power.to_double() / gs.game.player_max_hp.to_double(), 0.29, 1e-12);
  // A few right taps strike the boss; a wrong one makes it attack: the hint comes 0.5 s later.
  for (int i = 0; i < 4; ++i) tap(true);
  EXPECT_GT(gs.battle_ui.hp_monster_now.to_double(), 0.0);
  h->clear_log();
  tap(false);
  const double to_hint = time_until([this] { return ev().prologue_part_id() == "hint"; }, 3.0);
  EXPECT_NEAR(to_hint, 0.5 - 5 * h->frame_delta(), 1.5 * h->frame_delta()) << "0.5 s after the tap's attack";
  EXPECT_EQ(line(true), "be careful! Boss monster attacks once again! press it!  ");
  EXPECT_EQ(h->log_count("PROLOGUE!!!!! BIG ATTACK!!"), 1u);
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 1.0f) << "time slows only when the hint is answered";
  press_next();

  // ---- 3, then 4 at once: the chain in slow time; the second blow kills the hero.
  EXPECT_EQ(gs.game.intro_chk, 4);
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 0.1f);
  EXPECT_FALSE(shown("event_pop_obj"));
  ASSERT_TRUE(play_until([this] { return ev().prologue_part_id() == "3"; }, 120.0)) << "the hero did not fall";
  EXPECT_EQ(gs.game.intro_chk, 4);
  EXPECT_EQ(hud().intro_player_hp_0_count, 2) << "the second blow";
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 1.0f);
  EXPECT_GT(gs.monster.monster_hp.to_double(), 0.0);
  EXPECT_EQ(gs.game.stage_num, 500) << "the boss did not fall, the stage is not cleared";
  // The battle music fades to silence over the first second of the defeat and stays on at volume 0.
  ASSERT_TRUE(run_until([this] { return shown("event_next_btn"); }, 3.0));
  EXPECT_EQ(ev().battle_music->volume(), 0.0f);
  EXPECT_TRUE(ev().battle_music->enabled());
  press_next();
  EXPECT_EQ(line(false), "It was an easy fight!\nif ...! If you're a bad guy, you going to hell!  ");
  press_next();
  press_next();
  // Step 4: the light of rebirth takes the hero's body.
  ASSERT_TRUE(run_until([this] { return at_step("3", 4); }, 3.0));
  EXPECT_EQ(player().player_skelton_ani->alpha(), 0.0f);
  EXPECT_EQ(line(false), "That light is ...!\nLight of reincarnation!  ");
  press_next();
  press_next();

  // ---- 5: the black story screen; its button 2 s later.
  EXPECT_EQ(gs.game.intro_chk, 5);
  EXPECT_TRUE(shown("intro_all_black_obj"));
  EXPECT_NEAR(time_until([this] { return shown("intro_all_black_next_btn_obj"); }, 3.0), 2.0,
              1.5 * h->frame_delta());
  EXPECT_EQ(text_of("intro_all_black_text_Text"),
            "Long War with Monsters ...\nHuman victory and peace for a while ...\n\nBut a few years later ...\nThe "
            "Devil King was resurrected\nMany heroes were sacrificed in battle.\n\nEndless war begins again.");
  ASSERT_TRUE(h->click("intro_all_black_next_btn_obj"));
  EXPECT_FALSE(shown("intro_all_black_next_btn_obj"));
  ASSERT_TRUE(run_until([this] { return gs.game.stage_num == 1; }, 1.0));
  EXPECT_EQ(gs.game.stage_sub_num, 1);
  EXPECT_EQ(gs.game.player_level, 1);
  EXPECT_TRUE(gs.game.player_now_exp.is_zero());
  EXPECT_EQ(text_of("intro_all_black_text_Text"), "A quiet country town ...");
  EXPECT_TRUE(shown("intro_all_black_obj")) << "the reset happens behind the black";
  full_save();
  EXPECT_EQ(stored("STAGE_NUM"), -1);
  EXPECT_EQ(stored("PLAYER_LEVEL"), -1);
  ASSERT_TRUE(run_until([this] { return shown("intro_all_black_next_btn_obj"); }, 2.0));
  h->key_press(eng::key::space);  // on a keyboard, Space or Enter presses the button
  EXPECT_FALSE(shown("intro_all_black_next_btn_obj"));

  // ---- 6: back in the village, at stage 1.
  ASSERT_TRUE(run_until([this] { return gs.game.intro_chk == 6; }, 2.0));
  EXPECT_FALSE(shown("intro_all_black_obj"));
  EXPECT_EQ(gs.game.armor_now_num, 0);
  EXPECT_EQ(stored("ARMOR_NOW_NUM"), 0);
  EXPECT_EQ(text_of("stage_num_text"), "PROLOGUE");
  ASSERT_TRUE(run_until([this] { return at_step("5", 1); }, 3.0));
  EXPECT_EQ(player().player_skelton_ani->alpha(), 1.0f);
  EXPECT_EQ(line(true), "......\nWas I reincarnated?  ");
  for (int s = 2; s <= 6; ++s) {
    ASSERT_TRUE(run_until([this] { return shown("event_next_btn"); }, 3.0));
    h->key_press(s % 2 == 0 ? eng::key::enter : eng::key::space);
    EXPECT_EQ(ev().talk_step, s);
  }
  EXPECT_EQ(line(true), "From now on, it's a real start!  ");
  // Since step 5: the village music on at full volume, the battle music off.
  EXPECT_TRUE(ev().house_music->enabled());
  EXPECT_EQ(ev().house_music->volume(), 1.0f);
  EXPECT_FALSE(ev().battle_music->enabled());
  EXPECT_EQ(stored("INTRO_CHK"), -1) << "stored only at the very end";
  press_next();

  // ---- 100: stored; the full save writes again; the village waits for its battle button.
  EXPECT_EQ(gs.game.intro_chk, 100);
  EXPECT_EQ(stored("INTRO_CHK"), 100);
  EXPECT_FALSE(shown("event_pop_obj"));
  EXPECT_NE(text_of("stage_num_text"), "PROLOGUE");
  h->advance(3.0);
  EXPECT_FALSE(gs.game.battle_start) << "no battle starts by itself";
  EXPECT_EQ(gs.game.stage_num, 1);
  EXPECT_EQ(gs.game.player_level, 1);
  full_save();
  EXPECT_EQ(stored("STAGE_NUM"), 1);
  EXPECT_EQ(stored("PLAYER_LEVEL"), 1);

  // ---- The first stage from the village's battle button.
  ASSERT_TRUE(h->click("btn_battle_start"));
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 5.0));
  EXPECT_EQ(gs.game.stage_num, 1);
  EXPECT_EQ(gs.game.stage_sub_num, 1);
  EXPECT_FALSE(shown("event_pop_obj")) << "no prologue talk again";
  for (int i = 0; i < 30; ++i) tap(true);
  EXPECT_GT(gs.archive.monster_kill_count, 0) << "the first stage's monsters fall";
}

TEST_F(prologue_e2e, QuittingAtEachValueStartsThePrologueAgainFromItsFirstLine) {
  start_game();
  // Every value the prologue stands at for a while (3 passes within one press).
  for (int value : {0, 1, 2, 4, 5, 6}) {
    SCOPED_TRACE("quit at " + std::to_string(value));
    ASSERT_TRUE(play_until([value, this] { return gs.game.intro_chk == value; }, 150.0));
    h->frames(30);
    ASSERT_EQ(gs.game.intro_chk, value);
    quit_and_relaunch();
    EXPECT_EQ(stored("INTRO_CHK"), -1);
    EXPECT_EQ(stored("STAGE_NUM"), -1) << "nothing of the prologue was stored";
    EXPECT_EQ(stored("PLAYER_LEVEL"), -1);
    EXPECT_EQ(gs.game.intro_chk, 0);
    EXPECT_EQ(gs.game.player_level, 4159);
    ASSERT_TRUE(run_until([this] { return at_step("1", 1); }, 3.0)) << "the village talk again";
    EXPECT_EQ(gs.game.stage_num, 500);
    EXPECT_EQ(line(true), "It was a long adventure!...Finally the last battle!  ");
  }
  // Played to its end, the prologue is over for good.
  ASSERT_TRUE(play_until([this] { return gs.game.intro_chk == 100; }, 150.0));
  quit_and_relaunch();
  EXPECT_EQ(gs.game.intro_chk, 100);
  h->advance(2.0);
  EXPECT_EQ(ev().prologue_part_id(), "");
  EXPECT_FALSE(shown("event_pop_obj"));
  EXPECT_EQ(gs.game.stage_num, 1);
  EXPECT_EQ(gs.game.player_level, 1);
}

TEST_F(prologue_e2e, ASecondBossAttackInTheHintsWaitStartsNoSecondChainOrHint) {
  start_game();
  ASSERT_TRUE(play_until([this] { return gs.game.intro_chk == 2; }, 60.0));
  h->clear_log();
  // A wrong tap makes the boss attack; 0.2 s later, within the chain's opening wait of 0.5 s, it attacks
  // again (its attack timer ran full).
  tap(false);
  h->frames(7);
  ASSERT_NE(ev().prologue_part_id(), "hint") << "the hint waits 0.5 s";
  monster().monster_attack();
  h->advance(1.0);
  EXPECT_EQ(h->log_count("PROLOGUE!!!!! BIG ATTACK!!"), 1u);
  ASSERT_EQ(ev().prologue_part_id(), "hint");
  std::array<int, 6> chain = gm().command_attack_what;
  press_next();
  EXPECT_EQ(gs.game.intro_chk, 4);
  // Long after, at the slowed time: no second hint, no second roll of the chain, the part not ended.
  h->advance(0.3);
  EXPECT_FALSE(shown("event_next_btn"));
  EXPECT_EQ(h->log_count("PROLOGUE!!!!! BIG ATTACK!!"), 1u);
  EXPECT_EQ(gm().command_attack_what, chain);
  EXPECT_EQ(gs.game.intro_chk, 4) << "the hero is alive: the defeat has not begun";
  // And the prologue goes on as it should: the hero falls and the defeat talk opens.
  ASSERT_TRUE(play_until([this] { return ev().prologue_part_id() == "3"; }, 120.0));
  EXPECT_EQ(gs.game.intro_chk, 4);
  EXPECT_EQ(h->log_count("PROLOGUE!!!!! PLAYER DIE!!"), 1u);
}

TEST_F(prologue_e2e, TheVillageOpensNoPopUpAndNoRevivalWhileThePrologueRuns) {
  start_game();
  qm::home_ui_script& home = *h->find_component<qm::home_ui_script>();
  auto try_all = [&](const char* when) {
    SCOPED_TRACE(when);
    home.pop_click_main_sword();
    home.pop_click_main_armor();
    home.state_pop_click();
    h->frames(3);
    EXPECT_EQ(gs.home_ui.pop_open_name, "") << "the weapon, armor and status pop-ups stay shut";
    EXPECT_FALSE(shown("state_pop_obj"));
    // The hero's level (4159, then 1) is not what shuts the revival: the prologue is.
    EXPECT_FALSE(home.revival_open(gs));
  };
  ASSERT_TRUE(run_until([this] { return at_step("1", 1); }, 3.0));
  ASSERT_GE(gs.game.player_level, 100);
  try_all("the village talk");
  ASSERT_TRUE(play_until([this] { return at_step("5", 2); }, 150.0));
  try_all("the return to the village");
  // Once it is over, the same buttons open their pop-ups.
  ASSERT_TRUE(play_until([this] { return gs.game.intro_chk == 100; }, 10.0));
  h->advance(1.0);
  home.pop_click_main_sword();
  h->frames(3);
  EXPECT_EQ(gs.home_ui.pop_open_name, qm::pop::weapon);
}

}  // namespace
}  // namespace qm_test
