// Quillmoor on the desktop: the window, or a headless run, or a screenshot (see --help).
#include <string>
#include <vector>

#include "engine/core/app_options.hpp"
#include "engine/core/context.hpp"
#include "engine/platform/desktop_app.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/core/title_script.hpp"
#include "game/content/content.hpp"
#include "game/game_info.hpp"
#include "game/scenes/battle_layout.hpp"
#include "game/scenes/battle_modes_layout.hpp"
#include "game/scenes/archive_panel.hpp"
#include "game/scenes/artifact_panel.hpp"
#include "game/scenes/dark_panel.hpp"
#include "game/scenes/effects_layout.hpp"
#include "game/scenes/rewards_layout.hpp"
#include "game/scenes/scenes.hpp"
#include "game/scenes/shop_panel.hpp"
#include "game/scenes/story_layout.hpp"
#include "game/scenes/summon_panel.hpp"
#include "game/scenes/title_scene.hpp"
#include "game/scenes/village_layout.hpp"
#include "game/state/language_codes.hpp"
#include "game/state/game_state.hpp"

namespace {

// What --open accepts: the hub's own pop-ups, then the buildings in the order of the village row.
std::vector<eng::platform::named_choice> panels() {
  std::vector<eng::platform::named_choice> out = {
      {std::string(qm::pop::state), "the status screen"},
      {std::string(qm::pop::option), ""},
      {std::string(qm::pop::revival), ""},
      {std::string(qm::pop::end_pop), "the question before leaving"},
  };
  static constexpr const char* what[qm::building_count] = {
      "the weapons", "", "the armory", "", "the gem shop", "", "the achievements", "the dark merchant", ""};
  for (std::size_t i = 0; i < qm::buildings.size(); ++i) out.push_back({std::string(qm::buildings[i].pop_name), what[i]});
  out.push_back({std::string(qm::weapon_upgrade_panel), "the weapons' upgrade pop-up, on the equipped weapon"});
  out.push_back({"battle", "a battle from the village, at its first wave"});
  out.push_back({"banner", "the same battle 1 s in, its stage banner in view"});
  out.push_back({"boss", "the same battle at its boss"});
  out.push_back({"boss_loot", "the same boss beaten as it comes: its loot in the air and its chest"});
  out.push_back({std::string(qm::forge_select_panel), "the forge with its first recipe chosen"});
  out.push_back({std::string(qm::forge_forging_panel), "the same recipe forged for iron: the forging under way"});
  out.push_back({std::string(qm::forge_done_panel), "the same recipe forged at once for gems: the result"});
  out.push_back({std::string(qm::artifact_roll_panel), "the artifact roll's offer"});
  out.push_back({std::string(qm::artifact_upgrade_panel), "the upgrade pop-up of the newest artifact"});
  out.push_back({std::string(qm::shop_buy_panel), "the gem shop's buy pop-up, on the first artifact not owned"});
  out.push_back({std::string(qm::shop_exchange_panel), "the exchange of iron for gold, three steps up"});
  out.push_back({std::string(qm::dark_visit_panel), "the dark merchant's panel, with a visit made for it"});
  out.push_back({std::string(qm::dark_buy_panel), "the buy pop-up of the merchant's first offer, with a visit made for it"});
  out.push_back({std::string(qm::dark_get_panel), "the same offer bought: the notice of the relic acquired"});
  out.push_back({std::string(qm::cloud_load_panel), "the options' question before loading the backup"});
  out.push_back({std::string(qm::cloud_show_panel), "over it, what the backup file holds, or the request to check it"});
  out.push_back({"fever", "the boss struck until a fever runs, numbers in the air"});
  out.push_back({"counter", "then the boss's counter chain, two arrows tapped"});
  out.push_back({"auto_offer", "a battle's auto play offer, opened by its button"});
  out.push_back({"auto", "a battle that auto play fights from its offer's start"});
  out.push_back({"leave", "a battle's leave question, as its home button opens it"});
  out.push_back({"wait", "the notice of a leave request that waits, the home button pressed as the hero runs in"});
  out.push_back({"continue", "a battle lost: the question whether to continue"});
  out.push_back({"battery_save", "a battle in auto play put into battery saving from its leave question"});
  out.push_back({"bonus", "the shop's free supply box taken: its pop-up"});
  out.push_back({"dungeon_run", "the infinite dungeon, entered from the dungeon panel with the keys it costs"});
  out.push_back({"adventure", "the adventure run, entered the same way: the hero on the course with its hint"});
  out.push_back({"adventure_course", "the same run some seconds on, the hero jumping the first traps"});
  out.push_back({"party", "a battle beside the save's party, its summon come and the pets' skills cast"});
  out.push_back({"strike", "a battle's first wave struck four times, stopped on the slash and its hit burst"});
  out.push_back({"kill", "the first wave struck until it falls, stopped on its kill bursts"});
  out.push_back({"level_up", "the same kill bringing a level, stopped on the level-up banner"});
  out.push_back({"fever_banner", "the boss struck until a fever starts, stopped on the fever banner"});
  out.push_back({"boss_banner", "the waves cleared at once, stopped on the banner of the boss who comes"});
  out.push_back({"blast", "a story scene's bomb over the first wave, stopped as it swells"});
  out.push_back({"story", "the story scene of the save's stage, as its boss falls: its first line; with --stage N "
                          "and --step M, stage N's scene at step M"});
  out.push_back({"story_skip", "the same scene as if auto play had been on: its skip countdown (also at --step M)"});
  out.push_back({"story_end", "the same scene pressed through to its end: the notice of what it grants"});
  out.push_back({"ending", "the ending page after the last story scene, come to rest"});
  out.push_back({std::string(qm::summon_equip_panel), "the summons, just after equipping the first owned summon not equipped"});
  out.push_back({std::string(qm::archive_claim_panel), "the achievements, just after claiming the first step that can be claimed"});
  out.push_back({"prologue", "a new game's prologue in the village: its first line"});
  out.push_back({"prologue_boss", "the prologue's fight: the demon king speaks"});
  out.push_back({"prologue_tutorial", "the command tutorial's first box: the button of the arrow in the hit zone"});
  out.push_back({"prologue_timer", "its second box: the monster's attack timer"});
  out.push_back({"prologue_fever", "its third box: the fever gauge"});
  out.push_back({"prologue_hint", "the hint at the boss's first chained attack"});
  out.push_back({"prologue_defeat", "the defeat: the demon king sees the light of rebirth"});
  out.push_back({"prologue_story", "the black story screen's first text"});
  out.push_back({"prologue_town", "its second text, the game reset behind it"});
  out.push_back({"prologue_village", "the return to the village at stage 1: the first line"});
  out.push_back({"prologue_end", "the village once the prologue is over"});
  return out;
}

bool is_battle(const std::string& name) {
  return name == "battle" || name == "banner" || name == "boss" || name == "boss_loot" || name == "fever" ||
         name == "counter" || name == "party" || qm::is_effects_panel(name);
}
bool is_mode(const std::string& name) {
  return name == "auto_offer" || name == "auto" || name == "dungeon_run" || name == "adventure" ||
         name == "adventure_course" || name == "leave" || name == "wait" || name == "continue" ||
         name == "battery_save" || name == "bonus";
}
bool is_story(const std::string& name) {
  return name == "story" || name == "story_skip" || name == "story_end" || name == "ending";
}

// A battle is under way some seconds after its start: the first wave has walked in, or the boss has come.
double open_seconds(qm::game_state& gs, const std::string& name) {
  if (name == "battle") return 4.0;
  // The banner's number and title have eased in by then and stay until 1.7 s.
  if (name == "banner") return 1.0;
  if (name == "boss") return 8.5;
  // The boss comes at about 8.5 s and falls at once; its chest has landed and the loot flies 2 s later.
  if (name == "boss_loot") return 9.6;
  if (name == "fever") return 9.0;
  if (name == "counter") return 10.6;
  // Input opens at 2.3 s; auto play starts there and strikes on its own.
  if (name == "auto_offer") return 3.0;
  if (name == "auto") return 7.0;
  // The leave question 4 s after input opens; the continue question after that and the fall's 2 s; battery
  // saving a second into auto play.
  if (name == "leave") return 7.0;
  if (name == "continue") return 9.5;
  if (name == "battery_save") return 5.0;
  // The dungeon's run-in takes 2.1 s, then its first monster walks in; the adventure's 1.6 s, its hint from 2.6 s.
  if (name == "dungeon_run") return 4.5;
  if (name == "adventure") return 5.0;
  // The first trap stands at 2000, the hero starts at -400 and runs 360 a second once on the course.
  if (name == "adventure_course") return 7.6;
  // The summon comes at 40 strikes, some 5.5 s in; the skills are ready 10 s after the battle's start; by
  // 15.5 s the party stands at the next wave's monster.
  if (name == "party") return 15.5;
  // The effects' panels stop the battle on their effect (as a pause would) and wait for it here.
  if (name == "strike" || name == "kill" || name == "level_up" || name == "blast") return 6.0;
  if (name == "fever_banner" || name == "boss_banner") return 9.0;
  if (is_story(name) && name != "ending") return qm::story_open_seconds(gs, name, eng::app_options::current().open_step);
  // The prologue's moments are played up to; the driver stands still once there.
  if (name.starts_with("prologue")) return 60.0;
  return 1.0;
}

// A scene has come in once its fade from black is over: the title's name at full strength, the village's black
// cover gone.
bool came_in(eng::scene_manager& scenes) {
  const eng::scene* s = scenes.current();
  if (s == nullptr) return true;
  if (const auto* title = s->find_component<qm::title_script>()) {
    return title->title_text == nullptr || title->title_text->color().a >= 1.0f;
  }
  if (const auto* gm = s->find_component<qm::game_manager>()) {
    return gm->bg_all_black_obj == nullptr || !gm->bg_all_black_obj->active_self();
  }
  return true;
}

// Opens a panel for a screenshot the way its button would, or says why it cannot.
std::string open_panel(qm::game_state& gs, eng::scene_manager& scenes, const std::string& name) {
  eng::scene* s = scenes.current();
  qm::home_ui_script* home = s != nullptr ? s->find_component<qm::home_ui_script>() : nullptr;
  if (home == nullptr) {
    return "the panel \"" + name + "\" is in the village, and the scene now is \"" + (s ? s->name() : "none") +
           "\" (add --scene play)";
  }
  if (qm::is_prologue_moment(name)) return qm::prologue_open(gs, *s, name);
  if (is_battle(name) || is_story(name) || is_mode(name)) {
    if (gs.game.intro_chk != qm::kIntroDone) {
      return "a battle needs a save past the prologue, and this one is still in it (give --store a save that has "
             "come that far)";
    }
    if (is_story(name)) return qm::story_open(gs, *s, name, eng::app_options::current().open_step);
    if (is_mode(name)) {
      const bool dungeon = name == "dungeon_run" || name == "adventure" || name == "adventure_course";
      if (dungeon && !qm::home_ui_script::gate_open(gs, qm::building::dungeon)) {
        return "the panel \"" + name + "\" needs the dungeon, which opens at story progress " +
               std::to_string(qm::building_info(qm::building::dungeon).gate) + ", and this save is at " +
               std::to_string(gs.game.event_ok_count) + " (give --store a save that has come that far)";
      }
      if (!qm::battle_modes_open(gs, *s, name)) return "the village cannot start that now";
      return {};
    }
    const bool opened = name == "boss_loot"                ? qm::rewards_open(gs, *s, name.c_str())
                        : qm::is_effects_panel(name) ? qm::effects_open(gs, *s, name)
                                                       : qm::battle_open(gs, *s, name);
    if (!opened) return "the village cannot start a battle now";
    return {};
  }
  for (const qm::building_def& d : qm::buildings) {
    if (d.pop_name != qm::village_pop_name(name) || qm::home_ui_script::gate_open(gs, d.id)) continue;
    const int gate = d.id == qm::building::dark ? qm::dark_gate : d.gate;
    return "the panel \"" + name + "\" is locked: its building opens at story progress " + std::to_string(gate) +
           ", and this save is at " + std::to_string(gs.game.event_ok_count) +
           " (give --store a save that has come that far)";
  }
  if (!qm::village_open_pop(gs, *s, name)) {
    // A panel's own pop-up the save cannot reach says what it lacks.
    if (std::string why = qm::village_open_refusal(gs, *s, name); !why.empty()) {
      return "the panel \"" + name + "\" does not open with this save: " + why;
    }
    return "there is no panel \"" + name + "\" in the village";
  }
  if (gs.home_ui.pop_open_name != qm::village_pop_name(name)) {
    return "the village did not open the panel \"" + name + "\" now (another panel is open or the hero is busy)";
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  // The session's game state: every scene's components are made with it, and it lives until the end.
  qm::game_state gs;
  eng::platform::game_hooks game;
  game.name = std::string(qm::kGameName);
  game.title = std::string(qm::kGameTitle);
  game.first_scene = std::string(qm::kTitleScene);
  game.register_content = [] { qm::register_content(); };
  game.register_scenes = [&gs](eng::scene_manager& scenes) { qm::register_scenes(gs, scenes); };
  game.open_panel = [&gs](eng::scene_manager& scenes, const std::string& name) { return open_panel(gs, scenes, name); };
  game.open_seconds = [&gs](const std::string& name) { return open_seconds(gs, name); };
  // A picture of a story scene at a stage: the save (read only) is moved there before the game loads it.
  game.before_first_scene = [&gs] {
    const eng::app_options& o = eng::app_options::current();
    eng::kv_store* store = eng::context().store;
    if (o.open_stage <= 0 || store == nullptr) return std::string();
    return qm::story_save_at(gs, *store, o.open_stage, o.open_step);
  };
  game.came_in = came_in;
  game.choices.settings_env = "QUILLMOOR_SETTINGS";
  for (std::string_view code : qm::kLanguageCodes) game.choices.languages.emplace_back(code);
  game.choices.scenes = {{std::string(qm::kTitleScene), "the title, where the game starts"},
                         {std::string(qm::kPlayScene), "the village"}};
  game.choices.panels = panels();
  game.choices.keys = "Left and Right strike in battle and jump on the adventure run; Space jumps there too; Up "
                      "and Down fire the pets' skills; Enter and Space press the story's next button; Escape is the "
                      "back key.";
  game.choices.stage_panels = {"story", "story_skip", "story_end"};
  game.choices.step_panels = {"story", "story_skip"};
  game.choices.stage_note = "plays from a save at story stage N, its story progress N - 1 and its prologue done "
                            "(without --stage, the save's own stage); a stage that is no story stage, or whose "
                            "scene is not written yet, is refused";
  game.choices.step_note = "presses the next button up to step M of the scene and stands there, its next button "
                           "shown (without --step, the first line); a step outside the scene is refused";
  game.choices.panel_note = "they are in the village (--scene play), one whose building the save has not "
                            "unlocked yet is refused, a battle or a story scene needs a save past the prologue, "
                            "and the prologue's moments a new game";
#if QM_DEBUG_PANEL
  game.choices.debug_panel = true;
#endif
  game.first_pictures = [](const std::string& scene) { return qm::content::first_pictures(scene); };
  game.first_texts = [](const std::string& scene) { return qm::first_texts(scene); };
  return eng::platform::run_app_main(argc, argv, game);
}
