/*
 * Runs the village hub: building clicks, the pop-ups they open, the back key, the camera and the
 * refresh on return. A click stores the pop-up's name in gs.home_ui.pop_open_name, and
 * open_by_name shows the matching panel, at once or after the hero's one-second run. The closers
 * and the back key read that same name to choose what to undo, so it must be set before opening
 * and cleared last. Pop-ups opened over a battle also change the global time scale, which closing
 * puts back to 1. References wired from outside may be null and are tested before use.
 */
#include "game/core/home_ui_script.hpp"

#include "engine/core/log.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/scene/input.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/services.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_detail.hpp"
#include "game/core/reward_ad_script.hpp"
#include "game/equipment/armor_script.hpp"
#include "game/equipment/blacksmith_script.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/rewards/dark_shop_script.hpp"
#include "game/rewards/summon_script.hpp"
#include "game/rewards/treasure_script.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

using namespace home_detail;

namespace {
// Time scale of the pop-ups the back key opens, and the debounce after an opening: half a second of
// real time at that scale.
constexpr float back_key_time_scale = 0.000001f;
constexpr float back_key_open_wait = 0.0000005f;
// Scaled seconds. Where the back key closes a pop-up by name, the scale is already back at 1 when
// this wait starts, so there it is real time.
constexpr float back_key_close_wait = 0.2f;
// Nearly stops the battle behind the weapon panel: one second of battle would take 10000 real
// seconds. pop_close restores the scale.
constexpr float battle_weapon_time_scale = 0.0001f;
}  // namespace

// The enum value is the row number, so the buildings table must keep the order of the enum.
const building_def& building_info(building b) { return buildings[static_cast<std::size_t>(b)]; }

// ------------------------------------------------------------------------------------------ engine

void home_ui_script::awake() {
  // Before any refresh of the scene start runs.
  gs.home_ui.ui_select_pos_x = 0;
  show(state_pop_obj, false);
  // The shared state outlives the scene. A name left over from the last visit would make
  // option_click refuse and the back key try to close a pop-up that is not there.
  gs.home_ui.pop_open_name.clear();
  pop_delay_bool = false;
  gs.home_ui.home_ui_close = false;
  gs.home_ui.dark_shop_open_bool = false;
}

// The showcase comes after the camera because village_camera moves the hero, and the showcase
// copies the hero's position of this same frame.
void home_ui_script::update() {
  back_key();
  if (in_village()) village_camera();
  showcase_follow();
}

void home_ui_script::showcase_follow() {
  if (showcase_obj == nullptr) return;
  // The figure the open screen shows: the hero raised over the status or armor panel in the village, or the
  // summon over the summons' panel. Not in a battle, where the status screen hides the party.
  const eng::scene_object* shown_figure = nullptr;
  if (in_village() && shown(bg_black_bg_state_pop) && (gs.home_ui.pop_open_name == pop::state || gs.home_ui.pop_open_name == pop::cloth)) {
    shown_figure = player_obj;
  } else if (gs.home_ui.pop_open_name == pop::summon && summon_script_ref != nullptr) {
    shown_figure = summon_script_ref->preview_shown();
  }
  // The object is hidden as well as shown here, so closing a panel needs no step of its own for
  // the showcase.
  show(showcase_obj, shown_figure != nullptr);
  if (shown_figure == nullptr) return;
  // A world position is written as a local one, which agrees as long as the showcase's parent adds
  // no offset, turn or scale.
  const eng::vec3 feet = shown_figure->world_position();
  showcase_obj->set_local_position(feet.x, feet.y, showcase_z);
}

void home_ui_script::fixed_update() { bars_and_clouds(); }

// The value 5 of battle_ready means the hero stands in the village. A scene wired without a hero
// script counts as the village too.
bool home_ui_script::in_village() const { return player_act_ref == nullptr || gs.player.battle_ready == 5; }

bool home_ui_script::auto_play_on() const { return gs.game.auto_play; }

bool home_ui_script::boss_big_attack() const { return gs.monster.boss_big_attack; }

