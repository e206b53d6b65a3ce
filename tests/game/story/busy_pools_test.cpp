// A story drop's pickup that finds its pool busy (earlier pickups of the battle still in the air) is credited
// at once, as its arrival would, counter pulse and all; the battle's own loot still loses it.
#include <string>

#include "engine/ui/text.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/state/game_state.hpp"
#include "game/state/number_display.hpp"
#include "tests/game/story/fixture_story.hpp"

namespace qm_test {
namespace {

using qm::currency;

// A pickup's worth: a key at stage 13 is the nearest whole number to 0.05 x 13 (0.65) plus 1; an iron
// pickup at stage 46 without an iron bonus the nearest whole number to 46 x 46 x 0.1 (211.6) plus 1.
constexpr int kKeyAt13 = 2;
constexpr int kIronAt46 = 213;

class busy_pools : public scene_fixture {};

struct full_case {
  const char* op;
  int stage;
  currency kind;
  int pool;   // the members of its pool, all made busy first
  int asks;   // the requests of that currency the drop makes
  int worth;  // each one's pay
};


std::int64_t total(qm::game_state& gs, currency c) {
  switch (c) {
    case currency::gem:
      return gs.game.gem_total;
    case currency::key:
      return gs.game.key_total;
    case currency::iron:
      return gs.game.iron_total.to_int64();
    case currency::gold:
      break;
  }
  return gs.game.gold_total.to_int64();
}

void PrintTo(const full_case& c, std::ostream* os) { *os << c.op; }

class full_pools : public busy_pools, public ::testing::WithParamInterface<full_case> {};

TEST_P(full_pools, AStoryPickupWithItsPoolBusyIsCreditedAtOnceWithThePulse) {
  const full_case& c = GetParam();
  play(c.stage, {std::string(kStop) + "show none\ndrop " + c.op + "\nwait 1\nnext"});
  gs.game.iron_bonus = 0;
  qm::gold_get_script& g = gold();
  // Earlier pickups of the battle, still resting by the hero.
  for (int i = 0; i < c.pool; ++i) {
    if (c.kind == currency::gem) g.gem_drop();
    if (c.kind == currency::key) g.key_drop();
    if (c.kind == currency::iron) g.iron_drop();
  }
  ASSERT_EQ(g.busy_count(c.kind), c.pool);
  const std::int64_t before = total(gs, c.kind);
  const int lost = g.lost_pickups[std::size_t(c.kind)];

  ev().event_chk();
  h->frames(2);
  eng::scene_object* counter = g.pool(c.kind).num_obj;
  ASSERT_NE(counter, nullptr);
  EXPECT_GT(counter->local_scale().x, 1.0f) << "the counter pulses as on an arrival";
  h->advance(0.3);  // all five bursts are out; the earlier pickups still rest
  EXPECT_EQ(total(gs, c.kind), before + std::int64_t(c.asks) * c.worth);
  EXPECT_EQ(g.lost_pickups[std::size_t(c.kind)], lost) << "nothing lost";
  eng::ui_text* text = g.pool(c.kind).num_text;
  ASSERT_NE(text, nullptr);
  qm::number_string_convert(gs, eng::decimal(total(gs, c.kind)));
  EXPECT_EQ(text->text(), gs.game.number_string);

  ASSERT_TRUE(run_until([&] { return landed(); }, 8.0));
  EXPECT_EQ(total(gs, c.kind), before + 2 * std::int64_t(c.asks) * c.worth) << "the earlier pickups pay as they land";
}

INSTANTIATE_TEST_SUITE_P(steps, full_pools,
                         ::testing::Values(full_case{"gem_drop_event", 3, currency::gem, 15, 15, 1},
                                           full_case{"key_drop_event", 13, currency::key, 5, 5, kKeyAt13},
                                           full_case{"gem_iron_drop_event", 46, currency::iron, 7, 7, kIronAt46}),
                         [](const auto& p) { return std::string(p.param.op); });

TEST_F(busy_pools, TheBattlesOwnPickupWithItsPoolBusyIsStillLost) {
  start_at(3, 2);
  qm::gold_get_script& g = gold();
  for (int i = 0; i < 15; ++i) g.gem_drop();
  const int gems = gs.game.gem_total;
  g.gem_drop();
  EXPECT_EQ(g.lost_pickups[std::size_t(currency::gem)], 1);
  EXPECT_EQ(gs.game.gem_total, gems);
  ASSERT_TRUE(run_until([&] { return landed(); }, 8.0));
  EXPECT_EQ(gs.game.gem_total, gems + 15);
}

}  // namespace
}  // namespace qm_test
