#include "engine/platform/desktop_app.hpp"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <thread>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/app_options.hpp"
#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/audio_output.hpp"
#include "engine/platform/demo_scene.hpp"
#include "engine/platform/input_router.hpp"
#include "engine/platform/layout_report.hpp"
#include "engine/platform/offscreen.hpp"
#include "engine/platform/overlays.hpp"
#include "engine/platform/painter.hpp"
#include "engine/platform/session_bus.hpp"
#include "engine/platform/warm_memory.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/sequence/sequence.hpp"
#include "engine/services/device.hpp"
#include "engine/services/games_service.hpp"
#include "engine/services/main_thread_queue.hpp"
#include "engine/services/services_core.hpp"
#include "engine/services/share_service.hpp"
#include "engine/services/simulated_ads.hpp"
#include "engine/skeleton/rig.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/store/save_lock.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_input.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The session bus library keeps a buffer for the life of the process (SDL talks to it for the screen saver);
// that is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace eng::platform {

namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
// Room for the default window's first frame: the title's page decoded, converted and made a texture, and its
// backdrop scaled to the window (11 MB measured).
constexpr std::size_t kWarmBytes = std::size_t(16) << 20;
constexpr double kFrame = 1.0 / 60.0;

// When the app started, for the time it takes the window to show.
std::chrono::steady_clock::time_point& started() {
  static std::chrono::steady_clock::time_point t = std::chrono::steady_clock::now();
  return t;
}

simulated_ads_settings ads_settings(const app_options& o) {
  simulated_ads_settings s;
  s.never_fill = o.ads_mode == "none";
  return s;
}

// The save file a run plays from: the one given, else for a window the default path; empty for memory only
// (a headless run or a screenshot without --store).
std::filesystem::path store_file(const launch_settings& st, const game_hooks& g) {
  if (!st.options.store_path.empty()) return st.options.store_path;
  if (st.mode != run_mode::window) return {};
  std::filesystem::path path = default_store_path(g.name);
  if (path.empty()) log::warn("store: no home folder for the save file; this game is not saved");
  return path;
}

// Everything a running game reaches through eng::context(), for one run of the app.
class session {
 public:
  session(const launch_settings& st, clipboard_share::clipboard_setter clip)
      : ads_(queue_, ads_settings(st.options)),
        games_(queue_),
        share_(std::move(clip)),
        core_(queue_),
        ui_(scenes_),
        top_(&ads_, &games_, &share_) {
    time::reset();
    input_state::current().reset();
    loop_.add_frame_start_hook(
        [this](const frame_times&) { queue_.pump(static_cast<std::int64_t>(time::frame_count())); });
    loop_.add_frame_hook([this](const frame_times& ft) { top_.tick(ft.real_delta); });
    audio_context::shared().set_clock([] { return time::realtime_since_startup(); });

    engine_context& ctx = context();
    ctx = engine_context{};
    ctx.store = &store_;
    ctx.scenes = &scenes_;
    ctx.loop = &loop_;
    ctx.queue = &queue_;
    ctx.ads = &ads_;
    ctx.games = &games_;
    ctx.share = &share_;
    ctx.services = &core_;
    ctx.analytics = &analytics_;
    ctx.dev = &device_;
    ctx.effects = &effects_;
    ctx.clips = &clip_library::shared();
    ctx.rigs = &rig_library::shared();
    ctx.sprites = &sprite_catalog::global();
  }

  ~session() {
    scenes_.unload();
    sequence_scheduler::current().destroy_all();
    queue_.clear();
    audio_context::shared().set_backend(nullptr);
    audio_context::shared().set_clock({});
    context() = engine_context{};
    store_.close();
    input_state::current().reset();
    log::close_file();
  }
  session(const session&) = delete;
  session& operator=(const session&) = delete;

