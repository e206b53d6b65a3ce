// The built app renders a story scene to a picture without a display: stage 1's first line, its skip
// countdown, and its end's notice, at the reference size and at half of it, in English, Korean and Arabic;
// any stage's scene at any step (--stage, --step), from a save that is read and never written; and the
// stages and steps it refuses.
#include "tests/screenshots/app_shot.hpp"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using app_shot::load;
using app_shot::picture;
using app_shot::run_app;
using app_shot::slurp;

// ---------------------------------------------------------------- the data on disk

std::vector<std::string> tab_cells(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == '\t') {
      out.emplace_back();
    } else if (c != '\r') {
      out.back() += c;
    }
  }
  return out;
}

// The text of a row of data/texts/<table>.tsv in a language, as the game shows it (its escapes written out,
// an empty cell showing the English one); nothing when the row or the language is missing.
std::optional<std::string> tsv_text(const std::string& table, const std::string& key, const std::string& language) {
  std::ifstream in(std::filesystem::path(QM_SOURCE_DIR) / "data" / "texts" / (table + ".tsv"));
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  const std::vector<std::string> header = tab_cells(line);
  std::size_t col = 0, english = 0;
  for (std::size_t i = 1; i < header.size(); ++i) {
    if (header[i] == language) col = i;
    if (header[i] == "ENGLISH") english = i;
  }
  if (col == 0) return std::nullopt;
  while (std::getline(in, line)) {
    const std::vector<std::string> c = tab_cells(line);
    if (c.empty() || c[0] != key || c.size() <= std::max(col, english)) continue;
    const std::string& cell = c[col].empty() ? c[english] : c[col];
    std::string out;
    for (std::size_t i = 0; i < cell.size(); ++i) {
      if (cell[i] != '\\' || i + 1 == cell.size()) {
        out += cell[i];
        continue;
      }
      const char e = cell[++i];
      out += e == 'n' ? '\n' : e == 't' ? '\t' : e == 's' ? ' ' : e;
    }
    return out;
  }
  return std::nullopt;
}

// The first story stage in data/story/stages.story whose scene file is not in data/story/ yet (0: none).
int unwritten_story_stage() {
  const std::filesystem::path dir = std::filesystem::path(QM_SOURCE_DIR) / "data" / "story";
  std::ifstream in(dir / "stages.story");
  for (std::string line; std::getline(in, line);) {
    std::istringstream ls(line);
    std::string word, tag;
    int stage = 0;
    if (!(ls >> word >> stage >> tag) || word != "stage") continue;
    const std::string file = "stage_" + std::to_string(stage) + (tag == "-" ? "" : "_" + tag) + ".story";
    if (!std::filesystem::exists(dir / file)) return stage;
  }
  return 0;
}

// ---------------------------------------------------------------- the layout report

struct drawn {
  std::string kind;  // "text" or "image"
  int index = 0;
  int up = -1;
  float x = 0, y = 0, w = 0, h = 0;
  std::string path;
  std::string says;  // a text's words, as the report writes them (line breaks as \n)
};

std::vector<drawn> read_layout(const std::filesystem::path& p) {
  std::vector<drawn> out;
  std::ifstream in(p);
  for (std::string line; std::getline(in, line);) {
    std::istringstream ls(line);
    drawn d;
    ls >> d.kind;
    if (d.kind == "says") {
      int index = -1;
      ls >> index;
      ls.get();
      std::string words;
      std::getline(ls, words);
      if (!out.empty() && out.back().kind == "text" && out.back().index == index) out.back().says = words;
      continue;
    }
    if (d.kind != "text" && d.kind != "image") continue;
    ls >> d.index >> d.up >> d.x >> d.y >> d.w >> d.h;
    std::string field;
    for (int i = 0; i < 8; ++i) ls >> field;
    std::getline(ls >> std::ws, d.path);
    out.push_back(d);
  }
  return out;
}

