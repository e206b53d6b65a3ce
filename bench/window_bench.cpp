// The game in a real window beside a bare SDL window, each run as a child process of this driver under one X
// server, so both meet the same conditions:
//   start-up   from the spawn to the first presented frame (the game: its first title frame; the bare window:
//              a cleared frame right after creating its renderer);
//   idle CPU   process CPU time over 600 frames at the same fixed pace, vsync off, 540 x 960 (the game: the
//              village with nothing happening; the bare window: clear and present);
//   memory     the peak resident size of the idle runs;
//   battle     the same 600 frames in a battle under auto play (the game), against the bare windows' idle runs.
// The bare window runs on SDL's default renderer and again on its software one, which the game itself picks
// where OpenGL draws on the CPU: the first is what a bare SDL window costs here, the second the same drawing path.
// Run: `bench --window [rounds]` (starts Xvfb through xvfb-run when there is no display). One child by hand:
// `bench --window-child store /tmp/s.db`, then `SDL_RENDER_VSYNC=0 bench --window-child game-idle /tmp/s.db`
// (bare-idle, soft-idle, bare-start, soft-start and game-start likewise).
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/desktop_app.hpp"
#include "engine/scene/scene.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/core/context.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/content.hpp"
#include "game/core/game_manager.hpp"
#include "game/game_info.hpp"
#include "game/scenes/scenes.hpp"
#include "game/scenes/title_scene.hpp"
#include "game/scenes/village_layout.hpp"
#include "game/state/game_state.hpp"

namespace {

constexpr int kWarmFrames = 60;
constexpr int kBattleWarmFrames = 240;  // the hero runs in and auto play takes over
constexpr int kIdleFrames = 600;
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kFrame = 1.0 / 60.0;

double monotonic() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The child's answer goes to the driver through this descriptor (QM_BENCH_FD).
void report(const std::string& line) {
  const char* fd = std::getenv("QM_BENCH_FD");
  if (fd == nullptr) return;
  const std::string out = line + "\n";
  if (write(std::atoi(fd), out.data(), out.size()) < 0) std::perror("report");
}

// ---------------------------------------------------------------- children

// The renderer of the process's window (its only one), as SDL names it.
std::string renderer_name() {
  SDL_Window* w = SDL_GetWindowFromID(1);
  SDL_Renderer* r = w != nullptr ? SDL_GetRenderer(w) : nullptr;
  SDL_RendererInfo info{};
  if (r == nullptr || SDL_GetRendererInfo(r, &info) != 0 || info.name == nullptr) return "?";
  return info.name;
}

// `software`: SDL's software renderer straight to the window's pixels, as the game draws where OpenGL is a CPU
// rasterizer; otherwise the renderer SDL opens by default.
int bare_child(bool idle, bool software) {
  SDL_SetMainReady();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* r = w == nullptr ? nullptr
                    : software   ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE)
                                 : SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (r == nullptr) return 1;
  const int frames = idle ? kWarmFrames + kIdleFrames : 1;
  double cpu0 = 0.0;
  double wall0 = 0.0;
  bool quit = false;
  for (int f = 1; f <= frames && !quit; ++f) {
    const double start = monotonic();
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) quit = quit || e.type == SDL_QUIT;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    if (!idle) {
      report("present " + std::to_string(monotonic()));
      break;
    }
    if (f == kWarmFrames) {
      cpu0 = cpu_seconds();
      wall0 = monotonic();
    }
    // The game's own pacing without vsync.
    const double spent = monotonic() - start;
    if (spent < kFrame) SDL_Delay(Uint32((kFrame - spent) * 1000.0));
  }
  if (idle) {
    report("idle " + std::to_string(cpu_seconds() - cpu0) + " " + std::to_string(monotonic() - wall0) + " " +
           renderer_name());
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}

// The game child's runs: its first frame, the idle village, or a battle under auto play.
enum class game_run { start, idle, battle };

// The hero's battle and its auto play started, as the village's battle button and the auto button do; true
// once started.
bool start_auto_battle() {
  eng::scene_manager* scenes = eng::context().scenes;
  auto* player = scenes != nullptr && scenes->current() != nullptr ? scenes->current()->find_component<qm::player_act>()
                                                                   : nullptr;
  if (player == nullptr) return false;
  player->battle_start();
  return true;
}

