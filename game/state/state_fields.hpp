// The persisted state as one table: every stored key with its field, its text form, its checks and the
// component that reads it back. The full save walks the table in order; each component's load asks for
// its own rows; the tests walk it too. A key is spelled once, here.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/numeric/decimal.hpp"

namespace eng {
class kv_store;
}

namespace qm {
struct game_state;
}

namespace qm::state {

// Keys the load reads and their owners store at once (not through a field of the table, or read
// before the table's rows).
namespace keys {
inline constexpr std::string_view language_string = "LANGUAGE_STRING";
inline constexpr std::string_view save_game_close_time = "SAVE_GAME_CLOSE_TIME";
inline constexpr std::string_view x2_int = "X2_INT";
inline constexpr std::string_view bonus_time_act_chk = "BONUS_TIME_ACT_CHK";
inline constexpr std::string_view bonus_time_act_chk_2 = "BONUS_TIME_ACT_CHK_2";
inline constexpr std::string_view blacksmith_making_now = "BLACKSMITH_MAKING_NOW";
inline constexpr std::string_view blacksmith_time_total = "BLACKSMITH_TIME_TOTAL";
inline constexpr std::string_view select_make_sword_num = "SELECT_MAKE_SWORD_NUM";
inline constexpr std::string_view intro_chk = "INTRO_CHK";
inline constexpr std::string_view event_ok_count = "EVENT_OK_COUNT";
inline constexpr std::string_view revival_count = "REVIVAL_COUNT";
inline constexpr std::string_view auto_stat_int = "AUTO_STAT_INT";
inline constexpr std::string_view gold_total = "GOLD_TOTAL";
inline constexpr std::string_view iron_total = "IRON_TOTAL";
inline constexpr std::string_view key_total = "KEY_TOTAL";
inline constexpr std::string_view gem_total = "GEM_TOTAL";
// The countdowns' progress: time gone by, which a full save writes as it is now even while a story scene
// holds the rest of the game.
inline constexpr std::string_view blacksmith_time_progress = "BLACKSMITH_TIME_PROGRESS";
inline constexpr std::string_view x2_time_progress = "X2_TIME_PROGRESS";
inline constexpr std::string_view bonus_time_progress = "BONUS_TIME_PROGRESS";
inline constexpr std::string_view bonus_time_progress_2 = "BONUS_TIME_PROGRESS_2";
inline constexpr std::string_view countdown_progress[] = {blacksmith_time_progress, x2_time_progress,
                                                          bonus_time_progress, bonus_time_progress_2};
}  // namespace keys

enum class kind : std::uint8_t {
  int32,         // stored as an integer
  int64_text,    // a 64-bit count stored as its decimal text
  decimal_text,  // a decimal amount stored as its plain text ("" reads as 0)
  text,          // a string
  close_time,    // the current date and time as invariant text with its UTC offset (no field)
};

// Who reads a row back when the scene starts. A row may have two readers (shop flags).
enum loader : std::uint8_t {
  by_game_manager = 1,
  by_armor = 2,
  by_summon = 4,
  by_treasure = 8,
  by_shop = 16,
  by_archive = 32,
  by_text = 64,
};

// The groups in which the game state's load reads its rows (the progress of a countdown only while the
// countdown is stored as running).
namespace step {
inline constexpr int currency = 10;
inline constexpr int counts = 11;
inline constexpr int exp = 12;
inline constexpr int hero = 13;
inline constexpr int collection = 14;
inline constexpr int story = 16;
inline constexpr int party = 18;
inline constexpr int relics = 19;
inline constexpr int boost_progress = 107;
inline constexpr int bonus_progress = 108;
inline constexpr int bonus_progress_2 = 109;
inline constexpr int forge_progress = 113;
}  // namespace step

// What a stored integer outside [lo, hi] becomes.
enum class out_of_range : std::uint8_t { clamp, fallback };

using field_ref = std::variant<std::monostate, int*, std::int64_t*, eng::decimal*, std::string*>;

// Where a row's field lies inside a game state, as a byte offset from the state's start (the table is
// built once and serves every state; -1 for none).
using state_offset = std::ptrdiff_t;

struct field {
  std::string key;
  std::string name;  // the field's name, for log lines
  kind type = kind::int32;
  state_offset at = -1;
  bool saved = true;         // written by the full save
  std::uint8_t readers = 0;  // loader bits
  int step = 0;              // the game state's load reads its rows in groups by step
  // Integers: accepted range and what a value outside it becomes.
  std::int64_t lo = INT32_MIN;
  std::int64_t hi = INT32_MAX;
  out_of_range policy = out_of_range::clamp;
  std::int64_t fallback = 0;
  // Strings: the characters allowed (empty: any); others are dropped. max_len 0: no limit.
  std::string_view alphabet;
  std::size_t max_len = 0;
  // Owned-item strings: each code counts once, so only its first appearance is kept; `filler` (0 for
  // none) is the panels' padding, which may appear up to max_filler times.
  bool unique_codes = false;
  char filler = 0;
  std::size_t max_filler = 0;
  // The language row: the codes it may hold (null: any text); "" (nothing stored) always passes.
  bool (*accepts)(std::string_view) = nullptr;
  // Decimal amounts that are never below zero.
  bool non_negative = false;
  // Decimal texts and 64-bit counts: where the text as read is kept (-1 for nowhere).
  state_offset read_text_at = -1;