  // The save file (see store_file; empty: memory only); `read_only` takes the file's values into memory and
  // never writes it. The debug log's file goes beside a save on disk.
  void open_store(const std::filesystem::path& path, const std::string& game_name, bool read_only = false) {
    if (path.empty()) {
      store_.open_in_memory();
      return;
    }
    if (read_only) {
      store_.open_copy(path);
    } else {
      store_.open(path);
    }
    log::open_file(path.parent_path() / (game_name + ".log"));
  }

  // Loads the requested scene, else the first one. False when neither exists.
  bool load(const std::string& requested, const std::string& first) {
    if (!requested.empty()) return scenes_.load(requested);
    return scenes_.load(first);
  }

  scene_manager& scenes() { return scenes_; }
  runtime& loop() { return loop_; }
  device& dev() { return device_; }
  ui_input& ui() { return ui_; }
  overlays& top() { return top_; }

 private:
  scene_manager scenes_;
  runtime loop_{scenes_};
  kv_store store_;
  main_thread_queue queue_;
  simulated_ads ads_;
  local_games_service games_;
  clipboard_share share_;
  local_services_core core_;
  local_analytics analytics_;
  device device_;
  effect_source effects_;
  ui_input ui_;
  overlays top_;
};

void register_game(const game_hooks& g, session& s) {
  if (g.register_content) g.register_content();
  clip_library::shared().start_pending();  // no window to open first: the sounds are made from the start
  if (g.register_scenes) g.register_scenes(s.scenes());
}

int run_headless(const launch_settings& st, const game_hooks& g, const std::filesystem::path& save) {
  session s(st, [](std::string) { return false; });
  s.open_store(save, g.name);
  random().seed(rng::default_seed);
  register_game(g, s);
  if (!s.load(st.scene, g.first_scene)) return 1;
  const int frames = std::max(0, st.frames);
  for (int i = 0; i < frames; ++i) s.loop().frame(kFrame);
  const scene* cur = s.scenes().current();
  log::debug("headless: ran " + std::to_string(frames) + " frames; scene " + (cur ? cur->name() : std::string("none")));
  s.loop().notify_quit();
  return 0;
}

int run_screenshot(const launch_settings& st, const game_hooks& g, const std::filesystem::path& save) {
  session s(st, [](std::string) { return false; });
  // A picture at another stage moves the save there: the player's file must not follow.
  s.open_store(save, g.name, st.options.open_stage > 0);
  random().seed(rng::default_seed);
  text_system text;  // before any frame, so best fit measures with the real fonts
  register_game(g, s);
  if (g.before_first_scene) {
    if (const std::string refused = g.before_first_scene(); !refused.empty()) {
      std::fprintf(stderr, "error: %s\n", refused.c_str());
      return 2;
    }
  }
  if (!s.load(st.scene, g.first_scene)) return 1;
  int frames = 0;
  if (st.after_given || !g.came_in) {
    frames = std::max(1, int(std::lround(st.after_seconds / kFrame)));
    for (int i = 0; i < frames; ++i) s.loop().frame(kFrame);
  } else {
    // A scene fades in from black: the picture waits for it, as a player would.
    constexpr int kLongestComeIn = int(10.0 / kFrame);
    do {
      s.loop().frame(kFrame);
      ++frames;
    } while (!g.came_in(s.scenes()) && frames < kLongestComeIn);
    if (!g.came_in(s.scenes())) {
      log::warn("screenshot: the scene has not come in after " + std::to_string(frames) + " frames");
    }
  }
  if (!st.options.open_panel.empty()) {
    const std::string refused = g.open_panel ? g.open_panel(s.scenes(), st.options.open_panel)
                                             : "there is no panel to open here (\"" + st.options.open_panel + "\")";
    if (!refused.empty()) {
      std::fprintf(stderr, "error: %s\n", refused.c_str());
      return 2;
    }
    // Let the panel's opening run its course.
    const double settle = g.open_seconds ? g.open_seconds(st.options.open_panel) : 1.0;
    const int settle_frames = std::max(1, int(std::lround(settle / kFrame)));
    for (int i = 0; i < settle_frames; ++i, ++frames) s.loop().frame(kFrame);
  }

  offscreen_target target(st.width, st.height);
  if (!target.ok()) return 1;  // it said why
  scene_painter painter(target.renderer(), text);
  painter.draw_scene(s.scenes().current());
  s.top().draw(painter);
  bool ok = target.save_png(st.screenshot_path);
  if (ok && !st.layout_path.empty() && s.scenes().current() != nullptr) {
    ok = write_layout_report(*s.scenes().current(), text, painter.view(), sprite_catalog::global(), st.layout_path);
  }
  if (ok) {
    const scene* cur = s.scenes().current();
    log::debug("screenshot: " + st.screenshot_path + " (" + std::to_string(st.width) + "x" +
               std::to_string(st.height) + ", scene " + (cur ? cur->name() : std::string("none")) + ", " +
               std::to_string(frames) + " frames)");
  }
  s.loop().notify_quit();
  return ok ? 0 : 1;
}

