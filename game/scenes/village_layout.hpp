// The village of the scene "play": its world (backdrop, buildings, clouds, the hero and the party, the
// merchant's figure) and its canvas (the bottom bar with the nine building buttons, the status, rebirth
// and options buttons, and every pop-up panel of the hub). The play scene builder calls build_village
// once and wires what it returns into the game state and the start order.
#pragma once

#include <string_view>
#include "game/state/game_state.hpp"

namespace eng {
class scene;
class scene_object;
class ui_image;
class ui_text;
}  // namespace eng

namespace qm {

class game_manager;
class sword_script;
class blacksmith_script;
class armor_script;
class treasure_script;
class summon_script;
class dark_shop_script;
class shop_script;
class archive_script;
class text_script;
class home_ui_script;
class option_script;
class cloudsave_script;
class player_act;
class battle_ui_script;
class npc_script;
class effect_script;
class event_script;

// What the play scene already holds and the village uses (any may be null).
struct village_wiring {
  eng::scene_object* camera = nullptr;       // the camera carrier the village pans
  eng::scene_object* cover = nullptr;        // the full-screen black cover
  eng::ui_image* cover_image = nullptr;
  game_manager* game = nullptr;
  sword_script* sword = nullptr;
  blacksmith_script* blacksmith = nullptr;
  armor_script* armor = nullptr;
  treasure_script* treasure = nullptr;
  summon_script* summon = nullptr;
  dark_shop_script* dark_shop = nullptr;
  shop_script* shop = nullptr;
  archive_script* archive = nullptr;
  text_script* text = nullptr;
};

// The components the village adds to the scene.
struct village_parts {
  home_ui_script* home = nullptr;
  option_script* options = nullptr;
  cloudsave_script* cloud = nullptr;
  player_act* player = nullptr;
  battle_ui_script* battle_ui = nullptr;
  npc_script* npc = nullptr;
  effect_script* effects = nullptr;
  event_script* events = nullptr;
  // Where other screens put their own pieces: the shop's and the forge's panels, the forge's button.
  eng::scene_object* shop_panel = nullptr;
  eng::scene_object* forge_panel = nullptr;
  eng::scene_object* forge_button = nullptr;
  // The forge panel's own time label, which the forge countdown writes too (null: it makes one).
  eng::ui_text* forge_time_text = nullptr;
};

village_parts build_village(game_state& gs, eng::scene& s, const village_wiring& w);

// Opens a hub pop-up by its name the way its button does, for screenshots and tools: "state" (the status
// screen, shown even while the prologue runs), "option", "revival", "end_pop" or a building's name
// ("weapon", "blacksmith", "cloth", ...; the camera is put at the building at once), "weapon_upgrade"
// (the weapons, then the upgrade pop-up of the equipped weapon as its icon's tap opens it),
// "blacksmith_select" (the forge, then its first recipe chosen; "blacksmith_forging" and "blacksmith_done" pay
// for it with iron or gems), or a reward panel's own pop-up
// ("artifact_roll", "artifact_upgrade", "shop_buy", "shop_exchange", "dark_visit", "dark_buy": the panel, then
// the pop-up as its button opens it; "summon_equip", "archive_claim": the panel, then its first equip or claim). False when the scene has no village or the name is unknown.
bool village_open_pop(game_state& gs, eng::scene& s, std::string_view name);
// Why village_open_pop(name) could not open a panel's own pop-up with this save ("" when the reason is none
// of the save's: no panel of that name, another panel open): what the pop-up needs and the save lacks.
std::string village_open_refusal(game_state& gs, eng::scene& s, std::string_view name);
// The open pop-up's name once village_open_pop(name) has opened it.
std::string_view village_pop_name(std::string_view name);
inline constexpr std::string_view weapon_upgrade_panel = "weapon_upgrade";
// The options with the backup's load question open, and over it the backup's view.
inline constexpr std::string_view cloud_load_panel = "cloud_load";
inline constexpr std::string_view cloud_show_panel = "cloud_show";
// The forge with its first recipe chosen, as a tap on its box chooses it; then paid for with iron (the
// forging under way) or with gems (the finished weapon).
inline constexpr std::string_view forge_select_panel = "blacksmith_select";
inline constexpr std::string_view forge_forging_panel = "blacksmith_forging";
inline constexpr std::string_view forge_done_panel = "blacksmith_done";

}  // namespace qm
