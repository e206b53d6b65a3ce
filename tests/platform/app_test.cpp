// The command line, the sound output and the built app itself: a screenshot and a headless run need no
// display, a window does; bad options are refused with one line; the log goes to its file.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/audio_output.hpp"
#include "engine/platform/cli.hpp"
#include "engine/store/save_lock.hpp"
#include "engine/store/kv_store.hpp"
#include "tests/harness/app_run.hpp"

namespace {

using eng::platform::launch_settings;
using eng::platform::parse_command_line;
using eng::platform::run_mode;

// Puts a program name in front, as argv[0] would be, so the tests list only the switches. That is
// why an empty list still leaves one entry in options.args.
launch_settings parse(std::vector<std::string> args) {
  args.insert(args.begin(), "quillmoor");
  return parse_command_line(args);
}

TEST(CommandLine, SwitchesFillTheOptionsTheGameReads) {
  const launch_settings w = parse({});
  EXPECT_EQ(w.mode, run_mode::window);
  EXPECT_EQ(w.options.ads_mode, "sim");
  EXPECT_FALSE(w.options.headless);
  EXPECT_EQ(w.options.args, std::vector<std::string>{"quillmoor"});

  // Mixes both spellings of a value, "--after 2.5" and "--size=540x960", in one command line.
  const launch_settings s =
      parse({"--screenshot", "out.png", "--scene", "play", "--after", "2.5", "--language", "KOREA", "--size=540x960"});
  EXPECT_EQ(s.error, "");
  EXPECT_EQ(s.mode, run_mode::screenshot);
  EXPECT_EQ(s.screenshot_path, "out.png");
  EXPECT_EQ(s.scene, "play");
  EXPECT_DOUBLE_EQ(s.after_seconds, 2.5);
  EXPECT_EQ(s.options.language_override, "KOREA");
  EXPECT_EQ(s.width, 540);
  EXPECT_EQ(s.height, 960);
  // A screenshot counts as headless for the game although its run mode is a different one.
  EXPECT_TRUE(s.options.headless);

  const launch_settings h = parse({"--headless", "--frames", "120", "--ads=none", "--debug-panel", "--store", "saves/x.db"});
  EXPECT_EQ(h.error, "");
  EXPECT_EQ(h.mode, run_mode::headless);
  EXPECT_EQ(h.frames, 120);
  EXPECT_EQ(h.options.ads_mode, "none");
  EXPECT_TRUE(h.options.debug_panel);
  EXPECT_EQ(h.options.store_path, "saves/x.db");

  const launch_settings o = parse({"--screenshot", "s.png", "--open", "state", "--settings=q.ini"});
  EXPECT_EQ(o.error, "");
  EXPECT_EQ(o.options.open_panel, "state");
  EXPECT_EQ(o.options.settings_path, "q.ini");

  const launch_settings st = parse({"--screenshot", "s.png", "--open", "story", "--stage", "13", "--step=4"});
  EXPECT_EQ(st.error, "");
  EXPECT_EQ(st.options.open_stage, 13);
  EXPECT_EQ(st.options.open_step, 4);
  EXPECT_EQ(o.options.open_stage, 0) << "none given";
  EXPECT_EQ(o.options.open_step, 0);

  // Help wins over the other switches given with it.
  EXPECT_EQ(parse({"--frames", "3", "--help"}).mode, run_mode::help);
}

TEST(CommandLine, BadSwitchesAreRefusedWithAReason) {
  // Pairs of a switch and its value; an empty value means that the switch is passed alone, as with
  // "--bogus".
  const char* bad[][2] = {
      {"--frames", "many"}, {"--frames", "-1"}, {"--after", "soon"}, {"--after", "-3"},
      {"--ads", "lots"},    {"--size", "big"},  {"--size", "10x10"}, {"--bogus", ""},
      {"--stage", "0"},     {"--stage", "x1"},  {"--step", "-2"},    {"--step", "1.5"},
  };
  for (const auto& b : bad) {
    std::vector<std::string> args{b[0]};
    if (*b[1] != '\0') args.emplace_back(b[1]);
    EXPECT_NE(parse(args).error, "") << b[0] << " " << b[1];
  }
  EXPECT_NE(parse({"--screenshot"}).error, "");  // a value is missing
  // What only a screenshot uses means nothing elsewhere.
  for (const char* opt : {"--open", "--after", "--size", "--stage", "--step"}) {
    const std::string o = opt;
    // The value suits its switch, so the missing --screenshot is the one thing left to refuse. The
    // same pair passes once a screenshot is asked for.
    const std::string value = o == "--size" ? "540x960" : o == "--open" ? "state" : "1";
    EXPECT_NE(parse({opt, value}).error.find("--screenshot"), std::string::npos) << opt;
    EXPECT_NE(parse({"--headless", opt, value}).error, "") << opt;
    // The parser takes a stage or a step without --open here; whether it fits a panel is decided
    // later by check_choices().
    EXPECT_EQ(parse({"--screenshot", "s.png", opt, value}).error, "") << opt;
  }
  EXPECT_TRUE(parse({"--verbose"}).verbose);
}

TEST(CommandLine, NamesTheGameDoesNotOfferAreRefusedWithTheChoices) {
  // The choices are made up here, so the messages can be compared without depending on the scenes
  // and panels of the real game.
  eng::platform::game_choices c;
  c.languages = {"KOREA", "ENGLISH"};
  c.scenes = {{"title", "where it starts"}, {"village", ""}};
  c.panels = {{"state", "the status"}, {"option", ""}};
  c.debug_panel = false;
  struct row {
    std::vector<std::string> args;
    const char* says;  // "" = accepted
  } rows[] = {
      {{"--language", "ENGLISH", "--scene", "village"}, ""},
      {{"--screenshot", "s.png", "--open", "option"}, ""},
      {{"--language", "english"}, "unknown language \"english\"; the codes are KOREA, ENGLISH"},
      {{"--scene", "dungeon"}, "unknown scene \"dungeon\"; the scenes are title, village"},
      {{"--screenshot", "s.png", "--open", "shop"}, "unknown panel \"shop\"; the panels are state, option"},
      {{"--debug-panel"}, "this build has no debug panel"},
  };
  for (const row& r : rows) {
    // Parsing knows no names: "dungeon" gets through parse() and is refused only when the result
    // is held against the choices.
    const std::string said = eng::platform::check_choices(parse(r.args), c);
    if (*r.says == '\0') {
      EXPECT_EQ(said, "") << r.args[0];
    } else {
      // Compares the start only, so a message may go on after the listed choices as long as it
      // stays on one line.
      EXPECT_TRUE(said.starts_with(r.says)) << said;
      EXPECT_EQ(said.find('\n'), std::string::npos) << "one line";
    }
  }
  c.debug_panel = true;
  EXPECT_EQ(eng::platform::check_choices(parse({"--debug-panel"}), c), "");
  // A game without a language list takes any code.
  c.languages.clear();
  EXPECT_EQ(eng::platform::check_choices(parse({"--language", "KLINGON"}), c), "");
}

// A stage and a step go with the panels the game says take them, and --help names those panels.
TEST(CommandLine, AStageAndAStepGoOnlyWithThePanelsThatTakeThem) {
  eng::platform::game_choices c;
  c.panels = {{"state", ""}, {"scene", ""}, {"scene_skip", ""}, {"scene_end", ""}};
  c.stage_panels = {"scene", "scene_skip", "scene_end"};
  c.step_panels = {"scene", "scene_skip"};
  struct row {
    std::vector<std::string> args;
    const char* says;  // "" = accepted
  } rows[] = {
      {{"--open", "scene", "--stage", "2", "--step", "3"}, ""},
      {{"--open", "scene_skip", "--step", "3"}, ""},
      {{"--open", "scene_end", "--stage", "2"}, ""},
      {{"--open", "state", "--stage", "2"}, "--stage goes with --open scene, scene_skip or scene_end, not --open state"},
      {{"--stage", "2"}, "--stage goes with --open scene, scene_skip or scene_end"},
      {{"--open", "scene_end", "--step", "3"}, "--step goes with --open scene or scene_skip, not --open scene_end"},
      {{"--open", "nothing", "--stage", "2"},
       "unknown panel \"nothing\"; the panels are state, scene, scene_skip, scene_end"},
  };
  for (const row& r : rows) {
    // The parser refuses --stage, --step and --open without a screenshot, so each row gets one in
    // front to reach the check under test.
    std::vector<std::string> args{"--screenshot", "s.png"};
    args.insert(args.end(), r.args.begin(), r.args.end());
    const std::string said = eng::platform::check_choices(parse(args), c);
    // The whole message must match here, including how the panel names are joined: commas, then
    // "or" before the last. A row needs at least two arguments, as the failure text reads the
    // second.
    EXPECT_EQ(said, r.says) << r.args[0] << " " << r.args[1];
  }
  // A game none of whose panels takes a stage refuses one.
  c.stage_panels.clear();
  EXPECT_NE(eng::platform::check_choices(parse({"--screenshot", "s.png", "--open", "scene", "--stage", "2"}), c), "");
  c.stage_panels = {"scene", "scene_skip", "scene_end"};
  c.stage_note = "plays the scene of stage N";
  const std::string help = eng::platform::usage("quillmoor", c);
  // The name on its own line and the text indented by six spaces is the layout that help_options()
  // below relies on.
  EXPECT_NE(help.find("--stage N\n      with --open scene, scene_skip or scene_end: plays the scene of stage N"),
            std::string::npos)
      << help;
  // No note was set for the step, so the check stops at the colon.
  EXPECT_NE(help.find("--step M\n      with --open scene or scene_skip:"), std::string::npos) << help;
}

TEST(AudioOutput, WithoutADeviceTheGameRunsSilent) {
  ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  // Emptied so that the count below sees this test's warnings alone. It is taken after the output
  // object has gone, so a second warning from its destructor would fail the test too.
  eng::log::clear();
  {
    eng::platform::audio_output out;
    EXPECT_FALSE(out.open());
    EXPECT_EQ(out.mixer(), nullptr);
    EXPECT_FALSE(out.running());
  }
  EXPECT_EQ(eng::log::count("running silent", eng::log::level::warning), 1u);  // the terminal shows it
  ::unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioOutput, ADeviceRunsTheMixer) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    eng::platform::audio_output out;
    if (!out.open()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    // An assertion and not an expectation, because the mixer is dereferenced two lines on.
    ASSERT_NE(out.mixer(), nullptr);
    EXPECT_TRUE(out.running());
    EXPECT_GT(out.mixer()->output_rate(), 0);
    out.close();
    EXPECT_FALSE(out.running());
  }
  ::unsetenv("SDL_AUDIODRIVER");
}

