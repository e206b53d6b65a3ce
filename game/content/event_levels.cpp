// Each operation of the sound player at its level in dB: all the clips it starts, together and in stereo,
// brought to the loudest 400 ms its kind is set to (a roll's variants apart). Made by tools/sound/levels.cpp
// (sound_levels --events prints this file); the sound tests measure every operation again as it plays.
#include <cmath>
#include <string_view>

#include "game/content/content.hpp"

namespace qm::content {

namespace {
struct level_row {
  const char* event;
  float db;
};
constexpr level_row k_levels[] = {
    {"armor_use_play", -9.5f},
    {"blacksmith_play", -9.5f},
    {"boss_kill_play", -11.0f},
    {"coin_drop_play.1", -9.0f},
    {"coin_drop_play.2", -9.0f},
    {"coin_drop_play.3", -9.0f},
    {"equip_1_play", -9.0f},
    {"equip_2_play", -9.0f},
    {"fever_start_play", -6.0f},
    {"gem_drop_play", -9.0f},
    {"get_achive_play", -6.0f},
    {"get_friend_play", -6.0f},
    {"heal_play", -9.1f},
    {"iron_drop_play", -9.0f},
    {"item_get_play", -9.0f},
    {"kill_play.1", -15.7f},
    {"kill_play.2", -15.5f},
    {"kill_play.3", -13.6f},
    {"kill_play.locked", -11.0f},
    {"kill_play_3", -8.0f},
    {"kill_play_boss_many_play", -3.4f},
    {"level_up_play", -6.0f},
    {"player_hit_play", -11.0f},
    {"pop_open_play", -9.0f},
    {"score_up_play", -9.0f},
    {"sword_play", -10.9f},
    {"sword_upgrade_play", -11.5f},
    {"sword_use_play", -12.9f},
    {"talk_1_play", -9.1f},
    {"talk_2_play", -9.0f},
    {"talk_3_play", -9.0f},
    {"thunder_play", -11.0f},
};
}  // namespace

float sound_event_gain(std::string_view event) {
  for (const auto& r : k_levels)
    if (event == r.event) return std::pow(10.0f, r.db / 20.0f);
  return 1.0f;
}

}  // namespace qm::content