int game_child(game_run run, const std::string& store) {
  const bool idle = run != game_run::start;
  eng::log::set_quiet(true);
  qm::game_state gs;
  eng::platform::game_hooks game;
  game.name = std::string(qm::kGameName);
  game.title = std::string(qm::kGameTitle);
  game.first_scene = std::string(qm::kTitleScene);
  game.register_content = [] { qm::register_content(); };
  game.register_scenes = [&gs](eng::scene_manager& scenes) { qm::register_scenes(gs, scenes); };
  game.first_pictures = [](const std::string& scene) { return qm::content::first_pictures(scene); };
  game.first_texts = [](const std::string& scene) { return qm::first_texts(scene); };
  // The command line refuses a scene the game does not name.
  game.choices.scenes = {{std::string(qm::kTitleScene), ""}, {std::string(qm::kPlayScene), ""}};
  double cpu0 = 0.0;
  double wall0 = 0.0;
  bool in_battle = false;
  const int warm = run == game_run::battle ? kBattleWarmFrames : kWarmFrames;
  game.frame_presented = [&](int frame) {
    if (!idle) {
      if (frame == 1) report("present " + std::to_string(monotonic()));
      return;
    }
    if (run == game_run::battle) {
      if (frame == 1) in_battle = start_auto_battle();
      if (in_battle && !gs.game.auto_play && gs.game.command_start) {
        auto* player = eng::context().scenes->current()->find_component<qm::player_act>();
        player->auto_play_pop_open();
        player->auto_play_btn();
      }
      if (frame == warm && !gs.game.auto_play) {
        report("no auto play");
        return;
      }
    }
    if (frame == warm) {
      cpu0 = cpu_seconds();
      wall0 = monotonic();
    } else if (frame == warm + kIdleFrames) {
      report("idle " + std::to_string(cpu_seconds() - cpu0) + " " + std::to_string(monotonic() - wall0) + " " +
             renderer_name());
    }
  };
  std::vector<std::string> args = {"quillmoor", "--store", store, "--frames",
                                   std::to_string(idle ? warm + kIdleFrames : 1)};
  if (idle) {
    args.push_back("--scene");
    args.push_back(std::string(qm::kPlayScene));
  }
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return eng::platform::run_app_main(int(argv.size()), argv.data(), game);
}

// A village past its prologue, so the idle run shows the village with nothing happening.
void make_store(const std::string& path) {
  eng::kv_store s;
  s.open(path);
  s.set_int("INTRO_CHK", qm::kIntroDone);
  s.close();
}

// ---------------------------------------------------------------- the driver

struct run_result {
  bool ok = false;
  double value = 0.0;  // start-up seconds, or idle CPU seconds
  double wall = 0.0;
  long max_rss_kb = 0;
  std::string renderer;  // idle runs
};