struct run_result {
  int code = -1;
  std::string out;  // stdout
  std::string err;  // stderr
};

// A file that cannot be opened reads as "", so a comparison with "" also holds when the file does
// not exist.
std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs the built app with no display (and the environment given), its output caught in files under `dir`.
run_result run_app(const std::filesystem::path& dir, const std::vector<std::string>& args,
                   const std::vector<std::pair<std::string, std::string>>& env = {}) {
  // Runs within one test share these two names, so the text is read back into the result before
  // the next run can replace it.
  const auto out_file = dir / "stdout.txt";
  const auto err_file = dir / "stderr.txt";
  run_result r;
  r.code = qm_test::run_app_process(QM_APP_PATH, args, out_file, err_file, env);
  r.out = slurp(out_file);
  r.err = slurp(err_file);
  return r;
}

// Counts newline characters: "error: x\n" is one line, while the same text without its newline
// would count as none.
std::size_t line_count(const std::string& s) { return std::size_t(std::count(s.begin(), s.end(), '\n')); }

// Every test gets a fresh folder of its own (two users running the tests on one machine never meet).
class App : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here keeps the test body from running, but TearDown() still does; the folder is
    // then empty and nothing is removed.
    if (!std::filesystem::exists(QM_APP_PATH)) GTEST_SKIP() << "the app is not built";
    std::string tmpl = (std::filesystem::temp_directory_path() / "qm-app-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    // With an error code the removal does not throw, so a leftover file cannot turn a passed test
    // into a failed one.
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
  run_result run(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env = {}) {
    return run_app(dir, args, env);
  }
  std::filesystem::path dir;
};

