// The built app renders a battle to a picture without a display: the first wave walked in, the boss come
// after the waves, a fever against the boss with numbers in the air and the boss's counter chain, at the
// reference size and at half of it, in English and in Korean.
#include "tests/screenshots/app_shot.hpp"

#include <cstdint>
#include <set>
#include <string>

namespace {

using app_shot::load;
using app_shot::picture;
using app_shot::run_app;
using app_shot::slurp;

class BattleScreenshot : public app_shot::fixture {
 protected:
  // A save past the prologue, at stage 1, in a folder of its own (its log lands beside it).
  std::filesystem::path save(const std::string& name) {
    return store_in(name, [](eng::kv_store& st) {
      st.set_int("INTRO_CHK", 100);
      st.set_int("EVENT_OK_COUNT", 20);
      st.set_int("STAGE_NUM", 1);
    });
  }
};

TEST_F(BattleScreenshot, AWaveAndABossAtBothSizesInEnglishAndKorean) {
  for (const char* language : {"ENGLISH", "KOREA"}) {
    for (const char* size : {"1080x1920", "540x960"}) {
      std::set<std::uint32_t> wave_colours;
      for (const char* open : {"battle", "boss"}) {
        const std::string name = std::string(open) + "_" + language + "_" + size;
        const auto store = save(name);
        const auto png = dir / (name + ".png");
        ASSERT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--after",
                                "0.5", "--open", open, "--language", language, "--size", size}),
                  0)
            << name << ": " << slurp(dir / "out.txt");
        const picture pic = load(png);
        EXPECT_EQ(std::to_string(pic.w) + "x" + std::to_string(pic.h), size) << name;
        EXPECT_GE(pic.colours.size(), 40u) << name << ": a battle is more than a few flat colours";
        const std::string log = slurp(store.parent_path() / "quillmoor.log");
        if (std::string(open) == "boss") {
          EXPECT_NE(log.find("BOSS!!!"), std::string::npos) << name << ": the waves gave way to the boss";
          EXPECT_NE(pic.colours, wave_colours) << name;
        } else {
          EXPECT_EQ(log.find("BOSS!!!"), std::string::npos) << name;
          wave_colours = pic.colours;
        }
      }
    }
  }
}

// The boss struck until a fever runs with numbers in the air, and then its counter chain with two arrows
// tapped, each at both sizes and in both languages.
TEST_F(BattleScreenshot, AFeverWithNumbersInTheAirAndTheBossCounterChain) {
  for (const char* language : {"ENGLISH", "KOREA"}) {
    for (const char* size : {"1080x1920", "540x960"}) {
      std::set<std::uint32_t> fever_colours;
      for (const char* open : {"fever", "counter"}) {
        const std::string name = std::string(open) + "_" + language + "_" + size;
        const auto store = save(name);
        const auto png = dir / (name + ".png");
        ASSERT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--after",
                                "0.5", "--open", open, "--language", language, "--size", size}),
                  0)
            << name << ": " << slurp(dir / "out.txt");
        const picture pic = load(png);
        EXPECT_EQ(std::to_string(pic.w) + "x" + std::to_string(pic.h), size) << name;
        EXPECT_GE(pic.colours.size(), 40u) << name;
        const std::string log = slurp(store.parent_path() / "quillmoor.log");
        EXPECT_NE(log.find("BOSS!!!"), std::string::npos) << name;
        EXPECT_NE(log.find("fever_driver: fever"), std::string::npos) << name << ": a fever ran";
        if (std::string(open) == "counter") {
          EXPECT_NE(log.find("fever_driver: chain tap 2"), std::string::npos) << name << ": the chain was tapped";
          EXPECT_NE(pic.colours, fever_colours) << name << ": the panel and the dark backdrop show";
        } else {
          fever_colours = pic.colours;
        }
      }
    }
  }
}

TEST_F(BattleScreenshot, ABattleBeforeTheEndOfThePrologueIsRefused) {
  const auto png = dir / "x.png";
  EXPECT_EQ(run_app(dir, {"--screenshot", png.string(), "--scene", "play", "--open", "battle"}), 2);
  EXPECT_NE(slurp(dir / "out.txt").find("prologue"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
