// The built app renders a new game's prologue at each of its moments without a display, at the reference
// size and at half of it: the village talk, the boss talk, the three boxes of the command tutorial, the
// hint, the defeat, the black story screen's two texts, the return to the village and the village after it.
#include "tests/screenshots/app_shot.hpp"

#include <string>

namespace {

using app_shot::load;
using app_shot::picture;
using app_shot::run_app;
using app_shot::slurp;

class PrologueScreenshot : public app_shot::fixture {};

TEST_F(PrologueScreenshot, EachMomentOfThePrologueAtBothSizes) {
  struct moment {
    const char* open;
    const char* logged;  // a line its log holds on the way there
  };
  const moment moments[] = {
      {"prologue", "PROLOGUE!!!!! VILLAGE!"},         {"prologue_boss", "PROLOGUE!!!!! BOSS!!"},
      {"prologue_tutorial", "PROLOGUE!!!!! BOSS!!"},  {"prologue_timer", "PROLOGUE!!!!! BOSS!!"},
      {"prologue_fever", "PROLOGUE!!!!! BOSS!!"},     {"prologue_hint", "PROLOGUE!!!!! BIG ATTACK!!"},
      {"prologue_defeat", "PROLOGUE!!!!! PLAYER DIE!!"}, {"prologue_story", "PROLOGUE!!!!! PLAYER DIE!!"},
      {"prologue_town", "PROLOGUE!!!!! PLAYER DIE!!"},   {"prologue_village", "PROLOGUE!!!!! REVIVAL!!"},
      {"prologue_end", "PROLOGUE!!!!! REVIVAL!!"},
  };
  for (const char* size : {"1080x1920", "540x960"}) {
    for (const moment& m : moments) {
      const std::string name = std::string(m.open) + "_" + size;
      // A new game: nothing stored but the language.
      const auto store = store_in(name, [](eng::kv_store& st) { st.set_string("LANGUAGE_STRING", "ENGLISH"); });
      const auto png = dir / (name + ".png");
      ASSERT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--open",
                              m.open, "--size", size}),
                0)
          << name << ": " << slurp(dir / "out.txt");
      const picture pic = load(png);
      EXPECT_EQ(std::to_string(pic.w) + "x" + std::to_string(pic.h), size) << name;
      const std::string log = slurp(store.parent_path() / "quillmoor.log");
      EXPECT_NE(log.find(m.logged), std::string::npos) << name;
      EXPECT_NE(log.find("prologue_driver: at " + std::string(m.open) + " "), std::string::npos)
          << name << ": the moment was reached before the picture";
      const bool black_screen = std::string(m.open) == "prologue_story" || std::string(m.open) == "prologue_town";
      // The black story screen holds only its white text and its button, a few hundred shades of the
      // glyphs' edges; every other moment shows the whole game, thousands.
      if (black_screen) {
        EXPECT_LE(pic.colours.size(), 1000u) << name;
      } else {
        EXPECT_GE(pic.colours.size(), 2000u) << name;
      }
    }
  }
}

TEST_F(PrologueScreenshot, ASaveThatHasFinishedThePrologueIsRefused) {
  const auto store = store_in("done", [](eng::kv_store& st) { st.set_int("INTRO_CHK", 100); });
  const auto png = dir / "x.png";
  EXPECT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--open",
                          "prologue"}),
            2);
  EXPECT_NE(slurp(dir / "out.txt").find("finished the prologue"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