// Gives the animation on track 0 by reference; the static string keeps that reference valid when
// there is no rig. Clicks on buildings compare it with "idle" and the sliding bars with "run".
const std::string& home_ui_script::hero_animation() const {
  // A hero without a rig cannot report an animation: it counts as standing still.
  static const std::string idle = "idle";
  if (player_skelton_ani == nullptr || !player_skelton_ani->has_rig()) return idle;
  return player_skelton_ani->current_animation(0);
}

// ------------------------------------------------------------------------------------------ back key

void home_ui_script::back_key() {
  // The key is read as held, not as newly pressed, so without pop_delay_bool a single press would
  // close a pop-up and open the next one a frame later.
  if (!eng::input_state::current().held(eng::key::escape)) return;
  if (pop_delay_bool || boss_big_attack() || gs.player.adven_bool) return;
  if (!(gs.battle_ui.hp_player_now > eng::decimal(0))) return;

  // The panel on top goes first, as its own close button would take it; a named pop-up on top goes
  // by its name below.
  for (const back_layer& layer : back_layers) {
    // Tests the whole parent chain, so a panel switched on under a hidden parent does not take the
    // key. The first visible layer decides.
    if (layer.panel == nullptr || !layer.panel->active_in_hierarchy()) continue;
    // A visible layer without a close function stands for a named pop-up: the loop ends and the
    // name decides below.
    if (!layer.close) break;
    layer.close();
    start_coroutine(pop_delay_corou(), &pop_delay_token_);
    return;
  }

  if (gs.home_ui.pop_open_name.empty()) {
    bool opened = false;
    // With no pop-up open, the key offers a way out: the leave pop-up in a battle, or the end
    // pop-up in the prologue and in the village. Between the two, as while the hero runs out, it
    // does nothing.
    if (gs.game.command_start) {
      if (gs.game.intro_chk == kIntroDone) {
        // The leave pop-up refuses at the wrong moment (slow motion, a dead hero): then nothing
        // changes, so the game is never left frozen without a pop-up.
        if (player_act_ref != nullptr) {
          player_act_ref->battle_out_pop_open();
          opened = gs.home_ui.pop_open_name == pop::home_back;
        }
      } else {
        end_pop_open();
        opened = true;
      }
    } else if (in_village()) {
      end_pop_open();
      opened = true;
    } else {
      return;
    }
    if (opened) {
      // Time is slowed, not stopped: at a scale of zero the scaled wait that clears pop_delay_bool
      // would not end, and the key would stay dead.
      eng::time::set_time_scale(back_key_time_scale);
      start_coroutine(pop_delay_corou_2(), &pop_delay_token_);
    }
    return;
  }

  // A copy, because the closers below clear the shared name while it is still needed for the
  // comparisons that follow.
  const std::string name = gs.home_ui.pop_open_name;
  if (name == pop::end_pop) {
    pop_close();
  } else if (name == pop::auto_offer) {
    // The battle's pop-ups belong to the hero's script and are closed through it, not through
    // pop_close.
    if (player_act_ref != nullptr) player_act_ref->auto_play_pop_close();
  } else if (name == pop::auto_no) {
    if (player_act_ref != nullptr) player_act_ref->auto_play_no_pop_close();
  } else if (name == pop::home_back) {
    if (player_act_ref != nullptr) player_act_ref->battle_out_pop_close();
  } else if (name == pop::option) {
    eng::time::set_time_scale(1.0f);
    option_pop_close();
  } else {
    pop_close();
    // The status screen's toggle shows the stat-point pop-up again; the key closes the screen whole.
    if (name == pop::state) {
      show(state_stat_pop_obj, false);
      show(stat_how_arrow, false);
    }
  }
  // Set before the debounce starts, so its 0.2 seconds pass at normal speed. The option pop-up is
  // left out because its own closer has already set the scale.
  if (name != pop::option) eng::time::set_time_scale(1.0f);
  start_coroutine(pop_delay_corou(), &pop_delay_token_);
  // Cleared here too, so the name ends empty even when there is no hero script to close a battle
  // pop-up.
  gs.home_ui.pop_open_name.clear();
}

