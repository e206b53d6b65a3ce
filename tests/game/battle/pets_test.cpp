// The pets in battle on the virtual clock: the heal pet's and the magic pet's skills with their refusals,
// the 10 s cool-down on the icon, the charges and their percent labels with the caps, the pulses, the
// upgraded pets' follow-ups, the labels after a hit, the dragon's strikes and the achievement counters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.hpp"
#include "game/rewards/archive_script.hpp"
#include "tests/game/battle/party_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using hud_t = qm::battle_ui_script;
using pa = qm::player_act;
using archive = qm::archive_script;

// Tenths become a factor with three decimal places: 155 gives 0.155, so 1000 yields exactly 155.
// Working in decimals lets the tests compare hit points for equality.
eng::decimal percent_of(const eng::decimal& v, std::int64_t tenths) {
  return v * eng::decimal::from_parts(std::uint64_t(tenths), 3, false);  // tenths of a percent
}

// Shared set-up and readers for the pet tests. A test seeds and opens with open_with, then calls
// wait_ready itself if it needs to cast, since opening a battle starts the cool-downs and a cast
// would be refused until they end.
class pets : public party_fixture {
 protected:
  // The pets seeded (1 heal, 2 magic), then the battle and the frames until both skills are ready again
  // after the battle start's cool-down.
  void open_with(std::initializer_list<int> owned, const std::string& relics = "") {
    // Seeds go into the store before open_battle, so the battle starts with the pets already
    // owned.
    for (int p : owned) seed_int("PET_" + std::to_string(p) + "_LEVEL", 1);
    // The tests below rely on these codes: "k" upgrades the heal pet, "j" upgrades the magic pet
    // and "a" brings the dragon.
    if (!relics.empty()) seed_string("DARK_ITEM_GET_STRING", relics);
    open_battle();
  }
  // An empty count label stands for a ready skill. The 12 s limit leaves room beyond the 10 s
  // cool-down. Calling hold() in the condition keeps the monster alive and its attack timer empty
  // meanwhile. A failed assertion here leaves only this helper, not the calling test.
  void wait_ready() {
    ASSERT_TRUE(run_until(
        [this] {
          hold();
          return count_text(1).empty() && count_text(2).empty();
        },
        12.0));
  }
  // Only 1 selects the heal pet; another number reads the magic pet's label.
  std::string count_text(int pet) { return text_of(pet == 1 ? "pet_1_count_text" : "pet_2_count_text"); }
  std::string heal_label() { return text_of("heal_per"); }
  std::string magic_label() { return text_of("magic_per"); }
  std::size_t sounds(const char* clip) { return h->audio().one_shot_count(clip); }
};

// ------------------------------------------------------------------ the heal pet

struct heal_case {
  // The share healed, in tenths of a percent, is 100 + charge + 10 x bonus: charge 55 with bonus
  // 20 gives 100 + 55 + 200 = 355. The label drops the last digit, so 355 shows as "35%" and 109
  // as "10%".
  int charge;
  int bonus;
  const char* label;
  std::int64_t heal_tenths;  // tenths of a percent of the maximum
};
// GoogleTest finds this overload through the parameter's namespace and prints this text instead of
// the raw bytes when a case fails.
void PrintTo(const heal_case& c, std::ostream* os) {
  *os << "charge " << c.charge << ", bonus " << c.bonus << ": " << c.label;
}

class heal_amounts : public pets, public ::testing::WithParamInterface<heal_case> {};