// The report's form of a text: line breaks as \n, backslashes doubled.
std::string as_reported(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<const drawn*> ending_in(const std::vector<drawn>& items, const std::string& tail) {
  std::vector<const drawn*> out;
  for (const drawn& d : items) {
    if (d.path.size() >= tail.size() && d.path.compare(d.path.size() - tail.size(), tail.size(), tail) == 0) {
      out.push_back(&d);
    }
  }
  return out;
}

const drawn* at_index(const std::vector<drawn>& items, int index) {
  for (const drawn& d : items)
    if (d.index == index) return &d;
  return nullptr;
}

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

// Stage 1's scene at its third step, opened from a save that only says "stage 1" on the command line: the
// hero's bubble shows that step's line in the language of the run, with his name on its plate.
TEST_F(StoryScreenshot, AStageAndAStepShowThatStepsLineInItsBubble) {
  for (const char* language : {"KOREA", "ENGLISH", "EGYPT"}) {
    const std::optional<std::string> line = tsv_text("story_1", "3", language);
    const std::optional<std::string> name = tsv_text("speaker_names", "player", language);
    ASSERT_TRUE(line.has_value() && name.has_value()) << language;
    for (const char* size : {"1080x1920", "540x960"}) {
      const std::string shot = std::string("step_3_") + language + "_" + size;
      const auto png = dir / (shot + ".png");
      const auto layout = dir / (shot + ".txt");
      ASSERT_EQ(run_app(dir, {"--screenshot", png.string(), "--layout", layout.string(), "--scene", "play", "--open",
                              "story", "--stage", "1", "--step", "3", "--language", language, "--size", size}),
                0)
          << shot << ": " << slurp(dir / "out.txt");
      const picture pic = load(png);
      EXPECT_EQ(std::to_string(pic.w) + "x" + std::to_string(pic.h), size) << shot;
      EXPECT_GE(pic.colours.size(), 40u) << shot;

      const std::vector<drawn> items = read_layout(layout);
      std::vector<const drawn*> lines = ending_in(items, "/event_text_left");
      const std::vector<const drawn*> right = ending_in(items, "/event_text_right");
      ASSERT_EQ(lines.size(), 1u) << shot << ": the hero's line, drawn once";
      EXPECT_TRUE(right.empty()) << shot << ": the other bubble stays away";
      EXPECT_EQ(lines[0]->says, as_reported(*line)) << shot << ": the whole line, typed out";
      const std::vector<const drawn*> plates = ending_in(items, "/event_text_left_name_text");
      ASSERT_EQ(plates.size(), 1u) << shot;
      EXPECT_EQ(plates[0]->says, *name) << shot;
      // The line stands inside its bubble's picture.
      const drawn* bubble = at_index(items, lines[0]->up);
      ASSERT_NE(bubble, nullptr) << shot;
      EXPECT_EQ(bubble->kind, "image");
      EXPECT_GE(lines[0]->x, bubble->x) << shot;
      EXPECT_GE(lines[0]->y, bubble->y) << shot;
      EXPECT_LE(lines[0]->x + lines[0]->w, bubble->x + bubble->w) << shot;
      EXPECT_LE(lines[0]->y + lines[0]->h, bubble->y + bubble->h) << shot;
      EXPECT_EQ(ending_in(items, "/event_next_btn/next_btn_text").size(), 1u) << shot << ": its next button shows";
    }
  }
}

// In auto play the scene stands at the step asked for while its countdown runs, here the last step's.
TEST_F(StoryScreenshot, AStepOfTheAutoPlayedSceneShowsItsCountdown) {
  const auto png = dir / "skip_10.png";
  const auto layout = dir / "skip_10.txt";
  ASSERT_EQ(run_app(dir, {"--screenshot", png.string(), "--layout", layout.string(), "--scene", "play", "--open",
                          "story_skip", "--stage", "1", "--step", "10", "--language", "ENGLISH"}),
            0)
      << slurp(dir / "out.txt");
  const std::vector<drawn> items = read_layout(layout);
  const std::vector<const drawn*> lines = ending_in(items, "/event_text_left");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->says, as_reported(tsv_text("story_1", "10", "ENGLISH").value_or("?")));
  const std::vector<const drawn*> skip = ending_in(items, "/skip_text");
  ASSERT_EQ(skip.size(), 1u);
  EXPECT_EQ(skip[0]->says, "Skip : 2") << "a second into the countdown, two before it presses";
}

