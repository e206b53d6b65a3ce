/*
 * Turns the program's arguments into a launch_settings, tests the names in it against what a game
 * offers, and writes the --help text. Parsing knows nothing of the game: parse_command_line checks
 * only form and range, and check_choices then takes its result with a game_choices and looks up
 * the language, scene and panel. A refusal travels as one line of text: parsing leaves it in
 * launch_settings::error, check_choices returns it. The help is built from the same game_choices,
 * so the names it lists are the ones the check accepts. No state is kept between calls.
 */
#include "engine/platform/cli.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace eng::platform {

namespace {

// The whole of `s` must be one decimal integer. from_chars stops at the first character it cannot
// use, so "12x" reads 12 but leaves the pointer short of the end and is refused. Empty text, a
// leading space or plus sign, and a value too large for int fail as well. After "12x" `out`
// already holds 12, so callers must go by the result.
bool to_int(std::string_view s, int& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool to_seconds(const std::string& s, double& out) {
  // Without this test empty text would pass as 0: strtod would read nothing and leave `end` at the
  // start, which is also the end of an empty string.
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // strtod also reads "inf" and "nan", which isfinite turns away. The range is 0 to 86400 seconds,
  // one day, both ends included.
  return end == s.c_str() + s.size() && std::isfinite(out) && out >= 0.0 && out <= 24.0 * 3600.0;
}

// "a, b, c" from the names; "name (what)" where a name has a note.
std::string listed(const std::vector<named_choice>& names) {
  std::string out;
  for (const named_choice& n : names) {
    if (!out.empty()) out += ", ";
    out += n.name;
    if (!n.what.empty()) out += " (" + n.what + ")";
  }
  return out;
}

std::string listed(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// "a", "a or b", "a, b or c".
std::string or_list(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The separator goes in before a name, so the last index picks " or ": of three names, index 1
    // gets ", " and index 2 gets " or ".
    if (i > 0) out += i + 1 == names.size() ? " or " : ", ";
    out += names[i];
  }
  return out;
}

std::string bare_names(const std::vector<named_choice>& names) {
  std::string out;
  for (const named_choice& n : names) out += (out.empty() ? "" : ", ") + n.name;
  return out;
}

// `name` draws the text to compare out of an item, so one search serves plain strings and
// named_choice lists alike. The match is exact, case included, and an empty list offers nothing.
template <class List, class Name>
bool offered(const List& list, const std::string& want, Name name) {
  for (const auto& item : list) {
    if (name(item) == want) return true;
  }
  return false;
}

// Words of `text` in lines of at most `width` characters, each after `indent` spaces.
std::string wrapped(const std::string& text, std::size_t indent, std::size_t width) {
  std::istringstream words(text);
  std::string out;
  std::string line;
  for (std::string w; words >> w;) {
    // The indent counts toward the width: with 6 and 100, a line holds 94 characters of text. The
    // first word of a line is taken whatever its length, so one that is too long stands alone,
    // unsplit, with no blank line before it.
    if (!line.empty() && indent + line.size() + 1 + w.size() > width) {
      out += std::string(indent, ' ') + line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + w;
  }
  if (!line.empty()) out += std::string(indent, ' ') + line + "\n";
  return out;
}

}  // namespace

// Reads the arguments in one pass from index 1, since args[0] is the program, and settles the mode
// only after the loop, so options may come in any order. Reading goes on after an error; a caller
// must look at `error` before it uses the other fields.
launch_settings parse_command_line(const std::vector<std::string>& args) {
  launch_settings st;
  st.options.args = args;
  bool headless = false;
  std::string screenshot_only;  // the first option given that only a screenshot uses
  auto fail = [&](std::string msg) {
    // The first error is kept, so later ones, which may only follow from it, do not replace it.
    if (st.error.empty()) st.error = std::move(msg);
  };
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string a = args[i];
    std::string inline_value;
    bool has_inline = false;
    if (a.starts_with("--")) {
      // Cuts at the first '=' only, so "--store=a=b" gives the option "--store" and the value
      // "a=b". has_inline is kept apart from the text because "--store=" does give a value, an
      // empty one.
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
        fail(a + " needs a value (--help lists the options)");
        return false;
      }
      // Moving the outer loop's index uses the value up; otherwise the loop would read it next as
      // an option. The argument is taken as it stands, leading dashes or not.
      out = args[++i];
      return true;
    };
    auto for_screenshot = [&] {
      // Only notes the name: whether --screenshot is there too is not known until the last
      // argument is read.
      if (screenshot_only.empty()) screenshot_only = a;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      st.mode = run_mode::help;
    } else if (a == "--screenshot") {
      if (value(v)) {
        if (v.empty()) fail("--screenshot needs a file name");
        st.screenshot_path = v;
      }
    } else if (a == "--scene") {
      if (value(v)) st.scene = v;
    } else if (a == "--after") {
      for_screenshot();
      if (value(v) && !to_seconds(v, st.after_seconds)) fail("--after wants seconds, not \"" + v + "\"");
      // "--after 0" leaves after_seconds at its default of 0.0, so this flag alone tells it from
      // no --after at all.
      st.after_given = true;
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
      for_screenshot();
      if (value(v)) st.options.open_panel = v;
    } else if (a == "--stage" || a == "--step") {
      for_screenshot();
      int n = 0;
      if (value(v)) {
        // Numbers start at 1, which leaves 0 free to mean "not given", as check_choices reads it.
        if (!to_int(v, n) || n < 1) {
          fail(a + " wants a number from 1, not \"" + v + "\"");
        } else {
          (a == "--stage" ? st.options.open_stage : st.options.open_step) = n;
        }
      }
    } else if (a == "--layout") {
      for_screenshot();
      if (value(v)) {
        if (v.empty()) fail("--layout needs a file name");
        st.layout_path = v;
      }
    } else if (a == "--debug-panel") {
      st.options.debug_panel = true;
    } else if (a == "--verbose") {
      st.verbose = true;
    } else if (a == "--demo") {
      st.demo = true;
    } else if (a == "--size") {
      for_screenshot();
      if (value(v)) {
        const auto x = v.find('x');
        // For "800x600", x is 3 and the halves are "800" and "600". The test for a missing 'x' has
        // to come first, as both substr calls build on its position. "800x600x2" is refused
        // because "600x2" is not a whole number.
        if (x == std::string::npos || !to_int(std::string_view(v).substr(0, x), st.width) ||
            !to_int(std::string_view(v).substr(x + 1), st.height) || st.width < 16 || st.height < 16 ||
            st.width > 8192 || st.height > 8192) {
          fail("--size wants WIDTHxHEIGHT from 16x16 to 8192x8192, not \"" + v + "\"");
        }
      }
    } else {
      // Quotes the argument as typed, with its "=value" part, which `a` has lost by now. No value
      // was read on this path, so `i` still points at it.
      fail("unknown option \"" + args[i] + "\" (--help lists the options)");
    }
  }
  // Help wins over the other modes, and a screenshot over --headless. With help the check for
  // stray screenshot options is skipped, but an error found in the loop stays.
  if (st.mode != run_mode::help) {
    if (!st.screenshot_path.empty()) {
      st.mode = run_mode::screenshot;
    } else if (headless) {
      st.mode = run_mode::headless;
    }
    if (st.mode != run_mode::screenshot && !screenshot_only.empty()) {
      fail(screenshot_only + " works with --screenshot PATH only");
    }
  }
  // Both modes without a window set this flag, so --screenshot alone is enough to turn it on.
  st.options.headless = st.mode == run_mode::headless || st.mode == run_mode::screenshot;
  return st;
}