// The window system's libraries keep a few allocations of their own until the process ends (and SDL unloads
// them, so the leak checker cannot even name them); sanitizer builds leave a windowed run out of the leak check.
// The headless and screenshot runs, which the tests drive, stay checked.
class window_system_allocations {
 public:
#if defined(__SANITIZE_ADDRESS__)
  window_system_allocations() { __lsan_disable(); }
  ~window_system_allocations() { __lsan_enable(); }
#endif
};

// True when SDL_VIDEODRIVER names `driver` (it may hold a comma-separated list; case does not matter).
bool driver_asked_for(std::string_view driver) {
  const char* env = std::getenv("SDL_VIDEODRIVER");
  if (env == nullptr) return false;
  std::string_view list(env);
  while (!list.empty()) {
    const auto comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    if (item.size() == driver.size() &&
        std::equal(item.begin(), item.end(), driver.begin(),
                   [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); })) {
      return true;
    }
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

// With no display SDL falls back to a video driver that shows nothing (offscreen, or dummy and its evdev twin);
// a window nobody can see is no way to play, unless someone asked for exactly that.
bool invisible_driver(const char* driver) {
  if (driver == nullptr) return false;
  const std::string_view d(driver);
  return (d == "offscreen" || d == "dummy" || d == "evdev") && !driver_asked_for(d);
}
std::string env_value(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? std::string(v) : std::string();
}

// Wayland's client library prints that XDG_RUNTIME_DIR is not set when it cannot even look for a compositor,
// a line that sends the player after the wrong thing. Where no compositor can be reached (no socket path, and
// no folder to find one in) SDL is not asked to try one; SDL_VIDEODRIVER, when set, chooses as it always does.
void skip_unreachable_wayland() {
  if (std::getenv("SDL_VIDEODRIVER") != nullptr) return;
  if (env_value("WAYLAND_DISPLAY").starts_with('/') || env_value("XDG_RUNTIME_DIR").starts_with('/')) return;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* d = SDL_GetVideoDriver(i);
    if (d == nullptr || std::string_view(d) == "wayland") continue;
    if (!drivers.empty()) drivers += ',';
    drivers += d;
  }
  if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// Why no window opened where the player can see it: no desktop session named at all, or the display named
// does not answer.
std::string no_display_reason() {
  const std::string x = env_value("DISPLAY");
  const std::string wayland = env_value("WAYLAND_DISPLAY");
  if (x.empty() && wayland.empty()) {
    return "DISPLAY is not set (nor WAYLAND_DISPLAY), so there is no desktop session here";
  }
  std::string why;
  if (!x.empty()) {
    why = "DISPLAY is \"" + x + "\", but no X server answers there (none runs there, or it does not let this user in)";
  }
  if (!wayland.empty()) {
    if (!why.empty()) why += "; ";
    why += "WAYLAND_DISPLAY is \"" + wayland + "\", but no Wayland compositor answers there";
  }
  return why;
}

// How the window is drawn. QM_RENDERER=software|accelerated chooses; otherwise SDL's software renderer where
// the only OpenGL is a software rasterizer (or there is none), since there a frame that redraws only what
// changed costs a small part of a full one, and the GPU's renderer elsewhere, where full frames are cheap.
enum class renderer_choice { automatic, software, accelerated };

renderer_choice asked_renderer() {
  const char* env = std::getenv("QM_RENDERER");
  if (env == nullptr || env[0] == '\0') return renderer_choice::automatic;
  const std::string_view v(env);
  if (v == "software") return renderer_choice::software;
  if (v == "accelerated") return renderer_choice::accelerated;
  log::warn("window: QM_RENDERER=" + std::string(v) + " is neither software nor accelerated; choosing by the machine");
  return renderer_choice::automatic;
}

// Without a device node of a graphics card, OpenGL on Linux can only be Mesa's software rasterizers: no need
// to load them to find out.
bool no_graphics_device() {
#if defined(__linux__)
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidia0", ec)) return false;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
    if (e.path().filename().string().rfind("renderD", 0) == 0 || e.path().filename().string().rfind("card", 0) == 0)
      return false;
  }
  return true;
#else
  return false;
#endif
}

