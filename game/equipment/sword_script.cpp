#include "game/equipment/sword_script.hpp"

#include "game/core/game_manager.hpp"
#include "game/rewards/summon_script.hpp"

namespace qm {

using gm = game_manager;

void sword_script::reset_statics() { auto_play_hit = 0.0f; }

void sword_script::item_total_set() {
  gm::revival_gem_bonus = gm::sword_make_bonus = gm::defense_bonus = gm::upgrade_bonus = 0;
  gm::gold_bonus = gm::iron_bonus = gm::exp_bonus = 0;
  gm::damage_bonus = gm::hp_bonus = 0.0f;
  gm::cri_damage_bonus = gm::cri_rate_bonus = 0;
  gm::fever_time_bonus = 0.0f;
  gm::pet_heal_bonus = gm::pet_skill_bonus = 0;

  // Auto-play pace: 2 strikes a second, 3 with the Lilith artifact, 4 with shop artifact 3, 5 with both;
  // each critical point adds 0.01; never faster than 5 a second.
  const int shop_3 = gm::artifact_shop[3];
  const int lilith = gm::artifact_lilith;
  float base = 2.0f;
  if (shop_3 == 0 && lilith == 1) base = 3.0f;
  if (shop_3 == 1 && lilith == 0) base = 4.0f;
  if (shop_3 == 1 && lilith == 1) base = 5.0f;
  const float cri = static_cast<float>(gm::stat_cri) * 0.01f;
  const float hits = base + cri;
  auto_play_hit = hits;
  gm::auto_play_sec = 1.0f / hits;
  if (gm::auto_play_sec < 0.2f) {
    gm::auto_play_sec = 0.2f;
    auto_play_hit = 5.0f;
  }

  const int revivals = gm::revival_count < 10000 ? gm::revival_count : 10000;
  rebirth_bonus = gm::dark_revival_bonus_bool ? revivals * 2 : revivals;
  // The artifact, armor, relic and stat terms are added with the equipment screens.
}

// The weapon and armor icons and the hero's weapon attachment follow with the weapon screens.
void sword_script::sword_now_set() {}

void sword_script::damage_total_set() {
  // Until the weapon catalogue gives the equipped weapon's attack, every weapon strikes as the first one
  // does at level 1; the bonus, strength and boost terms are the total's own.
  const eng::decimal w(9);
  const eng::decimal t1 = w + w * eng::decimal(gm::damage_bonus * 0.01f);
  const eng::decimal a(gm::stat_atk);
  const eng::decimal t2 = t1 + (a + t1 * eng::decimal(static_cast<float>(gm::stat_atk) * 0.05f));
  gm::damage_total = t2 * eng::decimal(gm::x2_int);
  if (summon_manager != nullptr) summon_manager->summon_now_set();
}

void sword_script::player_hp_total_set() {
  const eng::decimal level(gm::player_level);
  const eng::decimal a =
      level * level * eng::decimal::from_parts(7, 1, false) + eng::decimal(gm::player_level + std::int64_t(29));
  hp_max = a;
  const eng::decimal b = a + a * eng::decimal(gm::hp_bonus * 0.01f);
  hp_max = b;
  const eng::decimal s(gm::stat_hp);
  const eng::decimal f = (b + s) + (b * s) * eng::decimal(static_cast<float>(gm::stat_hp) * 0.02f);
  hp_max = f;
  gm::player_max_hp = f * eng::decimal(gm::x2_int);
}

void sword_script::auto_sword_set() {
  if (gm::auto_sword_get != 1) return;
  for (int n = kSwordCount - 1; n >= 0; --n) {
    if (gm::sword_level[n] >= 1 && gm::sword_limit[n] <= gm::player_level) {
      gm::sword_now_num = n;
      return;
    }
  }
}

// The weapon boxes follow with the weapon screens.
void sword_script::new_sword_box_all_hide() {}

void sword_script::weapon_all_set() {
  damage_total_set();
  sword_now_set();
}

}  // namespace qm
