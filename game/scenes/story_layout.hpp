// The story's screen in the scene "play": the dialog overlay (two speech bubbles with faces, name plates and
// typing lines, the bottom band, the next button, the skip countdown and its stop button) and the notice
// panel, on a canvas of their own over the battle and under the top bar; and the director's wiring to the
// hero, the party, the menus' badges and the other components. Every position and size is a named constant
// in story_layout.cpp.
#pragma once

#include <string>
#include <string_view>
#include "game/state/game_state.hpp"

namespace eng {
class scene;
class kv_store;
}

namespace qm {

class event_script;
class game_manager;
class home_ui_script;
class player_act;
class text_script;
class effect_script;
class npc_script;
class summon_script;
class sword_script;
class armor_script;
class gold_get_script;
class monster_script;

struct story_wiring {
  event_script* events = nullptr;
  game_manager* game = nullptr;
  home_ui_script* home = nullptr;
  player_act* player = nullptr;
  text_script* text = nullptr;
  effect_script* effects = nullptr;
  npc_script* npc = nullptr;
  summon_script* summon = nullptr;
  sword_script* sword = nullptr;
  armor_script* armor = nullptr;
  gold_get_script* gold_get = nullptr;
  monster_script* monster = nullptr;
};

void build_story(eng::scene& s, const story_wiring& w);

// For screenshots and tools: starts a battle from the village as its button does and, once its input opens,
// plays the save's stage's story scene as if the boss had just fallen: "story" shows its first line, or with
// a `step` presses the next button up to that step and stands there, its next button shown; "story_skip"
// the same as if auto play had been on (the skip countdown runs); "story_end" presses through every step to
// the scene's end and its notice; "ending" shows the last scene's ending page where it comes to rest. An
// empty text, or why it cannot.
std::string story_open(game_state& gs, eng::scene& s, std::string_view name, int step = 0);
// Seconds from story_open until the scene shows what it was opened for.
double story_open_seconds(game_state& gs, std::string_view name, int step);
// Why a story scene cannot be opened at `stage` (0: the save's) and `step` (0: none asked for): a stage that
// is no story stage, a scene not written yet (when a stage or a step is asked for), a step outside it. ""
// when it can.
std::string story_shot_refusal(game_state& gs, int stage, int step);
// Moves the save to story stage `stage` with its scene ahead (progress stage - 1, the prologue done), for a
// picture of that scene; nothing for stage 0. "" or why it cannot (story_shot_refusal).
std::string story_save_at(game_state& gs, eng::kv_store& store, int stage, int step);

// For screenshots and tools: plays a new game's prologue up to one of its moments (`prologue` its first
// line, `prologue_boss`, `prologue_tutorial`, `prologue_timer`, `prologue_fever`, `prologue_hint`,
// `prologue_defeat`, `prologue_story`, `prologue_town`, `prologue_village`, `prologue_end`) and stands
// there. An empty text, or why it cannot.
bool is_prologue_moment(std::string_view name);
std::string prologue_open(game_state& gs, eng::scene& s, std::string_view name);

}  // namespace qm