// A save given with --store is played at the stage asked for and left exactly as it was.
TEST_F(StoryScreenshot, TheSaveOfAStageRunIsReadAndNeverWritten) {
  const auto store = store_in("kept", [](eng::kv_store& st) {
    st.set_int("INTRO_CHK", 100);
    st.set_int("STAGE_NUM", 40);
    st.set_int("EVENT_OK_COUNT", 39);
    st.set_string("LANGUAGE_STRING", "ENGLISH");
  });
  const auto listing = [&] {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& e : std::filesystem::directory_iterator(store.parent_path())) {
      const std::string name = e.path().filename().string();
      if (name.find(".log") == std::string::npos) out.emplace_back(name, slurp(e.path()));
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  const auto before = listing();
  const auto png = dir / "kept.png";
  ASSERT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--open",
                          "story_end", "--stage", "1"}),
            0)
      << slurp(dir / "out.txt");
  const std::string log = slurp(store.parent_path() / "quillmoor.log");
  EXPECT_NE(log.find("blacksmith_event!!!!!"), std::string::npos) << "stage 1's scene, not the save's stage 40";
  EXPECT_NE(log.find("story: stage_1_blacksmith_event_10"), std::string::npos);
  EXPECT_TRUE(listing() == before) << "the save and the files beside it are as they were";
  eng::kv_store st;
  ASSERT_TRUE(st.open(store));
  EXPECT_EQ(st.get_int("STAGE_NUM"), 40);
  EXPECT_EQ(st.get_int("EVENT_OK_COUNT"), 39);
}

TEST_F(StoryScreenshot, StagesAndStepsTheStoryDoesNotHaveAreRefusedWithOneLine) {
  const auto png = dir / "refused.png";
  const std::vector<std::string> shot = {"--screenshot", png.string(), "--scene", "play"};
  struct refusal {
    std::vector<std::string> args;
    const char* says;
  };
  std::vector<refusal> rows = {
      {{"--open", "story", "--stage", "15"}, "no story stage"},  // between the story stages 14 and 16
      {{"--open", "story_skip", "--stage", "1000"}, "no story stage"},
      {{"--open", "story", "--stage", "1", "--step", "11"}, "whose steps are 1 to 10"},
      {{"--open", "story", "--stage", "1", "--step", "0"}, "--step wants a number from 1"},
      {{"--open", "story", "--stage", "one"}, "--stage wants a number from 1"},
      {{"--open", "battle", "--stage", "1"}, "--stage goes with --open story, story_skip or story_end"},
      {{"--stage", "1", "--step", "2"}, "--stage goes with --open story, story_skip or story_end"},
      {{"--open", "ending", "--step", "2"}, "--step goes with --open story or story_skip"},
      {{"--open", "story_end", "--stage", "1", "--step", "2"}, "--step goes with --open story or story_skip"},
  };
  if (const int unwritten = unwritten_story_stage(); unwritten > 0) {
    rows.push_back({{"--open", "story", "--stage", std::to_string(unwritten)}, "is not written yet"});
  }
  for (const refusal& r : rows) {
    std::vector<std::string> args = shot;
    args.insert(args.end(), r.args.begin(), r.args.end());
    std::string named;
    for (const std::string& a : r.args) named += a + " ";
    EXPECT_EQ(run_app(dir, args), 2) << named;
    const std::string out = slurp(dir / "out.txt");
    EXPECT_NE(out.find(r.says), std::string::npos) << named << ": " << out;
    EXPECT_TRUE(out.starts_with("error: ") && out.find('\n') == out.size() - 1) << named << ": one line, " << out;
  }
  // Outside a screenshot neither means anything.
  EXPECT_EQ(run_app(dir, {"--headless", "--stage", "1"}), 2);
  EXPECT_NE(slurp(dir / "out.txt").find("--screenshot"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(png)) << "a refused picture was written";
}

}  // namespace