TEST_P(heal_amounts, TheHealRestoresItsShareOfTheMaximumAndTheLabelSaysSo) {
  const heal_case& c = GetParam();
  open_with({1});
  wait_ready();
  // Bonus and charge are written directly into the running battle, so the label is stale until
  // pet_combo_set rewrites it.
  gs.game.pet_heal_bonus = c.bonus;
  player().heal_combo_count = c.charge;
  player().pet_combo_set();
  EXPECT_EQ(heal_label(), c.label);
  // Low enough that no heal reaches the maximum.
  gs.battle_ui.hp_player_now = eng::decimal(1);
  gs.game.player_max_hp = eng::decimal(1000);
  const long heals = gs.archive.heal_count;
  player().skill_heal();
  // The heal keeps the tenths that the label drops: at charge 55 the label says 15% but the hero
  // goes from 1 to 156, not 151.
  EXPECT_EQ(gs.battle_ui.hp_player_now, eng::decimal(1) + percent_of(eng::decimal(1000), c.heal_tenths));
  EXPECT_EQ(gs.archive.heal_count, heals + 1);
  EXPECT_EQ(sounds("heal"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Charges, heal_amounts,
                         ::testing::Values(heal_case{0, 0, "10%", 100}, heal_case{55, 0, "15%", 155},
                                           heal_case{55, 20, "35%", 355}, heal_case{9, 0, "10%", 109}),
                         [](const auto& p) {
                           // Charge 55 occurs twice, so the bonus has to be part of the name:
                           // GoogleTest requires unique names made of letters, digits and
                           // underscores.
                           return "charge_" + std::to_string(p.param.charge) + "_bonus_" +
                                  std::to_string(p.param.bonus);
                         });

TEST_F(pets, AHealNeverLiftsTheHitPointsAboveTheMaximum) {
  open_with({1});
  wait_ready();
  // One point below the maximum, so the uncharged heal of a tenth would overshoot for a maximum
  // above 10.
  gs.battle_ui.hp_player_now = gs.game.player_max_hp - eng::decimal(1);
  player().skill_heal();
  EXPECT_EQ(gs.battle_ui.hp_player_now, gs.game.player_max_hp);
}

TEST_F(pets, TheHealLabelCapsAtAHundredAndHoldsTheCharge) {
  open_with({1});
  gs.game.pet_heal_bonus = 0;
  // Charge 910 would mean (100 + 910) / 10 = 101%, so it is cut to 909, the largest charge whose
  // label still reads 100% (100.9 without its fraction).
  player().heal_combo_count = 910;
  player().pet_combo_set();
  EXPECT_EQ(heal_label(), "100%");
  EXPECT_EQ(player().heal_combo_count, 909);
  // A second call on the capped charge must change nothing: the cap is a resting point and does
  // not creep down by one per call.
  player().pet_combo_set();
  EXPECT_EQ(heal_label(), "100%");
  EXPECT_EQ(player().heal_combo_count, 909);
}

TEST_F(pets, TheCoolDownCountsFromTenToOneAndLocksTheSkillMeanwhile) {
  open_with({1});
  wait_ready();
  player().skill_heal();
  // Read half-way through each second.
  std::vector<std::string> shown{count_text(1)};
  hold_for(0.5);
  // The reads fall at 0.5, 1.5 ... 10.5 s. With the one taken right after the cast that makes
  // twelve entries, which is why "10" appears twice in the expected list.
  for (int s = 0; s <= 10; ++s) {
    shown.push_back(count_text(1));
    if (s == 9) {
      // It still shows 1: the skill is refused, with no sound and no new cool-down.
      const std::size_t heal_sounds = sounds("heal");
      // The hero is set to 1 first so that a heal slipping through would show; at full hit points
      // it would go unnoticed.
      const eng::decimal hp = gs.battle_ui.hp_player_now = eng::decimal(1);
      player().skill_heal();
      EXPECT_EQ(gs.battle_ui.hp_player_now, hp);
      EXPECT_EQ(sounds("heal"), heal_sounds);
    }
    hold_for(1.0);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1", ""}));
  gs.battle_ui.hp_player_now = eng::decimal(1);
  player().skill_heal();
  EXPECT_GT(gs.battle_ui.hp_player_now, eng::decimal(1));
}

TEST_F(pets, TheHealIsRefusedWhileItCannotHelp) {
  const char* cases[] = {"the hero has fallen", "the boss's counter chain runs", "the pet is not in the party"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(cases[k]);
    // A new harness for each case, so the sound count starts at zero and no cool-down is left from
    // the case before.
    make_harness(eng::testing::harness_options{});
    open_with({1});
    // With the cool-down over, a refusal can only come from the condition set up next.
    wait_ready();
    if (k == 0) gs.battle_ui.hp_player_now = eng::decimal(0);
    if (k == 1) gs.game.command_attack_step = 1;
    if (k == 2) {
      gs.game.pet_1_level = 0;
      player().friend_show_chk();
    }
    const eng::decimal hp = gs.battle_ui.hp_player_now;
    const long heals = gs.archive.heal_count;
    player().skill_heal();
    EXPECT_EQ(gs.battle_ui.hp_player_now, hp);
    // A refused heal must not start the cool-down either, or the player would lose ten seconds for
    // nothing.
    EXPECT_EQ(count_text(1), "");
    EXPECT_EQ(gs.archive.heal_count, heals);
    EXPECT_EQ(sounds("heal"), 0u);
    gs.game.command_attack_step = 0;
  }
}

TEST_F(pets, TheUpKeyFiresTheHealOutsideAutoPlayOnly) {
  open_with({1});
  wait_ready();
  gs.game.auto_play = true;
  h->key_press(eng::key::up);
  // The cool-down label serves as the sign of a cast: it fills as soon as the skill fires and
  // stays empty when the key is ignored.
  EXPECT_EQ(count_text(1), "");
  gs.game.auto_play = false;
  h->key_press(eng::key::up);
  EXPECT_FALSE(count_text(1).empty());
}

TEST_F(pets, TheUpgradedHealPetHealsThreeMoreTimesAtOneTwoAndThreeSeconds) {
  open_with({1}, "k");
  ASSERT_EQ(gs.game.pet_1_up, 1);
  wait_ready();
  gs.game.player_max_hp = eng::decimal(1000);
  gs.battle_ui.hp_player_now = eng::decimal(1);
  player().skill_heal();
  // Taken after the skill, so the expectations below do not depend on the size of the first heal.
  const eng::decimal after_skill = gs.battle_ui.hp_player_now;
  // Read at 0.5, 1.5, 2.5 and 3.5 s.
  std::vector<eng::decimal> at;
  hold_for(0.5);
  // Reading half-way between the heals keeps the result independent of the exact frame on which
  // each one lands.
  for (int s = 0; s < 4; ++s) {
    at.push_back(gs.battle_ui.hp_player_now);
    hold_for(1.0);
  }
  // Each after-heal gives 3.3% of the maximum, here 33 points. A first heal of 100 thus leads to
  // the readings 101, 134, 167 and 200.
  const eng::decimal step = percent_of(eng::decimal(1000), 33);
  EXPECT_EQ(at[0], after_skill);
  EXPECT_EQ(at[1], after_skill + step);
  EXPECT_EQ(at[2], after_skill + step + step);
  EXPECT_EQ(at[3], after_skill + step + step + step);
}

// The after-heals stop once the hero has fallen or the battle is over: they lift no fallen hero.
TEST_F(pets, TheAfterHealsLiftNoFallenHero) {
  open_with({1}, "k");
  wait_ready();
  gs.battle_ui.hp_player_now = eng::decimal(1);
  player().skill_heal();
  // Half a second is before the first after-heal, so the hero falls with the three of them still
  // pending.
  hold_for(0.5);
  gs.battle_ui.hp_player_now = eng::decimal(0);
  // 240 frames are four seconds at 1/60 s, past the last after-heal at three seconds.
  for (int i = 0; i < 240; ++i) {
    gs.battle_ui.monstart_attack_x_pos = hud_t::attack_timer_empty;
    h->frame();
  }
  EXPECT_EQ(gs.battle_ui.hp_player_now, eng::decimal(0));
}

// (The village heals the hero in full; what shows that no after-heal ran is the last heal's amount.)
TEST_F(pets, TheAfterHealsEndWithTheBattle) {
  open_with({1}, "k");
  wait_ready();
  gs.game.player_max_hp = eng::decimal(1000);
  gs.battle_ui.hp_player_now = eng::decimal(1);
  player().skill_heal();
  // The skill heals 10% of 1000. An after-heal would give 33, so finding 100 again at the end
  // shows that none followed.
  ASSERT_EQ(gs.player.heal_plus, eng::decimal(100));
  player().battle_out();
  h->advance(3.5);
  EXPECT_FALSE(gs.game.battle_start);
  EXPECT_EQ(gs.player.heal_plus, eng::decimal(100));
}

// ------------------------------------------------------------------ the magic pet

TEST_F(pets, TheMagicLabelMovesInStepsOfTenStrikes) {
  open_with({2});
  EXPECT_EQ(magic_label(), "200%");
  hold();
  for (int i = 0; i < 7; ++i) {
    // A combo of 10 brings no milestone word into the strikes.
    gs.game.combo_count = 10;
    player().player_act_ani();
  }
  EXPECT_EQ(gs.player.magic_combo_count, 7);
  EXPECT_EQ(magic_label(), "200%");
  for (int i = 0; i < 3; ++i) player().player_act_ani();
  // The label shows 200 + charge rounded down to a ten: 207 still reads 200%, and the tenth strike
  // makes it 210%.
  EXPECT_EQ(magic_label(), "210%");
}

TEST_F(pets, TheMagicLabelCapsAt9999AndHoldsTheCharge) {
  open_with({2});
  gs.game.pet_skill_bonus = 0;
  // 200 + 9800 would be 10000, so the charge is cut to 9799. At the cap the label shows the full
  // 9999 and is not rounded down to 9990.
  gs.player.magic_combo_count = 9800;
  player().pet_combo_set();
  EXPECT_EQ(magic_label(), "9999%");
  EXPECT_EQ(gs.player.magic_combo_count, 9799);
}

TEST_F(pets, TheLightningStrikesForItsMultipleOfTheHerosDamage) {
  open_with({2});
  wait_ready();
  hold();
  gs.player.magic_combo_count = 50;
  gs.game.pet_skill_bonus = 0;
  const eng::decimal hp = gs.battle_ui.hp_monster_now;
  const long casts = gs.archive.magic_count;
  // hold() has emptied the monster's attack timer; it is partly filled here so that the
  // lightning's emptying of it can be seen.
  gs.battle_ui.monstart_attack_x_pos = 100.0f;
  player().skill_attack();
  // (50 + 0 + 200) x 0.0100001 = 2.500025 times the hero's damage.
  EXPECT_EQ(hp - gs.battle_ui.hp_monster_now, gs.game.damage_total * eng::decimal::from_parts(2500025, 6, false));
  EXPECT_EQ(gs.battle_ui.monstart_attack_x_pos, hud_t::attack_timer_empty);
  EXPECT_EQ(gs.archive.magic_count, casts + 1);
  EXPECT_EQ(count_text(2), "10");
  EXPECT_EQ(sounds("thunder"), 1u);
  // The pulse, then the label back at rest with the charge spent.
  hold_for(1.0);
  EXPECT_EQ(gs.player.magic_combo_count, 0);
  EXPECT_EQ(magic_label(), "200%");
}

TEST_F(pets, TheMagicIsRefusedWithInputShutDuringTheChainOrWhileCooling) {
  const char* cases[] = {"input is shut", "the boss's counter chain runs", "the skill cools down"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(cases[k]);
    make_harness(eng::testing::harness_options{});
    open_with({2});
    wait_ready();
    if (k == 0) gs.game.command_start = false;
    if (k == 1) gs.game.command_attack_step = 2;
    if (k == 2) {
      player().skill_attack();
      // Half a second before the cool-down ends, the label must still read 1 and the skill must
      // still be locked.
      hold_for(9.5);
      ASSERT_EQ(count_text(2), "1");
      // Drops the thunder of the accepted cast, so the count of zero below concerns the refused
      // one alone.
      h->audio().clear();
    }
    hold();
    // Read after hold(), which may itself raise the monster's hit points.
    const eng::decimal hp = gs.battle_ui.hp_monster_now;
    const std::string count = count_text(2);
    const long casts = gs.archive.magic_count;
    player().skill_attack();
    EXPECT_EQ(gs.battle_ui.hp_monster_now, hp);
    EXPECT_EQ(count_text(2), count);
    EXPECT_EQ(gs.archive.magic_count, casts);
    EXPECT_EQ(sounds("thunder"), 0u);
    gs.game.command_attack_step = 0;
  }
}

// The down key casts the lightning in manual play only, and only for a magic pet in the party.
TEST_F(pets, TheDownKeyCastsTheLightningOutsideAutoPlayOnly) {
  open_with({2});
  wait_ready();
  hold();
  const long casts = gs.archive.magic_count;
  gs.game.auto_play = true;
  h->key_press(eng::key::down);
  EXPECT_EQ(count_text(2), "");
  EXPECT_EQ(gs.archive.magic_count, casts);
  gs.game.auto_play = false;
  // Auto-play is off again by now, so the missing pet alone must stop the cast.
  gs.game.pet_2_level = 0;
  h->key_press(eng::key::down);
  EXPECT_EQ(count_text(2), "") << "no magic pet, no lightning";
  gs.game.pet_2_level = 1;
  hold();
  const eng::decimal hp = gs.battle_ui.hp_monster_now;
  h->key_press(eng::key::down);
  EXPECT_EQ(count_text(2), "10");
  EXPECT_EQ(gs.archive.magic_count, casts + 1);
  EXPECT_LT(gs.battle_ui.hp_monster_now, hp);
  EXPECT_EQ(sounds("thunder"), 1u);
}

TEST_F(pets, TheUpgradedMagicPetStrikesAgainAfterPointEightSecondsOnlyAtALivingMonster) {
  open_with({2}, "j");
  ASSERT_EQ(gs.game.pet_2_up, 1);
  wait_ready();
  hold();
  player().skill_attack();
  const eng::decimal after_first = gs.battle_ui.hp_monster_now;
  // The two waits bracket the delay: no second strike at 0.75 s, and one by about 0.85 s. hold()
  // leaves the hit points alone while they are above a billion, so the comparison stays valid.
  hold_for(0.75);
  EXPECT_EQ(gs.battle_ui.hp_monster_now, after_first);
  hold_for(0.1);
  EXPECT_LT(gs.battle_ui.hp_monster_now, after_first);

  // A monster without hit points takes no second bolt.
  make_harness(eng::testing::harness_options{});
  open_with({2}, "j");
  wait_ready();
  hold();
  player().skill_attack();
  const eng::decimal strikes = gs.damage_num.damage_ran;
  gs.battle_ui.hp_monster_now = eng::decimal(0);
  // The defeated flag is kept off, so the bolt has to be withheld because of the hit points alone.
  gs.battle_ui.monster_defeated = false;
  for (int i = 0; i < 60; ++i) {
    // calm() and not hold(): hold() would refill the monster from 0 to its full amount and give
    // the bolt a living target.
    calm();
    h->frame();
  }
  EXPECT_EQ(gs.damage_num.damage_ran, strikes);
}

// A cool-down started again while it runs (a battle begun just after leaving one) counts once a second.
TEST_F(pets, ACoolDownStartedAgainRunsOnce) {
  open_with({1});
  wait_ready();
  // Starts the cool-down directly, without a heal, and again half a second later while the first
  // still runs.
  player().pet_heal_count_start();
  hold_for(0.5);
  player().pet_heal_count_start();
  // Just past the third second (a second counter would have taken it down twice as fast).
  hold_for(3.2);
  // Counting restarts from 10 at the second call; three full seconds later it reads 7. Seven more
  // seconds bring the total to 10.2 s, and the label is empty.
  EXPECT_EQ(count_text(1), "7");
  hold_for(7.0);
  EXPECT_EQ(count_text(1), "");
}

TEST_F(pets, TheSecondBoltStaysInTheBattleItWasCastIn) {
  open_with({2}, "j");
  wait_ready();
  hold();
  player().skill_attack();
  ASSERT_EQ(sounds("thunder"), 1u);
  // The battle is left at once, inside the 0.8 s before the second bolt; the full second that
  // follows would have let it sound.
  player().battle_out();
  h->advance(1.0);
  EXPECT_EQ(sounds("thunder"), 1u);
}

TEST_F(pets, ADefeatedMonsterAwaitingTheNextOneTakesNoLightning) {
  open_with({2});
  wait_ready();
  hold();
  // The hit points stay high, so only the flag can refuse the cast. The refusal must not start the
  // cool-down.
  gs.battle_ui.monster_defeated = true;
  const eng::decimal hp = gs.battle_ui.hp_monster_now;
  player().skill_attack();
  EXPECT_EQ(gs.battle_ui.hp_monster_now, hp);
  EXPECT_EQ(count_text(2), "");
  gs.battle_ui.monster_defeated = false;
}

// ------------------------------------------------------------------ the labels after a hit

struct hit_case {
  // A hit takes 50 from each charge but never goes below zero: 70 becomes 20 and 40 becomes 0. The
  // labels follow from what is left: (100 + 20) / 10 gives "12%", 200 + 70 gives "270%", and 225
  // rounds down to "220%".
  int heal_before;
  int magic_before;
  int heal_after;
  int magic_after;
  const char* heal_label;
  const char* magic_label;
};
void PrintTo(const hit_case& c, std::ostream* os) {
  *os << "charges " << c.heal_before << " and " << c.magic_before << " become " << c.heal_after << " and "
      << c.magic_after;
}

class hit_labels : public pets, public ::testing::WithParamInterface<hit_case> {};

TEST_P(hit_labels, AHitTakesFiftyFromEachChargeAndRewritesTheLabels) {
  const hit_case& c = GetParam();
  open_with({1, 2});
  // Without bonuses the labels depend on the charges alone.
  gs.game.pet_heal_bonus = 0;
  gs.game.pet_skill_bonus = 0;
  player().heal_combo_count = c.heal_before;
  gs.player.magic_combo_count = c.magic_before;
  // Called directly, so no monster has to land a strike first.
  player().player_damage_ani();
  EXPECT_EQ(player().heal_combo_count, c.heal_after);
  EXPECT_EQ(gs.player.magic_combo_count, c.magic_after);
  EXPECT_EQ(heal_label(), c.heal_label);
  EXPECT_EQ(magic_label(), c.magic_label);
}

INSTANTIATE_TEST_SUITE_P(Charges, hit_labels,
                         ::testing::Values(hit_case{70, 120, 20, 70, "12%", "270%"},
                                           hit_case{40, 45, 0, 0, "10%", "200%"},
                                           hit_case{0, 75, 0, 25, "10%", "220%"}),
                         [](const auto& p) {
                           return "heal_" + std::to_string(p.param.heal_before) + "_magic_" +
                                  std::to_string(p.param.magic_before);
                         });

// ------------------------------------------------------------------ the dragon

TEST_F(pets, TheDragonStrikesEveryThreeSecondsForThreeTimesTheHerosDamage) {
  // Frames of 2 ms fit the 5 ms tolerance below, which frames of 1/60 s would exceed. This comes
  // before open_with because it makes a new harness, and the seeds go into that harness's store.
  fine_frames(1.0 / 500.0);
  open_with({}, "a");
  ASSERT_EQ(gs.game.pet_3_level, 1);
  const double start = now();
  edges wind_ups{&pet(3), "attack", false, {}};
  std::vector<double> landed;
  eng::decimal hp = gs.battle_ui.hp_monster_now;
  // 6.7 s covers the wind-ups at 3 and 6 s and the second hit at 6.6 s, and ends well before a
  // third wind-up at 9 s.
  hold_for(6.7, [&] {
    wind_ups.sample(now());
    // A drop between two frames counts as a hit. The previous value is renewed after each frame,
    // so hold() raising the hit points at the start is not taken for one.
    if (gs.battle_ui.hp_monster_now < hp) landed.push_back(now());
    hp = gs.battle_ui.hp_monster_now;
  });
  ASSERT_EQ(wind_ups.at.size(), 2u);
  EXPECT_NEAR(wind_ups.at[0] - start, 3.0, 0.005);
  EXPECT_NEAR(wind_ups.at[1] - start, 6.0, 0.005);
  ASSERT_EQ(landed.size(), 2u);
  // The damage lands 0.6 s after the attack animation starts, not with it.
  EXPECT_NEAR(landed[0] - wind_ups.at[0], 0.6, 0.005);
  EXPECT_EQ(gs.damage_num.damage_ran, gs.game.damage_total * eng::decimal(3));
}

TEST_F(pets, TheDragonKeepsStrikingInAutoPlay) {
  open_with({}, "a");
  gs.game.auto_play = true;
  edges wind_ups{&pet(3), "attack", false, {}};
  // Long enough for the first wind-up at 3 s and too short for the second at 6 s.
  hold_for(3.2, [&] { wind_ups.sample(now()); });
  EXPECT_EQ(wind_ups.at.size(), 1u);
}

// ------------------------------------------------------------------ the buttons

TEST_F(pets, TheSkillButtonsShowForThePetsInTheParty) {
  open_with({2});
  EXPECT_FALSE(h->object("pet_heal_obj")->active_self());
  EXPECT_FALSE(h->object("pet_heal_per_obj")->active_self());
  EXPECT_TRUE(h->object("pet_magic_obj")->active_self());
  EXPECT_TRUE(h->object("pet_magic_per_obj")->active_self());
  // The absent pet's top image must also be fully transparent, beyond its button and label being
  // inactive.
  EXPECT_EQ(h->find<eng::ui_image>("pet_heal_Image_top")->color().a, 0.0f);
  wait_ready();
  hold();
  EXPECT_TRUE(h->click("pet_magic_obj"));
  // The full count proves that the click reached the skill and that it was accepted, not merely
  // that the button could be hit.
  EXPECT_EQ(count_text(2), "10");
}

}  // namespace
}  // namespace qm_test
