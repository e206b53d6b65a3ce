/*
 * Turns the story's text files into checked data: the stage table, the scenes and the prologue.
 * Bytes are split into token lines; scene and prologue lines then pass through compact_expander,
 * which writes short forms out as plain actions, and action_reader turns each indented line into
 * an action. The parsers gather these into rows, steps and parts, then run the rules that span
 * several lines, such as buttons, bubbles and exits. Faults go into one shared problem list and
 * parsing goes on, so a single run can report many. The stage table must be parsed before the
 * scenes, which are checked against it.
 */
#include "game/story/story_script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "engine/core/log.hpp"
#include "game/content/content.hpp"
#include "game/embedded_data.hpp"
#include "game/texts/speaker_names.hpp"
#include "game/texts/text_table.hpp"

namespace qm::story {

std::string problem::text() const {
  return line > 0 ? file + ":" + std::to_string(line) + ": " + what : file + ": " + what;
}

// Stage 7 with tag "ab" and step 3 gives "stage_7_ab_event_3"; without a tag it gives
// "stage_7_event_3". default_label cuts characters off the end of this text, so a change of format
// here must be carried over there.
std::string step_id(const stage_row& row, int step) {
  std::string id = "stage_" + std::to_string(row.stage) + "_";
  if (!row.tag.empty()) id += row.tag + "_";
  return id + "event_" + std::to_string(step);
}

// Stage 7 with tag "ab" lives in "data/story/stage_7_ab.story". parse_scene compares this text
// with the path it was given, and game_story reads the stage number back out of the same pattern,
// so the three must agree.
std::string scene_path(const stage_row& row) {
  return "data/story/stage_" + std::to_string(row.stage) + (row.tag.empty() ? "" : "_" + row.tag) + ".story";
}

// Names the table without folder or extension: stage 7 speaks from "story_7", which the messages
// of parse_scene show as "data/texts/story_7.tsv".
std::string lines_table(int stage) { return "story_" + std::to_string(stage); }

// A binary search, so the rows must be sorted by stage; parse_stage_table sorts them as its last
// act. The pointer leads into `rows` and is good only while that vector is left alone. Null means
// the stage has no row.
const stage_row* stage_table::find(int stage) const {
  auto it = std::lower_bound(rows.begin(), rows.end(), stage, [](const stage_row& r, int s) { return r.stage < s; });
  return it != rows.end() && it->stage == stage ? &*it : nullptr;
}

// Adds up the counts declared in the table, not the steps found in the scene files; parse_scene
// reports a scene whose own count differs.
int stage_table::total_steps() const {
  int n = 0;
  for (const stage_row& r : rows) n += r.steps;
  return n;
}

// parse_prologue relies on the null result twice: to refuse a part written a second time, and to
// name the parts still missing at the end of the file.
const prologue_part* prologue::find(std::string_view id) const {
  for (const prologue_part& p : parts)
    if (p.id == id) return &p;
  return nullptr;
}

namespace {
// The parts a prologue file must hold, each exactly once. An ID outside this list is refused and a
// missing one reported, but the order in which the file writes them is not checked.
constexpr std::string_view k_prologue_parts[] = {"1", "2", "hint", "3", "5"};
// Keys of the prologue's text table that no step has to show. parse_prologue exempts them from the
// unused-line report and requires them to exist as rows.
constexpr std::string_view k_screen_texts[] = {"4_1", "4_2"};
}  // namespace

std::span<const std::string_view> prologue_parts() { return k_prologue_parts; }
std::span<const std::string_view> prologue_screen_texts() { return k_screen_texts; }

// Part "2", step 3 gives "prologue_2_3". The "hint" part has one fixed id and ignores the step
// number, so two steps of that part would share it.
std::string prologue_step_id(std::string_view part, int step) {
  if (part == "hint") return "big_attack_info_start";
  return "prologue_" + std::string(part) + "_" + std::to_string(step);
}

// Null also covers a scene whose file was found but had a problem, since game_story leaves such
// scenes out of the list.
const scene* story_data::find_scene(int stage) const {
  for (const scene& s : scenes)
    if (s.stage == stage) return &s;
  return nullptr;
}

namespace {

// ---------------------------------------------------------------- lines and tokens

struct token {
  // The text with quotes and escapes already taken off, so \" is held as a bare quote character.
  std::string text;
  // Remembered because the label option of a stage row accepts only a quoted text, and because
  // line_text has to put the quotes back. The other parsing looks at the text alone.
  bool quoted = false;
};

// One line that still means something after comments and blanks are gone. Lines returned by
// read_raw_lines hold at least one token, which is why the parsers may look at tokens[0] without
// asking.
struct source_line {
  // Counted from 1 over all the lines of the file, dropped ones included, so it matches what an
  // editor shows. Lines written by the expander carry the number of the short form they came from.
  int number = 0;
  // The one thing that tells an action from a header: a line starting with a space or a tab
  // belongs to the header above it.
  bool indented = false;
  std::vector<token> tokens;
};

// Splits a file into its meaningful lines: comments and blank lines dropped, tokens split at blanks,
// "quoted text" kept whole (\" and \\ inside it).
std::vector<source_line> read_raw_lines(std::string_view file, std::string_view bytes,
                                       std::vector<problem>& problems) {
  std::vector<source_line> out;
  int number = 0;
  std::size_t pos = 0;
  // The test is <= so that a last line without a newline is still read. For "a\n" a second pass
  // sees an empty line at position 2, drops it for having no tokens, and moves the position to 3,
  // which ends the loop.
  while (pos <= bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view raw = bytes.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    // Files saved with Windows line ends leave a carriage return here; kept, it would become part
    // of the line's last word and no keyword would match.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    source_line sl;
    sl.number = number;
    sl.indented = !raw.empty() && (raw[0] == ' ' || raw[0] == '\t');
    bool bad = false;
    for (std::size_t i = 0; i < raw.size() && !bad;) {
      const char c = raw[i];
      if (c == ' ' || c == '\t') {
        ++i;
        continue;
      }
      // A # outside quotes ends the line, even directly after a word, because the unquoted branch
      // below stops at it too: "wait 1#x" reads as "wait" and "1". Inside quotes it is ordinary
      // text.
      if (c == '#') break;
      token t;
      if (c == '"') {
        t.quoted = true;
        ++i;
        bool closed = false;
        while (i < raw.size()) {
          if (raw[i] == '\\' && i + 1 < raw.size() && (raw[i + 1] == '"' || raw[i + 1] == '\\')) {
            t.text += raw[i + 1];
            i += 2;
          } else if (raw[i] == '"') {
            closed = true;
            ++i;
            break;
          } else {
            t.text += raw[i++];
          }
        }
        // A quoted text cannot run over a line's end. The whole line is then dropped rather than
        // kept with a guessed token, so a later stage does not see it in a half-read form.
        if (!closed) {
          problems.push_back({std::string(file), number, "a quoted text is not closed"});
          bad = true;
        }
      } else {
        while (i < raw.size() && raw[i] != ' ' && raw[i] != '\t' && raw[i] != '#') t.text += raw[i++];
      }
      sl.tokens.push_back(std::move(t));
    }
    if (bad || sl.tokens.empty()) continue;
    out.push_back(std::move(sl));
    if (end == bytes.size()) break;
  }
  return out;
}

// The whole text must be a number: "12x", "+5", an empty text and a value too large for an int all
// fail. On such a failure callers must not rely on `out`, since "12x" has already stored 12 in it.
bool parse_int(std::string_view s, int& out) {
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// from_chars also accepts "inf" and "nan", and a NaN would slip through the range comparisons in
// float_of, as each comparison with it is false. The isfinite test stops both here.
bool parse_float(std::string_view s, float& out) {
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// A number as a writer would write it ("0.2", "1").
std::string number_text(float v) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// Used to end an error message with the words that would have been accepted.
std::string joined(std::span<const std::string_view> list) {
  std::string out;
  for (std::string_view w : list) {
    if (!out.empty()) out += ", ";
    out += w;
  }
  return out;
}

// Names at most six operations and then "...", so that the message for an owner with a long list
// stays readable.
std::string op_list(owner o) {
  std::string out;
  int n = 0;
  for (const op_info& op : ops(o)) {
    if (n++ == 6) {
      out += ", ...";
      break;
    }
    if (!out.empty()) out += ", ";
    out += op.name;
  }
  return out;
}

// ---------------------------------------------------------------- the compact forms

// The common steps have short forms that a scene file may use instead of their actions written out. Each is
// rewritten here into exactly the actions it stands for, every one keeping the number of the line it came
// from, so that the checks and the log name the line the writer wrote.
//
//   say SIDE SPEAKER TALK [KEY] [show] [center] [raise|lower] [white|cyan|red] [pause]
//   arrive [OP ...]
//   armor_notice N SECONDS [home_first]
//   reward OP SECONDS [SECONDS]
//
// A step whose last `say` is not followed by a `next` ends with `wait 0.5` and `next`; "step N ACTION ..." is
// a step of one action.
class compact_expander {
 public:
  // Keeps a view of the file name and a reference to the caller's problem list, so both must
  // outlive the expander. One object serves one file, since its output and step state are never
  // cleared for another.
  compact_expander(std::string_view file, std::vector<problem>& problems) : file_(file), problems_(problems) {}

  // Headers close the step before them and indented lines go through action_line. The final
  // close_step is needed because the last step has no header after it to trigger its automatic
  // ending.
  std::vector<source_line> run(std::vector<source_line> in) {
    for (source_line& sl : in) {
      if (sl.indented) {
        action_line(std::move(sl));
        continue;
      }
      close_step();
      if (sl.tokens[0].text != "step") {
        out_.push_back(std::move(sl));
        continue;
      }
      header(std::move(sl));
    }
    close_step();
    return std::move(out_);
  }

 private:
  // Handles both "step N" with its actions below and the one-line form. "step 3 no_next wait 1"
  // becomes the header "step 3 no_next" and an indented "wait 1", both with the same line number.
  void header(source_line sl) {
    in_step_ = true;
    no_next_ = false;
    step_number_ = 0;
    // A bad number is not reported here, as read_step_header does that when it reads the line. It
    // leaves the step without a usable number for `say` to take as its default key.
    if (sl.tokens.size() >= 2) (void)parse_int(sl.tokens[1].text, step_number_);
    // The header keeps "step N" and its options; what follows them is the step's one action.
    std::size_t i = 2;
    while (i < sl.tokens.size() && (sl.tokens[i].text == "no_next" || sl.tokens[i].text == "runs_on")) {
      // Remembered so that close_step does not add a button to a step that declares it has none.
      no_next_ = no_next_ || sl.tokens[i].text == "no_next";
      ++i;
    }
    // Cuts the line only where a known action or short form begins. Any other word stays on the
    // header, where read_step_header reports it as an unknown option.
    const bool action_follows = i < sl.tokens.size() && sl.tokens.size() >= 2 &&
                                (find_verb(sl.tokens[i].text) != nullptr || is_form(sl.tokens[i].text));
    if (!action_follows) {
      out_.push_back(std::move(sl));
      return;
    }
    source_line act;
    act.number = sl.number;
    act.indented = true;
    // The action's tokens are copied out before the resize below removes them from the header.
    act.tokens.assign(sl.tokens.begin() + std::ptrdiff_t(i), sl.tokens.end());
    sl.tokens.resize(i);
    out_.push_back(std::move(sl));
    action_line(std::move(act));
  }

  // Adds the ending a step is allowed to leave out. The two actions carry the line number of the
  // `say` that caused them, so a complaint about them leads to a line that exists in the file.
  // Outside a step nothing is added, and the pending mark is cleared in any case so it cannot leak
  // into the next step.
  void close_step() {
    if (in_step_ && pending_say_ != 0 && !no_next_) {
      emit(pending_say_, {"wait", "0.5"});
      emit(pending_say_, {"next"});
    }
    in_step_ = false;
    pending_say_ = 0;
  }

  static bool is_form(std::string_view w) { return find_in(compact_forms(), w) >= 0; }

  // Rewrites a short form or passes the line on unchanged. Names that are neither form nor action
  // also pass, because action_reader is the one that reports them.
  void action_line(source_line sl) {
    // Each form by its name, with the rewriting it stands for.
    struct form {
      std::string_view name;
      void (compact_expander::*expand)(const source_line&);
    };
    static constexpr form forms[] = {
        {"say", &compact_expander::say_line},
        {"arrive", &compact_expander::arrive},
        {"armor_notice", &compact_expander::armor_notice},
        {"reward", &compact_expander::reward},
    };
    const std::string name = sl.tokens[0].text;
    // fail and emit both use this number, so it must be set before a form's method runs.
    line_ = sl.number;
    for (const form& f : forms) {
      if (f.name == name) {
        (this->*f.expand)(sl);
        return;
      }
    }
    // A `next` written by the author settles the pending `say`, so close_step will not add a
    // second button. A later `say` in the same step sets the mark again.
    if (name == "next") pending_say_ = 0;
    out_.push_back(std::move(sl));
  }

  // Only a `say` that was written out marks the step as needing its ending; a faulty one leaves
  // the mark as it was.
  void say_line(const source_line& sl) {
    if (say(sl)) pending_say_ = sl.number;
  }

  // arrive [OP ...]: the figures' walks in, then the party stopped.
  void arrive(const source_line& sl) {
    for (std::size_t i = 1; i < sl.tokens.size(); ++i) emit(line_, {"npc", sl.tokens[i].text});
    emit(line_, {"player", "all_idle"});
    emit(line_, {"party_stop"});
  }

  bool fail(std::string what) {
    problems_.push_back({std::string(file_), line_, std::move(what)});
    return false;
  }

  // say SIDE SPEAKER TALK [KEY] [options]
  bool say(const source_line& sl) {
    static constexpr std::string_view usage =
        "\"say SIDE SPEAKER TALK [KEY] [show] [center] [raise|lower] [white|cyan|red] [pause]\"";
    const auto& t = sl.tokens;
    if (t.size() < 4) return fail("a line is " + std::string(usage));
    const std::string& side = t[1].text;
    if (side != "left" && side != "right") return fail("\"" + side + "\" is not a side: left or right");
    const std::string& talk = t[3].text;
    if (talk != "1" && talk != "2" && talk != "3" && talk != "-") {
      return fail("\"" + talk + "\" is not a talk sound (1, 2, 3, or - for none)");
    }
    std::string key;
    std::string colour;
    std::string height;
    bool direct = false, center = false, pause = false;
    for (std::size_t i = 4; i < t.size(); ++i) {
      const std::string& w = t[i].text;
      // Sets an option's flag, or reports the word when the flag is set already. The callers
      // return at once on false, so a line gives at most one such problem.
      auto once = [&](bool& flag) {
        if (flag) return fail("\"" + w + "\" is given twice");
        flag = true;
        return true;
      };
      if (w == "show") {
        if (!once(direct)) return false;
      } else if (w == "center") {
        if (side != "left") return fail("only the left bubble has a centred place");
        if (!once(center)) return false;
      } else if (w == "pause") {
        if (!once(pause)) return false;
      } else if (w == "raise" || w == "lower") {
        if (!height.empty()) return fail("\"" + w + "\" after \"" + height + "\": one height");
        height = w;
      } else if (w == "white" || w == "cyan" || w == "red") {
        if (!colour.empty()) return fail("\"" + w + "\" after \"" + colour + "\": one colour");
        colour = w;
      } else {
        // Any word that is not an option is taken as the KEY, so a misspelt option is first read
        // as a key. With a key already present it is reported here; otherwise it shows up later as
        // a key the text table lacks. It also means a key cannot be spelled like an option.
        if (!key.empty()) return fail("\"" + w + "\" after the key \"" + key + "\": " + std::string(usage));
        key = w;
      }
    }
    // Without a KEY the line speaks the row named after its step, so step 4 uses "4". The number
    // is the one in the header. In the prologue it starts over in each part, so two parts that
    // leave the key out would name the same row.
    if (key.empty()) {
      if (step_number_ < 1) return fail("a line outside a step needs its KEY");
      key = std::to_string(step_number_);
    }
    // The bubble has to come before the plate and the line, because check_bubbles accepts those
    // two only on a bubble that already shows.
    emit(line_, {direct ? "show" : "bubble", side});
    if (center) emit(line_, {"center"});
    if (!height.empty()) emit(line_, {height, side});
    emit(line_, {"plate", side, t[2].text});
    if (!colour.empty()) emit(line_, {"colour", side, colour});
    if (pause) emit(line_, {"wait", "0.1"});
    if (talk != "-") emit(line_, {"talk", talk});
    emit(line_, {"line", side, key});
    return true;
  }

  // armor_notice N SECONDS [home_first]: the armor handed over, with its notice held that long.
  void armor_notice(const source_line& sl) {
    const auto& t = sl.tokens;
    const bool home_first = t.size() == 4 && t[3].text == "home_first";
    if (t.size() != 3 && !home_first) {
      fail("an armor's notice is \"armor_notice N SECONDS [home_first]\"");
      return;
    }
    const std::string& n = t[1].text;
    if (home_first) emit(line_, {"player", "new_battle_home_show"});
    emit(line_, {"show", "none"});
    if (!home_first) emit(line_, {"player", "new_battle_home_show"});
    emit(line_, {"panel", "up"});
    emit(line_, {"icon", "armor", n});
    emit(line_, {"sound", "item_get_play"});
    emit(line_, {"fx", "FX_item_get_play"});
    emit(line_, {"armor_new", n});
    emit(line_, {"armor_name", n});
    emit(line_, {"notice", "cloth_open"});
    emit(line_, {"wait", t[2].text});
    emit(line_, {"panel", "down"});
    emit(line_, {"next"});
    // The form brings its own `next`, but emit bypasses action_line, where a written `next` clears
    // this mark. Without the reset a `say` earlier in the step would make close_step add a second
    // button.
    pending_say_ = 0;
  }

  // reward OP SECONDS [SECONDS]: both bubbles away, a drop, its waits, the button.
  void reward(const source_line& sl) {
    const auto& t = sl.tokens;
    if (t.size() != 3 && t.size() != 4) {
      fail("a reward step is \"reward OP SECONDS [SECONDS]\"");
      return;
    }
    emit(line_, {"show", "none"});
    emit(line_, {"drop", t[1].text});
    // "reward OP 1 0.5" gives two waits, 1 and then 0.5 seconds, before the button.
    for (std::size_t i = 2; i < t.size(); ++i) emit(line_, {"wait", t[i].text});
    emit(line_, {"next"});
    pending_say_ = 0;
  }

  // Writes one plain action straight to the output, without passing through action_line again. The
  // words are copied into tokens here, so they may be views into a line that is about to go away.
  void emit(int number, std::initializer_list<std::string_view> words) {
    source_line sl;
    sl.number = number;
    sl.indented = true;
    for (std::string_view w : words) sl.tokens.push_back({std::string(w), false});
    out_.push_back(std::move(sl));
  }

  std::string_view file_;
  std::vector<problem>& problems_;
  // The rewritten file so far; run moves it out at the end.
  std::vector<source_line> out_;
  // True from a step's header until the next header. It keeps a `say` written before the first
  // step from getting an automatic ending.
  bool in_step_ = false;
  bool no_next_ = false;
  int step_number_ = 0;
  int pending_say_ = 0;  // the line of the step's last say whose next has not come yet
  // The line now being rewritten, for the problems and for the lines emitted in its place.
  int line_ = 0;
};

// The way in for scenes and the prologue. parse_stage_table calls read_raw_lines instead, so the
// actions of a stage's end must be written out in full.
std::vector<source_line> read_lines(std::string_view file, std::string_view bytes, std::vector<problem>& problems) {
  return compact_expander(file, problems).run(read_raw_lines(file, bytes, problems));
}

// The reverse of the tokenizer: quotes and backslashes are escaped again, so a quoted text would
// read back as the same token. Blanks between tokens shrink to one and comments are gone.
std::string line_text(const source_line& sl) {
  std::string out;
  for (const token& t : sl.tokens) {
    if (!out.empty()) out += ' ';
    if (!t.quoted) {
      out += t.text;
      continue;
    }
    out += '"';
    for (char c : t.text) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    out += '"';
  }
  return out;
}

// ---------------------------------------------------------------- one action

class action_reader {
 public:
  action_reader(std::string_view file, std::vector<problem>& problems) : file_(file), problems_(problems) {}

  // Reads an indented line as an action allowed at `where`; false (reported) when it is not one.
  bool read(const source_line& sl, place where, action& a) {
    line_ = sl.number;
    const std::string& name = sl.tokens[0].text;
    const verb_info* vi = find_verb(name);
    if (vi == nullptr) return fail("unknown action \"" + name + "\" (data/story/README.md lists them)");
    // `where` of a verb is a set of bits, so one verb may be allowed in steps, in stage ends or in
    // both. The message names the other place, which is right as long as there are just these two.
    if ((vi->where & where) == 0) {
      return fail("\"" + name + "\" belongs in " + std::string(where == in_step ? "a scene's end (stages.story)"
                                                                                 : "a scene step") +
                  ", not here");
    }
    usage_ = std::string(vi->name) + (vi->usage.empty() ? "" : " " + std::string(vi->usage));
    args_.assign(sl.tokens.begin() + 1, sl.tokens.end());
    // Starts from a clean action so that nothing from an earlier line remains. When read_args
    // fails `a` may be half filled, so callers drop it whenever read returns false.
    a = action{};
    a.v = vi->v;
    a.line = sl.number;
    return read_args(a);
  }

 private:
  bool fail(std::string what) {
    problems_.push_back({std::string(file_), line_, std::move(what)});
    return false;
  }
  // Must run first in each case of read_args: arg() indexes without a bounds check, and the &&
  // after this call is what keeps it from reading past the arguments.
  bool count(std::size_t n) {
    if (args_.size() == n) return true;
    return fail("\"" + usage_ + "\" takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") + ", not " +
                std::to_string(args_.size()));
  }
  const std::string& arg(std::size_t i) const { return args_[i].text; }

  // `none_ok` is set for `show` alone, where "none" puts both bubbles away. Elsewhere a side must
  // be a real bubble, and check_bubbles counts on that when it treats what is not left as right.
  bool side_of(std::size_t i, action& a, bool none_ok) {
    const std::string& w = arg(i);
    if (w == "left") {
      a.s = side::left;
    } else if (w == "right") {
      a.s = side::right;
    } else if (none_ok && w == "none") {
      a.s = side::none;
    } else {
      return fail("\"" + w + "\" is not a side: left or right" + std::string(none_ok ? " or none" : ""));
    }
    return true;
  }
  // Both bounds are allowed values: with 1 to 3, a 3 passes and a 4 is reported.
  bool int_of(std::size_t i, int lo, int hi, int& out, std::string_view what) {
    if (!parse_int(arg(i), out) || out < lo || out > hi) {
      return fail("\"" + arg(i) + "\" is not " + std::string(what) + " (" + std::to_string(lo) + " to " +
                  std::to_string(hi) + ")");
    }
    return true;
  }
  // `lo_open` shuts out the lower bound itself. The time scale uses it, so 0 is refused while 0.01
  // and 1 pass.
  bool float_of(std::size_t i, float lo, float hi, float& out, std::string_view what, bool lo_open = false) {
    if (!parse_float(arg(i), out) || out < lo || out > hi || (lo_open && out == lo)) {
      return fail("\"" + arg(i) + "\" is not " + std::string(what));
    }
    return true;
  }
  // Stores the word's position in the list, not the word. The order of a list is therefore part of
  // what the action means, and reordering one changes the numbers handed on.
  bool word_of(std::size_t i, std::span<const std::string_view> list, int& out, std::string_view what) {
    out = find_in(list, arg(i));
    if (out < 0) return fail("\"" + arg(i) + "\" is not " + std::string(what) + ": " + joined(list));
    return true;
  }
  // Stores an index into ops(o). The checks further down turn it back into a name with the same
  // owner, so an index must not be looked up in another owner's list.
  bool op_of(std::size_t i, owner o, int& out) {
    out = find_op(o, arg(i));
    if (out < 0) {
      return fail("\"" + arg(i) + "\" is not an operation of " + std::string(owner_name(o)) + " (" + op_list(o) +
                  "; the list is in game/story/story_vocabulary.cpp)");
    }
    return true;
  }
  bool figure_of(std::size_t i, int& out) { return word_of(i, figures(), out, "a figure"); }
  // Accepts one lower-case letter up to and including `last`: with 't' that is 20 letters, with
  // 'o' 15. The letter is kept as text in `word`, not as a number.
  bool letter_of(std::size_t i, char last, action& a) {
    const std::string& w = arg(i);
    if (w.size() != 1 || w[0] < 'a' || w[0] > last) {
      return fail("\"" + w + "\" is not a letter a to " + std::string(1, last));
    }
    a.word = w;
    return true;
  }

  // One case per verb, each filling only the fields that verb uses: `s` the side, `n` and `m`
  // numbers or list positions, `x` a measure, `word` a text. The && chains stop at the first
  // fault, so a line is reported once.
  bool read_args(action& a) {
    // "down" is 0 and "up" is 1, the same values the `panel` case stores by hand.
    static constexpr std::string_view sides_ud[] = {"down", "up"};
    static constexpr std::string_view lists[] = {"feature", "pet", "armor"};
    static constexpr std::string_view loops[] = {"once", "loop"};
    static constexpr std::string_view devils[] = {"mammon", "lilith"};
    switch (a.v) {
      case verb::bubble:
      case verb::raise:
      case verb::lower:
        return count(1) && side_of(0, a, false);
      case verb::show:
        return count(1) && side_of(0, a, true);
      case verb::height:
        return count(2) && side_of(0, a, false) && float_of(1, -960.0f, 960.0f, a.x, "a height on the screen");
      case verb::center:
      case verb::clear_lines:
      case verb::next:
      case verb::next_off:
      case verb::press:
      case verb::icons_off:
      case verb::party_stop:
      case verb::progress:
      case verb::summon_level_store:
        return count(0);
      case verb::plate:
        if (!count(2) || !side_of(0, a, false)) return false;
        if (find_speaker(arg(1)) == nullptr) return fail("\"" + arg(1) + "\" is not a speaker of the speaker table");
        a.word = arg(1);
        return true;
      case verb::colour:
        return count(2) && side_of(0, a, false) && word_of(1, line_colours(), a.n, "a line colour");
      case verb::talk:
        return count(1) && int_of(0, 1, 3, a.n, "a talk sound");
      case verb::line:
        if (!count(2) || !side_of(0, a, false)) return false;
        a.word = arg(1);
        return true;
      case verb::ending:
        return count(1) && word_of(0, sides_ud, a.n, "a way for the ending panel");
      case verb::panel:
        if (!count(1)) return false;
        if (arg(0) != "up" && arg(0) != "down") return fail("\"" + arg(0) + "\" is not up or down");
        a.n = arg(0) == "up" ? 1 : 0;
        return true;
      case verb::icon: {
        if (!count(2) || !word_of(0, lists, a.m, "an icon")) return false;
        // The notice panel's three icon lists, as the scene gives them to the director.
        static constexpr std::string_view list_names[] = {"info_icon_sprite_script", "info_icon_pet_sprite_script",
                                                          "info_icon_armor_sprite_script"};
        const int size = int(content::sprite_list(list_names[a.m]).size());
        // Reported apart because the range below would otherwise read "0 to -1". A list of 5
        // pictures allows 0 to 4.
        if (size == 0) return fail("the " + arg(0) + " icons have no pictures");
        return int_of(1, 0, size - 1, a.n, "a picture of the " + arg(0) + " icons' list");
      }
      case verb::notice:
        return count(1) && word_of(0, notice_setters(), a.n, "a notice");
      case verb::armor_name:
      case verb::armor_new:
        return count(1) && int_of(0, 0, 22, a.n, "an armor number");
      case verb::anim:
        // The figure has to be read before the animation, because animation() looks up the rig of
        // the figure stored in a.n.
        if (!count(3) || !figure_of(0, a.n) || !word_of(2, loops, a.m, "loop or once")) return false;
        return animation(a, 1);
      case verb::queue:
        return count(2) && figure_of(0, a.n) && animation(a, 1);
      case verb::turn:
        return count(1) && figure_of(0, a.n);
      case verb::depth:
      case verb::x_of_hero:
        return count(2) && figure_of(0, a.n) && float_of(1, -2000.0f, 2000.0f, a.x, "a number");
      case verb::depth_of:
        // Two figures, the first in `n` and the second in `m`, with the number in `x`.
        return count(3) && figure_of(0, a.n) && figure_of(1, a.m) && float_of(2, -100.0f, 100.0f, a.x, "a number");
      case verb::alpha:
        return count(2) && figure_of(0, a.n) && float_of(1, 0.0f, 1.0f, a.x, "an opacity from 0 to 1");
      case verb::time_scale:
        return count(1) && float_of(0, 0.0f, 1.0f, a.x, "a time scale above 0, at most 1", true);
      case verb::party_flag:
        return count(2) && int_of(0, 1, 5, a.n, "a companion") && int_of(1, 0, 1, a.m, "0 or 1");
      case verb::player:
        return count(1) && op_of(0, owner::player, a.n);
      case verb::npc:
        return count(1) && op_of(0, owner::npc, a.n);
      case verb::fx:
        return count(1) && op_of(0, owner::fx, a.n);
      case verb::sound:
        return count(1) && op_of(0, owner::sound, a.n);
      case verb::drop:
        return count(1) && op_of(0, owner::drop, a.n);
      case verb::monster:
        return count(1) && op_of(0, owner::monster, a.n);
      case verb::fade:
        return count(1) && op_of(0, owner::fade, a.n);
      case verb::sword:
        return count(1) && op_of(0, owner::sword, a.n);
      case verb::tutorial:
        return count(1) && op_of(0, owner::tutorial, a.n);
      case verb::music:
        return count(1) && op_of(0, owner::music, a.n);
      case verb::dream:
        return count(2) && op_of(0, owner::dream, a.n) && int_of(1, 1, 2, a.m, "a dream's phase");
      case verb::wait:
        return count(1) && float_of(0, 0.0f, 60.0f, a.x, "a wait in seconds (0 to 60)");
      case verb::join:
      case verb::leave:
        return count(1) && int_of(0, 1, 5, a.n, "a companion");
      case verb::pet:
        return count(1) && int_of(0, 1, 2, a.n, "a pet");
      case verb::armor_grant:
        return count(1) && letter_of(0, 't', a);
      case verb::summon_grant:
        return count(1) && letter_of(0, 'o', a);
      case verb::summon_new:
        return count(1) && int_of(0, 0, 14, a.n, "a summon");
      case verb::artifact:
        return count(1) && word_of(0, devils, a.n, "a devil's artifact");
      case verb::badge:
        return count(1) && word_of(0, badges(), a.n, "a badge");
      case verb::hide:
        return count(1) && word_of(0, hideable(), a.n, "an object the story may switch off");
    }
    // Reached only if `v` holds a value that no case above handles, such as a verb added to the
    // vocabulary without a case here.
    return fail("unknown action");
  }

  // Checks the name against the rig of the figure in a.n, so that a misspelt animation is found
  // while reading the file and not when the step plays.
  bool animation(action& a, std::size_t i) {
    const std::string_view rig = figure_rig(a.n);
    if (!content::rig_has_animation(rig, arg(i))) {
      return fail("figure " + std::string(figures()[std::size_t(a.n)]) + " (rig " + std::string(rig) +
                  ") has no animation \"" + arg(i) + "\"");
    }
    a.word = arg(i);
    return true;
  }

  std::string_view file_;
  std::vector<problem>& problems_;
  int line_ = 0;
  std::string usage_;
  std::vector<token> args_;
};

// Tags become part of file paths and step ids, which is why the letters are so limited. The "-"
// that stands for no tag is handled by the caller and would fail here.
bool valid_tag(std::string_view t) {
  if (t.empty()) return false;
  return std::all_of(t.begin(), t.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// From stage 90 the label keeps the step number: stage 95 gives "stage_95_event_1!!!!!". Below
// that the last two characters, "_1", are cut: stage 12 gives "stage_12_event!!!!!". The cut is
// right only because step 1 has a single digit.
std::string default_label(const stage_row& r) {
  const std::string first = step_id(r, 1);
  if (r.stage >= 90) return first + "!!!!!";
  return first.substr(0, first.size() - 2) + "!!!!!";
}

// What a step holds that the scene's rules for its first step look for.
struct step_facts {
  // The step holds "player all_idle".
  bool idle = false;
  // The step holds "party_stop". parse_scene wants this and `idle` together in step 1.
  bool stop = false;
  // Some npc operation in the step has "show" in its name; that part of the name is the whole
  // test.
  bool arrival = false;
};

// The step contract: one next button (or, declared no_next, one press at its end), no time taken after
// the button unless declared runs_on, and every line a row of its text table (collected in `used`).
step_facts check_step(std::string_view file, const step& st, const text_table* lines, const std::string& table_file,
                      std::set<std::string>& used, std::vector<problem>& problems) {
  auto bad = [&](int line, std::string what) { problems.push_back({std::string(file), line, std::move(what)}); };
  const std::string name = "step " + std::to_string(st.number);
  step_facts f;
  int nexts = 0;
  int presses = 0;
  bool after_next = false;
  bool waits_after = false;
  const action* slow = nullptr;  // the action that set the time scale below 1, until one sets it back
  for (std::size_t i = 0; i < st.actions.size(); ++i) {
    const action& a = st.actions[i];
    // The last `time_scale` counts. "time_scale 0.2", "wait 0.5", "time_scale 1" ends with null
    // and passes; without the third action the first one is reported.
    if (a.v == verb::time_scale) slow = a.x < 1.0f ? &a : nullptr;
    if (a.v == verb::next) {
      ++nexts;
      after_next = true;
    } else if (a.v == verb::press) {
      ++presses;
      if (i + 1 != st.actions.size()) bad(a.line, "\"press\" must be the step's last action");
    } else if ((a.v == verb::wait || a.v == verb::ending) && after_next) {
      if (!st.runs_on) bad(a.line, name + " takes time after its next button; declare it \"runs_on\" if it must");
      if (a.v == verb::wait) waits_after = true;
    }
    if (a.v == verb::player && ops(owner::player)[std::size_t(a.n)].name == "all_idle") f.idle = true;
    if (a.v == verb::party_stop) f.stop = true;
    if (a.v == verb::npc && ops(owner::npc)[std::size_t(a.n)].name.find("show") != std::string_view::npos) {
      f.arrival = true;
    }
    if (a.v == verb::line) {
      if (lines == nullptr) {
        bad(a.line, "line \"" + a.word + "\": there is no text table " + table_file);
      } else if (lines->find_row(a.word) == nullptr) {
        bad(a.line, "line \"" + a.word + "\" is not a key of " + table_file);
      }
      // Recorded even when the key was just reported as missing. That does no harm, as
      // unused_lines goes through the table's rows and never looks at keys the table lacks.
      used.insert(a.word);
    }
  }
  // The two kinds of step exclude each other: a no_next step has no `next` and one `press`, a
  // normal step one `next` and no `press`.
  if (st.no_next) {
    if (nexts != 0) bad(st.line, name + " is declared no_next but shows the next button");
    if (presses != 1) bad(st.line, name + " is declared no_next, so it ends with one \"press\"");
  } else {
    if (nexts != 1) {
      bad(st.line, name + " shows the next button " + std::to_string(nexts) + " times; every step shows it once");
    }
    if (presses != 0) bad(st.line, name + " presses the next button itself; only a no_next step may");
  }
  if (st.runs_on && !st.no_next && !waits_after) {
    bad(st.line, name + " is declared runs_on but does not wait after its next button");
  }
  // Slow motion lasts a beat: a step hands the next one the time as it runs.
  if (slow != nullptr) {
    bad(slow->line, name + " leaves the time scale at " + number_text(slow->x) +
                        ": set it back (\"time_scale 1\") later in the same step");
  }
  return f;
}

// Which bubbles show as a scene plays on (they stay as a step leaves them): a line or a plate goes on a
// bubble that shows. Both bubbles are away when a scene or a prologue part begins.
void check_bubbles(std::string_view file, const std::vector<step>& steps, std::vector<problem>& problems) {
  // Carried over from step to step, so step 2 may write on a bubble that step 1 opened. The state
  // starts afresh with each call, hence one call per scene and one per prologue part.
  bool on[2] = {false, false};  // left, right
  for (const step& st : steps) {
    for (const action& a : st.actions) {
      const int side_index = a.s == side::left ? 0 : 1;
      switch (a.v) {
        case verb::bubble:
          on[side_index] = true;
          // Opening one bubble puts the other away, so "bubble left", "bubble right", "line left
          // 3" is reported: the left one is hidden by then.
          on[1 - side_index] = false;
          break;
        case verb::show:
          // "show none" matches neither side and so clears both flags.
          on[0] = a.s == side::left;
          on[1] = a.s == side::right;
          break;
        case verb::line:
        case verb::plate: {
          if (on[side_index]) break;
          const std::string what = a.v == verb::line ? "line \"" + a.word + "\"" : "the " + a.word + " plate";
          const std::string where = side_index == 0 ? "left" : "right";
          problems.push_back({std::string(file), a.line,
                              on[1 - side_index] ? what + " is written on the " + where + " bubble, which is hidden "
                                                   "(the other one shows)"
                                                 : what + " is written with no bubble shown"});
          break;
        }
        default:
          break;
      }
    }
  }
}

// Every row of a text table is shown by some step, or by the director itself (`shown_by_code`).
void unused_lines(std::string_view file, const text_table& lines, const std::string& table_file,
                  const std::set<std::string>& used, std::span<const std::string_view> shown_by_code,
                  std::vector<problem>& problems) {
  // Runs after all steps have been checked, since `used` is complete only then. The problem is
  // filed under the text table and the row's own line, because that is where the stray row stands.
  for (const text_table::row& r : lines.rows()) {
    if (used.count(r.key) != 0 || find_in(shown_by_code, r.key) >= 0) continue;
    problems.push_back({table_file, r.line, "line \"" + r.key + "\" is never shown by " + std::string(file)});
  }
}

// The companion (1 to 5) a walk of the party moves, and whether it is one of the walks that take a companion
// off the stage for good; 0 for the others' walks.
struct party_walk {
  // 0 means the operation is not a companion's walk, which check_exits takes as a sign to leave
  // its record alone.
  int companion = 0;
  bool exit = false;
};
// Reads the name itself: prefix, one digit, "_", then the walk.
// "npc_friend_3_obj_go_right_and_hide" gives companion 3 and an exit. A plain "go_right" is an
// exit for companion 2 only. A digit outside 1 to 5, or a second digit, gives companion 0.
// Renaming such operations would silently change what check_exits sees.
party_walk party_walk_of(std::string_view op) {
  constexpr std::string_view prefix = "npc_friend_";
  if (!op.starts_with(prefix) || op.size() < prefix.size() + 2 || op[prefix.size() + 1] != '_') return {};
  const char c = op[prefix.size()];
  if (c < '1' || c > '5') return {};
  const std::string_view rest = op.substr(prefix.size() + 2);
  return {c - '0', rest == "obj_go_right_and_hide" || rest == "obj_go_left_and_hide" || (c == '2' && rest == "go_right")};
}

// Walks only move figures: a companion who walks off for good and never comes back in the scene leaves the
// party by the stage's end (`leave N`), so that who is in the party is what the player saw.
void check_exits(std::string_view file, const std::vector<step>& steps, const stage_row& row,
                 std::vector<problem>& problems) {
  static constexpr std::string_view names[] = {"", "Robin", "Elisha", "Duncan", "Aron", "Kundu"};
  // For each companion, the exit that still stands, or null. The pointers lead into the steps and
  // row.end, neither of which changes here. Slot 0 is unused, so that the companion's number is
  // the index.
  const action* gone[6] = {};
  const auto walk = [&](const action& a) {
    if (a.v != verb::npc) return;
    const party_walk w = party_walk_of(ops(owner::npc)[std::size_t(a.n)].name);
    // The latest walk wins, so a companion who leaves and later makes any other walk is no longer
    // gone. The steps are gone through before the stage's end, the order in which they play.
    if (w.companion != 0) gone[w.companion] = w.exit ? &a : nullptr;
  };
  for (const step& st : steps)
    for (const action& a : st.actions) walk(a);
  for (const action& a : row.end) walk(a);
  for (int c = 1; c <= 5; ++c) {
    if (gone[c] == nullptr) continue;
    bool leaves = false;
    for (const action& a : row.end) leaves = leaves || (a.v == verb::leave && a.n == c);
    if (leaves) continue;
    // An exit in the end itself is the stage table's to report (it is checked with no scene).
    const bool in_end = gone[c] >= row.end.data() && gone[c] < row.end.data() + row.end.size();
    // Each caller reports only its own exits. With steps given, those standing in row.end are
    // skipped; with no steps, as parse_stage_table calls it, only those in row.end are reported.
    // This keeps one exit from being named under both files.
    if (in_end != steps.empty()) continue;
    problems.push_back({std::string(file), gone[c]->line,
                        std::string(names[c]) + " walks off for good (" +
                            std::string(ops(owner::npc)[std::size_t(gone[c]->n)].name) + "), so stage " +
                            std::to_string(row.stage) + "'s end in " + std::string(kStagesFile) +
                            " must take " + std::string(names[c]) + " out of the party: \"leave " +
                            std::to_string(c) + "\""});
  }
}

// A step header: "step N [no_next] [runs_on]", numbered on from the steps before it. Null when it is not one.
step* read_step_header(std::string_view file, const source_line& sl, std::vector<step>& steps,
                       std::vector<problem>& problems) {
  auto bad = [&](int line, std::string what) { problems.push_back({std::string(file), line, std::move(what)}); };
  const auto& t = sl.tokens;
  int n = 0;
  if (t.size() < 2 || !parse_int(t[1].text, n) || n < 1) {
    bad(sl.number, "a step is \"step N [no_next] [runs_on]\"");
    return nullptr;
  }
  // A wrong number is reported, but the step is kept and gets the number of its place: "step 4"
  // written where 3 belongs is stored as 3. Reading can then go on, with only the text of the
  // header still showing the 4.
  if (n != int(steps.size()) + 1) {
    bad(sl.number, "step " + t[1].text + " comes where step " + std::to_string(steps.size() + 1) +
                       " belongs (steps are numbered 1, 2, 3 ... in order)");
  }
  steps.push_back(step{});
  // The pointer handed back is good until the next step is added to the same vector. The parsers
  // replace theirs at each accepted header, so they do not use it beyond that.
  step* current = &steps.back();
  current->number = int(steps.size());
  current->line = sl.number;
  for (std::size_t i = 2; i < t.size(); ++i) {
    if (t[i].text == "no_next") {
      current->no_next = true;
    } else if (t[i].text == "runs_on") {
      current->runs_on = true;
    } else {
      bad(sl.number, "\"" + t[i].text + "\" is not an option of a step (no_next, runs_on)");
    }
  }
  return current;
}

}  // namespace

// ---------------------------------------------------------------- the stage table

stage_table parse_stage_table(std::string_view file, std::string_view bytes, std::vector<problem>& problems) {
  stage_table out;
  action_reader reader(file, problems);
  std::vector<source_line> lines = read_raw_lines(file, bytes, problems);
  // Points at the last row of out.rows, so it must be let go by close() before another row is
  // added, since growing the vector may move the rows.
  stage_row* current = nullptr;
  // False once the row's header or one of its actions had a fault; close() then removes the whole
  // row, so a stage never plays with part of its end missing.
  bool current_ok = false;
  // Finishes the row being read and must run before each new header and once after the last line.
  // The progress check is skipped for rows already known to be bad, which spares the writer a
  // second report that may only follow from the first.
  auto close = [&] {
    if (current != nullptr && current_ok) {
      bool progress = false;
      for (const action& a : current->end) progress = progress || a.v == verb::progress;
      if (!progress) {
        problems.push_back({std::string(file), current->line,
                            "stage " + std::to_string(current->stage) + "'s end never records its progress"});
        current_ok = false;
      }
      // Reported, and the row still plays: its end is whole as written.
      check_exits(file, {}, *current, problems);
    }
    if (current != nullptr && !current_ok) out.rows.pop_back();
    current = nullptr;
  };
  // Holds the numbers of dropped rows as well, so a second row for a stage is refused even when
  // the first one was faulty.
  std::set<int> seen;
  for (const source_line& sl : lines) {
    if (sl.indented) {
      if (current == nullptr) {
        problems.push_back({std::string(file), sl.number, "an action before the first stage row"});
        continue;
      }
      action a;
      if (reader.read(sl, in_end, a)) {
        current->end.push_back(std::move(a));
      } else {
        current_ok = false;
      }
      continue;
    }
    close();
    const auto& t = sl.tokens;
    auto bad = [&](const std::string& what) { problems.push_back({std::string(file), sl.number, what}); };
    if (t[0].text != "stage") {
      bad("\"" + t[0].text + "\" is not a header here: a row starts with \"stage N TAG STEPS\"");
      out.rows.emplace_back();
      current = &out.rows.back();
      current_ok = false;
      continue;
    }
    stage_row row;
    row.line = sl.number;
    if (t.size() < 4) {
      bad("a stage row is \"stage N TAG STEPS [order A|B|C] [king] [no_arrival] [label \\\"TEXT\\\"]\"");
      out.rows.push_back(row);
      current = &out.rows.back();
      current_ok = false;
      continue;
    }
    bool ok = true;
    if (!parse_int(t[1].text, row.stage) || row.stage < 1 || row.stage > 500) {
      bad("\"" + t[1].text + "\" is not a stage from 1 to 500");
      ok = false;
    } else if (!seen.insert(row.stage).second) {
      bad("stage " + t[1].text + " has a row already");
      ok = false;
    }
    // "-" leaves the tag empty, and step_id and scene_path leave an empty tag out.
    if (t[2].text != "-") {
      if (!valid_tag(t[2].text)) {
        bad("\"" + t[2].text + "\" is not a tag (lower-case letters, digits, \"_\"; \"-\" for none)");
        ok = false;
      }
      row.tag = t[2].text;
    }
    if (!parse_int(t[3].text, row.steps) || row.steps < 1 || row.steps > 99) {
      bad("\"" + t[3].text + "\" is not a step count from 1 to 99");
      ok = false;
    }
    for (std::size_t i = 4; i < t.size(); ++i) {
      const std::string& o = t[i].text;
      if (o == "king") {
        row.king = true;
      } else if (o == "no_arrival") {
        // An option with a value takes the next token too, by the ++i in its branch. "order"
        // without A, B or C after it falls through to the last branch and is reported as an
        // unknown option.
        row.no_arrival = true;
      } else if (o == "order" && i + 1 < t.size() && t[i + 1].text.size() == 1 &&
                 std::string_view("ABC").find(t[i + 1].text[0]) != std::string_view::npos) {
        row.order = t[++i].text[0];
      } else if (o == "label" && i + 1 < t.size() && t[i + 1].quoted && !t[i + 1].text.empty()) {
        row.label = t[++i].text;
      } else {
        bad("\"" + o + "\" is not an option of a stage row (order A|B|C, king, no_arrival, label \"TEXT\")");
        ok = false;
      }
    }
    // Has to wait until the tag and the options are read, as the default is built from the stage
    // and the tag.
    if (row.label.empty()) row.label = default_label(row);
    out.rows.push_back(std::move(row));
    current = &out.rows.back();
    current_ok = ok;
  }
  close();
  // stage_table::find searches by halves and needs this order; the file itself may list its stages
  // in any order. It runs after the last close(), when no pointer into the rows is in use any
  // more.
  std::sort(out.rows.begin(), out.rows.end(), [](const stage_row& a, const stage_row& b) { return a.stage < b.stage; });
  return out;
}

// ---------------------------------------------------------------- a scene file

bool parse_scene(std::string_view file, std::string_view bytes, const stage_table& table, const text_table* lines,
                 scene& out, std::vector<problem>& problems) {
  // The list may already hold problems of other files. The result is true only if this file added
  // none, so it has to be measured before anything is read.
  const std::size_t before = problems.size();
  auto bad = [&](int line, std::string what) { problems.push_back({std::string(file), line, std::move(what)}); };
  out = scene{};
  out.file = std::string(file);
  // A pointer and not a copy, so the text table must live as long as the scene. Null means there
  // is no table.
  out.lines = lines;
  action_reader reader(file, problems);
  std::vector<source_line> src = read_lines(file, bytes, problems);
  // Stays null without a usable "scene" line or when the stage is not in the table; the checks
  // that need a row are then skipped.
  const stage_row* row = nullptr;
  step* current = nullptr;
  for (const source_line& sl : src) {
    const auto& t = sl.tokens;
    if (sl.indented) {
      if (current == nullptr) {
        bad(sl.number, "an action before its step (\"step N\")");
        continue;
      }
      action a;
      // A faulty action is left out and the step goes on, so one file can show all its faults at
      // once. The scene as a whole still fails through the count of problems.
      if (reader.read(sl, in_step, a)) current->actions.push_back(std::move(a));
      continue;
    }
    if (t[0].text == "scene") {
      if (row != nullptr || out.stage != 0) {
        bad(sl.number, "a second \"scene\" line");
        continue;
      }
      int stage = 0;
      if (t.size() != 3 || !parse_int(t[1].text, stage)) {
        bad(sl.number, "the first line is \"scene N TAG\" (\"-\" for a stage without a tag)");
        // 0 means no "scene" line has been seen. -1 records that the matter was reported already,
        // so the "no scene line" problem at the end is not added on top.
        out.stage = -1;
        continue;
      }
      out.stage = stage;
      row = table.find(stage);
      if (row == nullptr) {
        bad(sl.number, "stage " + t[1].text + " is not a story stage of stages.story");
        continue;
      }
      const std::string tag = t[2].text == "-" ? std::string() : t[2].text;
      if (tag != row->tag) {
        bad(sl.number, "stage " + t[1].text + "'s tag is \"" + (row->tag.empty() ? "-" : row->tag) + "\", not \"" +
                           t[2].text + "\"");
      }
      if (scene_path(*row) != file) bad(0, "stage " + t[1].text + "'s scene belongs in " + scene_path(*row));
      continue;
    }
    if (t[0].text == "step") {
      if (out.stage == 0) {
        bad(sl.number, "a step before the \"scene N TAG\" line");
        out.stage = -1;
      }
      current = read_step_header(file, sl, out.steps, problems);
      continue;
    }
    bad(sl.number, "\"" + t[0].text + "\" is not a header: \"scene N TAG\" or \"step N\" (actions are indented)");
  }
  if (out.stage == 0) bad(0, "no \"scene N TAG\" line");

  // The steps against the table and the step contract.
  if (row != nullptr) {
    if (int(out.steps.size()) != row->steps) {
      bad(0, "stage " + std::to_string(row->stage) + " has " + std::to_string(row->steps) + " steps in stages.story, " +
                 "this file " + std::to_string(out.steps.size()));
    }
    const std::string table_file = "data/texts/" + lines_table(row->stage) + ".tsv";
    // Gathered over all the steps, as a row shown by any one of them counts as used.
    std::set<std::string> used;
    for (const step& st : out.steps) {
      const step_facts f = check_step(file, st, lines, table_file, used, problems);
      if (st.number == 1) {
        if (!f.idle || !f.stop) bad(st.line, "step 1 stops the party: \"player all_idle\" and \"party_stop\"");
        // A stage declared no_arrival is excused from this rule only; it must still stop the party
        // in step 1.
        if (!row->no_arrival && !f.arrival) {
          bad(st.line, "step 1 brings the scene's first figure in (an npc ..._show_... operation), or the stage is "
                       "declared no_arrival in stages.story");
        }
      }
    }
    if (lines != nullptr) unused_lines(file, *lines, table_file, used, {}, problems);
    check_exits(file, out.steps, *row, problems);
  }
  // Needs no row, so it runs even when the scene's stage is unknown.
  check_bubbles(file, out.steps, problems);
  return problems.size() == before;
}

// ---------------------------------------------------------------- the file as the game reads it

std::vector<std::string> expanded_lines(std::string_view file, std::string_view bytes, std::vector<problem>& problems) {
  std::vector<std::string> out;
  for (const source_line& sl : read_lines(file, bytes, problems)) {
    out.push_back(std::string(file) + ":" + std::to_string(sl.number) + ": " + (sl.indented ? "    " : "") +
                  line_text(sl));
  }
  return out;
}

// ---------------------------------------------------------------- the game's story

const story_data& game_story() {
  // Built on the first call and kept until the program ends; later calls return the same object.
  // The language makes other threads wait while the first one builds it.
  static const story_data data = [] {
    story_data d;
    const embedded_set& files = game_data();
    const embedded_file* table = files.find(kStagesFile);
    // Not fatal: the table stays empty, and each scene then fails because its stage cannot be
    // found in it.
    if (table == nullptr) {
      d.problems.push_back({std::string(kStagesFile), 0, "missing from the program"});
    } else {
      d.table = parse_stage_table(table->path, table->bytes, d.problems);
    }
    for (const embedded_file& f : files.files) {
      if (!f.path.starts_with("data/story/stage_") || !f.path.ends_with(".story")) continue;
      // The file's stage, for its text table: "data/story/stage_<N>..." .
      int stage = 0;
      std::string_view rest = f.path.substr(std::string_view("data/story/stage_").size());
      std::size_t digits = 0;
      while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
      (void)parse_int(rest.substr(0, digits), stage);
      // An empty table is handed on as null, so that the report says the table is missing instead
      // of calling each key unknown.
      const text_table& lines = game_text_table(lines_table(stage));
      scene s;
      // Only a scene without a single problem is kept, and that includes text rows it never shows.
      // The game therefore sees a scene whole or not at all.
      if (parse_scene(f.path, f.bytes, d.table, lines.empty() ? nullptr : &lines, s, d.problems)) {
        d.scenes.push_back(std::move(s));
      }
    }
    std::sort(d.scenes.begin(), d.scenes.end(), [](const scene& a, const scene& b) { return a.stage < b.stage; });
    if (const embedded_file* f = files.find(kPrologueFile)) {
      const text_table& lines = game_text_table(kPrologueLines);
      if (!parse_prologue(f->path, f->bytes, lines.empty() ? nullptr : &lines, d.intro, d.problems)) {
        // The same rule for the prologue: one fault empties all of its parts, while its problems
        // stay in the list.
        d.intro.parts.clear();
      }
    } else {
      d.problems.push_back({std::string(kPrologueFile), 0, "missing from the program"});
    }
    for (const problem& p : d.problems) eng::log::warn("story: " + p.text());
    return d;
  }();
  return data;
}

}  // namespace qm::story

namespace qm::story {

// ---------------------------------------------------------------- the prologue

bool parse_prologue(std::string_view file, std::string_view bytes, const text_table* lines, prologue& out,
                    std::vector<problem>& problems) {
  const std::size_t before = problems.size();
  auto bad = [&](int line, std::string what) { problems.push_back({std::string(file), line, std::move(what)}); };
  out = prologue{};
  out.file = std::string(file);
  out.lines = lines;
  action_reader reader(file, problems);
  // Runs parallel to out.parts: both grow together, so declared[i] belongs to out.parts[i]. The
  // count is compared only after the whole file is read.
  std::vector<int> declared;  // each part's step count as its header gives it
  prologue_part* part = nullptr;
  step* current = nullptr;
  for (const source_line& sl : read_lines(file, bytes, problems)) {
    const auto& t = sl.tokens;
    if (sl.indented) {
      if (current == nullptr) {
        bad(sl.number, "an action before its step (\"step N\")");
        continue;
      }
      action a;
      if (reader.read(sl, in_step, a)) current->actions.push_back(std::move(a));
      continue;
    }
    if (t[0].text == "part") {
      // Both are dropped before the header is checked. After a bad header the steps below are then
      // reported as having no part, instead of being added to the part before it.
      current = nullptr;
      part = nullptr;
      int steps = 0;
      if (t.size() != 3 || !parse_int(t[2].text, steps) || steps < 1 || steps > 99) {
        bad(sl.number, "a part is \"part ID STEPS\" (STEPS from 1 to 99)");
        continue;
      }
      if (find_in(prologue_parts(), t[1].text) < 0) {
        bad(sl.number, "\"" + t[1].text + "\" is not a part of the prologue: " + joined(prologue_parts()));
        continue;
      }
      if (out.find(t[1].text) != nullptr) {
        bad(sl.number, "part " + t[1].text + " is written twice");
        continue;
      }
      out.parts.push_back(prologue_part{t[1].text, sl.number, {}});
      declared.push_back(steps);
      // Good until the next part is added, which may move the vector; the reset at the top of this
      // branch comes before that.
      part = &out.parts.back();
      continue;
    }
    if (t[0].text == "step") {
      if (part == nullptr) {
        bad(sl.number, "a step before its part (\"part ID STEPS\")");
        current = nullptr;
        continue;
      }
      // The steps of the part are passed, not those of the whole file, so numbering starts again
      // at 1 in each part.
      current = read_step_header(file, sl, part->steps, problems);
      continue;
    }
    bad(sl.number, "\"" + t[0].text + "\" is not a header: \"part ID STEPS\" or \"step N\" (actions are indented)");
  }

  for (std::string_view id : prologue_parts()) {
    if (out.find(id) == nullptr) bad(0, "part " + std::string(id) + " is missing");
  }
  const std::string table_file = "data/texts/" + std::string(kPrologueLines) + ".tsv";
  // Shared by all the parts, which speak from one table: a row shown in any of them is used.
  std::set<std::string> used;
  for (std::size_t i = 0; i < out.parts.size(); ++i) {
    const prologue_part& p = out.parts[i];
    if (int(p.steps.size()) != declared[i]) {
      bad(p.line, "part " + p.id + " declares " + std::to_string(declared[i]) + " steps and has " +
                      std::to_string(p.steps.size()));
    }
    for (const step& st : p.steps) (void)check_step(file, st, lines, table_file, used, problems);
    check_bubbles(file, p.steps, problems);
  }
  if (lines != nullptr) {
    // Called after the loop over the parts, since a row may be shown first by the last of them.
    unused_lines(file, *lines, table_file, used, prologue_screen_texts(), problems);
    for (std::string_view key : prologue_screen_texts()) {
      if (lines->find_row(key) == nullptr) {
        bad(0, "the black story screen's text \"" + std::string(key) + "\" is not a key of " + table_file);
      }
    }
  } else {
    // Reported even if no step holds a line, because the texts of the story screen need the table
    // as well.
    bad(0, "there is no text table " + table_file);
  }
  return problems.size() == before;
}

}  // namespace qm::story