// Whether an OpenGL renderer draws on the CPU (Mesa's llvmpipe, softpipe, swrast).
bool software_gl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return false;
  const std::string_view name(info.name);
  if (name == "software") return true;
  if (name.rfind("opengl", 0) != 0) return false;
  using get_string_fn = const unsigned char* (*)(unsigned int);
  auto get_string = reinterpret_cast<get_string_fn>(SDL_GL_GetProcAddress("glGetString"));
  if (get_string == nullptr) return false;
  constexpr unsigned int gl_renderer = 0x1F01;
  const unsigned char* text = get_string(gl_renderer);
  if (text == nullptr) return false;
  std::string s(reinterpret_cast<const char*>(text));
  for (char& c : s) c = char(std::tolower((unsigned char)c));
  const bool soft = s.find("llvmpipe") != std::string::npos || s.find("softpipe") != std::string::npos ||
                    s.find("swrast") != std::string::npos || s.find("software") != std::string::npos;
  log::debug("window: OpenGL renderer \"" + s + "\"" + (soft ? " draws on the CPU" : ""));
  return soft;
}

// The window's renderer as chosen; `software` says whether it is SDL's software one.
SDL_Renderer* open_renderer(SDL_Window* window, bool& software) {
  const renderer_choice choice = asked_renderer();
  software = choice == renderer_choice::software ||
             (choice == renderer_choice::automatic && no_graphics_device());
  SDL_Renderer* r = nullptr;
  if (!software) {
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (r == nullptr) {
      log::debug(std::string("window: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
      software = true;
    } else if (choice == renderer_choice::automatic && software_gl(r)) {
      SDL_DestroyRenderer(r);
      r = nullptr;
      software = true;
    }
  }
  if (r == nullptr) {
    // The window's own pixels go straight to the display: SDL would otherwise show them through an OpenGL
    // texture, which brings back the rasterizer this avoids.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  return r;
}

// A job on a worker thread, joined at the latest when this goes.
class background_job {
 public:
  explicit background_job(const std::function<void()>& job) {
    if (job) worker_ = std::thread(job);
  }
  ~background_job() { wait(); }
  background_job(const background_job&) = delete;
  background_job& operator=(const background_job&) = delete;
  void wait() {
    if (worker_.joinable()) worker_.join();
  }

 private:
  std::thread worker_;
};

int run_window(const launch_settings& st, const game_hooks& g, const std::filesystem::path& save) {
  SDL_SetMainReady();
  skip_unlaunchable_session_bus();  // before the threads below
  [[maybe_unused]] const window_system_allocations unchecked;
  // The first frame's large allocations (the first screen's pages decoded and made textures, a picture scaled
  // to the window) come from memory made resident meanwhile.
  install_warm_memory(kWarmBytes);
  // The game's content (pictures' indexes, rigs, synthesised sounds: no SDL in it) is built while SDL opens
  // the window and its renderer, which takes the longest part of the start-up; so are the pages of the first
  // screen's pictures decoded (at the default window's size the half-size set is drawn).
  struct decoded_pages {
    std::vector<std::pair<int, SDL_Surface*>> pages;
    ~decoded_pages() {
      for (auto& p : pages) SDL_FreeSurface(p.second);
    }
  } first_pages;
  const std::string first_scene = st.scene.empty() ? g.first_scene : st.scene;
  background_job content([&g, &first_pages, &first_scene] {
    if (g.register_content) g.register_content();
    if (g.first_pictures) {
      const bool half = float(kWindowHeight) / float(ui_canvas::reference_height) <= half_pages_below;
      first_pages.pages = decode_pages_of(sprite_catalog::global(), g.first_pictures(first_scene), half);
      // In the pixel format the window's textures take, so the first frame only copies them.
      for (auto& [page, surface] : first_pages.pages) {
        if (surface == nullptr || surface->format->format == SDL_PIXELFORMAT_ARGB8888) continue;
        if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
          SDL_FreeSurface(surface);
          surface = argb;
        }
      }
    }
  });
  skip_unreachable_wayland();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr,
                 "error: no display for a window: %s (SDL: %s). Start the game from a desktop session, or use "
                 "--screenshot or --headless, which need no display.\n",
                 no_display_reason().c_str(), SDL_GetError());
    return 1;
  }
  if (const char* driver = SDL_GetCurrentVideoDriver(); invisible_driver(driver)) {
    std::fprintf(stderr,
                 "error: no display for a window: %s; SDL fell back to its \"%s\" video driver, which shows "
                 "nothing. Start the game from a desktop session, or use --screenshot or --headless, which need no "
                 "display (SDL_VIDEODRIVER=%s runs the window invisibly on purpose).\n",
                 no_display_reason().c_str(), driver, driver);
    SDL_Quit();
    return 1;
  }
  int exit_code = 0;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool vsync = false;  // outlives the session, whose device hook sets it
  {
    audio_output audio;
    session s(st, [](std::string text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    text_system text;
    // While SDL makes the window, its renderer and the first black frame, the save is opened and the fonts of
    // the first screen's texts (opening a face is most of a first draw); neither needs SDL.
    background_job store_job([&] { s.open_store(save, g.name); });
    std::vector<std::pair<std::string, int>> first_texts;
    if (g.first_texts) first_texts = g.first_texts(first_scene);
    const float first_scale = std::min(float(kWindowWidth) / float(ui_canvas::reference_width),
                                       float(kWindowHeight) / float(ui_canvas::reference_height));
    background_job fonts_job([&text, &first_texts, first_scale] {
      for (const auto& [words, size] : first_texts) text.fonts().open_ahead(words, size, first_scale, text.primary());
    });
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window = SDL_CreateWindow(g.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                              kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
      std::fprintf(stderr, "error: cannot open a window (%s)\n", SDL_GetError());
      SDL_Quit();
      return 1;
    }
    bool software = false;
    renderer = open_renderer(window, software);
    if (renderer == nullptr) {
      std::fprintf(stderr, "error: cannot draw into the window (%s)\n", SDL_GetError());
      SDL_DestroyWindow(window);
      SDL_Quit();
      return 1;
    }
    // Show the window at once; the game loads behind it.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // A window surface is shown as soon as it is updated, whatever the renderer says: the loop paces itself.
    vsync = !software && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    const auto shown_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started()).count();
    log::debug(std::string("window: ") + (info.name ? info.name : "?") + " renderer" + (vsync ? " with vsync" : "") +
               ", shown " + std::to_string(shown_ms) + " ms after start");

    s.dev().set_hooks(device_hooks{
        [](bool keep_awake) { keep_awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); },
        [renderer, &vsync](int interval) {
          const bool ok = SDL_RenderSetVSync(renderer, interval > 0 ? 1 : 0) == 0;
          if (ok) vsync = interval > 0;
          return ok;
        },
        {}});
    fonts_job.wait();  // the painter's texts use the fonts from here on
    scene_painter painter(renderer, text);
    // In software only what changed is drawn again and shown.
    painter.target().set_recording(software);
    input_router router(s.loop(), s.ui(), &s.top());
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    router.set_window_size(ww, wh);

    if (audio.open()) audio_context::shared().set_backend(audio.mixer());
    store_job.wait();
    content.wait();
    for (auto& [page, surface] : first_pages.pages) painter.pictures().adopt(page, surface);
    first_pages.pages.clear();
    if (g.register_scenes) g.register_scenes(s.scenes());
    bool loaded = s.load(st.scene, g.first_scene);
    if (!loaded && !st.scene.empty()) loaded = s.load({}, g.first_scene);
    if (!loaded) {
      std::fprintf(stderr, "error: no scene to start\n");
      exit_code = 1;
    }

    // The window's pixels were lost or shown afresh: the next frame is drawn and shown whole.
    auto handle = [&](const SDL_Event& e) {
      if (e.type == SDL_WINDOWEVENT &&
          (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
           e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)) {
        painter.target().invalidate();
      }
      router.handle(e, painter.view());
    };
    steady_clock_source clock;
    double last = clock.now_seconds();
    int frames_run = 0;
    // While the game asks for few drawn frames, the frames between run without drawing; a change of the
    // interval (into or out of such a screen) is drawn at once.
    double last_drawn = -1.0e9;
    double drawn_interval = 0.0;
    while (exit_code == 0) {
      SDL_Event e;
      if (router.minimised()) {
        // Paused like a phone app in the background: no frames until the window comes back.
        if (SDL_WaitEventTimeout(&e, 250) != 0) handle(e);
        while (SDL_PollEvent(&e) != 0) handle(e);
        last = clock.now_seconds();
        if (router.quit()) break;
        continue;
      }
      while (SDL_PollEvent(&e) != 0) handle(e);
      if (router.quit()) break;
      const double now = clock.now_seconds();
      s.loop().frame(now - last);
      last = now;
      if (s.dev().quit_requested()) break;
      const double interval = s.dev().redraw_interval();
      const bool draw = interval <= 0.0 || interval != drawn_interval || now - last_drawn >= interval;
      if (draw) {
        drawn_interval = interval;
        last_drawn = now;
        // The software renderer draws into the window's own pixels; copies are blended there directly.
        if (software) painter.target().set_output(SDL_GetWindowSurface(window));
        painter.draw_scene(s.scenes().current());
        s.top().draw(painter);
        if (software) {
          const std::span<const SDL_Rect> changed = painter.target().finish();
          SDL_RenderFlush(renderer);
          if (!changed.empty()) SDL_UpdateWindowSurfaceRects(window, changed.data(), int(changed.size()));
        } else {
          SDL_RenderPresent(renderer);
        }
      }
      ++frames_run;
      if (g.frame_presented) g.frame_presented(frames_run);
      // The sounds are made and the music's SoundFont (the longest load of all) is read once the first frame is
      // up, so they do not share the processor with the start-up; whatever is asked for sooner waits for them.
      if (frames_run == 1) {
        settle_warm_memory();
        clip_library::shared().start_pending();
        audio.load_music();
      }
      if (st.frames >= 0 && frames_run >= st.frames) break;  // a timed run (checks under Xvfb)
      if (!vsync || !draw) {
        // Nothing shown waits for no refresh: the rest of the frame's time is slept, woken by input.
        const double spent = clock.now_seconds() - now;
        if (spent < kFrame) {
          if (draw) {
            SDL_Delay(Uint32((kFrame - spent) * 1000.0));
          } else if (SDL_WaitEventTimeout(&e, int((kFrame - spent) * 1000.0)) != 0) {
            handle(e);
          }
        }
      }
    }
    // The game saves in its quit notification; then the scene goes and the app exits.
    if (software) {
      const auto& d = painter.target().stats();
      log::debug("window: " + std::to_string(d.frames) + " frames drawn in software, " + std::to_string(d.full_frames) +
                 " whole; " + std::to_string(d.pixels / std::max<std::uint64_t>(1, d.frames)) +
                 " pixels and " + std::to_string(d.calls_drawn / std::max<std::uint64_t>(1, d.frames)) + " of " +
                 std::to_string(d.calls / std::max<std::uint64_t>(1, d.frames)) + " calls drawn a frame, " +
                 std::to_string(d.scaled_pixels / std::max<std::uint64_t>(1, d.frames)) + " pixels scaled, " +
                 std::to_string(painter.target().kept_bytes() >> 10) + " KB of scaled copies kept");
    }
    s.loop().notify_quit();
    s.scenes().unload();
    audio_context::shared().set_backend(nullptr);
    audio.close();
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return exit_code;
}

game_hooks demo_hooks() {
  game_hooks d;
  d.name = "quillmoor-engine-demo";
  d.title = "Engine demo";
  d.first_scene = std::string(demo_scene_name);
  d.register_content = [] { register_demo_content(); };
  d.register_scenes = [](scene_manager& m) { register_demo_scene(m); };
  d.choices.scenes = {{std::string(demo_scene_name), ""}};
  return d;
}

// The game's choices with what the hooks already say filled in.
game_choices choices_of(const game_hooks& g) {
  game_choices c = g.choices;
  c.game = g.name;
  if (c.scenes.empty() && !g.first_scene.empty()) c.scenes.push_back({g.first_scene, ""});
  return c;
}

}  // namespace