TEST_F(App, AScreenshotNeedsNoDisplay) {
  const auto png = dir / "demo.png";
  ASSERT_EQ(run({"--demo", "--screenshot", png.string(), "--after", "0.2", "--size", "270x480"}).code, 0);
  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // This format puts red, green, blue and alpha in that byte order on any machine, which the
  // indexing of p below depends on.
  SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->w, 270);
  EXPECT_EQ(img->h, 480);
  // Not one flat colour.
  std::set<std::uint32_t> seen;
  // Every fifth pixel both ways is enough: 54 columns by 96 rows, or 5184 samples, of a 270x480
  // picture.
  for (int y = 0; y < img->h; y += 5) {
    // Rows are found by the pitch, which may be larger than the width times four.
    const auto* row = static_cast<const std::uint8_t*>(img->pixels) + std::size_t(img->pitch) * std::size_t(y);
    for (int x = 0; x < img->w; x += 5) {
      const std::uint8_t* p = row + std::size_t(x) * 4;
      // Packs the colour into 24 bits and leaves alpha out, so pixels that differ only in alpha
      // count as one colour.
      seen.insert((std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]);
    }
  }
  SDL_FreeSurface(img);
  EXPECT_GE(seen.size(), 20u);
}

TEST_F(App, AHeadlessRunEndsByItself) {
  EXPECT_EQ(run({"--demo", "--headless", "--frames", "30"}).code, 0);
  // An explicit store is opened and written where it is asked for.
  EXPECT_EQ(run({"--demo", "--headless", "--frames", "2", "--store", (dir / "s" / "save.db").string()}).code, 0);
  // The folder "s" did not exist before the run, so the app must have made it along with the file.
  EXPECT_TRUE(std::filesystem::exists(dir / "s" / "save.db"));
}

