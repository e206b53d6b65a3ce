// The built app renders a boss's loot to a picture without a display: the boss beaten as it comes, its
// pickups in the air on their way to the top bar and its chest on the ground, at the reference size and at
// half of it, in English and in Korean.
#include "tests/screenshots/app_shot.hpp"

#include <cstdint>
#include <set>
#include <string>

namespace {

using app_shot::load;
using app_shot::picture;
using app_shot::run_app;
using app_shot::slurp;

class LootScreenshot : public app_shot::fixture {
 protected:
  // A save past the prologue at the first boss, whose chest is always the weapon chest.
  std::filesystem::path save(const std::string& name) {
    return store_in(name, [](eng::kv_store& st) {
      st.set_int("INTRO_CHK", 100);
      st.set_int("EVENT_OK_COUNT", 0);
      st.set_int("STAGE_NUM", 1);
    });
  }
};

TEST_F(LootScreenshot, ABossesLootInTheAirAndItsChestAtBothSizesInEnglishAndKorean) {
  for (const char* language : {"ENGLISH", "KOREA"}) {
    for (const char* size : {"1080x1920", "540x960"}) {
      const std::string name = std::string("loot_") + language + "_" + size;
      const auto store = save(name);
      const auto png = dir / (name + ".png");
      ASSERT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--after",
                              "0.5", "--open", "boss_loot", "--language", language, "--size", size}),
                0)
          << name << ": " << slurp(dir / "out.txt");
      const picture pic = load(png);
      EXPECT_EQ(std::to_string(pic.w) + "x" + std::to_string(pic.h), size) << name;
      EXPECT_GE(pic.colours.size(), 40u) << name;
      const std::string log = slurp(store.parent_path() / "quillmoor.log");
      EXPECT_NE(log.find("BOSS!!!"), std::string::npos) << name;
      EXPECT_NE(log.find("sword_get_total_int = "), std::string::npos) << name << ": the boss was beaten";
      // The chest has landed but not opened yet: no recipe so far.
      EXPECT_EQ(log.find("new_sword_get_num = "), std::string::npos) << name;
    }
  }
}

TEST_F(LootScreenshot, TheLootBeforeTheEndOfThePrologueIsRefused) {
  const auto png = dir / "x.png";
  EXPECT_EQ(run_app(dir, {"--screenshot", png.string(), "--scene", "play", "--open", "boss_loot"}), 2);
  EXPECT_NE(slurp(dir / "out.txt").find("prologue"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
