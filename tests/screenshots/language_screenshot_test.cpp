// The built app renders the options panel with its language buttons in English and in Arabic, at the
// reference size and at half of it.
#include "tests/screenshots/app_shot.hpp"

#include <string>

namespace {

using app_shot::load;
using app_shot::picture;
using app_shot::run_app;
using app_shot::slurp;

class LanguageScreenshot : public app_shot::fixture {};

TEST_F(LanguageScreenshot, TheOptionsPanelInEnglishAndArabic) {
  for (const char* size : {"1080x1920", "540x960"}) {
    picture shots[2];
    int i = 0;
    for (const char* language : {"ENGLISH", "EGYPT"}) {
      const std::string name = std::string("options_") + language + "_" + size;
      const auto store = store_in(name, [](eng::kv_store& st) { st.set_int("INTRO_CHK", 100); });
      const auto png = dir / (name + ".png");
      ASSERT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--open",
                              "option", "--language", language, "--size", size}),
                0)
          << name << ": " << slurp(dir / "out.txt");
      shots[i] = load(png);
      EXPECT_EQ(std::to_string(shots[i].w) + "x" + std::to_string(shots[i].h), size) << name;
      EXPECT_GE(shots[i].colours.size(), 40u) << name;
      ++i;
    }
    // Another button is marked and the labels are in another script.
    EXPECT_NE(shots[0].colours, shots[1].colours) << size;
  }
}

}  // namespace
