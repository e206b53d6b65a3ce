// The built app renders the stage banner 1 s into a battle, with and without the stage's story title, at
// the reference size and at half of it, in a Latin and a non-Latin language.
#include "tests/screenshots/app_shot.hpp"

#include <string>

namespace {

using app_shot::load;
using app_shot::picture;
using app_shot::run_app;
using app_shot::slurp;

class BannerScreenshot : public app_shot::fixture {
 protected:
  // A save at stage 12, with its story scene ahead or played.
  std::filesystem::path save(const std::string& name, int story_done) {
    return store_in(name, [story_done](eng::kv_store& st) {
      st.set_int("INTRO_CHK", 100);
      st.set_int("EVENT_OK_COUNT", story_done);
      st.set_int("STAGE_NUM", 12);
    });
  }
};

TEST_F(BannerScreenshot, TheBannerWithAndWithoutItsTitle) {
  for (const char* language : {"ENGLISH", "KOREA"}) {
    for (const char* size : {"1080x1920", "540x960"}) {
      picture shots[2];
      for (int story_done : {11, 12}) {
        const std::string name = std::string("banner_") + language + "_" + size + "_" + std::to_string(story_done);
        const auto store = save(name, story_done);
        const auto png = dir / (name + ".png");
        ASSERT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--open",
                                "banner", "--language", language, "--size", size}),
                  0)
            << name << ": " << slurp(dir / "out.txt");
        shots[story_done - 11] = load(png);
        EXPECT_EQ(std::to_string(shots[story_done - 11].w) + "x" + std::to_string(shots[story_done - 11].h), size)
            << name;
        EXPECT_GE(shots[story_done - 11].colours.size(), 40u) << name;
      }
      // The title and its plate show only while the stage's story is ahead.
      EXPECT_NE(shots[0].colours, shots[1].colours) << language << " " << size;
    }
  }
}

}  // namespace