TEST_F(App, AWindowWithoutADisplayIsRefusedUnlessAskedForOnPurpose) {
  const std::string store = (dir / "save.db").string();
  // SDL would fall back to a driver that shows nothing; the player must hear of it.
  const run_result none = run({"--demo", "--frames", "2", "--store", store});
  EXPECT_NE(none.code, 0);
  EXPECT_NE(none.err.find("no display"), std::string::npos) << none.err;
  // The error must not come with a claim that the window was shown.
  EXPECT_EQ(none.err.find("shown"), std::string::npos) << none.err;
  // Asked for: the window runs its frames where nobody sees it.
  for (const char* driver : {"offscreen", "OFFSCREEN"}) {
    // Both spellings of the driver name must be taken as a deliberate choice, so the comparison in
    // the app may not depend on case.
    const run_result asked = run({"--demo", "--frames", "2", "--store", store}, {{"SDL_VIDEODRIVER", driver}});
    EXPECT_EQ(asked.code, 0) << driver << ": " << asked.err;
  }
}

// Without a display the player reads which it is, no desktop session named at all or a display named that does
// not answer, in the game's one line: none of the window libraries' own lines about where they looked.
TEST_F(App, AWindowWithoutADisplaySaysWhichDisplayIsMissing) {
  const std::string store = (dir / "save.db").string();
  // Each row sets up one way of having no display: nothing named, an X display that does not
  // answer, and a Wayland socket name looked up in this test's own folder, where no such socket
  // exists.
  struct row {
    std::vector<std::pair<std::string, std::string>> env;
    std::string says;
  } rows[] = {
      {{{"XDG_RUNTIME_DIR", ""}}, "DISPLAY is not set (nor WAYLAND_DISPLAY)"},
      {{{"DISPLAY", ":65533"}, {"XDG_RUNTIME_DIR", ""}}, "DISPLAY is \":65533\", but no X server answers there"},
      {{{"WAYLAND_DISPLAY", "qm-no-such-compositor"}, {"XDG_RUNTIME_DIR", dir.string()}},
       "WAYLAND_DISPLAY is \"qm-no-such-compositor\", but no Wayland compositor answers there"},
  };
  for (const row& r : rows) {
    const run_result got = run({"--demo", "--frames", "2", "--store", store}, r.env);
    EXPECT_EQ(got.code, 1) << r.says;
    EXPECT_NE(got.err.find("error: no display for a window: " + r.says), std::string::npos) << got.err;
    // One line in total shows that the window libraries printed nothing of their own beside it.
    EXPECT_EQ(line_count(got.err), 1u) << got.err;
  }
}

