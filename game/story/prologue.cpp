// The prologue's director side: the openers of its talking parts (whose steps are data, played by the
// step player), the command tutorial's boxes and jumping arrow, the battle music's fade at the defeat, the
// black story screen with the reset to stage 1, and the return to the village.
#include <array>
#include <string>

#include "engine/core/log.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/music_track.hpp"
#include "game/content/sound_script.hpp"
#include "game/state/game_state.hpp"
#include "game/story/event_script.hpp"
#include "game/story/story_script.hpp"
#include "game/story/story_vocabulary.hpp"
#include "game/texts/text_table.hpp"

namespace qm {

namespace {


// The band under the dialog: higher in the village, lower over the battle.
constexpr float kBandVillage = -525.0f;
constexpr float kBandBattle = -615.0f;

// The black story screen's fades, one value per 0.03 s.
constexpr std::array<float, 9> kImageIn = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
// Eighteen values at 0.03 s take 0.54 s. The list stops at 0.95, so the coroutines that run it set
// 1.0 themselves after the loop.
constexpr std::array<float, 18> kTextIn = {0.05f, 0.15f, 0.2f, 0.25f, 0.3f, 0.34f, 0.4f, 0.45f, 0.5f,
                                           0.55f, 0.6f,  0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 0.95f};
// Stops at 0.1, so whoever runs it must set the final 0 itself. The battle music's fade walks the
// same values at 0.1 s each, so a change here alters that fade too.
constexpr std::array<float, 9> kOut = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
// Takes over after all_black_bg_hide has set 0.9 by hand, and ends in 0, so no closing value is
// needed.
constexpr std::array<float, 9> kImageOut = {0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f};
constexpr float kStep = 0.03f;

// The jumping arrow: up 40 at once, then down in these steps, and 1 more at the end: it rests 1 above.
constexpr float kJump = 40.0f;
// These add up to 38. With the closing 1 the arrow comes down 39 of its 40, which is why it rests
// 1 above where it was.
constexpr std::array<float, 10> kJumpDown = {8, 7, 6, 5, 4, 3, 2, 1, 1, 1};
constexpr eng::vec3 kArrowBox2{135.0f, -225.0f, 0.0f};
constexpr eng::vec3 kArrowBox3{0.0f, -110.0f, 0.0f};

// The attack timer's bar back at its start.
constexpr float kTimerStart = 68.0f;

// The scene's objects are plain pointers that may be null; this helper and the next ones then do
// nothing, so the openers need no checks of their own.
void set_text(eng::ui_text* t, std::string_view s) {
  if (t != nullptr) t->set_text(s);
}

void set_active(eng::scene_object* o, bool on) {
  if (o != nullptr) o->set_active(on);
}

bool shown(const eng::scene_object* o) { return o != nullptr && o->active_self(); }

void play(game_state& gs, void (sound_script::*clip)()) {
  if (gs.sound != nullptr) (gs.sound->*clip)();
}

void call_hook(const std::function<void()>& f) {
  if (f) f();
}

// Moves the band to x 0 and the given height, keeps its depth, and also switches it on. A caller
// that wants the band hidden must switch it off afterwards.
void band_to(eng::scene_object* band, float y) {
  if (band == nullptr) return;
  const eng::vec3 p = band->local_position();
  band->set_local_position(0.0f, y, p.z);
  band->set_active(true);
}

}  // namespace

// ---------------------------------------------------------------- the talking parts

void event_script::begin_prologue_part(int total) {
  // Steps count from 1, as dispatch_first's search for step 1 expects. The scene pointer and its
  // stage are cleared, so nothing of an earlier stage scene is left while the part runs.
  talk_step = 1;
  talk_total = total;
  scene_stage_ = 0;
  scene_ = nullptr;
  running_ = true;
}

// Makes the named part the current one and resets the talk's counters. It has to run before
// dispatch_first, which takes its step from part_. An unknown id leaves part_ null with a total of
// 1: the talk counts as running, but dispatch_first finds no step to start.
void event_script::open_part(std::string_view id) {
  const story::prologue& intro = source().intro;
  part_ = intro.find(id);
  part_id_ = std::string(id);
  lines_ = intro.lines;
  walked_by_.fill(0);
  if (part_ == nullptr) {
    eng::log::error("story: the prologue's part " + part_id_ + " is not in the game (" +
                    std::string(story::kPrologueFile) + " has a fault); the prologue stands");
  }
  begin_prologue_part(part_ != nullptr ? int(part_->steps.size()) : 1);
}

void event_script::intro_1_start() {
  set_text(event_text_left, "");
  set_text(event_text_right, "");
  set_active(event_pop_obj, true);
  // A new prologue: its hint has not been shown.
  hint_opened_ = false;
  open_part("1");
  eng::log::debug("PROLOGUE!!!!! VILLAGE!");
  dispatch_first();
  band_to(event_bottom_black_bg_obj, kBandVillage);
}

// Progress 1 is set before the part opens. big_attack_info accepts only progress 2, so the hint
// stays refused until the progress has moved on.
void event_script::intro_2_start() {
  set_text(event_text_left, "");
  set_text(event_text_right, "");
  gs.game.intro_chk = 1;
  open_part("2");
  eng::log::debug("PROLOGUE!!!!! BOSS!!");
  dispatch_first();
  band_to(event_bottom_black_bg_obj, kBandBattle);
}

void event_script::big_attack_info() {
  // Once per prologue and only while its battle waits for it: a second boss attack within the chain's
  // opening wait must not open it again, and a call at any other moment belongs to no hint.
  if (gs.game.intro_chk != 2 || hint_opened_) {
    eng::log::debug("story: the boss hint is not shown again (progress " + std::to_string(gs.game.intro_chk) + ")");
    return;
  }
  // Set before anything is opened, so a repeated call is turned away by the test above. Only
  // intro_1_start clears it here, for a new prologue.
  hint_opened_ = true;
  set_text(event_text_left, "");
  set_text(event_text_right, "");
  open_part("hint");
  eng::log::debug("PROLOGUE!!!!! BIG ATTACK!!");
  // band_to also switches the band on, so the hiding below has to come after it. The first step is
  // started last, so nothing in this method overrides what that step does to the band.
  band_to(event_bottom_black_bg_obj, kBandBattle);
  // The fight goes on under the hint: the band would darken the chain's arrows and cover the buttons
  // that answer them.
  set_active(event_bottom_black_bg_obj, false);
  dispatch_first();
}

// Progress 4 also shuts out the boss hint, which asks for exactly 2, so an attack that lands late
// cannot replace this part with the hint.
void event_script::intro_3_player_die_start() {
  set_text(event_text_left, "");
  set_text(event_text_right, "");
  gs.game.intro_chk = 4;
  open_part("3");
  eng::log::debug("PROLOGUE!!!!! PLAYER DIE!!");
  dispatch_first();
  band_to(event_bottom_black_bg_obj, kBandBattle);
}

// Called at the end of the black screen's hiding. The armor number is zeroed before the hook is
// called, so the hook already runs with armor 0.
void event_script::intro_5_village() {
  gs.game.armor_now_num = 0;
  call_hook(hooks.armor_equip_set);
  set_text(event_text_left, "");
  set_text(event_text_right, "");
  gs.game.intro_chk = 6;
  open_part("5");
  eng::log::debug("PROLOGUE!!!!! REVIVAL!!");
  dispatch_first();
  band_to(event_bottom_black_bg_obj, kBandVillage);
}

// Starts step 1 of the open part and no other. With no part, or a part without a step 1, it
// returns without starting a coroutine.
void event_script::dispatch_first() {
  const story::step* st = part_ != nullptr ? part_->find(1) : nullptr;
  if (st == nullptr) return;
  eng::log::debug("story: " + story::prologue_step_id(part_id_, 1));
  start_coroutine(play_step(st));
}

// ---------------------------------------------------------------- the command tutorial

void event_script::add_tutorial_calls(call_rows& rows) {
  // Wraps a plain function of the director into a table row and drops the row's int argument,
  // which no tutorial call needs. The functions capture nothing; they get the director when they
  // are called.
  auto add = [&rows](std::string_view name, void (*run)(event_script&)) {
    rows.push_back({story::owner::tutorial, name, [run](event_script& e, int) { run(e); }});
  };
  add("box_1_show", [](event_script& e) {
    set_active(e.tutorial_box_1_obj, true);
    if (e.command_now_tutorial_Image != nullptr) {
      e.command_now_tutorial_Image->set_color(eng::color::white());
      // The number is checked against the list before it is used as an index: with 4 sprites, -1
      // or 4 leaves the sprite as it was.
      const int n = e.gs.game.command_now_num;
      if (n >= 0 && n < int(e.command_now_tutorial_sprite_script.size())) {
        e.command_now_tutorial_Image->set_sprite(e.command_now_tutorial_sprite_script[std::size_t(n)]);
      }
    }
    for (eng::scene_object* o : {e.btn_left_tutorial_obj, e.btn_right_tutorial_obj, e.tutorial_arrow_left_obj,
                                 e.tutorial_arrow_right_obj}) {
      set_active(o, true);
    }
  });
  add("box_1_hide", [](event_script& e) {
    set_active(e.tutorial_box_1_obj, false);
    for (eng::scene_object* o : {e.btn_left_tutorial_obj, e.btn_right_tutorial_obj, e.tutorial_arrow_left_obj,
                                 e.tutorial_arrow_right_obj}) {
      set_active(o, false);
    }
    // The command image is hidden by its alpha and its object stays active, so box_1_show has to
    // set it back to white or it would remain invisible.
    if (e.command_now_tutorial_Image != nullptr) e.command_now_tutorial_Image->set_color({1, 1, 1, 0});
  });
  add("box_2_show", [](event_script& e) { set_active(e.tutorial_box_2_obj, true); });
  add("box_2_hide", [](event_script& e) { set_active(e.tutorial_box_2_obj, false); });
  add("box_3_show", [](event_script& e) { set_active(e.tutorial_box_3_obj, true); });
  // The arrow goes away with box 3. box_2_hide leaves it alone, so after box 2 it stays until box
  // 3 is hidden or something else hides it.
  add("box_3_hide", [](event_script& e) {
    set_active(e.tutorial_box_3_obj, false);
    set_active(e.tutorial_arrow_obj, false);
  });
  add("tutorial_arrow_start", [](event_script& e) { e.tutorial_arrow_start(); });
  // The timer and fever calls only write flags and a position in the battle screen's state;
  // nothing is moved or filled here.
  add("timer_run", [](event_script& e) { e.gs.battle_ui.intro_monster_damage_bar_minus = true; });
  add("timer_stop", [](event_script& e) { e.gs.battle_ui.intro_monster_damage_bar_minus = false; });
  add("timer_back", [](event_script& e) { e.gs.battle_ui.monstart_attack_x_pos = kTimerStart; });
  add("fever_fill", [](event_script& e) { e.gs.battle_ui.intro_fever_bar_plus = true; });
  add("fever_hold", [](event_script& e) { e.gs.battle_ui.intro_fever_bar_plus = false; });
}

void event_script::tutorial_arrow_start() { start_coroutine(tutorial_arrow_corou()); }

// Places the arrow by whichever box is on screen, so the box must be shown before this starts. For
// box 2 the height goes from -225 up to -185, down by the steps to -223, and comes to rest at
// -224.
eng::sequence event_script::tutorial_arrow_corou() {
  play(gs, &sound_script::item_get_play);
  eng::scene_object* arrow = tutorial_arrow_obj;
  if (arrow == nullptr) co_return;
  auto place = [arrow](const eng::vec3& at) {
    const eng::vec3 p = arrow->local_position();
    arrow->set_local_position(at.x, at.y, p.z);
  };
  // Box 2 wins if both boxes are shown. With neither shown the arrow starts from where it stands,
  // and since a jump ends 1 higher, repeated jumps would creep upwards.
  if (shown(tutorial_box_2_obj)) {
    place(kArrowBox2);
  } else if (shown(tutorial_box_3_obj)) {
    place(kArrowBox3);
  }
  auto lower = [arrow](float d) {
    eng::vec3 p = arrow->local_position();
    p.y -= d;
    arrow->set_local_position(p);
  };
  // A negative amount raises the arrow. This comes before the arrow is switched on, so it first
  // appears at the top of its jump.
  lower(-kJump);
  arrow->set_active(true);
  co_await eng::wait(kStep);
  for (float d : kJumpDown) {
    lower(d);
    co_await eng::wait(kStep);
  }
  lower(1.0f);
}

// ---------------------------------------------------------------- the music

void event_script::add_music_calls(call_rows& rows) {
  rows.push_back({story::owner::music, "battle_music_volume_off",
                  [](event_script& e, int) { e.battle_music_volume_off(); }});
  // The house track gets full volume while it is off, and comes on only after the battle track has
  // been switched off, so this call does not leave the two enabled together.
  rows.push_back({story::owner::music, "house_music_back", [](event_script& e, int) {
                    if (e.house_music != nullptr) {
                      e.house_music->set_enabled(false);
                      e.house_music->set_volume(1.0f);
                    }
                    if (e.battle_music != nullptr) e.battle_music->set_enabled(false);
                    if (e.house_music != nullptr) e.house_music->set_enabled(true);
                  }});
}

void event_script::battle_music_volume_off() { start_coroutine(battle_music_volume_off_corou()); }

// A wait of 0.1 s, nine values of 0.1 s each, then 0: the music is silent about 1 s after the
// start. The track stays enabled at volume 0; house_music_back is what switches it off.
eng::sequence event_script::battle_music_volume_off_corou() {
  co_await eng::wait(0.1f);
  for (float v : kOut) {
    if (battle_music != nullptr) battle_music->set_volume(v);
    co_await eng::wait(0.1f);
  }
  if (battle_music != nullptr) battle_music->set_volume(0.0f);
}

// ---------------------------------------------------------------- the black story screen

void event_script::set_black_alpha(float a) {
  if (intro_all_black_Image != nullptr) intro_all_black_Image->set_color({1, 1, 1, a});
}

void event_script::set_black_text_alpha(float a) {
  if (intro_all_black_text_Text != nullptr) intro_all_black_text_Text->set_color({1, 1, 1, a});
}

// Looks the key up in the prologue's lines, in the column of the current language. If the table,
// the column or the key is missing, the old text stays on the screen.
void event_script::set_black_text(std::string_view key) {
  const int column = text_column(gs.text.language_string);
  const text_table* lines = source().intro.lines;
  if (intro_all_black_text_Text == nullptr || lines == nullptr || column < 0) return;
  if (const std::string* s = lines->find(key, column)) intro_all_black_text_Text->set_text(*s);
}

void event_script::prologue_4() { start_coroutine(prologue_4_corou()); }

// The fade runs beside this coroutine and takes about 0.84 s (0.27 for the image, 0.03 between,
// 0.54 for the text), so the button appears a little over a second after the text is fully there.
eng::sequence event_script::prologue_4_corou() {
  set_black_text(story::prologue_screen_texts()[0]);
  start_coroutine(all_black_bg_show());
  co_await eng::wait(2.0f);
  set_active(intro_all_black_next_btn_obj, true);
}

// The image reaches full black before the text starts, and figure 0 appears at once at that
// moment.
eng::sequence event_script::all_black_bg_show() {
  set_active(intro_all_black_obj, true);
  for (float a : kImageIn) {
    set_black_alpha(a);
    co_await eng::wait(kStep);
  }
  set_black_alpha(1.0f);
  set_figure_alpha(0, 1.0f);
  co_await eng::wait(kStep);
  for (float a : kTextIn) {
    set_black_text_alpha(a);
    co_await eng::wait(kStep);
  }
  set_black_text_alpha(1.0f);
}

// The same button serves both screens: at step 0 it brings the second text, after that it closes
// the screen. It is hidden first, so a second press during a fade cannot start another coroutine
// over the running one.
void event_script::intro_all_black_hide_btn_click() {
  const int step = all_black_step_chk;
  set_active(intro_all_black_next_btn_obj, false);
  if (step == 0) {
    all_black_step_chk = 1;
    start_coroutine(all_black_bg_intro_2());
  } else {
    start_coroutine(all_black_bg_hide());
  }
}

eng::sequence event_script::all_black_bg_intro_2() {
  for (float a : kOut) {
    set_black_text_alpha(a);
    co_await eng::wait(kStep);
  }
  // Behind the black: the game starts over at its real beginning, in the village.
  set_black_text_alpha(0.0f);
  set_figure_alpha(0, 0.0f);
  // The text is exchanged while its alpha is 0, so the change is not seen.
  set_black_text(story::prologue_screen_texts()[1]);
  call_hook(hooks.face_first_set);
  // Stage, level and experience are written before the battle_out and player_state_set hooks are
  // called, so those hooks run with the values of the new start.
  gs.game.stage_num = 1;
  gs.game.stage_sub_num = 1;
  gs.game.player_level = 1;
  gs.game.player_now_exp = eng::decimal(0);
  call_hook(hooks.battle_out);
  call_hook(hooks.player_state_set);
  if (bg_obj != nullptr) {
    eng::vec3 p = bg_obj->world_position();
    p.x = 0.0f;
    bg_obj->set_world_position(p);
  }
  call_hook(hooks.intro_reset_main_sword_icon);
  co_await eng::wait(kStep);
  for (float a : kTextIn) {
    set_black_text_alpha(a);
    co_await eng::wait(kStep);
  }
  set_black_text_alpha(1.0f);
  // The button returns only now that the second text is fully shown; the next press takes the
  // other branch and hides the screen.
  set_active(intro_all_black_next_btn_obj, true);
}

eng::sequence event_script::all_black_bg_hide() {
  for (float a : kOut) {
    set_black_text_alpha(a);
    co_await eng::wait(kStep);
  }
  set_black_text_alpha(0.0f);
  set_black_alpha(0.9f);
  co_await eng::wait(kStep);
  for (float a : kImageOut) {
    set_black_alpha(a);
    co_await eng::wait(kStep);
  }
  set_active(intro_all_black_obj, false);
  // The village part opens only after the black object is off, so its first step is not covered.
  // When the progress is already kIntroDone, the screen just closes and no part follows.
  if (gs.game.intro_chk != kIntroDone) intro_5_village();
}

}  // namespace qm