// The debounce after opening. If a button closes the pop-up first, the scale returns to 1 and the
// tiny rest of the wait ends almost at once.
eng::sequence home_ui_script::pop_delay_corou_2() {
  pop_delay_bool = true;
  co_await eng::wait(back_key_open_wait);
  pop_delay_bool = false;
}

eng::sequence home_ui_script::pop_delay_corou() {
  pop_delay_bool = true;
  co_await eng::wait(back_key_close_wait);
  pop_delay_bool = false;
}

// ------------------------------------------------------------------------------------------ camera, bars

void home_ui_script::village_camera() {
  const float dt = eng::time::delta_time();
  if (camera_obj == nullptr) return;
  // Taken before the camera moves, so the hero follows where the camera stood at the start of the
  // frame.
  const float cam_x = camera_obj->local_position().x;
  // The hero stays put while the status or armor panel is open; player_cloth_pos_up has placed him
  // at the camera, and the easing would pull him away from there.
  if (player_obj != nullptr && !shown(state_pop_obj) && !shown(cloth_pop_obj)) {
    eng::vec3 p = player_obj->local_position();
    // Covers a share of the remaining gap each frame: at 60 frames a second 3 / 60 = 0.05 of it.
    // The clamp keeps a long frame from overshooting the target.
    p.x += (cam_x - 100.0f - p.x) * clamp01(3.0f * dt);
    player_obj->set_local_position(p);
  }
  eng::vec3 c = camera_obj->local_position();
  // Eases towards the chosen building faster than the hero does, 5 against 3, so the hero trails
  // behind and catches up.
  c.x += (float(gs.home_ui.ui_select_pos_x) - c.x) * clamp01(5.0f * dt);
  camera_obj->set_local_position(c);
  // The background takes 0.4 of the camera's path: for 1000 units it moves 400 along with it, so
  // it seems to pass by more slowly than the buildings.
  if (home_bg_obj != nullptr) set_x(home_bg_obj, 0.4f * c.x);
}

void home_ui_script::bars_and_clouds() {
  const float step = eng::time::fixed_delta_time();
  // The share of the gap closed per fixed step; a step of 0.02 seconds gives 0.1.
  const float f = clamp01(5.0f * step);
  const bool away = gs.home_ui.home_ui_close;
  // The bars slide while the hero runs out of the village as well (states 2 and 10 come before the battle
  // starts): the village's menu is gone by the time the battle's screen comes up under the black cover.
  const int ready = gs.player.battle_ready;
  const bool running_out = ready == 2 || ready == 10;
  // The bars move while the hero runs and rest where they are otherwise, so a slide can stop
  // partway if the run ends early.
  if ((gs.game.battle_start || ready >= 4 || running_out) && hero_animation() == "run") {
    auto ease_y = [f](eng::scene_object* o, float target) {
      if (o == nullptr) return;
      eng::vec3 p = o->local_position();
      p.y += (target - p.y) * f;
      o->set_local_position(p);
    };
    ease_y(home_bottom_ui_set, away ? 200.0f : 604.0f);
    ease_y(command_set_obj, away ? -290.0f : -357.0f);
    ease_y(battle_bottom_bar_set_obj, away ? -225.0f : -145.0f);
    if (state_area_obj != nullptr) {
      eng::vec3 p = state_area_obj->local_position();
      p.x += ((away ? 280.0f : 90.0f) - p.x) * f;
      state_area_obj->set_local_position(p);
    }
  }
  if (!gs.game.battle_start && home_cloud_set != nullptr) {
    eng::vec3 p = home_cloud_set->local_position();
    // The clouds drift left by 0.4 each fixed step and jump back to 3000 past -6500, one round in
    // about 9500 / 0.4 = 23750 steps. They stand still during a battle.
    if (p.x < -6500.0f) {
      p.x = 3000.0f;
    } else {
      p.x -= 0.4f;
    }
    home_cloud_set->set_local_position(p);
  }
}

