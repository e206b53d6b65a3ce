// The battle's screen reactions (the kill and miss shakes, the hit-zone pulses), the combo texts and the
// background music.
#include <algorithm>
#include <iterator>

#include "engine/render/camera.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/damage_num_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"



namespace qm {

namespace {


// Both command pulses end at 2.0, the size at which the command stays afterwards. A new table has
// to end there too.
constexpr float k_kill_pulse[] = {3.0f, 2.9f, 2.6f, 2.2f, 2.0f};
constexpr float k_hit_pulse[] = {2.4f, 2.3f, 2.2f, 2.0f};
// The closing 1.0 and, in the next table, the closing 0.0 also tell pulse and shrink to skip the
// wait, so those values belong only at the end.
constexpr float k_combo_pulse[] = {1.3f, 1.2f, 1.1f, 1.05f, 1.0f};
constexpr float k_shrink[] = {0.9f, 0.8f, 0.7f, 0.5f, 0.3f, 0.1f, 0.0f};

// The words of praise at exact combos.
struct milestone {
  int combo;
  std::string_view word;
};
// The match is exact: a combo of 100 gives NICE, 101 gives nothing.
constexpr milestone k_milestones[] = {{50, "GOOD"},   {100, "NICE"},     {200, "GREAT!"},
                                      {300, "COOL!"}, {400, "AWESOME!"}, {500, "FANTASTIC!"}};

// Music fades: one volume per step of 0.1 s.
constexpr float k_fade_out[] = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
// This fade stops at 0.3 because boss_music_on_corou plays the last steps, 0.2, 0.1 and 0, under
// the boss theme.
constexpr float k_boss_entry[] = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f};
// Eighteen steps of 0.05 make this fade twice as long as k_fade_out.
constexpr float k_boss_fade_out[] = {0.9f,  0.85f, 0.8f,  0.75f, 0.7f,  0.65f, 0.6f,  0.55f, 0.5f,
                                     0.45f, 0.4f,  0.35f, 0.3f,  0.25f, 0.2f,  0.15f, 0.1f,  0.05f};

}  // namespace

// ------------------------------------------------------------------ shakes

eng::sequence player_act::camera_shake_kill() {
  // The flag stays up for the length of the shake. The moves are relative and add up to zero (-5 +
  // 7 - 4 + 2), so the camera ends where it began; a changed step needs a matching one.
  monster_kill_bool = true;
  move_by(camera_obj, -5.0f, -5.0f);
  co_await wait_003;
  move_by(camera_obj, 7.0f, 7.0f);
  co_await wait_003;
  move_by(camera_obj, -4.0f, -4.0f);
  co_await wait_003;
  move_by(camera_obj, 2.0f, 2.0f);
  co_await wait_003;
  monster_kill_bool = false;
}

void player_act::camera_miss() { start_coroutine(camera_shake_miss()); }

eng::sequence player_act::camera_shake_miss() {
  // Commands are closed for the whole reaction and reopened by the last line, if the hero still
  // has health.
  gs.game.command_start = false;
  if (damage != nullptr) damage->damage_num_show_player();
  if (player_skelton_ani != nullptr) player_skelton_ani->set_material_color("_Black", {0.7f, 0.7f, 0.7f, 1.0f});
  // The command strips move by their own offsets, smaller than the camera's at most steps.
  auto strips = [this](float d) {
    move_by(command_set_1_obj, d, d);
    move_by(command_set_2_obj, d, d);
    move_by(command_now_obj, d, d);
  };
  // Both sets of offsets cancel out: the camera's -25 + 15 - 15 + 25 + 5 - 5 and the strips' -15 +
  // 15 - 10 + 10. A fallen hero gets a short pause without a shake.
  if (hero_alive()) {
    move_by(camera_obj, -25.0f, -25.0f);
    strips(-15.0f);
    co_await wait_003;
    move_by(camera_obj, 15.0f, 15.0f);
    strips(15.0f);
    co_await wait_003;
    move_by(camera_obj, -15.0f, -15.0f);
    strips(-10.0f);
    co_await wait_003;
    move_by(camera_obj, 25.0f, 25.0f);
    strips(10.0f);
    co_await wait_003;
    move_by(camera_obj, 5.0f, 5.0f);
    co_await wait_003;
    move_by(camera_obj, -5.0f, -5.0f);
    co_await wait_01;
  } else {
    co_await wait_01;
  }
  // The clear colour takes the grey tint off again, also when the shake was skipped.
  if (player_skelton_ani != nullptr) player_skelton_ani->set_material_color("_Black", eng::color::clear());
  co_await wait_01;
  co_await wait_01;
  co_await wait_01;
  // After a fatal hit the health is zero, so commands stay closed and the death or the continue
  // decides when they open.
  gs.game.command_start = gs.battle_ui.player_hp_percent > 0.0f;
}

