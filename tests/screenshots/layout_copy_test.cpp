// The village and every panel opened over it draw the same boxes as the stored copy of their layout report:
// where each image and text lies, at what size and colour, and what each text says. A change to how the
// screens are built that moves, resizes, renames or reorders anything shows here, line by line.
//
// The stored copies are in tests/screenshots/layouts/. A change meant to move things writes them anew with
// QM_LAYOUT_REFRESH=1 (the cases then pass and say what they wrote); read the diff before committing it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/store/kv_store.hpp"
#include "tests/screenshots/app_shot.hpp"

namespace {

// The village itself, each panel that --open opens over it, the leave question the back key opens in a
// battle, and the damaged save's notice.
constexpr const char* kScreens[] = {
    "village",          "state",         "option",        "revival",           "end_pop",
    "weapon",           "blacksmith",    "cloth",         "dungeon",           "shop",
    "artifact",         "archive",       "dark",          "summon",            "weapon_upgrade",
    "blacksmith_select", "blacksmith_forging", "blacksmith_done", "artifact_roll", "artifact_upgrade",
    "shop_buy",         "shop_exchange", "dark_visit",    "dark_buy",          "dark_get",
    "cloud_load",       "cloud_show",    "summon_equip",  "archive_claim",     "bonus",
    "leave",            "damaged",
};

struct copy_case {
  std::string screen;
  std::string language;
  int width;
  int height;
  std::string file() const { return screen + "_" + language + "_" + std::to_string(width) + ".txt"; }
};
void PrintTo(const copy_case& c, std::ostream* os) {
  *os << c.screen << " in " << c.language << " at " << c.width << "x" << c.height;
}

// Every screen at half the reference size in English, where labels have the least room; the village and
// the screens with the most words also at the reference size in Arabic, right to left.
std::vector<copy_case> all_cases() {
  std::vector<copy_case> out;
  for (const char* screen : kScreens) out.push_back({screen, "ENGLISH", 540, 960});
  for (const char* screen : {"village", "state", "option", "revival", "dark_get", "damaged"}) {
    out.push_back({screen, "EGYPT", 1080, 1920});
  }
  return out;
}

// The report's lines, but for the damaged save's file name: its folder is the test's own, made afresh each
// run, and the name of the copy put aside carries the time.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string masked;  // the start of the says line that follows the file name's text
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("text ") && line.ends_with("/store_damaged_file")) {
      masked = "says " + line.substr(5, line.find(' ', 5) - 5) + " ";
      continue;
    }
    if (!masked.empty() && line.starts_with(masked)) continue;
    out.push_back(line);
  }
  return out;
}

class layout_copy : public app_shot::fixture, public ::testing::WithParamInterface<copy_case> {
 protected:
  // A save well into the story: every building open, every currency to spend, a few weapons, armors and
  // artifacts owned, stat points to give. A damaged save is a file of noise.
  void seed(const copy_case& c) {
    if (c.screen == "damaged") {
      std::ofstream(dir / "save.db", std::ios::binary) << std::string(5000, '\x5a');
      return;
    }
    eng::kv_store st;
    ASSERT_TRUE(st.open(dir / "save.db"));
    app_shot::seed_story_save(st);
    st.close();
  }

  int shoot(const copy_case& c) {
    std::vector<std::string> args = {"--screenshot", (dir / "shot.png").string(), "--layout",
                                     (dir / "layout.txt").string(), "--store", (dir / "save.db").string(),
                                     "--size", std::to_string(c.width) + "x" + std::to_string(c.height),
                                     "--language", c.language, "--scene", "play"};
    if (c.screen == "village") {
      args.insert(args.end(), {"--after", "3"});
    } else if (c.screen == "damaged") {
      args.insert(args.end(), {"--after", "1"});
    } else {
      args.insert(args.end(), {"--after", "2", "--open", c.screen});
    }
    return app_shot::run_app(dir, args);
  }
};

TEST_P(layout_copy, DrawsTheBoxesOfItsStoredCopy) {
  const copy_case& c = GetParam();
  seed(c);
  ASSERT_EQ(shoot(c), 0) << "the app did not shoot " << c.screen << ": " << app_shot::slurp(dir / "out.txt");
  const std::string drawn = app_shot::slurp(dir / "layout.txt");
  ASSERT_FALSE(drawn.empty());
  const std::filesystem::path stored = std::filesystem::path(QM_SOURCE_DIR) / "tests/screenshots/layouts" / c.file();
  const std::vector<std::string> got = lines_of(drawn);
  if (std::getenv("QM_LAYOUT_REFRESH") != nullptr) {
    std::filesystem::create_directories(stored.parent_path());
    std::ofstream copy(stored, std::ios::binary);
    for (const std::string& line : got) copy << line << "\n";
    std::cout << "wrote " << stored << "\n";
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(stored)) << "no stored copy " << stored;
  const std::vector<std::string> want = lines_of(app_shot::slurp(stored));
  std::string diff;
  int differing = 0;
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string* w = i < want.size() ? &want[i] : nullptr;
    const std::string* g = i < got.size() ? &got[i] : nullptr;
    if (w != nullptr && g != nullptr && *w == *g) continue;
    if (++differing <= 8) {
      diff += "\n  line " + std::to_string(i + 1) + "\n    stored: " + (w ? *w : "(none)") +
              "\n    drawn:  " + (g ? *g : "(none)");
    }
  }
  EXPECT_EQ(differing, 0) << differing << " lines differ from " << stored << " (" << want.size() << " stored, "
                          << got.size() << " drawn):" << diff;
}

INSTANTIATE_TEST_SUITE_P(Screens, layout_copy, ::testing::ValuesIn(all_cases()),
                         [](const ::testing::TestParamInfo<copy_case>& i) {
                           return i.param.screen + "_" + i.param.language + "_" + std::to_string(i.param.width);
                         });

}  // namespace