// Tests the language, scene, panel, stage, step and debug panel in that order, and the first that
// fails gives the line. What was not asked for passes. An empty scene list refuses whatever scene
// is named, unlike an empty language list.
std::string check_choices(const launch_settings& st, const game_choices& c) {
  const std::string& lang = st.options.language_override;
  if (!lang.empty() && !c.languages.empty() && !offered(c.languages, lang, [](const std::string& s) { return s; })) {
    return "unknown language \"" + lang + "\"; the codes are " + listed(c.languages);
  }
  auto name = [](const named_choice& n) { return n.name; };
  if (!st.scene.empty() && !offered(c.scenes, st.scene, name)) {
    return "unknown scene \"" + st.scene + "\"; the scenes are " + bare_names(c.scenes);
  }
  const std::string& panel = st.options.open_panel;
  if (!panel.empty() && !offered(c.panels, panel, name)) {
    if (c.panels.empty()) return "there is no panel to open here (\"" + panel + "\")";
    return "unknown panel \"" + panel + "\"; the panels are " + bare_names(c.panels);
  }
  // A stage and a step mean something only to the panels that take them.
  auto taken_by = [&](const char* option, int given, const std::vector<std::string>& takers) -> std::string {
    // Passes when the number was not given or the opened panel is among the takers. With takers
    // {"map"}, "--stage 3 --open shop" gives "--stage goes with --open map, not --open shop";
    // without --open the part after the comma is left out.
    if (given <= 0 || (!panel.empty() && offered(takers, panel, [](const std::string& s) { return s; }))) return {};
    if (takers.empty()) return std::string(option) + " goes with a panel that takes one, and there is none here";
    return std::string(option) + " goes with --open " + or_list(takers) +
           (panel.empty() ? std::string() : ", not --open " + panel);
  };
  if (std::string why = taken_by("--stage", st.options.open_stage, c.stage_panels); !why.empty()) return why;
  if (std::string why = taken_by("--step", st.options.open_step, c.step_panels); !why.empty()) return why;
  if (st.options.debug_panel && !c.debug_panel) {
    return "this build has no debug panel (it is in Debug builds, or Release configured with -DQM_DEBUG_PANEL=ON)";
  }
  return {};
}