// A window on a machine without a sound card: the game's one warning that it runs silent, not the sound
// library's own lines.
TEST_F(App, AWindowWithoutASoundCardSaysSoInOneLine) {
  // The offscreen driver lets the window open without a display, which leaves the sound as the
  // only thing missing. ALSA is named outright and pointed at a card that does not exist, so a
  // machine with a working card takes the same path.
  const run_result got = run({"--demo", "--frames", "2", "--store", (dir / "save.db").string()},
                             {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "alsa"}, {"ALSA_CARD", "qm_none"}});
  // Missing sound is a warning and not a failure, unlike a missing display, which ends with status
  // 1.
  EXPECT_EQ(got.code, 0) << got.err;
  EXPECT_NE(got.err.find("running silent"), std::string::npos) << got.err;
  EXPECT_EQ(line_count(got.err), 1u) << got.err;
}

TEST_F(App, BadOptionsAndNamesTheGameDoesNotHaveGetOneLineAndExitCode2) {
  const std::string shot = (dir / "x.png").string();
  const std::string store = (dir / "save.db").string();
  struct row {
    std::vector<std::string> args;
    const char* says;
  } rows[] = {
      {{"--frobnicate"}, "unknown option \"--frobnicate\""},
      {{"--headless", "--language", "english"}, "KOREA, ENGLISH, JAPAN"},
      {{"--headless", "--scene", "dungeon"}, "the scenes are kelvo_load, play"},
      {{"--demo", "--headless", "--frames", "1", "--scene", "no_such_scene"}, "the scenes are demo"},
      {{"--open", "state"}, "--screenshot"},
      {{"--screenshot", shot, "--scene", "play", "--open", "forge"}, "the panels are state, option, revival, end_pop"},
      // A fresh save has not reached the gem shop yet.
      {{"--screenshot", shot, "--store", store, "--scene", "play", "--after", "0.5", "--open", "shop"}, "locked"},
      {{"--screenshot", shot, "--scene", "kelvo_load", "--open", "state"}, "--scene play"},
#if !QM_DEBUG_PANEL
      {{"--headless", "--debug-panel"}, "no debug panel"},
#endif
  };
  for (const row& r : rows) {
    // The rows cover refusals by the parser, by the lists of names and by the state of the save.
    // They must look alike to the caller: status 2, one line and the "error: " prefix.
    const run_result got = run(r.args);
    EXPECT_EQ(got.code, 2) << r.args.back() << ": " << got.err;
    EXPECT_EQ(line_count(got.err), 1u) << got.err;
    EXPECT_TRUE(got.err.starts_with("error: ")) << got.err;
    EXPECT_NE(got.err.find(r.says), std::string::npos) << got.err;
  }
  // Has to come before the last run of this test, which writes a picture to the same path.
  EXPECT_FALSE(std::filesystem::exists(shot)) << "a refused screenshot was written";
#if QM_DEBUG_PANEL
  EXPECT_EQ(run({"--headless", "--frames", "1", "--debug-panel"}).code, 0);
#endif
  // The counterpart to the refusals: a panel that exists, in the scene that has it, is accepted.
  EXPECT_EQ(run({"--screenshot", shot, "--scene", "play", "--after", "0.5", "--open", "state"}).code, 0);
}

