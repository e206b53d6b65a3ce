// The derived stats: the bonus percentages, the auto-play pace, the hero's maximum hit points and total
// attack. Each operation starts from scratch; none adds to its previous result.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/ui/image.hpp"
#include "game/content/small_components.hpp"
#include "game/equipment/sword_script.hpp"

namespace qm {


namespace {

// What one source adds: per level for an artifact, once for the worn armor.
struct terms {
  int damage = 0;
  int hp = 0;
  int cri_damage = 0;
  int cri_rate = 0;
  int pet_heal = 0;
  int pet_skill = 0;
  int forge = 0;    // percent off the forge's iron
  int upgrade = 0;  // percent off an upgrade's gold
  int defence = 0;
  int revival_gems = 0;
  int exp = 0;
  int gold = 0;
  int iron = 0;
};

// Artifact n's terms per level (rows 0, 25 and 26 add nothing).
constexpr std::array<terms, kArtifactSlots> artifact_terms = [] {
  std::array<terms, kArtifactSlots> t{};
  t[1].damage = t[2].damage = 100;
  t[3].hp = t[4].hp = 100;
  t[5] = {.damage = 70, .cri_damage = 30};
  t[6] = {.damage = 70, .hp = 30};
  t[7] = {.damage = 70, .cri_rate = 1};
  t[8] = {.hp = 50, .pet_heal = 2};
  t[9] = {.damage = 50, .pet_skill = 30};
  t[10] = {.damage = 30, .forge = 3};
  t[11] = {.damage = 30, .upgrade = 3};
  t[12] = {.damage = 30, .hp = 70};
  t[13] = {.damage = 50};  // and 0.2 s of fever per level
  t[14] = {.hp = 50, .defence = 2};
  t[15] = t[20] = {.gold = 50, .iron = 50};
  t[16] = {.hp = 30, .iron = 50};
  t[17] = {.damage = 30, .gold = 50};
  t[18] = {.hp = 30, .exp = 5};
  t[19] = {.hp = 30, .revival_gems = 3};
  t[21].damage = t[23].damage = 20;
  t[22].hp = t[24].hp = 20;
  t[27] = {.hp = 100, .gold = 50};
  t[28] = {.hp = 100, .iron = 50};
  t[29] = {.hp = 50, .gold = 100};
  t[30].damage = 200;
  t[31].hp = 200;
  t[32] = t[33] = {.damage = 100, .hp = 100};
  return t;
}();

// Armor n's terms (armor 8 also adds one second of fever).
constexpr std::array<terms, kArmorCount> armor_terms = [] {
  std::array<terms, kArmorCount> t{};
  t[1] = {.hp = 50};
  t[2] = {.damage = 70};
  t[3] = {.damage = 40, .hp = 40};
  t[4] = {.gold = 100, .iron = 50};
  t[5] = {.damage = 100, .defence = 10};
  t[6] = {.hp = 100, .defence = 10};
  t[7] = {.damage = 100, .cri_damage = 100};
  t[8] = {.damage = 70};
  t[9] = {.cri_damage = 200, .cri_rate = 20};
  t[10] = {.damage = 70, .cri_damage = 200};
  t[11] = {.exp = 50};
  t[12] = {.pet_heal = 20, .pet_skill = 200};
  t[13] = {.damage = 80, .hp = 80};
  t[14] = {.damage = 50, .gold = 100};
  t[15] = {.gold = 50, .iron = 100};
  t[16] = {.hp = 70, .exp = 20};
  t[17] = {.damage = 100, .pet_skill = 100};
  t[18] = {.hp = 100, .pet_heal = 10};
  t[19] = {.damage = 70, .cri_rate = 20};
  t[20] = {.damage = 500, .cri_rate = 20, .defence = 10};
  return t;
}();

constexpr int fever_armor = 8;
constexpr int fever_artifact = 13;

// The sums in 64 bits: a stored level far out of range cannot wrap a total.
struct sums {
  std::int64_t damage = 0, hp = 0, cri_damage = 0, cri_rate = 0, pet_heal = 0, pet_skill = 0, forge = 0,
               upgrade = 0, defence = 0, revival_gems = 0, exp = 0, gold = 0, iron = 0;
  void add(const terms& t, std::int64_t times) {
    damage += t.damage * times;
    hp += t.hp * times;
    cri_damage += t.cri_damage * times;
    cri_rate += t.cri_rate * times;
    pet_heal += t.pet_heal * times;
    pet_skill += t.pet_skill * times;
    forge += t.forge * times;
    upgrade += t.upgrade * times;
    defence += t.defence * times;
    revival_gems += t.revival_gems * times;
    exp += t.exp * times;
    gold += t.gold * times;
    iron += t.iron * times;
  }
};

int to_int(std::int64_t v) {
  return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void sword_script::item_total_set() {
  gs.game.revival_gem_bonus = gs.game.sword_make_bonus = gs.game.defense_bonus = gs.game.upgrade_bonus = 0;
  gs.game.gold_bonus = gs.game.iron_bonus = gs.game.exp_bonus = 0;
  gs.game.damage_bonus = gs.game.hp_bonus = 0.0f;
  gs.game.cri_damage_bonus = gs.game.cri_rate_bonus = 0;
  gs.game.fever_time_bonus = 0.0f;
  gs.game.pet_heal_bonus = gs.game.pet_skill_bonus = 0;

  // Auto-play pace: 2 strikes a second, 3 with the Lilith artifact, 4 with shop artifact 3, 5 with both;
  // each critical point adds 0.01; never faster than 5 a second.
  const int shop_3 = gs.game.artifact_shop[3];
  const int lilith = gs.game.artifact_lilith;
  float base = 2.0f;
  if (shop_3 == 0 && lilith == 1) base = 3.0f;
  if (shop_3 == 1 && lilith == 0) base = 4.0f;
  if (shop_3 == 1 && lilith == 1) base = 5.0f;
  const float cri = static_cast<float>(gs.game.stat_cri) * 0.01f;
  const float hits = base + cri;
  gs.sword.auto_play_hit = hits;
  gs.game.auto_play_sec = 1.0f / hits;
  if (gs.game.auto_play_sec < 0.2f) {
    gs.game.auto_play_sec = 0.2f;
    gs.sword.auto_play_hit = 5.0f;
  }

  const int revivals = gs.game.revival_count < 10000 ? gs.game.revival_count : 10000;
  rebirth_bonus = gs.game.dark_revival_bonus_bool ? revivals * 2 : revivals;

  sums s;
  for (int n = 1; n < kArtifactSlots; ++n) {
    if (artifact_exists(n)) s.add(artifact_terms[std::size_t(n)], gs.game.artifact_level[n]);
  }
  const int armor = gs.game.armor_now_num;
  if (armor >= 0 && armor < kArmorCount) s.add(armor_terms[std::size_t(armor)], 1);

  const std::int64_t rb10 = std::int64_t(rebirth_bonus) * 10;
  s.gold += rb10 + gs.game.dark_h_int + gs.game.stat_lucky;
  s.iron += rb10 + gs.game.stat_lucky;
  s.damage += rb10 + std::int64_t(gs.game.dark_d_int) + gs.game.dark_g_1_int + gs.game.dark_o_int;
  s.hp += rb10 + std::int64_t(gs.game.dark_e_int) + gs.game.dark_f_1_int;
  // Shop artifacts 5 and 6 grow with the stage up to stage 1000, 7 and 8 with the level up to 4000.
  const std::int64_t stage_term = gs.game.stage_num < 1001 ? std::int64_t(gs.game.stage_num) * 2 : 2000;
  const std::int64_t level_term = gs.game.player_level < 4001 ? gs.game.player_level : 4000;
  if (gs.game.artifact_shop[5] == 1) s.damage += stage_term;
  if (gs.game.artifact_shop[7] == 1) s.damage += level_term;
  if (gs.game.artifact_shop[6] == 1) s.hp += stage_term;
  if (gs.game.artifact_shop[8] == 1) s.hp += level_term;
  s.defence += gs.game.dark_f_2_int;
  s.cri_damage += gs.game.dark_g_2_int;

  gs.game.revival_gem_bonus = to_int(s.revival_gems);
  gs.game.sword_make_bonus = to_int(s.forge);
  gs.game.defense_bonus = to_int(s.defence);
  gs.game.upgrade_bonus = to_int(s.upgrade);
  gs.game.gold_bonus = to_int(s.gold);
  gs.game.iron_bonus = to_int(s.iron);
  gs.game.exp_bonus = to_int(s.exp);
  gs.game.damage_bonus = static_cast<float>(s.damage);
  gs.game.hp_bonus = static_cast<float>(s.hp);
  gs.game.cri_damage_bonus = to_int(s.cri_damage);
  gs.game.cri_rate_bonus = to_int(s.cri_rate);
  gs.game.pet_heal_bonus = to_int(s.pet_heal);
  gs.game.pet_skill_bonus = to_int(s.pet_skill);
  const float fever_level = static_cast<float>(gs.game.artifact_level[fever_artifact]) * 0.2f;
  gs.game.fever_time_bonus = (armor == fever_armor ? 1.0f : 0.0f) + fever_level;
}

void sword_script::player_hp_total_set() {
  const eng::decimal level(gs.game.player_level);
  const eng::decimal a =
      level * level * eng::decimal::from_parts(7, 1, false) + eng::decimal(gs.game.player_level + std::int64_t(29));
  hp_max = a;
  const eng::decimal b = a + a * eng::decimal(gs.game.hp_bonus * 0.01f);
  hp_max = b;
  // The stat term grows with the square of the points: B x s x (s x 0.02).
  const eng::decimal s(gs.game.stat_hp);
  const eng::decimal f = (b + s) + (b * s) * eng::decimal(static_cast<float>(gs.game.stat_hp) * 0.02f);
  hp_max = f;
  gs.game.player_max_hp = f * eng::decimal(gs.game.x2_int);
}

void sword_script::damage_total_set() {
  sword_atk_set(equipped_weapon(gs));
  const eng::decimal w = damage_sword;
  const eng::decimal t1 = w + w * eng::decimal(gs.game.damage_bonus * 0.01f);
  gs.game.damage_total = t1;
  const eng::decimal a(gs.game.stat_atk);
  const eng::decimal t2 = t1 + (a + t1 * eng::decimal(static_cast<float>(gs.game.stat_atk) * 0.05f));
  gs.game.damage_total = t2;
  gs.game.damage_total = t2 * eng::decimal(gs.game.x2_int);
  // During the prologue's first part the hero shows the borrowed gear of its story.
  if (gs.game.intro_chk == 0) {
    if (armor_now_main_Image != nullptr && armor_now_main_sprite_script != nullptr)
      armor_now_main_Image->set_sprite(armor_now_main_sprite_script->at(2));
    if (weapon_now_main_Image != nullptr && weapon_box_sprite_script != nullptr)
      weapon_now_main_Image->set_sprite(weapon_box_sprite_script->at(36));
  }
  if (summon_now_set) summon_now_set();
}

}  // namespace qm
