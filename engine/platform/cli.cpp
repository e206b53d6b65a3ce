#include "engine/platform/cli.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace eng::platform {

namespace {

bool to_int(std::string_view s, int& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool to_seconds(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out) && out >= 0.0 && out <= 24.0 * 3600.0;
}

}  // namespace

launch_settings parse_command_line(const std::vector<std::string>& args) {
  launch_settings st;
  st.options.args = args;
  bool headless = false;
  auto fail = [&](std::string msg) {
    if (st.error.empty()) st.error = std::move(msg);
  };
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string a = args[i];
    std::string inline_value;
    bool has_inline = false;
    if (a.starts_with("--")) {
      if (const auto eq = a.find('='); eq != std::string::npos) {
        inline_value = a.substr(eq + 1);
        a = a.substr(0, eq);
        has_inline = true;
      }
    }
    auto value = [&](std::string& out) {
      if (has_inline) {
        out = inline_value;
        return true;
      }
      if (i + 1 >= args.size()) {
        fail(a + " needs a value");
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      st.mode = run_mode::help;
    } else if (a == "--screenshot") {
      if (value(v)) st.screenshot_path = v;
    } else if (a == "--scene") {
      if (value(v)) st.scene = v;
    } else if (a == "--after") {
      if (value(v) && !to_seconds(v, st.after_seconds)) fail("--after wants seconds, not \"" + v + "\"");
    } else if (a == "--language") {
      if (value(v)) st.options.language_override = v;
    } else if (a == "--headless") {
      headless = true;
    } else if (a == "--frames") {
      if (value(v) && (!to_int(v, st.frames) || st.frames < 0)) fail("--frames wants a count, not \"" + v + "\"");
    } else if (a == "--store") {
      if (value(v)) st.options.store_path = v;
    } else if (a == "--ads") {
      if (value(v)) {
        if (v == "none" || v == "sim") {
          st.options.ads_mode = v;
        } else {
          fail("--ads is \"none\" or \"sim\", not \"" + v + "\"");
        }
      }
    } else if (a == "--settings") {
      if (value(v)) st.options.settings_path = v;
    } else if (a == "--open") {
      if (value(v)) st.options.open_panel = v;
    } else if (a == "--debug-panel") {
      st.options.debug_panel = true;
    } else if (a == "--demo") {
      st.demo = true;
    } else if (a == "--size") {
      if (value(v)) {
        const auto x = v.find('x');
        if (x == std::string::npos || !to_int(std::string_view(v).substr(0, x), st.width) ||
            !to_int(std::string_view(v).substr(x + 1), st.height) || st.width < 16 || st.height < 16 ||
            st.width > 8192 || st.height > 8192) {
          fail("--size wants WIDTHxHEIGHT, not \"" + v + "\"");
        }
      }
    } else {
      fail("unknown option \"" + args[i] + "\"");
    }
  }
  if (st.mode != run_mode::help) {
    if (!st.screenshot_path.empty()) {
      st.mode = run_mode::screenshot;
    } else if (headless) {
      st.mode = run_mode::headless;
    }
  }
  st.options.headless = st.mode == run_mode::headless || st.mode == run_mode::screenshot;
  return st;
}

std::string usage(std::string_view program) {
  const std::string p(program.empty() ? "quillmoor" : program);
  return "Usage:\n"
         "  " + p + " [options]                 play in a window\n"
         "  " + p + " --screenshot PATH [...]   render one frame to a PNG file (no display needed)\n"
         "  " + p + " --headless --frames N     run N frames without a window and exit\n"
         "\n"
         "Options:\n"
         "  --store PATH        the save file (default: $XDG_DATA_HOME/quillmoor/save.db;\n"
         "                      --headless and --screenshot use a fresh in-memory store unless given)\n"
         "  --language CODE     start in this language (one of the game's language codes)\n"
         "  --ads=none          no rewarded ads (every load fails with no fill); --ads=sim is the default\n"
         "  --settings FILE     ad units and services settings (lines of key = value)\n"
         "  --open NAME         screenshot: have the game open this panel first (e.g. state, option)\n"
         "  --debug-panel       show the debug panel\n"
         "  --scene NAME        start in this scene\n"
         "  --after SECONDS     screenshot: run this many seconds of 1/60 s frames first (default 0)\n"
         "  --size WxH          screenshot size in pixels (default 1080x1920)\n"
         "  --frames N          headless: frames to run (in a window: close after N frames)\n"
         "  --demo              the engine's demo scene instead of the game\n"
         "  --help              this text\n"
         "\n"
         "Keys: arrows to command, Escape is the back key, Enter and Space confirm.\n";
}

}  // namespace eng::platform