// The rows come in the order --help prints them. Text that depends on the game is joined in only
// where `c` has it, so an empty game_choices still gives a full table.
std::vector<option_help> option_table(const game_choices& c) {
  const std::string game = c.game.empty() ? "GAME" : c.game;
  std::vector<option_help> rows;
  rows.push_back({"--store PATH", "play from this save file instead of $XDG_DATA_HOME/" + game + "/save.db (or ~/.local/share/" +
                                      game + "/save.db); the debug log " + game + ".log, with " + game + ".1.log and " +
                                      game + ".2.log from the two runs before, is kept beside the save (--headless "
                                      "and --screenshot keep a fresh save in memory, and no log file, unless given)"});
  rows.push_back({"--language CODE", c.languages.empty() ? "start in a language"
                                                         : "start in a language: " + listed(c.languages)});
  rows.push_back({"--scene NAME", "start in a scene: " + listed(c.scenes)});
  rows.push_back({"--ads=none", "the rewarded ads never fill (the simulated ad panel never opens); --ads=sim, the "
                                "default, simulates them"});
  rows.push_back({"--settings FILE", "ad unit identifiers, the ads test device and the services environment, as key "
                                     "= value lines" +
                                         (c.settings_env.empty() ? std::string()
                                                                 : " (also " + c.settings_env + "=FILE)")});
  rows.push_back({"--debug-panel", "shows the debug panel (in Debug builds, or Release configured with "
                                   "-DQM_DEBUG_PANEL=ON; other builds refuse this option)"});
  rows.push_back({"--verbose", "shows every line of the debug log on the terminal, not only warnings and errors"});
  rows.push_back({"--screenshot PATH", "renders one frame offscreen to a PNG file and exits (no display needed)"});
  rows.push_back({"--after SECONDS", "with --screenshot: runs this many seconds of 1/60 s frames first (by default "
                                     "as many as the scene takes to come in, its fade from black over)"});
  rows.push_back({"--size WxH", "with --screenshot: the picture's size in pixels (default 1080x1920)"});
  rows.push_back({"--open PANEL", "with --screenshot: opens a panel first" +
                                      (c.panels.empty() ? std::string() : ": " + listed(c.panels)) +
                                      (c.panel_note.empty() ? std::string() : "; " + c.panel_note)});
  auto for_panels = [](const std::vector<std::string>& takers, const std::string& note, const char* fallback) {
    // With takers "map" and "shop" the row starts "with --open map or shop: " and goes on with the
    // game's note, or with the fallback when the note is empty.
    if (takers.empty()) return std::string("with --open: ") + fallback + " (no panel here takes one)";
    return "with --open " + or_list(takers) + ": " + (note.empty() ? std::string(fallback) : note);
  };
  rows.push_back({"--stage N", for_panels(c.stage_panels, c.stage_note, "opens the panel at stage N") +
                                   "; the save is only read, and a file given to --store stays as it was"});
  rows.push_back({"--step M", for_panels(c.step_panels, c.step_note, "opens the panel at step M")});
  rows.push_back({"--layout FILE", "with --screenshot: also writes where each drawn image and text of the "
                                   "interface lies and what each text says, one line each, for the layout tests"});
  rows.push_back({"--headless", "runs without a window and exits after --frames N frames (no display needed)"});
  rows.push_back({"--frames N", "the frames to run: with --headless (default 0), or in a window, which then closes"});
  rows.push_back({"--demo", "the engine's demo scene instead of the game"});
  rows.push_back({"--help", "lists these options"});
  return rows;
}

std::string usage(std::string_view program, const game_choices& c) {
  // Only the last part of the path is shown: "/opt/bin/app" becomes "app".
  const std::string p = program.empty() ? std::string("quillmoor") : std::filesystem::path(program).filename().string();
  std::string out = "Usage: " + p + " [OPTION...]\n" +
                    wrapped("Plays in a window. --screenshot PATH renders one frame to a PNG file instead, and "
                            "--headless --frames N runs N frames without a window; neither needs a display.",
                            2, 100) +
                    "\nOptions:\n";
  for (const option_help& row : option_table(c)) out += "  " + row.option + "\n" + wrapped(row.what, 6, 100);
  out += "\nExit status: 0 when done, 1 when the game cannot run (no display, no scene), 2 for a bad option.\n";
  // wrapped ends its last line itself, so only the built-in text carries its own newline.
  out += c.keys.empty() ? std::string("Keys: arrows to command, Escape is the back key, Enter and Space confirm.\n")
                        : wrapped("Keys: " + c.keys, 0, 100);
  return out;
}

}  // namespace eng::platform