void player_act::command_shake() {
  // In auto play the player gives no commands, so the pulse is left out.
  if (!gs.game.auto_play) start_coroutine(command_shake_corou(k_kill_pulse, int(std::size(k_kill_pulse))));
}

void player_act::command_shake_2() {
  if (!gs.game.auto_play) start_coroutine(command_shake_corou(k_hit_pulse, int(std::size(k_hit_pulse))));
}

// The table is held by pointer across the waits, so it must outlive the coroutine. The constants
// above do; a caller's local array would not.
eng::sequence player_act::command_shake_corou(const float* scales, int count) {
  for (int i = 0; i < count; ++i) {
    if (command_now_obj != nullptr) command_now_obj->set_local_scale(scales[i], scales[i]);
    // No wait follows the last scale: five scales take four waits.
    if (i + 1 < count) co_await wait_003;
  }
}

// ------------------------------------------------------------------ combo texts

std::string_view player_act::combo_milestone_word(int combo) {
  // A combo without an entry returns an empty view, which combo_text_corou tests before touching
  // the second label.
  for (const auto& m : k_milestones) {
    if (m.combo == combo) return m.word;
  }
  return {};
}

void player_act::combo_text_effect() { start_coroutine(combo_text_effect_corou()); }

eng::sequence player_act::combo_text_effect_corou() {
  // The three labels shimmer for as long as the scene lives.
  bool dim = false;
  // This loop has no exit, so each further call of combo_text_effect would add another one beside
  // it.
  for (;;) {
    co_await wait_003;
    dim = !dim;
    for (eng::ui_text* t : {combo_text_text, combo_text_2_text, combo_text_3_text}) {
      if (t != nullptr) t->set_alpha(dim ? 0.8f : 1.0f);
    }
  }
}

eng::sequence player_act::pulse(eng::scene_object* label) {
  // The label jumps to 1.3 and settles at 1.0. The exact float comparison holds because the table
  // stores the same literal.
  for (float s : k_combo_pulse) {
    if (label != nullptr) label->set_local_scale(s, s);
    if (s != 1.0f) co_await wait_003;
  }
}

eng::sequence player_act::shrink(eng::scene_object* label) {
  // The label ends at scale 0, hidden but still active; the next pulse makes it visible again.
  for (float s : k_shrink) {
    if (label != nullptr) label->set_local_scale(s, s);
    if (s != 0.0f) co_await wait_003;
  }
}

void player_act::combo_text_ani() { start_coroutine(combo_text_corou(), &combo_token_); }

eng::sequence player_act::combo_text_corou() {
  // From a combo of 20 the summon is checked on each run of this text, as long as none is active.
  if (!gs.game.summon_active_bool && gs.game.combo_count >= 20) summon_chk();
  // The count is read once here, so a later change does not alter the word for this run.
  const std::string_view word = combo_milestone_word(gs.game.combo_count);
  if (!word.empty()) {
    if (combo_text_2_text != nullptr) combo_text_2_text->set_text(word);
    // The praise runs in its own coroutine, beside the main label's pulse.
    combo_text_2_ani();
  }
  co_await pulse(combo_text_obj);
  // These waits keep the routine, and with it combo_token_, alive for a moment after the pulse.
  co_await wait_01;
  co_await wait_01;
  co_await wait_01;
}

void player_act::combo_text_2_ani() { start_coroutine(combo_text_2_corou()); }

eng::sequence player_act::combo_text_2_corou() {
  co_await pulse(combo_text_2_obj);
  // The word stands at full size for five steps before it shrinks.
  for (int i = 0; i < 5; ++i) co_await wait_01;
  co_await shrink(combo_text_2_obj);
}

void player_act::combo_text_3_ani_start() { start_coroutine(combo_text_3_ani()); }

eng::sequence player_act::combo_text_3_ani() {
  co_await pulse(combo_text_3_obj);
  for (int i = 0; i < 5; ++i) co_await wait_01;
  co_await shrink(combo_text_3_obj);
  // The extra waits delay the end of the big attack until after the word has shrunk away.
  co_await wait_01;
  co_await wait_01;
  co_await wait_01;
  // Only here does the boss's big attack end: its timer and the taps wait for the word to go.
  gs.monster.boss_big_attack = false;
}

void player_act::combo_text_chk_ani() { start_coroutine(combo_text_chk_ani_ani()); }

eng::sequence player_act::combo_text_chk_ani_ani() {
  if (gs.game.stage_sub_num != 5 && combo_text_chk_text != nullptr) {
    // The text is copied before the blink starts, because the blink stops as soon as it finds the
    // label empty.
    combo_text_chk_text->set_text(combo_text_text != nullptr ? combo_text_text->text() : std::string_view{});
    start_coroutine(combo_text_chk_blink());
  }
  co_await eng::wait(2.0f);
  // Clearing the text also ends the loop in combo_text_chk_blink; there is no other stop signal.
  if (combo_text_chk_text != nullptr) combo_text_chk_text->set_text("");
}