run_result spawn(const std::string& self, const std::vector<std::string>& args) {
  run_result r;
  int fds[2];
  if (pipe(fds) != 0) return r;
  const double t0 = monotonic();
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    setenv("QM_BENCH_FD", std::to_string(fds[1]).c_str(), 1);
    setenv("SDL_RENDER_VSYNC", "0", 1);  // both run at the fixed pace, not the display's
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> argv;
    std::vector<std::string> all = {self};
    all.insert(all.end(), args.begin(), args.end());
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(self.c_str(), argv.data());
    _exit(127);
  }
  close(fds[1]);
  std::string out;
  char buf[256];
  for (;;) {
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n > 0) {
      out.append(buf, std::size_t(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(fds[0]);
  int status = 0;
  rusage ru{};
  wait4(pid, &status, 0, &ru);
  r.max_rss_kb = ru.ru_maxrss;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return r;
  double a = 0.0;
  double b = 0.0;
  if (std::sscanf(out.c_str(), "present %lf", &a) == 1) {
    r.value = a - t0;
    r.ok = true;
  } else if (char name[64] = {}; std::sscanf(out.c_str(), "idle %lf %lf %63s", &a, &b, name) >= 2) {
    r.value = a;
    r.wall = b;
    r.renderer = name;
    r.ok = true;
  }
  return r;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
// "min-max" of the runs, in the unit the factor gives.
std::string spread(const std::vector<double>& v, double k) {
  if (v.empty()) return "-";
  const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f-%.1f", *lo * k, *hi * k);
  return buf;
}

struct series {
  std::vector<double> start, cpu, wall, rss, rss_start;
  std::string renderer;
};

int driver(const std::string& self, int rounds) {
  const auto dir = std::filesystem::temp_directory_path() / ("quillmoor-window-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string store = (dir / "save.db").string();
  make_store(store);
  // The bare window twice: as SDL opens it by default (here OpenGL, maybe on a CPU rasterizer), and on the
  // software renderer the game itself picks when OpenGL draws on the CPU.
  series bare, soft, game, battle;
  auto fail = [](const char* what) {
    std::fprintf(stderr, "window bench: the %s run failed\n", what);
    return 1;
  };
  for (int i = 0; i < rounds; ++i) {
    // Alternating, so slow drifts of the machine hit all alike.
    run_result r = spawn(self, {"--window-child", "bare-start"});
    if (!r.ok) return fail("bare start-up");
    bare.start.push_back(r.value);
    r = spawn(self, {"--window-child", "soft-start"});
    if (!r.ok) return fail("bare software start-up");
    soft.start.push_back(r.value);
    r = spawn(self, {"--window-child", "game-start", store});
    if (!r.ok) return fail("game start-up");
    game.start.push_back(r.value);
    game.rss_start.push_back(double(r.max_rss_kb));
  }
  const int idle_rounds = std::max(1, rounds / 2);
  for (int i = 0; i < idle_rounds; ++i) {
    const struct {
      series* to;
      std::vector<std::string> args;
      const char* what;
    } runs[] = {{&bare, {"--window-child", "bare-idle"}, "bare idle"},
                {&soft, {"--window-child", "soft-idle"}, "bare software idle"},
                {&game, {"--window-child", "game-idle", store}, "game idle"},
                {&battle, {"--window-child", "game-battle", store}, "game battle"}};
    for (const auto& run : runs) {
      const run_result r = spawn(self, run.args);
      if (!r.ok) return fail(run.what);
      run.to->cpu.push_back(r.value);
      run.to->wall.push_back(r.wall);
      run.to->rss.push_back(double(r.max_rss_kb));
      run.to->renderer = r.renderer;
    }
  }
  std::filesystem::remove_all(dir);

  std::printf("window benchmark, %dx%d, %d start-ups and %d idle runs of %d frames each (medians, min-max)\n",
              kWidth, kHeight, rounds, idle_rounds, kIdleFrames);
  std::printf("  renderers: bare \"%s\", bare software \"%s\", game \"%s\"\n", bare.renderer.c_str(),
              soft.renderer.c_str(), game.renderer.c_str());
  auto row = [&](const char* what, const std::vector<double>& b, const std::vector<double>& s,
                 const std::vector<double>& g, double k, const char* unit, double goal) {
    const double mb = median(b), ms = median(s), mg = median(g);
    std::printf("  %s\n    bare %8.1f %s (%s)   bare software %8.1f %s (%s)   game %8.1f %s (%s)\n"
                "    game / bare %.2f   game / bare software %.2f   (goal <= %.2f)\n",
                what, mb * k, unit, spread(b, k).c_str(), ms * k, unit, spread(s, k).c_str(), mg * k, unit,
                spread(g, k).c_str(), mg / mb, mg / ms, goal);
  };
  row("start-up to the first frame", bare.start, soft.start, game.start, 1e3, "ms", 1.20);
  char what[64];
  std::snprintf(what, sizeof what, "CPU over %d idle frames", kIdleFrames);
  row(what, bare.cpu, soft.cpu, game.cpu, 1e3, "ms", 1.30);
  std::snprintf(what, sizeof what, "CPU over %d frames of battle under auto play", kIdleFrames);
  row(what, bare.cpu, soft.cpu, battle.cpu, 1e3, "ms", 2.00);
  row("peak memory of the idle runs", bare.rss, soft.rss, game.rss, 1.0 / 1024.0, "MB", 1.30);
  row("peak memory of the battle runs", bare.rss, soft.rss, battle.rss, 1.0 / 1024.0, "MB", 1.30);
  std::printf("  peak memory of the game's start-up run (title) %.1f MB (%s)\n", median(game.rss_start) / 1024.0,
              spread(game.rss_start, 1.0 / 1024.0).c_str());
  std::printf("  wall time of the idle frames: bare %.2f s, bare software %.2f s, game %.2f s, battle %.2f s\n",
              median(bare.wall), median(soft.wall), median(game.wall), median(battle.wall));
  return 0;
}

}  // namespace

// Handles --window and --window-child; -1 when the arguments are for Google Benchmark.
int window_bench_main(int argc, char** argv) {
  if (argc < 2) return -1;
  const std::string mode = argv[1];
  if (mode == "--window-child" && argc >= 3) {
    const std::string kind = argv[2];
    const std::string store = argc >= 4 ? argv[3] : std::string();
    if (kind == "bare-start") return bare_child(false, false);
    if (kind == "bare-idle") return bare_child(true, false);
    if (kind == "soft-start") return bare_child(false, true);
    if (kind == "soft-idle") return bare_child(true, true);
    if (kind == "game-start") return game_child(game_run::start, store);
    if (kind == "game-idle") return game_child(game_run::idle, store);
    if (kind == "game-battle") return game_child(game_run::battle, store);
    if (kind == "store") {
      // For running a child by hand (under a profiler): the village store the idle runs use.
      make_store(store);
      return 0;
    }
    return 2;
  }
  if (mode != "--window") return -1;
  const int rounds = argc >= 3 ? std::max(1, std::atoi(argv[2])) : 6;
  const std::string self = std::filesystem::canonical("/proc/self/exe").string();
  if (std::getenv("DISPLAY") == nullptr || std::getenv("DISPLAY")[0] == '\0') {
    // One X server for every child.
    std::vector<std::string> args = {
        "xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", self, "--window", std::to_string(rounds)};
    std::vector<char*> cargs;
    for (auto& a : args) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    execvp("xvfb-run", cargs.data());
    std::perror("xvfb-run");
    return 1;
  }
  return driver(self, rounds);
}
