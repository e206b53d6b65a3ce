// The game's folders are layered: a file includes headers of its own folder and of folders below it, never
// of a folder above or beside it; the engine includes no header of the game. Read from the checkout's
// sources, so a new include that runs back up fails here before it knots the folders together.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// From the bottom up; folders of one row do not include each other. The files at the root of game/
// include none of them.
const std::vector<std::vector<std::string>> kLayers = {
    {"state"},  {"content"}, {"texts"},         {"actors", "equipment"},
    {"rewards"}, {"battle"}, {"story", "core"}, {"scenes"},
};

std::map<std::string, int> layer_of() {
  std::map<std::string, int> out;
  for (std::size_t i = 0; i < kLayers.size(); ++i) {
    for (const std::string& f : kLayers[i]) out[f] = int(i);
  }
  return out;
}

struct scan {
  std::set<std::string> folders;       // the folders of game/ that hold sources
  std::vector<std::string> faults;     // "file: includes game/x/y.hpp"
};

// Every include of a game header in the sources under root/game and root/engine.
scan scan_tree(const fs::path& root) {
  static const std::regex include_line(R"re(^\s*#\s*include\s+"game/(\w+)/[^"]+")re");
  const std::map<std::string, int> layer = layer_of();
  scan out;
  for (const char* top : {"game", "engine"}) {
    const fs::path base = root / top;
    if (!fs::is_directory(base)) continue;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(base)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".hpp" && ext != ".cpp")) continue;
      const fs::path rel = fs::relative(e.path(), base);
      const std::string folder = rel.begin()->string();
      const bool in_game = std::string(top) == "game";
      if (in_game && rel.has_parent_path()) out.folders.insert(folder);
      std::ifstream in(e.path());
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        if (line.find("#") == std::string::npos || line.find("include") == std::string::npos) continue;
        std::smatch m;
        if (!std::regex_search(line, m, include_line)) continue;
        const std::string where = std::string(top) + "/" + rel.generic_string() + ":" + std::to_string(number);
        if (!in_game) {
          out.faults.push_back(where + ": the engine includes a game header");
          continue;
        }
        const std::string to = m[1].str();
        if (!rel.has_parent_path()) {
          // The files at the game's root (its name and the embedded data) lie under every folder.
          out.faults.push_back(where + ": a file at the game's root includes game/" + to);
          continue;
        }
        if (to == folder) continue;
        const auto from_layer = layer.find(folder);
        const auto to_layer = layer.find(to);
        if (from_layer == layer.end() || to_layer == layer.end()) {
          out.faults.push_back(where + ": game/" + (from_layer == layer.end() ? folder : to) + " has no layer");
        } else if (to_layer->second >= from_layer->second) {
          out.faults.push_back(where + ": game/" + folder + " includes game/" + to + ", which is not below it");
        }
      }
    }
  }
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::ostringstream s;
  for (const std::string& l : lines) s << l << '\n';
  return s.str();
}

TEST(SourceLayers, EveryIncludeOfTheCheckoutRunsDownward) {
  const scan s = scan_tree(QM_SOURCE_DIR);
  EXPECT_TRUE(s.faults.empty()) << joined(s.faults);
  // Every folder of the game has its layer, and the scan saw them all (a wrong root finds nothing).
  std::set<std::string> named;
  for (const auto& row : kLayers) named.insert(row.begin(), row.end());
  EXPECT_EQ(s.folders, named);
}

class source_layers_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("qm_layers_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
  }
  void TearDown() override { fs::remove_all(root); }
  void write(const std::string& rel, const std::string& text) {
    const fs::path p = root / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  fs::path root;
};

TEST_F(source_layers_fixture, AnIncludeUpwardOrSidewaysOrFromTheEngineIsNamed) {
  write("game/state/record.hpp", "#pragma once\n");
  write("game/battle/fight.cpp", "#include \"game/state/record.hpp\"\n#include \"game/battle/fight.hpp\"\n");
  write("game/rewards/loot.cpp", "  #include \"game/battle/fight.hpp\"\n");       // up
  write("game/actors/walk.cpp", "#include \"game/equipment/sword.hpp\"\n");      // beside
  write("game/story/scene.cpp", "// #include \"game/core/hub.hpp\" in a comment\n");
  write("engine/scene/scene.cpp", "#include \"game/state/record.hpp\"\n");        // the engine
  write("game/info.cpp", "#include \"game/info.hpp\"\n#include \"game/state/record.hpp\"\n");  // the root
  const scan s = scan_tree(root);
  ASSERT_EQ(s.faults.size(), 4u) << joined(s.faults);
  const std::string all = joined(s.faults);
  EXPECT_NE(all.find("game/rewards/loot.cpp:1: game/rewards includes game/battle"), std::string::npos) << all;
  EXPECT_NE(all.find("game/actors/walk.cpp:1: game/actors includes game/equipment"), std::string::npos) << all;
  EXPECT_NE(all.find("engine/scene/scene.cpp:1: the engine includes a game header"), std::string::npos) << all;
  EXPECT_NE(all.find("game/info.cpp:2: a file at the game's root includes game/state"), std::string::npos) << all;
}

TEST_F(source_layers_fixture, AFolderWithoutALayerIsNamed) {
  write("game/village/hub.cpp", "#include \"game/state/record.hpp\"\n");
  const scan s = scan_tree(root);
  ASSERT_EQ(s.faults.size(), 1u) << joined(s.faults);
  EXPECT_NE(s.faults[0].find("game/village has no layer"), std::string::npos) << s.faults[0];
}

}  // namespace
