// The story's instruction set: every action a scene step or a scene's end may hold, and the names each
// action accepts. data/story/README.md is the writer's page for the same list; a test keeps the two equal.
//
// An action is one line of a story file: its verb, then its arguments. Calls into other parts of the game
// (a figure's walk, an effect, a sound, a drop) name the operation as the part itself names it; an operation
// whose part does not exist yet is still valid data: it logs one line when it runs and does nothing else.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qm::story {

enum class verb : std::uint8_t {
  // the dialog overlay
  bubble,       // bubble left|right: the overlay on, that bubble on, the other off, both lines emptied
  show,         // show left|right|none: that bubble on and the other off (none: both off); lines untouched
  center,       // center: the left bubble at its centred x until the next press
  raise,        // raise left|right: the bubble at its raised height
  lower,        // lower left|right: the bubble at its normal height
  height,       // height left|right Y: the bubble at height Y (the boss hint's low place)
  plate,        // plate left|right SPEAKER: the speaker's name (and face) on that bubble's plate
  colour,       // colour left|right white|cyan|red: that line's colour, kept until changed
  talk,         // talk 1|2|3: one of the three talk blips
  line,         // line left|right KEY: the stage's text KEY in the current language, typed out again
  clear_lines,  // clear_lines: both lines emptied
  next,         // next: the next button (and, in auto skip, its countdown)
  next_off,     // next_off: the next button hidden
  press,        // press: the next button's press itself (only in a step declared no_next)
  ending,       // ending down|up: slides the ending panel out (down) or away (up), taking the time it takes
  // the notice panel
  panel,       // panel up|down: the notice panel slides in or away
  icon,        // icon feature|pet|armor N: that icon shown with picture N of its list
  icons_off,   // icons_off: the three icons hidden
  notice,      // notice SETTER: the panel's two lines from one of the fifteen notice texts
  armor_name,  // armor_name N: armor N's name looked up (for notice cloth_open)
  armor_new,   // armor_new N: the armor panel marks armor N as new
  // figures
  anim,        // anim FIGURE ANIMATION loop|once: set on the figure's body track
  queue,       // queue FIGURE ANIMATION: queued behind the current one, looping
  turn,        // turn FIGURE: faces the other way
  depth,       // depth FIGURE Z: its depth (smaller is in front)
  depth_of,    // depth_of FIGURE OTHER DZ: its depth := OTHER's depth + DZ
  x_of_hero,   // x_of_hero FIGURE DX: its x := the hero's x + DX
  alpha,       // alpha FIGURE A: its opacity, 0 to 1
  time_scale,  // time_scale V: the global time scale (a death blow's slow motion)
  party_stop,  // party_stop: the party stops walking on
  party_flag,  // party_flag N 0|1: companion N in or out of the party in memory (not stored)
  // calls into the other parts of the game, by the operation's own name
  player,   // player OP
  npc,      // npc OP
  fx,       // fx OP
  sound,    // sound OP
  drop,     // drop OP
  monster,  // monster OP
  dream,    // dream OP 1|2
  fade,     // fade OP
  sword,    // sword OP
  tutorial, // tutorial OP: the prologue's command tutorial
  music,    // music OP: the story's own changes of the music
  // time
  wait,  // wait SECONDS
  // a scene's end only: the grants, each stored at once
  progress,            // progress: the story progress := this stage
  join,                // join N: companion N in the party, stored
  leave,               // leave N: companion N out of the party, stored
  pet,                 // pet N: pet N (1 healing, 2 lightning) at level 1, stored
  armor_grant,         // armor_grant L: armor letter L owned, stored
  summon_grant,        // summon_grant L: summon letter L owned, stored
  summon_level_store,  // summon_level_store: the first summon's level stored
  summon_new,          // summon_new N: summon N marked new and the summon panel rebuilt
  artifact,            // artifact mammon|lilith: that devil's artifact owned, stored
  badge,               // badge NAME: a menu's "new" badge on
  hide,                // hide OBJECT: a scene object switched off
};

// Where an action may stand.
enum place : std::uint8_t { in_step = 1, in_end = 2, anywhere = 3 };

// The parts of the game that named operations belong to.
enum class owner : std::uint8_t { player, npc, fx, sound, drop, monster, dream, fade, sword, tutorial, music };
inline constexpr int owner_count = 11;

struct verb_info {
  std::string_view name;
  verb v;
  place where;
  std::string_view usage;  // its arguments, as the README writes them
};

std::span<const verb_info> verbs();
const verb_info* find_verb(std::string_view name);
const verb_info& info(verb v);

// A named operation of an owner. `ready` is false while its part does not exist yet: the action then
// logs "<owner> <name>: not in the game yet" and does nothing.
struct op_info {
  std::string_view name;
  bool ready;
};
std::span<const op_info> ops(owner o);
// The index of a name among an owner's operations, or -1.
int find_op(owner o, std::string_view name);
std::string_view owner_name(owner o);

// The other closed lists that arguments come from; an index into each is what the data keeps.
std::span<const std::string_view> figures();         // hero, friend_1 .. friend_5, the villains, ...
std::string_view figure_rig(int figure);             // the rig a figure is drawn with
std::span<const std::string_view> notice_setters();  // blacksmith_open .. stage_no_delay, 15 in all
std::span<const std::string_view> badges();          // new_blacksmit .. new_lilith
std::span<const std::string_view> hideable();        // friend_4_obj
std::span<const std::string_view> line_colours();    // white, cyan, red
int find_in(std::span<const std::string_view> list, std::string_view name);

// The compact forms a scene file may write instead of the actions they stand for: say, arrive,
// armor_notice, reward (the parser writes them out; data/story/README.md documents them).
std::span<const std::string_view> compact_forms();

}  // namespace qm::story