// ------------------------------------------------------------------------------------------ buildings

bool home_ui_script::gate_open(const game_state& gs, building b) {
  // Weapons and armor have no condition. The merchant's gate is a constant shared with ui_chk, and
  // the others read theirs from the buildings table.
  switch (b) {
    case building::weapons:
    case building::armor:
      return true;
    case building::dark:
      return gs.game.event_ok_count >= dark_gate;
    default:
      return gs.game.event_ok_count >= building_info(b).gate;
  }
}

void home_ui_script::btn_sword_click() { building_click(building::weapons); }
void home_ui_script::btn_blacksmith_click() { building_click(building::blacksmith); }
void home_ui_script::btn_cloth_click() { building_click(building::armor); }
void home_ui_script::btn_dungeon_click() { building_click(building::dungeon); }
void home_ui_script::btn_shop_click() { building_click(building::shop); }
void home_ui_script::btn_artifact_click() { building_click(building::artifacts); }
void home_ui_script::btn_achieve_click() { building_click(building::achievements); }
void home_ui_script::pop_click_summon() { building_click(building::summons); }

void home_ui_script::building_click(building b) {
  // The merchant's button plays its own sound and has its own refusal pop-up, so it leaves before
  // the common steps.
  if (b == building::dark) {
    btn_dark_click();
    return;
  }
  click_sound(gs);
  // While the menu is away or the hero is still running the click just sounds. Since run_menu
  // returns him to idle after a second, this also blocks clicks during the run.
  if (gs.home_ui.home_ui_close || hero_animation() != "idle") return;
  building_click_steps(b);
}

void home_ui_script::building_click_steps(building b) {
  // A second click while the first building's timed open waits would set its panel up twice.
  if (pop_open_pending()) return;
  // Behind a closed gate the name stays as it was: the hero still runs to the building, but its
  // panel does not open.
  const building_def& d = building_info(b);
  // The merchant's building comes here only while he is in the village.
  if (b == building::dark || gate_open(gs, b)) gs.home_ui.pop_open_name = d.pop_name;
  // The camera is already headed for this building, so there is no run to wait for.
  if (gs.home_ui.ui_select_pos_x == d.x) {
    pop_open_2();
  } else {
    run_menu();
    start_coroutine(pop_open(), &pop_open_token_);
    if (player_obj != nullptr) {
      // Compares with the old position to find the direction, which is why ui_select_pos_x is
      // updated at the very end.
      const float sx = gs.home_ui.ui_select_pos_x < d.x ? hero_scale : -hero_scale;
      player_obj->set_local_scale(sx, hero_scale);
    }
  }
  gs.home_ui.ui_select_pos_x = d.x;
}

// Row 0 is the hero's and row i + 1 belongs to companion i, so friend_skelton_ani may hold at most
// five entries in this order.
void home_ui_script::run_menu() {
  static constexpr const char* runs[6][2] = {{"run", "idle"},           {"m_run", "m_idle"},
                                             {"g_run", "g_idle"},       {"duncan_run", "duncan_idle"},
                                             {"aron_run", "aron_idle"}, {"orc_run", "orc_idle"}};
  auto play = [](eng::skeleton_animation* a, const char* run, const char* idle) {
    if (a == nullptr) return;
    a->set_animation(0, run, true);
    // The idle animation is queued one second after the run starts, the same second pop_open
    // waits, so the panel appears as the hero stops.
    a->add_animation(0, idle, true, 1.0f);
  };
  play(player_skelton_ani, runs[0][0], runs[0][1]);
  for (std::size_t i = 0; i < friend_skelton_ani.size(); ++i) play(friend_skelton_ani[i], runs[i + 1][0], runs[i + 1][1]);
}

// The name is read when the second is over, not at the click. If the back key clears it during the
// run, nothing opens.
eng::sequence home_ui_script::pop_open() {
  co_await eng::wait(1.0f);
  open_by_name(true);
}

void home_ui_script::pop_open_2() { open_by_name(false); }