  // The row's field in a given state (monostate for a close-time row), and where its text as read goes
  // (null for nowhere).
  field_ref ref_in(game_state& gs) const;
  std::string* read_text_in(game_state& gs) const;
};

// Every row: first the full save's keys in the order it writes them, then the keys that only load.
const std::vector<field>& fields();
// The number of rows the full save writes.
std::size_t saved_count();
// The row of a key, or null.
const field* find(std::string_view key);

// Reads a row into its field with the store's defaults, checks it and logs what it had to mend.
void load(game_state& gs, const field& f, const eng::kv_store& store);
// Reads every row of a reader (loader bit), in table order, optionally of one load step only.
void load_rows(game_state& gs, std::uint8_t reader, const eng::kv_store& store, int step = -1);
// Writes a row's field (for a close-time row: the given text).
void save(game_state& gs, const field& f, eng::kv_store& store, std::string_view close_time = {});
// Writes one key from its field now (for owners that store a value at once). False for an unknown key.
bool save_now(game_state& gs, std::string_view key);

// A row of the full save with its value as it was when held (a story scene holds the game it began with).
struct held_row {
  const field* f = nullptr;
  std::variant<std::monostate, int, std::int64_t, eng::decimal, std::string> value;
};
// The full save's rows with their values now, in the full save's order.
std::vector<held_row> hold(game_state& gs);
// Takes the value now of one key into the held rows (a key stored at once meanwhile). False when no held
// row has the key (with a log line when no row of the table has it).
bool refresh(game_state& gs, std::vector<held_row>& held, std::string_view key);
// Writes a held row as it was held (a close-time row: the given text).
void save(held_row& row, eng::kv_store& store, std::string_view close_time = {});

// What a check found wrong with a stored value.
enum class fault : std::uint8_t {
  none,
  not_whole_number,
  out_of_range,
  not_decimal,
  below_zero,
  unknown_code,
  repeated_code,
  too_much_filler,
  too_long,
  not_a_language,
};
// The words for a fault, as in "stage_num: stored 9 is out of range".
std::string_view describe(fault why);

// What the game makes of a stored value: the value it keeps and, when that is not the value as stored,
// the first thing found wrong with it.
struct verdict {
  std::string text;           // the kept value in its stored text form (integers as digits)
  std::int64_t integer = 0;   // the kept value of an integer row
  eng::decimal amount{};      // the kept value of a decimal row
  fault why = fault::none;
};
// The one check of a stored value given as text ("" for a missing key). The load applies it to every
// row, and the cloud backup accepts exactly the values it keeps unchanged, whether it writes a backup
// or reads one.
verdict check(const field& f, std::string_view text);

// The alphabets of the owned-item strings.
inline constexpr std::string_view kRelicLetters = "abcdefghijklmno";
inline constexpr std::string_view kArmorLetters = "0abcdefghijklmnopqrst";
inline constexpr std::string_view kSummonLetters = "0abcdefghijklmno";
inline constexpr std::string_view kSummonCode = "abcdefghijklmno";
inline constexpr std::string_view kArtifactCodes = "0abcdefghijklmnopqrstuvwxABCD123";

}  // namespace qm::state
