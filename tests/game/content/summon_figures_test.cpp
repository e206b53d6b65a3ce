// The summons' figures: every summon's rig and skin, as the summon panel's preview and the battle dress them,
// draws from pictures, part by part; the creatures called from the bosses' families wear the bosses' own
// pictures, with the same parts as in the bosses' fights.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_catalog.hpp"
#include "engine/skeleton/rig.hpp"
#include "game/state/game_state.hpp"
#include "game/rewards/summon_script.hpp"
#include "game/scenes/scenes.hpp"

namespace {

using qm::summon_script;

class summon_figures : public ::testing::Test {
 protected:
  qm::game_state gs;
  summon_figures() {
    qm::register_content();
  }
  const eng::sprite_catalog& catalog() { return eng::sprite_catalog::global(); }
  const eng::rig_library& rigs() { return eng::rig_library::shared(); }
};

TEST_F(summon_figures, EverySummonDrawsAFigureOfItsOwnSkin) {
  for (int i = 0; i < summon_script::kCount; ++i) {
    const summon_script::summon_row& r = summon_script::roster()[std::size_t(i)];
    const std::string rig(summon_script::rig_name(r.rig));
    SCOPED_TRACE(rig + " " + std::string(r.skin));
    ASSERT_TRUE(rigs().contains(rig));
    EXPECT_TRUE(rigs().find(rig)->has_skin(r.skin));
    const eng::figure_def* fig = catalog().figure("rig/" + rig + "/" + std::string(r.skin));
    ASSERT_NE(fig, nullptr) << "drawn as a stand-in";
    EXPECT_GE(fig->parts.size(), 3u);
    for (const eng::figure_part& p : fig->parts) EXPECT_NE(p.picture, nullptr) << p.name;
  }
}

TEST_F(summon_figures, TheBossesCreaturesWearTheBossesPicturesOverTheSameBase) {
  const struct {
    const char* summon;
    const char* boss;
  } cases[] = {{"summon_wolf", "boss_wolf"}, {"summon_golem", "boss_stone"}, {"summon_orger", "boss_orge"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.summon);
    const auto summon = rigs().find(c.summon);
    const auto boss = rigs().find(c.boss);
    ASSERT_NE(summon, nullptr);
    ASSERT_NE(boss, nullptr);
    // A skin is drawn over its rig's first skin: the same one as the boss's, so no part of another creature
    // shows through.
    EXPECT_EQ(summon->default_skin(), boss->default_skin());
    for (const std::string& skin : summon->skins) {
      const eng::figure_def* mine = catalog().figure("rig/" + std::string(c.summon) + "/" + skin);
      const eng::figure_def* theirs = catalog().figure("rig/" + std::string(c.boss) + "/" + skin);
      ASSERT_NE(theirs, nullptr) << skin;
      ASSERT_NE(mine, nullptr) << skin;
      ASSERT_EQ(mine->parts.size(), theirs->parts.size()) << skin;
      for (std::size_t k = 0; k < mine->parts.size(); ++k) {
        EXPECT_EQ(mine->parts[k].picture, theirs->parts[k].picture) << skin << " " << mine->parts[k].name;
      }
    }
  }
}

}  // namespace