// Shows the panel that matches the current name and fills it through its own script. The gates are
// tested again here, so a name set by another path cannot open a closed building. With timed set,
// the revival panel gets no contents and the option panel does not open.
void home_ui_script::open_by_name(bool timed) {
  const std::string& n = gs.home_ui.pop_open_name;
  if (n == pop::weapon) {
    pop_sound(gs);
    show(weapon_pop_obj, true);
    if (sword_script_ref != nullptr) sword_script_ref->weapon_all_set();
  }
  if (n == pop::blacksmith && gate_open(gs, building::blacksmith)) {
    pop_sound(gs);
    show(blacksmith_pop_obj, true);
    if (blacksmith_script_ref != nullptr) blacksmith_script_ref->blacksmith_first_set();
  }
  if (n == pop::cloth) {
    player_cloth_pos_up();
    pop_sound(gs);
    show(cloth_pop_obj, true);
    if (armor_script_ref != nullptr) armor_script_ref->armor_get_set();
  }
  if (n == pop::artifact && gate_open(gs, building::artifacts)) {
    pop_sound(gs);
    if (treasure_script_ref != nullptr) treasure_script_ref->treasure_get_set();
    show(artifact_pop_obj, true);
    show(new_item, false);
  }
  if (n == pop::revival) {
    pop_sound(gs);
    show(revival_pop_obj, true);
    if (!timed) {
      const bool ok = revival_open(gs);
      show(revival_ok_set, ok);
      show(revival_no_set, !ok);
      if (ok) {
        // Must run before the count is read for the label below.
        revival_gem_count_void();
        std::string t = std::to_string(revival_gem_count);
        const std::int64_t a19 = gs.game.artifact_level[19];
        // Artifact 19 adds 3 percent per level to the label: level 4 shows (+12%). At level 0 the
        // addition is left out.
        if (a19 != 0) t += "<color=#5CCC30><size=1>(+" + std::to_string(3 * a19) + "%)</size></color>";
        if (revival_gem_text != nullptr) revival_gem_text->set_text(t);
      }
    }
  }
  if (n == pop::dungeon && gate_open(gs, building::dungeon)) {
    pop_sound(gs);
    show(dungeon_pop_obj, true);
    show(new_dungeon, false);
    if (player_act_ref != nullptr) player_act_ref->dungeon_no_cost_chk();
  }
  if (n == pop::shop && gate_open(gs, building::shop)) {
    pop_sound(gs);
    show(shop_pop_obj, true);
    show(new_shop, false);
  }
  if (n == pop::archive && gate_open(gs, building::achievements)) {
    pop_sound(gs);
    show(archive_pop_obj, true);
    show(new_achive, false);
    if (archive_script_ref != nullptr) archive_script_ref->archive_set();
  }
  if (n == pop::option && !timed) {
    pop_sound(gs);
    show(option_pop_obj, true);
  }
  if (n == pop::summon && gate_open(gs, building::summons)) {
    click_sound(gs);
    pop_sound(gs);
    show(summon_pop_obj, true);
    // The backdrop is placed under the hero's x before it is shown, so it does not appear at its
    // old spot first.
    if (bg_black_bg_state_pop != nullptr && player_obj != nullptr) set_x(bg_black_bg_state_pop, player_obj->local_position().x);
    if (summon_script_ref != nullptr) {
      summon_script_ref->summon_get_set();
      summon_script_ref->summon_now_set();
    }
    show(bg_black_bg_state_pop, true);
    if (summon_script_ref != nullptr) summon_script_ref->summon_pos_up();
  }
  // No gate test here: building_click_steps is reached for the merchant while he is in the
  // village, and btn_dark_click has its own refusal.
  if (n == pop::dark) {
    pop_sound(gs);
    if (dark_shop_script_ref != nullptr) dark_shop_script_ref->dark_shop_set();
    show(dark_pop_obj, true);
  }
}

// ------------------------------------------------------------------------------------------ closers

