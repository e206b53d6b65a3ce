// The floating numbers on the virtual clock: the hero's pool of seven with its command and hit effects,
// the launch, the flight and the parking 0.55 s later, the single numbers, the heal number and the warm-up.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/battle/fight_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using hud_t = qm::battle_ui_script;
using dmg = qm::damage_num_script;

class numbers : public fight_fixture {
 protected:
  void SetUp() override {
    fight_fixture::SetUp();
    open_battle();
    h->frames(60);  // the battle start's warm-up has long parked
    gs.battle_ui.hp_monster_now = eng::decimal(1000000000);
    gs.monster.monster_hp = eng::decimal(1000000000);
  }
  std::vector<bool> busy() {
    std::vector<bool> out;
    for (std::size_t k = 0; k < dmg::pool_size; ++k) out.push_back(dmg::busy(damage().pool_number(k)));
    return out;
  }
  std::vector<float> command_alphas() {
    std::vector<float> out;
    for (eng::ui_image* img : damage().command_effect_images) out.push_back(img->color().a);
    return out;
  }
  std::vector<float> hit_alphas() {
    std::vector<float> out;
    for (eng::ui_image* img : damage().hit_effect_images) out.push_back(img->color().a);
    return out;
  }
  // The hit effects just started: lit and on their first frame.
  std::vector<bool> fresh_hits() {
    std::vector<bool> out;
    for (eng::ui_image* img : damage().hit_effect_images) {
      out.push_back(img->color().a == 1.0f && img->sprite_name() == damage().hit_effect_sprite_script[0]);
    }
    return out;
  }
  // The effect that lit up between two readings (1-based), 0 for none.
  static int lit(const std::vector<float>& before, const std::vector<float>& after) {
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (before[i] == 0.0f && after[i] == 1.0f) return int(i) + 1;
    }
    return 0;
  }
  float hero_screen_x() {
    return h->object("player")->world_position().x - h->find_component<eng::camera>()->object().world_position().x;
  }
  eng::vec3 at(const dmg::number& n) { return n.obj->local_position(); }
};

TEST_F(numbers, EightStrikesInAFewTenthsShowSevenNumbersWithTheirEffects) {
  for (bool b : busy()) ASSERT_FALSE(b);
  std::vector<int> slots;
  std::vector<int> effects;
  int hit_effects = 0;
  const double first = now();
  for (int i = 0; i < 8; ++i) {
    calm();
    const std::vector<bool> was = busy();
    const std::vector<float> cmd = command_alphas();
    const std::vector<bool> hit = fresh_hits();
    const eng::decimal hp = gs.battle_ui.hp_monster_now;
    damage().damage_num_show();
    EXPECT_LT(gs.battle_ui.hp_monster_now, hp) << "strike " << i + 1 << " hurts the monster, number or not";
    const std::vector<bool> is = busy();
    int slot = 0;
    for (std::size_t k = 0; k < is.size(); ++k) {
      if (!was[k] && is[k]) slot = int(k) + 1;
    }
    slots.push_back(slot);
    effects.push_back(lit(cmd, command_alphas()));
    const std::vector<bool> hit_now = fresh_hits();
    for (std::size_t k = 0; k < hit.size(); ++k) hit_effects += (!hit[k] && hit_now[k]) ? 1 : 0;
    h->frames(3);
  }
  EXPECT_LT(now() - first, dmg::flight_seconds);
  EXPECT_EQ(slots, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0}));
  EXPECT_EQ(effects, (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 0}));
  EXPECT_EQ(hit_effects, 7) << "the eighth strike plays no hit effect either";
  // Number 1 is free again 0.55 s after its launch, and not before.
  ASSERT_TRUE(run_until([&] { return !dmg::busy(damage().pool_number(0)); }, 1.0));
  EXPECT_GE(now() - first, double(dmg::flight_seconds));
  EXPECT_LT(now() - first, double(dmg::flight_seconds) + 1.5 / 60.0);
  EXPECT_EQ(at(damage().pool_number(0)), damage().damage_num_hide);
}

TEST_F(numbers, AutoPlayAndTheSkillStrikeShowNoCommandEffect) {
  gs.game.auto_play = true;
  std::vector<float> cmd = command_alphas();
  std::vector<float> hit = hit_alphas();
  damage().damage_num_show();
  EXPECT_EQ(lit(cmd, command_alphas()), 0);
  EXPECT_NE(lit(hit, hit_alphas()), 0);
  EXPECT_TRUE(dmg::busy(damage().pool_number(0)));
  gs.game.auto_play = false;
  h->frames(20);
  gs.player.skill_attack_bool = true;
  cmd = command_alphas();
  damage().damage_num_show();
  EXPECT_EQ(lit(cmd, command_alphas()), 0) << "a skill strike is no tap";
  EXPECT_TRUE(dmg::busy(damage().pool_number(1)));
  gs.player.skill_attack_bool = false;
}