// Two games on one save would each erase the other's progress: while one runs, a second one on the same save
// (window, headless or screenshot) says so in one line and exits with status 3; once the first has ended,
// even killed, the save opens again.
TEST_F(App, ASecondGameOnASaveAnotherGameHoldsSaysSoAndExitsWithStatus3) {
  const auto save = dir / "data" / "save.db";
  // The frame count fits a 32-bit int and is far too large to finish during the test, so the game
  // holds the save until it is killed. Both of its output streams go to one file, shown if the
  // start fails.
  const pid_t first =
      qm_test::start_app_process(QM_APP_PATH, {"--headless", "--frames", "2000000000", "--store", save.string()},
                                 dir / "first.txt", dir / "first.txt");
  // The wait that follows polls 1200 times at 50 ms, so a slow start gets up to 60 seconds.
  ASSERT_GT(first, 0);
  // The first game takes its lock before it opens the save: the save's file says it has it.
  for (int i = 0; i < 1200 && !std::filesystem::exists(save); ++i) ::usleep(50 * 1000);
  ASSERT_TRUE(std::filesystem::exists(save)) << slurp(dir / "first.txt");
  {
    // Asks for the lock directly first, so that a fault in the locking is told apart from a wrong
    // message or status of the app. The probe goes out of scope before the second games start.
    eng::save_lock probe;
    std::string why;
    ASSERT_EQ(probe.acquire(save, why), eng::save_lock::result::taken) << why;
  }
  const std::vector<std::vector<std::string>> second = {
      {"--headless", "--frames", "1", "--store", save.string()},
      {"--screenshot", (dir / "x.png").string(), "--store", save.string()},
      {"--frames", "1", "--store", save.string()},  // a window: refused before it opens
  };
  for (const auto& args : second) {
    const run_result got = run(args);
    // These runs have no display, which alone would give a window status 1. Getting 3 for the
    // windowed run shows that the save is checked before the display.
    EXPECT_EQ(got.code, 3) << args.front() << ": " << got.err;
    EXPECT_EQ(line_count(got.err), 1u) << got.err;
    EXPECT_TRUE(got.err.starts_with("error: ")) << got.err;
    EXPECT_NE(got.err.find(save.string()), std::string::npos) << got.err;
    EXPECT_NE(got.err.find("open in another game"), std::string::npos) << got.err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
  // Each start moves the previous log to this name, as the last test here shows. A refused game
  // must not get that far, or it would push aside the log that the running game still writes.
  EXPECT_EQ(slurp(dir / "data" / "quillmoor.1.log"), "") << "the second game left the first one's log alone";
  // A save of its own is no trouble.
  EXPECT_EQ(run({"--headless", "--frames", "1", "--store", (dir / "other" / "save.db").string()}).code, 0);
  ::kill(first, SIGKILL);
  // Waiting reaps the killed process and makes sure that it is gone before the next run. SIGKILL
  // gave it no chance to tidy up, so the save has to open again without any help from the first
  // game.
  int status = 0;
  ::waitpid(first, &status, 0);
  const run_result after = run({"--headless", "--frames", "1", "--store", save.string()});
  EXPECT_EQ(after.code, 0) << after.err;
}

// A panel's own pop-up the save cannot reach is refused with what the save lacks, not as a panel that is not
// there: an upgrade without an artifact, a roll or a purchase without the gems.
TEST_F(App, APopUpTheSaveCannotReachSaysWhatTheSaveLacks) {
  const std::string shot = (dir / "x.png").string();
  const std::string store = (dir / "save.db").string();
  {
    // The save is prepared through the store itself and closed again before the app, a separate
    // process, opens it.
    eng::kv_store st;
    ASSERT_TRUE(st.open(store));
    st.set_int("INTRO_CHK", 100);
    st.set_int("EVENT_OK_COUNT", 400);
    // Three gems are too few for the roll at 300, and the message expected below quotes both
    // numbers.
    st.set_int("GEM_TOTAL", 3);
    st.close();
  }
  const std::pair<const char*, const char*> rows[] = {
      {"artifact_upgrade", "no artifact owned"},
      {"artifact_roll", "no gems for the roll: it costs 300 gems and the save has 3"},
      {"shop_buy", "no gems for the purchase"},
  };
  // The rows share one save and run in order, so the "3" quoted by the second also requires that
  // the first refused run left the gems as they were.
  for (const auto& [panel, says] : rows) {
    const run_result got = run({"--screenshot", shot, "--store", store, "--scene", "play", "--after", "0.5", "--open",
                                panel});
    EXPECT_EQ(got.code, 2) << panel << ": " << got.err;
    EXPECT_EQ(line_count(got.err), 1u) << got.err;
    EXPECT_NE(got.err.find(says), std::string::npos) << got.err;
    EXPECT_EQ(got.err.find("there is no panel"), std::string::npos) << got.err;
  }
  EXPECT_FALSE(std::filesystem::exists(shot));
}

// The rows of a table of `| `option` | what it does |` lines after the line that starts with `heading`.
std::vector<std::pair<std::string, std::string>> readme_options(const std::string& readme, const std::string& heading) {
  std::vector<std::pair<std::string, std::string>> rows;
  std::istringstream in(readme);
  bool inside = false;
  auto unquoted = [](std::string s) {
    std::erase(s, '`');
    return s;
  };
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(heading)) inside = true;
    if (!inside) continue;
    // Option rows begin with a backquoted cell; the table's header and its dashed line do not and
    // are passed over.
    if (line.starts_with("| `")) {
      const auto mid = line.find(" | ", 2);
      if (mid == std::string::npos || !line.ends_with(" |")) continue;
      // Three characters of separator and two of ending are cut off. In "| `--a N` | does |" mid
      // is 9 and the size 18, so the cells are 7 characters from 2, unquoted to "--a N", and 4
      // characters from 12, "does".
      rows.emplace_back(unquoted(line.substr(2, mid - 2)), unquoted(line.substr(mid + 3, line.size() - mid - 5)));
    } else if (!rows.empty() && !line.starts_with("|")) {
      // The first line outside the table ends it, but only once a row has been found, so blank
      // lines between the heading and the table do no harm.
      break;
    }
  }
  return rows;
}