void home_ui_script::pop_close() {
  // Closes whatever is open: panels are hidden without looking at the name, then the name picks
  // the extra cleanup for summons, armor, weapons and the forge.
  click_sound(gs);
  pop_sound(gs);
  for (eng::scene_object* o : {weapon_pop_obj, blacksmith_pop_obj, cloth_pop_obj, artifact_pop_obj, revival_pop_obj,
                               dungeon_pop_obj, shop_pop_obj, archive_pop_obj, option_pop_obj, end_pop_obj,
                               summon_pop_obj, dark_pop_obj, dark_no_pop_obj, bg_black_bg_state_pop}) {
    show(o, false);
  }
  // state_pop_click is a toggle, so it is called just when the status screen is showing; otherwise
  // it would open it.
  if (shown(state_pop_obj)) state_pop_click();

  // A reference to the shared name, not a copy, so the name must stay set until the branches below
  // have run.
  const std::string& n = gs.home_ui.pop_open_name;
  if (n == pop::summon) {
    if (summon_script_ref != nullptr) summon_script_ref->summon_pos_reset();
    show(bg_black_bg_state_pop, false);
    show(new_summon, false);
    if (summon_script_ref != nullptr) summon_script_ref->new_summon_box_all_hide();
  }
  if (n == pop::cloth) {
    player_cloth_pos_down();
    show(new_cloth_obj, false);
    if (armor_script_ref != nullptr) armor_script_ref->armor_box_new_all_hide();
  }
  if (n == pop::weapon) {
    if (sword_script_ref != nullptr) sword_script_ref->new_sword_box_all_hide();
    if (!in_village() && blacksmith_script_ref != nullptr) blacksmith_script_ref->new_home_blacksmith_icon_chk();
  }
  if (n == pop::blacksmith) {
    gs.blacksmith.new_sword_get_num = 10000;
    show(new_blacksmith, false);
    if (blacksmith_script_ref != nullptr) blacksmith_script_ref->new_home_blacksmith_icon_chk_2();
  }
  if (player_act_ref != nullptr) player_act_ref->auto_play_pop_close();
  gs.home_ui.pop_open_name.clear();
  eng::time::set_time_scale(1.0f);

  // The full refresh is skipped during auto play. Otherwise it goes through the game manager, or
  // straight to home_set when there is none.
  if (!gs.game.auto_play) {
    if (sword_script_ref != nullptr) sword_script_ref->damage_total_set();
    if (blacksmith_script_ref != nullptr) blacksmith_script_ref->end_pop_close_chk();
    show(new_achive, false);
    show(new_blacksmith, false);
    if (blacksmith_script_ref != nullptr) blacksmith_script_ref->new_home_blacksmith_icon_chk();
    if (treasure_script_ref != nullptr) treasure_script_ref->new_icon_hide();
    if (game_manager_ref != nullptr) {
      game_manager_ref->player_state_set();
    } else {
      home_set();
    }
    if (archive_script_ref != nullptr) archive_script_ref->new_archive_chk();
    stat_ready_icon_chk();
    item_ready_icon_chk();
  }
  // Set by btn_sword_click_auto, which hid the banner. Clearing the flag makes the banner return
  // once, for that panel alone.
  if (auto_sword_pop_banner_chk) {
    auto_sword_pop_banner_chk = false;
    if (banner_ad_script_ref != nullptr) banner_ad_script_ref->banner_show();
  }
}

// Refuses while another pop-up has the name, because there is room for one name and the first
// pop-up would lose its cleanup.
void home_ui_script::option_click() {
  if (!gs.home_ui.pop_open_name.empty() || boss_big_attack()) return;
  click_sound(gs);
  eng::time::set_time_scale(0.0f);
  // The game pauses behind the options in a battle or under auto play; in the village without auto
  // play it runs on.
  if (in_village() && !auto_play_on()) eng::time::set_time_scale(1.0f);
  gs.home_ui.pop_open_name = pop::option;
  pop_open_2();
  if (banner_ad_script_ref != nullptr) banner_ad_script_ref->banner_hide();
}