TEST_F(numbers, ANumberPopsRisesAndArcsBesideTheHero) {
  gs.game.cri_rate = -1;  // a normal strike
  gs.game.cri_rate_bonus = 0;
  const float hero = hero_screen_x();
  damage().damage_num_show();
  const dmg::number& n = damage().pool_number(0);
  const eng::vec3 start = at(n);
  const eng::vec3 start_w = n.obj->world_position();
  EXPECT_FLOAT_EQ(start.x, hero + float(damage().ran_x));
  EXPECT_FLOAT_EQ(start.y, float(damage().ran_y));
  EXPECT_GE(damage().ran_x, 150);
  EXPECT_LT(damage().ran_x, 220);
  EXPECT_EQ(n.text->text(), damage().damage_total_string);
  EXPECT_FLOAT_EQ(n.text->color().g, dmg::green_normal);
  EXPECT_FLOAT_EQ(n.text->color().a, 1.0f);
  EXPECT_FLOAT_EQ(n.obj->local_scale().x, 0.8f * 1.3f) << "it pops out larger";
  h->advance(0.15);
  EXPECT_FLOAT_EQ(n.obj->local_scale().x, 0.8f) << "and settles at its size";
  // The flight, in the units the body flies in: thrown up at 1200 to 1500 a second and slowed by 200 times
  // the gravity of 9.81, it climbs at least 1200 x 0.3 - 1962 x 0.3^2 / 2 = 272 in 0.3 s (less a step of
  // physics that may still be due).
  h->advance(0.15);
  const eng::vec3 mid = n.obj->world_position();
  EXPECT_GT(mid.y, start_w.y + 272.0f - 1500.0f * 0.02f) << "it rises";
  EXPECT_GT(mid.x, start_w.x + 200.0f * 0.28f) << "and drifts away from the hero";
  // Gravity slows the rise: the next 0.15 s climbs less than half of what the first 0.3 s did.
  h->advance(0.15);
  const eng::vec3 late = n.obj->world_position();
  EXPECT_LT(late.y - mid.y, (mid.y - start_w.y) * 0.5f);
  h->advance(0.15);
  EXPECT_EQ(at(n), damage().damage_num_hide);

  // A critical strike's number is drawn larger and redder.
  gs.game.cri_rate = 99;
  damage().damage_num_show();
  h->advance(0.15);
  const dmg::number& c = damage().pool_number(0);
  EXPECT_FLOAT_EQ(c.obj->local_scale().x, 1.0f);
  EXPECT_FLOAT_EQ(c.text->color().g, dmg::green_strong);
}

TEST_F(numbers, TheHeroHitFliesLeftAndTheHealRisesStraight) {
  calm();
  gs.game.monster_power = eng::decimal(1);
  const float hero = hero_screen_x();
  damage().damage_num_show_player();
  const eng::vec3 start = at(damage().player_num);
  EXPECT_GE(start.x, hero - 69.0f);
  EXPECT_LE(start.x, hero - 20.0f);
  EXPECT_LE(damage().rigid_x, -150);
  EXPECT_GE(damage().rigid_x, -249);
  h->advance(0.2);
  EXPECT_LT(at(damage().player_num).x, start.x - 20.0f);

  gs.player.heal_plus = eng::decimal(123);
  damage().heal_start();
  const eng::vec3 heal = at(damage().heal_num);
  EXPECT_FLOAT_EQ(heal.x, hero + 20.0f);
  EXPECT_FLOAT_EQ(heal.y, 100.0f);
  EXPECT_EQ(damage().heal_num.text->text(), "123");
  h->advance(0.2);
  EXPECT_FLOAT_EQ(at(damage().heal_num).x, heal.x);
  EXPECT_GT(at(damage().heal_num).y, heal.y + 100.0f);
}

TEST_F(numbers, ASingleNumberLaunchedAgainParksWhenItsFirstFlightEnds) {
  const double first = now();
  damage().damage_num_pet_3();
  h->advance(0.3);
  damage().damage_num_pet_3();
  EXPECT_TRUE(dmg::busy(damage().dragon_num));
  ASSERT_TRUE(run_until([&] { return !dmg::busy(damage().dragon_num); }, 1.0));
  EXPECT_LT(now() - first, double(dmg::flight_seconds) + 1.5 / 60.0) << "the first launch's parking ends both";
}

TEST_F(numbers, TheWarmUpKeepsThePoolBusyAndShowsNothing) {
  damage().first_load_resource();
  for (bool b : busy()) EXPECT_TRUE(b);
  for (std::size_t k = 0; k < dmg::pool_size; ++k) EXPECT_FLOAT_EQ(damage().pool_number(k).text->color().a, 0.0f);
  for (float a : command_alphas()) EXPECT_FLOAT_EQ(a, 0.0f);
  for (float a : hit_alphas()) EXPECT_FLOAT_EQ(a, 0.0f);
  const eng::decimal hp = gs.battle_ui.hp_monster_now;
  damage().damage_num_show();
  EXPECT_LT(gs.battle_ui.hp_monster_now, hp);
  h->advance(0.56);
  for (bool b : busy()) EXPECT_FALSE(b);
}

TEST_F(numbers, EffectsShowForTheirFrames) {
  damage().hit_effect_show();
  const std::size_t k = std::size_t(damage().hit_effect_ran);
  ASSERT_LT(k, 4u);
  eng::ui_image* img = damage().hit_effect_images[k];
  EXPECT_FLOAT_EQ(img->color().a, 1.0f);
  EXPECT_EQ(img->sprite_name(), damage().hit_effect_sprite_script[0]);
  // Four frames of 0.03 s, each two frames of 1/60 s (the first wait begins with the next frame).
  h->advance(0.13);
  EXPECT_FLOAT_EQ(img->color().a, 1.0f);
  EXPECT_EQ(img->sprite_name(), damage().hit_effect_sprite_script[3]);
  h->advance(0.05);
  EXPECT_FLOAT_EQ(img->color().a, 0.0f);

  damage().command_effect_show();
  eng::ui_image* cmd = damage().command_effect_images[0];
  EXPECT_FLOAT_EQ(cmd->color().a, 1.0f);
  h->advance(0.16);
  EXPECT_FLOAT_EQ(cmd->color().a, 1.0f);
  EXPECT_EQ(cmd->sprite_name(), damage().command_effect_sprite_script[4]);
  h->advance(0.05);
  EXPECT_FLOAT_EQ(cmd->color().a, 0.0f);
}

}  // namespace
}  // namespace qm_test