// The options --help lists: "  --name ARG" and then its text on lines indented by six.
std::vector<std::pair<std::string, std::string>> help_options(const std::string& help) {
  std::vector<std::pair<std::string, std::string>> rows;
  std::istringstream in(help);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "Options:") {
      inside = true;
      continue;
    }
    if (!inside) continue;
    // A blank line closes the options section, which keeps the scenes, panels and keys listed
    // after it out of the result.
    if (line.empty()) break;
    if (line.starts_with("      ")) {
      if (rows.empty()) continue;
      std::string& what = rows.back().second;
      // Wrapped lines are joined with single spaces: "first" and "second" become "first second",
      // which can then equal the one-line cell of the README.
      what += (what.empty() ? "" : " ") + line.substr(6);
    } else if (line.starts_with("  --")) {
      rows.emplace_back(line.substr(2), "");
    }
  }
  return rows;
}

TEST_F(App, HelpAndTheReadmeListTheSameOptionsScenesAndPanels) {
  const run_result help = run({"--help"});
  ASSERT_EQ(help.code, 0);
  for (const char* name : {"kelvo_load", "play", "state", "end_pop", "summon", "EGYPT", "--verbose"}) {
    EXPECT_NE(help.out.find(name), std::string::npos) << name;
  }
  const auto from_help = help_options(help.out);
  const auto from_readme = readme_options(slurp(std::filesystem::path(QM_SOURCE_DIR) / "README.md"), "Options of the game");
  // Guards against an empty match: if neither parser found its table, two empty lists would agree.
  ASSERT_GE(from_help.size(), 10u);
  // Must stop the test on a difference, since the loop indexes both lists by the size of one. The
  // order of the options has to agree as well.
  ASSERT_EQ(from_readme.size(), from_help.size());
  for (std::size_t i = 0; i < from_help.size(); ++i) {
    EXPECT_EQ(from_readme[i].first, from_help[i].first);
    EXPECT_EQ(from_readme[i].second, from_help[i].second) << from_help[i].first;
  }
}