void home_ui_script::option_pop_close() {
  gs.home_ui.pop_open_name.clear();
  pop_sound(gs);
  show(option_pop_obj, false);
  eng::time::set_time_scale(1.0f);
  if (banner_ad_script_ref != nullptr) {
    if (gs.game.auto_play || gs.monster.auto_play_true_chk) banner_ad_script_ref->banner_show();
    // Comes after the show above, so an open story overlay wins and the banner stays hidden.
    if (shown(event_pop_obj)) banner_ad_script_ref->banner_hide();
  }
}

// Leaves the time scale alone; back_key slows time itself after calling this. pop_close hides both
// the pop-up and the backdrop.
void home_ui_script::end_pop_open() {
  click_sound(gs);
  gs.home_ui.pop_open_name = pop::end_pop;
  show(end_pop_obj, true);
  show(bg_black_bg_state_pop, true);
}

void home_ui_script::btn_revival_click() {
  click_sound(gs);
  // Only from the village menu: the revival must never be reachable from a battle.
  if (gs.home_ui.home_ui_close || !in_village()) return;
  // Opened on the spot without a run, and with the untimed form, since only that one fills in the
  // panel.
  gs.home_ui.pop_open_name = pop::revival;
  pop_open_2();
}

// ------------------------------------------------------------------------------------------ other openers

void home_ui_script::btn_sword_click_auto() {
  const std::string& a = hero_animation();
  // Refused while the hero stands idle or takes a hit.
  if (a == "damage" || a == "idle") return;
  if (player_act_ref != nullptr) player_act_ref->new_battle_home_hide();
  show(new_blacksmith, false);
  gs.blacksmith.black_make_end_use_autoplay_bool = false;
  if (blacksmith_script_ref != nullptr) blacksmith_script_ref->btn_blacksmith_show_weapon_pop();
  gs.home_ui.pop_open_name = pop::weapon;
  click_sound(gs);
  eng::time::set_time_scale(battle_weapon_time_scale);
  pop_sound(gs);
  // Opens the panel directly instead of through open_by_name. The name set above still lets
  // pop_close run the weapon cleanup.
  show(weapon_pop_obj, true);
  if (sword_script_ref != nullptr) sword_script_ref->weapon_all_set();
  auto_sword_pop_banner_chk = true;
  if (banner_ad_script_ref != nullptr) banner_ad_script_ref->banner_hide();
}

// Shortcut that opens the panel where the hero stands: no run, and ui_select_pos_x is unchanged,
// so the camera keeps its target.
void home_ui_script::pop_click_main_sword() {
  if (gs.game.intro_chk != kIntroDone) return;
  click_sound(gs);
  pop_sound(gs);
  show(weapon_pop_obj, true);
  gs.home_ui.pop_open_name = pop::weapon;
  if (sword_script_ref != nullptr) sword_script_ref->weapon_all_set();
}

void home_ui_script::pop_click_main_armor() {
  if (gs.game.intro_chk != kIntroDone) return;
  player_cloth_pos_up();
  click_sound(gs);
  pop_sound(gs);
  // Needed for closing: pop_close puts the hero back down through player_cloth_pos_down when it
  // finds this name.
  gs.home_ui.pop_open_name = pop::cloth;
  show(cloth_pop_obj, true);
  if (armor_script_ref != nullptr) armor_script_ref->armor_get_set();
}

void home_ui_script::pop_click_main_summon() {
  // Reads the same table entry as gate_open, so this shortcut and the building open at the same
  // count.
  if (gs.game.event_ok_count < building_info(building::summons).gate) return;
  click_sound(gs);
  pop_sound(gs);
  show(summon_pop_obj, true);
  if (bg_black_bg_state_pop != nullptr && player_obj != nullptr) set_x(bg_black_bg_state_pop, player_obj->local_position().x);
  gs.home_ui.pop_open_name = pop::summon;
  if (summon_script_ref != nullptr) {
    summon_script_ref->summon_get_set();
    summon_script_ref->summon_now_set();
  }
  show(bg_black_bg_state_pop, true);
  if (summon_script_ref != nullptr) summon_script_ref->summon_pos_up();
}

