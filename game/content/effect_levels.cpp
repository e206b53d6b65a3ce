// Each effect's level in dB, bringing the loudest 400 ms of the clip to its group's target. Made by
// tools/sound/levels.cpp (build the target sound_levels and run it: it prints this file); the content tests
// measure every clip again and fail when a level is out of date.
#include <string_view>

#include "game/content/effects.hpp"

namespace qm::content {

namespace {
struct level_row {
  const char* clip;
  float db;
};
constexpr level_row k_levels[] = {
    {"armor_use", -3.4f},
    {"blacksmith", -6.2f},
    {"boss_kill", -11.3f},
    {"coin_drop_1", -6.7f},
    {"coin_drop_2", -7.7f},
    {"coin_drop_3", -7.4f},
    {"equip_1", -1.6f},
    {"equip_2", -4.6f},
    {"fever_start", -7.3f},
    {"gem_drop", -9.2f},
    {"get_achive", -8.7f},
    {"get_friend", -6.0f},
    {"heal", -8.7f},
    {"hit_1", -4.4f},
    {"hit_2", -1.6f},
    {"hit_3", -2.0f},
    {"iron_drop", -2.6f},
    {"item_get", -8.0f},
    {"kill_1", -0.2f},
    {"kill_2", -3.4f},
    {"kill_3", -8.8f},
    {"level_up", -4.9f},
    {"player_hit", -3.5f},
    {"pop_open", -7.3f},
    {"score_up", 0.4f},
    {"sword_1", -2.2f},
    {"sword_upgrade", -7.9f},
    {"sword_use", -7.4f},
    {"talk_1", -1.0f},
    {"talk_2", 2.9f},
    {"talk_3", -3.7f},
    {"thunder", -9.5f},
};
}  // namespace

float effect_level_db(std::string_view clip) {
  for (const auto& r : k_levels)
    if (clip == r.clip) return r.db;
  return 0.0f;
}

}  // namespace qm::content
