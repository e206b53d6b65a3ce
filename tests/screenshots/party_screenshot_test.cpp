// The built app renders a battle beside the whole party without a display: five companions, four pets and
// the wolf summon come at its 40th strike, with both pets' skills cast, beside the same battle fought alone.
#include "tests/screenshots/app_shot.hpp"

#include <string>

namespace {

using app_shot::load;
using app_shot::picture;
using app_shot::run_app;
using app_shot::slurp;

class PartyScreenshot : public app_shot::fixture {
 protected:
  // A save past the prologue at stage 1; with `party`, every companion and pet and the wolf summon.
  std::filesystem::path save(const std::string& name, bool party) {
    return store_in(name, [party](eng::kv_store& st) {
      st.set_int("INTRO_CHK", 100);
      st.set_int("EVENT_OK_COUNT", 20);
      st.set_int("STAGE_NUM", 1);
      if (!party) return;
      for (int n = 1; n <= 5; ++n) st.set_int("FRIEND_" + std::to_string(n) + "_GET_BOOL", 1);
      for (int n = 1; n <= 4; ++n) st.set_int("PET_" + std::to_string(n) + "_LEVEL", 1);
      st.set_string("SUMMON_SAVE_STRING", "b");
      st.set_string("SUMMON_NOW_STRING", "b");
    });
  }
};

TEST_F(PartyScreenshot, TheWholePartyWithItsSummonAndSkillsBesideTheHero) {
  picture alone;
  for (const bool party : {false, true}) {
    const std::string name = party ? "party" : "alone";
    const auto store = save(name, party);
    const auto png = dir / (name + ".png");
    ASSERT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--after",
                            "0.5", "--open", "party", "--size", "540x960"}),
              0)
        << name << ": " << slurp(dir / "out.txt");
    const picture pic = load(png);
    EXPECT_EQ(pic.w, 540) << name;
    EXPECT_GE(pic.colours.size(), 40u) << name;
    const std::string log = slurp(store.parent_path() / "quillmoor.log");
    if (!party) {
      EXPECT_EQ(log.find("party_driver: summon"), std::string::npos) << "no summon equipped, none comes";
      alone = pic;
      continue;
    }
    for (const char* line : {"party_driver: summon", "party_driver: heal", "party_driver: lightning"}) {
      EXPECT_NE(log.find(line), std::string::npos) << line;
    }
    EXPECT_NE(pic.colours, alone.colours) << "the party, the pets and the wolf show";
  }
}

}  // namespace