void home_ui_script::dungeon_info_pop_open() { show(dungeon_info_pop_obj, true); }
void home_ui_script::dungeon_info_pop_close() { show(dungeon_info_pop_obj, false); }
void home_ui_script::dark_no_pop_close() { show(dark_no_pop_obj, false); }
void home_ui_script::auto_new_sword_show() { show(new_auto_sword, true); }
void home_ui_script::auto_new_sword_hide() { show(new_auto_sword, false); }

// ------------------------------------------------------------------------------------------ village refresh

void home_ui_script::home_set() {
  // Read once, so all the tests below agree on one answer for the whole refresh.
  const bool village = in_village();
  if (village) {
    // Restores full hit points and clears the kill count. This is tied to the village because a
    // refresh during a battle would otherwise heal the hero.
    gs.battle_ui.hp_player_now = gs.game.player_max_hp;
    gs.game.stage_monster_kill = 0;
  }
  if (battle_ui_script_ref != nullptr) battle_ui_script_ref->hp_player_set();
  // The village resets must not reach a battle: a refresh from a pop-up closed over a boss fight
  // would turn the boss wave back into wave 4 and leave the fight without input.
  if (village) {
    // Leaving at wave 5 resumes at 4, a value of 6 or more starts again at 1, and waves 1 to 4 are
    // kept.
    if (gs.game.stage_sub_num == 5) {
      gs.game.stage_sub_num = 4;
    } else if (gs.game.stage_sub_num >= 6) {
      gs.game.stage_sub_num = 1;
    }
    gs.game.combo_count = 0;
  }
  if (text_script_ref != nullptr) text_script_ref->stage_num_set();
  // ui_chk may roll for the merchant's visit, so outside the village the looks alone are
  // refreshed.
  if (village) {
    ui_chk();
  } else {
    ui_look_chk();
  }
  if (!village) return;
  gs.player.dungeon_start_normal_bool = false;
  gs.player.adven_bool = false;
  if (gs.game.intro_chk == kIntroDone && archive_script_ref != nullptr) {
    archive_script_ref->archive_set();
    archive_script_ref->new_archive_chk();
  }
  // A hook that may be empty, so it is tested before the call.
  if (command_re_set) command_re_set();
  gs.monster.rush_atk_bool = false;
  if (banner_ad_script_ref != nullptr) banner_ad_script_ref->banner_hide();
  gs.gold_get.new_home_armor_bool = false;
  gs.gold_get.new_home_summon_bool = false;
}

// ------------------------------------------------------------------------------------------ armor placement

void home_ui_script::player_cloth_pos_up() {
  if (player_obj == nullptr) return;
  if (bg_black_bg_state_pop != nullptr) set_x(bg_black_bg_state_pop, player_obj->local_position().x);
  if (player_skelton_ani != nullptr) player_skelton_ani->set_animation(0, "idle", true);
  // The height to return to is fixed, while the depth is saved from the hero. Call this once per
  // opening: a second call before player_cloth_pos_down would save the raised depth of -9.
  p_y = -6.0f;
  p_z = player_obj->local_position().z;
  const float cam_x = camera_obj != nullptr ? camera_obj->local_position().x : 0.0f;
  player_obj->set_local_position(cam_x, 305.0f, -9.0f);
  show(bg_black_bg_state_pop, true);
}

void home_ui_script::player_cloth_pos_down() {
  if (player_obj != nullptr) {
    const float cam_x = camera_obj != nullptr ? camera_obj->local_position().x : 0.0f;
    // Puts the hero 100 left of the camera, the spot village_camera eases him towards, so he does
    // not slide after the panel closes.
    player_obj->set_local_position(cam_x - 100.0f, p_y, p_z);
  }
  for (eng::scene_object* f : friend_obj) {
    if (f == nullptr) continue;
    eng::vec3 p = f->local_position();
    p.x -= 100.0f;
    f->set_local_position(p);
  }
  show(bg_black_bg_state_pop, false);
}

}  // namespace qm