int run_app(const launch_settings& st, const game_hooks& game) {
  started();
  app_options::current() = st.options;
  log::set_verbose(st.verbose);
  const game_hooks demo = st.demo ? demo_hooks() : game_hooks{};
  const game_hooks& g = st.demo ? demo : game;
  if (st.mode == run_mode::help) {
    std::fputs(usage(st.options.args.empty() ? "" : st.options.args[0], choices_of(g)).c_str(), stdout);
    return 0;
  }
  // Two games on one save would each write their own game over the other's: the second one stops here,
  // before it touches the save or the log beside it. A picture of another stage only reads a copy of the
  // save and leaves nothing beside it.
  save_lock lock;
  const std::filesystem::path save = store_file(st, g);
  const bool reads_only = st.mode == run_mode::screenshot && st.options.open_stage > 0;
  if (!save.empty() && !reads_only) {
    std::string why;
    switch (lock.acquire(save, why)) {
      case save_lock::result::held: break;
      case save_lock::result::taken:
        std::fprintf(stderr, "error: the save %s is open in another game; close that game first\n",
                     save.string().c_str());
        return exit_save_in_use;
      case save_lock::result::unavailable:
        log::warn("store: " + why + "; another game could open this save at the same time");
        break;
    }
  }
  switch (st.mode) {
    case run_mode::help: return 0;
    case run_mode::headless: return run_headless(st, g, save);
    case run_mode::screenshot: return run_screenshot(st, g, save);
    case run_mode::window: return run_window(st, g, save);
  }
  return 0;
}

int run_app_main(int argc, char** argv, const game_hooks& game) {
  started();
#if defined(__GLIBC__)
  // Pictures, their scaled copies and the decoders' buffers are large blocks that come and go with the
  // screens: each is mapped on its own and given back to the system when freed. (glibc would raise the
  // threshold at the first such free and keep the later ones in a heap that cannot shrink past them.)
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] != nullptr ? argv[i] : "");
  launch_settings st = parse_command_line(args);
  if (st.error.empty() && st.mode != run_mode::help) {
    st.error = check_choices(st, choices_of(st.demo ? demo_hooks() : game));
  }
  if (!st.error.empty()) {
    std::fprintf(stderr, "error: %s\n", st.error.c_str());
    return 2;
  }
  return run_app(st, game);
}

}  // namespace eng::platform