eng::sequence player_act::combo_text_chk_blink() {
  bool dim = false;
  while (combo_text_chk_text != nullptr && !combo_text_chk_text->text().empty()) {
    dim = !dim;
    combo_text_chk_text->set_alpha(dim ? 0.85f : 1.0f);
    co_await eng::wait(0.033f);
  }
}

// ------------------------------------------------------------------ music

void player_act::sync_music_mute() {
  // Music counts as muted when its scene object is inactive, itself or through a parent. Without
  // that object nothing is muted.
  const bool muted = music_obj != nullptr && !music_obj->active_in_hierarchy();
  for (music_track* t : {&house_music_source, &battle_music_source, &boss_music_source, &boss_king_source,
                         &dungeon_music_source, &sad_music_source}) {
    // Muting is separate from the volume, so fades can go on meanwhile.
    t->set_muted(muted);
  }
}

eng::sequence player_act::music_start_corou() {
  // The track is enabled at zero volume, so nothing is heard before the intro check below.
  house_music_source.set_volume(0.0f);
  house_music_source.set_enabled(true);
  co_await eng::wait(0.05f);
  // A new game keeps the village silent: the prologue starts instead (friend_idle_delay starts it).
  if (gs.game.intro_chk != 0) house_music_source.set_volume(1.0f);
}

void player_act::battle_music_on() {
  // The volume is set again because the fades leave this track at zero.
  battle_music_source.set_volume(1.0f);
  battle_music_source.set_enabled(true);
  sad_music_source.set_enabled(false);
}

void player_act::sad_music_on() { sad_music_source.set_enabled(true); }

void player_act::house_music_off() { start_coroutine(house_music_off_corou()); }

eng::sequence player_act::house_music_off_corou() {
  // Nine steps of 0.1 s take the village music down; it is then silenced and switched off.
  for (float v : k_fade_out) {
    house_music_source.set_volume(v);
    co_await wait_01;
  }
  house_music_source.set_volume(0.0f);
  house_music_source.set_enabled(false);
}

void player_act::battle_music_off() { start_coroutine(battle_music_off_corou()); }

eng::sequence player_act::battle_music_off_corou() {
  // Whichever battle theme is playing, all four get the same fade, so the caller need not know
  // which one it is.
  music_track* tracks[] = {&battle_music_source, &boss_music_source, &dungeon_music_source, &boss_king_source};
  for (float v : k_fade_out) {
    for (music_track* t : tracks) t->set_volume(v);
    co_await wait_01;
  }
  for (music_track* t : tracks) {
    t->set_volume(0.0f);
    t->set_enabled(false);
  }
}

void player_act::boss_music_on() { start_coroutine(boss_music_on_corou()); }

eng::sequence player_act::boss_music_on_corou() {
  // The battle theme sinks to 0.3 before the boss theme enters at full volume; the two overlap
  // during the last steps.
  for (float v : k_boss_entry) {
    battle_music_source.set_volume(v);
    co_await wait_01;
  }
  boss_music_source.set_volume(1.0f);
  boss_music_source.set_enabled(true);
  battle_music_source.set_volume(0.2f);
  co_await wait_01;
  battle_music_source.set_volume(0.1f);
  co_await wait_01;
  battle_music_source.set_volume(0.0f);
  battle_music_source.set_enabled(false);
}

void player_act::boss_king_music_on() { start_coroutine(boss_king_music_on_corou()); }

eng::sequence player_act::boss_king_music_on_corou() {
  // Here the themes do not overlap: the battle theme fades out fully, then half a second of
  // silence precedes the king's theme.
  for (float v : k_fade_out) {
    battle_music_source.set_volume(v);
    co_await wait_01;
  }
  battle_music_source.set_volume(0.0f);
  battle_music_source.set_enabled(false);
  co_await eng::wait(0.5f);
  boss_king_source.set_volume(1.0f);
  boss_king_source.set_enabled(true);
}

void player_act::boss_music_off() { start_coroutine(boss_music_off_corou()); }

eng::sequence player_act::boss_music_off_corou() {
  // restart_set_off raises this flag before its call, so a restart waits 0.5 s before the fade
  // instead of 3.
  co_await eng::wait(gs.game.auto_play_boss_die ? 0.5f : 3.0f);
  for (float v : k_boss_fade_out) {
    boss_music_source.set_volume(v);
    boss_king_source.set_volume(v);
    co_await wait_01;
  }
  // Both boss themes are switched off, whichever of them was playing.
  for (music_track* t : {&boss_music_source, &boss_king_source}) {
    t->set_volume(0.0f);
    t->set_enabled(false);
  }
}

}  // namespace qm
