// The village's shared record: the open panel, the store notice, the ads, the options, the residents, the backdrop and the effects' flags.
// Each record is a plain value owned by the game state; a fresh one holds what a new process starts with.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/numeric/decimal.hpp"

namespace qm {

// The names of the modal pop-ups, as pop_open_name holds them.
namespace pop {
inline constexpr std::string_view none = "";
inline constexpr std::string_view weapon = "weapon";
inline constexpr std::string_view blacksmith = "blacksmith";
inline constexpr std::string_view cloth = "cloth";
inline constexpr std::string_view artifact = "artifact";
inline constexpr std::string_view revival = "revival";
inline constexpr std::string_view dungeon = "dungeon";
inline constexpr std::string_view shop = "shop";
inline constexpr std::string_view archive = "archive";
inline constexpr std::string_view option = "option";
inline constexpr std::string_view summon = "summon";
inline constexpr std::string_view dark = "dark";
inline constexpr std::string_view state = "state";
inline constexpr std::string_view end_pop = "end_pop";
inline constexpr std::string_view home_back = "home_back";
inline constexpr std::string_view auto_offer = "auto";
inline constexpr std::string_view auto_no = "auto_no";
}  // namespace pop

// Shared by the home_ui_script component and the components that read it.
struct home_ui_record {
  std::string pop_open_name;
  bool home_ui_close = false;
  int ui_select_pos_x = 0;
  bool dark_shop_open_bool = false;
};

// Shared by the store_notice_script component and the components that read it.
struct store_notice_record {
  // The store's reason the player has tapped away (for the rest of the run; another one shows again).
  std::string dismissed;
};

// Shared by the reward_ad_script component and the components that read it.
struct reward_ad_record {
  // Which reward the next rewarded ad grants; the asking feature sets it just before it asks.
  std::string ad_name;
};

// Shared by the option_script component and the components that read it.
struct option_record {
  // 0: sign in when the game starts; 1: the player chose to stay signed out.
  int google_login_chk = 0;
};

// Shared by the npc_script component and the components that read it.
struct npc_record {
  // While set, the ghost pulse keeps cycling (a story step clears it).
  bool blacksmith_ghost_bool = false;
};

// Shared by the bg_repeat_script component and the components that read it.
struct bg_repeat_record {
  // The set last asked for; some boss looks depend on it.
  int bg_name = 0;
};

// Shared by the effect_script component and the components that read it.
struct effect_record {
  // The fever banner is in (set by fever_text_show, cleared by the battle when its fever start is over).
  bool fever_bool = false;
  // The red tint loop runs (set by friend_5_red_effect_start, cleared by the story).
  bool friend_5_red_effect_bool = false;
};

}  // namespace qm