// The keys the README's controls table names and the keys --help's line names are the same.
TEST_F(App, HelpAndTheReadmeNameTheSameKeys) {
  const run_result help = run({"--help"});
  ASSERT_EQ(help.code, 0);
  const auto at = help.out.find("Keys: ");
  ASSERT_NE(at, std::string::npos);
  // Runs from the "Keys: " label to the end of the help text.
  const std::string keys = help.out.substr(at);
  const std::string readme = slurp(std::filesystem::path(QM_SOURCE_DIR) / "README.md");
  const auto table = readme.find("## Controls");
  ASSERT_NE(table, std::string::npos);
  std::string controls;
  std::istringstream in(readme.substr(table));
  // Takes the section's own heading off the stream, or the loop would end at once on its "## ".
  std::getline(in, controls);
  std::string rows;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) break;
    if (line.starts_with("| ") && !line.starts_with("| input") && !line.starts_with("|---")) {
      // Keeps the first cell alone, so a key mentioned in a description does not count. For "|
      // Left | moves |" the separator is at 6, and 4 characters from 2 give "Left".
      rows += line.substr(2, line.find(" | ", 2) - 2) + " ";
    }
  }
  for (const char* k : {"Left", "Right", "Up", "Down", "Space", "Escape", "Enter"}) {
    // Compares presence on both sides, so a key that neither text names passes too; the check
    // after the loop makes sure that the table was read at all.
    EXPECT_EQ(rows.find(k) != std::string::npos, keys.find(k) != std::string::npos) << k << "\n" << rows << "\n" << keys;
  }
  EXPECT_NE(rows.find("Space"), std::string::npos) << "the jump key";
}

TEST_F(App, TheLogGoesToItsFileBesideTheSaveAndOnlyWarningsToTheTerminal) {
  const auto save = dir / "save.db";
  const auto log = dir / "quillmoor.log";
  // Each run gets a different number of frames, 3 to 6, so that its line in a log tells which run
  // wrote it.
  const run_result quiet = run({"--headless", "--frames", "3", "--store", save.string()});
  ASSERT_EQ(quiet.code, 0);
  EXPECT_EQ(quiet.err.find("headless: ran"), std::string::npos) << quiet.err;
  EXPECT_NE(slurp(log).find("headless: ran 3 frames"), std::string::npos);

  const run_result loud = run({"--headless", "--frames", "4", "--store", save.string(), "--verbose"});
  ASSERT_EQ(loud.code, 0);
  // With --verbose the same line appears on the terminal as well as in the file, not instead of
  // it.
  EXPECT_NE(loud.err.find("headless: ran 4 frames"), std::string::npos) << loud.err;
  EXPECT_NE(slurp(log).find("headless: ran 4 frames"), std::string::npos);
  EXPECT_NE(slurp(dir / "quillmoor.1.log").find("headless: ran 3 frames"), std::string::npos);

  ASSERT_EQ(run({"--headless", "--frames", "5", "--store", save.string()}).code, 0);
  ASSERT_EQ(run({"--headless", "--frames", "6", "--store", save.string()}).code, 0);
  // After four runs the current log is that of 6 frames, .1 that of 5 and .2 that of 4; the log of
  // 3 frames has dropped out.
  EXPECT_NE(slurp(dir / "quillmoor.2.log").find("headless: ran 4 frames"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "quillmoor.3.log"));  // three runs kept
}

}  // namespace
