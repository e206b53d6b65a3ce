// The built app renders a story scene to a picture without a display: stage 1's first line, its skip
// countdown, and its end's notice, at the reference size and at half of it, in English, Korean and Arabic.
#include "tests/screenshots/app_shot.hpp"

#include <cstdint>
#include <set>
#include <string>

namespace {

using app_shot::load;
using app_shot::picture;
using app_shot::run_app;
using app_shot::slurp;

class StoryScreenshot : public app_shot::fixture {
 protected:
  // A save past the prologue at stage 1 with its story ahead, in the language, in a folder of its own.
  std::filesystem::path save(const std::string& name, const std::string& language, int progress = 0) {
    return store_in(name, [&](eng::kv_store& st) {
      st.set_int("INTRO_CHK", 100);
      st.set_int("EVENT_OK_COUNT", progress);
      st.set_int("STAGE_NUM", 1);
      st.set_string("LANGUAGE_STRING", language);
    });
  }
};

TEST_F(StoryScreenshot, StageOnesSceneAndItsEndInThreeScriptsAtBothSizes) {
  struct shot {
    const char* open;
    const char* logged;  // a line its log holds
  };
  const shot shots[] = {{"story", "story: stage_1_blacksmith_event_1"},
                        {"story_skip", "story: stage_1_blacksmith_event_1"},
                        {"story_end", "story: stage_1_blacksmith_event_10"}};
  for (const char* language : {"ENGLISH", "KOREA", "EGYPT"}) {
    for (const char* size : {"1080x1920", "540x960"}) {
      std::set<std::uint32_t> first;
      for (const shot& s : shots) {
        const std::string name = std::string(s.open) + "_" + language + "_" + size;
        const auto store = save(name, language);
        const auto png = dir / (name + ".png");
        ASSERT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--open",
                                s.open, "--size", size}),
                  0)
            << name << ": " << slurp(dir / "out.txt");
        const picture pic = load(png);
        EXPECT_EQ(std::to_string(pic.w) + "x" + std::to_string(pic.h), size) << name;
        EXPECT_GE(pic.colours.size(), 40u) << name;
        const std::string log = slurp(store.parent_path() / "quillmoor.log");
        EXPECT_NE(log.find("blacksmith_event!!!!!"), std::string::npos) << name;
        EXPECT_NE(log.find(s.logged), std::string::npos) << name;
        if (std::string(s.open) == "story") {
          first = pic.colours;
        } else {
          EXPECT_NE(pic.colours, first) << name << " differs from the first line's picture";
        }
      }
    }
  }
}

TEST_F(StoryScreenshot, ASaveWhoseStoryIsSeenIsRefused) {
  const auto store = save("seen", "ENGLISH", 1);
  const auto png = dir / "x.png";
  EXPECT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--open",
                          "story"}),
            2);
  EXPECT_NE(slurp(dir / "out.txt").find("no story scene ahead"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
