/*
 * Ties stored keys to members of the game state in one table, and loads, checks and saves by
 * walking it. Rows are described against a throwaway state and keep byte offsets, so one row
 * serves whichever state is passed in. On load a row's text goes through check(), which gives a
 * usable value and the first fault met; the value enters the state and the fault the debug log. On
 * save, put() writes either the live member or a copy that hold() took earlier and refresh()
 * renewed. The table is built on first use and never changes, so pointers to its rows stay valid.
 */
#include "game/state/state_fields.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <unordered_map>

#include "engine/core/context.hpp"
#include "engine/core/datetime.hpp"
#include "engine/core/log.hpp"
#include "engine/store/kv_store.hpp"
#include "game/state/game_state.hpp"
#include "game/state/language_codes.hpp"

namespace qm::state {

namespace {


// Rows are written against a prototype state; each pointer into it becomes an offset.
struct builder {
  game_state& proto;
  std::vector<field> rows;

  // The distance is the same in any game_state, so in() can add it to another object's address.
  // The pointer must lie inside proto itself; one into a string's heap buffer, for instance, would
  // give a meaningless offset.
  state_offset offset_of(const void* p) const {
    return reinterpret_cast<const char*>(p) - reinterpret_cast<const char*>(&proto);
  }
  state_offset offset_of(const field_ref& ref) const {
    if (auto* p = std::get_if<int*>(&ref)) return offset_of(*p);
    if (auto* p = std::get_if<std::int64_t*>(&ref)) return offset_of(*p);
    if (auto* p = std::get_if<eng::decimal*>(&ref)) return offset_of(*p);
    if (auto* p = std::get_if<std::string*>(&ref)) return offset_of(*p);
    // A monostate has no member behind it. The -1 marks that, and in() turns a negative offset
    // into a null pointer.
    return -1;
  }
  // A decimal amount: never below zero; the text as read is kept in `read_text`.
  field& amount(field& f, std::string* read_text) const {
    f.non_negative = true;
    f.read_text_at = offset_of(read_text);
    return f;
  }

  // The returned reference points into `rows` and holds only until the next add(), which may move
  // the vector's storage. Finish setting up a row before adding another, as the two kill counters
  // below do.
  field& add(std::string key, std::string name, kind t, field_ref ref, std::uint8_t readers, int step = 0) {
    field f;
    f.key = std::move(key);
    f.name = std::move(name);
    f.type = t;
    f.at = offset_of(ref);
    f.readers = readers;
    f.step = step;
    rows.push_back(std::move(f));
    return rows.back();
  }
  field& integer(std::string key, std::string name, int* p, std::uint8_t readers, int step = 0) {
    return add(std::move(key), std::move(name), kind::int32, p, readers, step);
  }
};

// Sets the accepted limits, both inclusive, and what check_integer does outside them: clamp moves
// the number to the nearer limit, while fallback replaces it with one fixed value. The latter
// suits indexes and flags, where the nearest valid number would be an arbitrary choice.
field& range(field& f, std::int64_t lo, std::int64_t hi, out_of_range policy = out_of_range::clamp,
             std::int64_t fallback = 0) {
  f.lo = lo;
  f.hi = hi;
  f.policy = policy;
  f.fallback = fallback;
  return f;
}

// An owned-item string: each code once; "0" in its alphabet is the panels' filler, of which a string
// holds at most one per item of the collection (the armor and summon panels pad to that length).
field& owned(field& f, std::string_view alphabet) {
  f.alphabet = alphabet;
  f.unique_codes = true;
  if (alphabet.find('0') != std::string_view::npos) {
    f.filler = '0';
    // The '0' itself is no item, so it is taken off the count: an alphabet of "0abc" allows three
    // fillers.
    f.max_filler = alphabet.size() - 1;
  }
  return f;
}

// Changes ASCII letters only, whatever the locale. It turns a generated key such as
// "SUMMON_WHITE_WOLF_LV" into the name log lines use, "summon_white_wolf_lv".
std::string lower(std::string_view key) {
  std::string s(key);
  for (char& c : s) c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
  return s;
}

// The order of the rows matters twice: load_rows() and hold() go through them in this order, and a
// row's place before or after the `saved` mark below decides whether the full save includes it.
std::vector<field> build(game_state& gs) {
  builder b{gs, {}};
  constexpr std::uint8_t gmr = by_game_manager;

  // ---- the full save, in the order it writes
  b.add("LANGUAGE_STRING", "language_string", kind::text, &gs.text.language_string, by_text).accepts =
      is_language_code;
  // This row has no member in the state. With no reader bits load_rows() passes it by, and on a
  // save its text comes from the caller's close_time argument.
  b.add("SAVE_GAME_CLOSE_TIME", "game_close_time", kind::close_time, std::monostate{}, 0);
  b.amount(b.add("GOLD_TOTAL", "gold_total", kind::decimal_text, &gs.game.gold_total, gmr, step::currency),
         &gs.game.gold_total_string);
  b.amount(b.add("IRON_TOTAL", "iron_total", kind::decimal_text, &gs.game.iron_total, gmr, step::currency),
         &gs.game.iron_total_string);
  range(b.integer("KEY_TOTAL", "key_total", &gs.game.key_total, gmr, step::counts), 0, INT32_MAX);
  range(b.integer("GEM_TOTAL", "gem_total", &gs.game.gem_total, gmr, step::counts), 0, INT32_MAX);
  b.amount(b.add("PLAYER_NOW_EXP", "player_now_exp", kind::decimal_text, &gs.game.player_now_exp, gmr, step::exp),
         &gs.game.player_now_exp_string);
  range(b.integer("PLAYER_LEVEL", "player_level", &gs.game.player_level, gmr, step::hero), 0, kMaxPlayerLevel);
  range(b.integer("STAGE_NUM", "stage_num", &gs.game.stage_num, gmr, step::collection), 0, kMaxStage);
  range(b.integer("STAGE_SUB_NUM", "stage_sub_num", &gs.game.stage_sub_num, gmr, step::collection), 0, 5);
  range(b.integer(std::string(keys::blacksmith_time_progress), "blacksmith_time_progress",
                  &gs.game.blacksmith_time_progress, gmr, step::forge_progress),
        0, INT32_MAX);
  range(b.integer(std::string(keys::x2_time_progress), "x2_time_progress", &gs.game.x2_time_progress, gmr,
                  step::boost_progress),
        0, INT32_MAX);
  range(b.integer(std::string(keys::bonus_time_progress), "bonus_time_progress", &gs.game.bonus_time_progress, gmr,
                  step::bonus_progress),
        0, INT32_MAX);
  range(b.integer(std::string(keys::bonus_time_progress_2), "bonus_time_progress_2", &gs.game.bonus_time_progress_2, gmr,
                  step::bonus_progress_2),
        0, INT32_MAX);
  {
    // `f` is completed before `g` is added, because adding `g` may move the rows and leave `f`
    // dangling.
    field& f = b.add("MONSTER_KILL_COUNT", "monster_kill_count", kind::int64_text, &gs.archive.monster_kill_count,
                     by_archive);
    f.read_text_at = b.offset_of(&gs.archive.monster_kill_count_string);
    range(f, 0, INT64_MAX);
    field& g = b.add("MONSTER_KILL_COUNT_2", "monster_kill_count_2", kind::int64_text,
                     &gs.archive.monster_kill_count_2, by_archive);
    g.read_text_at = b.offset_of(&gs.archive.monster_kill_count_2_string);
    range(g, 0, INT64_MAX);
  }
  // Counts never go below zero.
  range(b.integer("UPGRADE_COUNT", "upgrade_count", &gs.archive.upgrade_count, by_archive), 0, INT32_MAX);
  range(b.integer("BLACKSMITH_MAKE_COUNT", "blacksmith_make_count", &gs.archive.blacksmith_make_count,
                  by_archive),
        0, INT32_MAX);
  range(b.integer("COMBO_MAX", "combo_max", &gs.archive.combo_max, by_archive), 0, INT32_MAX);
  range(b.integer("DUNGEON_COUNT", "dungeon_count", &gs.archive.dungeon_count, by_archive), 0, INT32_MAX);
  range(b.integer("HEAL_COUNT", "heal_count", &gs.archive.heal_count, by_archive), 0, INT32_MAX);
  range(b.integer("MAGIC_COUNT", "magic_count", &gs.archive.magic_count, by_archive), 0, INT32_MAX);
  owned(b.add("DARK_ITEM_GET_STRING", "dark_item_get_string", kind::text, &gs.dark_shop.dark_item_get_string, gmr,
              step::relics),
        kRelicLetters);
  // An index outside the weapons goes to weapon 0 rather than being clamped, which would have put
  // the last weapon in the hero's hand.
  range(b.integer("SWORD_NOW_NUM", "sword_now_num", &gs.game.sword_now_num, gmr, step::collection), 0, kSwordCount - 1,
        out_of_range::fallback, 0);
  for (int n = 0; n < kSwordCount; ++n) {
    const std::string num = std::to_string(n);
    // The lower limit is -1, so a stored -1 is kept, yet anything below it falls back to 0: a
    // stored -5 becomes 0, not -1.
    range(b.integer("SWORD_" + num + "_LEVEL", "sword_" + num + "_level", &gs.game.sword_level[n], gmr, step::collection),
          -1, INT32_MAX, out_of_range::fallback, 0);
  }
  owned(b.add("TREASURE_SAVE_STRING", "treasure_save_string", kind::text, &gs.treasure.treasure_save_string,
              by_treasure),
        kArtifactCodes);
  for (int n = 1; n < kArtifactSlots; ++n) {
    // Numbers without an artifact get no row, so their keys are neither loaded nor saved and
    // find() returns null for them.
    if (!artifact_exists(n)) continue;
    const std::string num = std::to_string(n);
    range(b.integer("ARTIFACT_" + num + "_LEVEL", "artifact_" + num + "_level", &gs.game.artifact_level[n], gmr,
                    step::collection),
          0, kArtifactMaxLevel);
  }
  for (int n = 1; n <= 8; ++n) {
    const std::string num = std::to_string(n);
    // Two reader bits are set, so these rows load for the game manager as well as for the shop.
    // Numbering starts at 1, which leaves element 0 of the array without a row.
    b.integer("ARTIFACT_SHOP_" + num, "artifact_shop_" + num, &gs.game.artifact_shop[n], gmr | by_shop, step::collection);
  }
  b.integer("ARTIFACT_LILITH", "artifact_lilith", &gs.game.artifact_lilith, gmr, step::collection);
  b.integer("ARTIFACT_MAMMON", "artifact_mammon", &gs.game.artifact_mammon, gmr, step::collection);
  // Listed in key order, since the loop below pairs friends[n - 1] with the number n in the key.
  int* friends[] = {&gs.game.friend_1_get_bool, &gs.game.friend_2_get_bool, &gs.game.friend_3_get_bool, &gs.game.friend_4_get_bool,
                    &gs.game.friend_5_get_bool};
  for (int n = 1; n <= 5; ++n) {
    const std::string num = std::to_string(n);
    b.integer("FRIEND_" + num + "_GET_BOOL", "friend_" + num + "_get_bool", friends[n - 1], gmr, step::party);
  }
  b.integer("PET_1_LEVEL", "pet_1_level", &gs.game.pet_1_level, gmr, step::party);
  b.integer("PET_2_LEVEL", "pet_2_level", &gs.game.pet_2_level, gmr, step::party);
  b.integer("PET_4_LEVEL", "pet_4_level", &gs.game.pet_4_level, gmr, step::party);
  b.integer("FRIEND_1_UP_BOOL", "friend_1_up_bool", &gs.game.friend_1_up_bool, gmr, step::party);
  b.integer("FRIEND_2_UP_BOOL", "friend_2_up_bool", &gs.game.friend_2_up_bool, gmr, step::party);
  owned(b.add("ARMOR_SAVE_STRING", "armor_save_string", kind::text, &gs.game.armor_save_string, by_armor), kArmorLetters);
  range(b.integer("ARMOR_NOW_NUM", "armor_now_num", &gs.game.armor_now_num, by_armor), 0, kArmorCount - 1,
        out_of_range::fallback, 0);
  const std::pair<const char*, int*> summons[] = {
      {"ENT", &gs.game.summon_ent_lv},
      {"WOLF", &gs.game.summon_wolf_lv},
      {"WHITE_WOLF", &gs.game.summon_white_wolf_lv},
      {"LIZARD", &gs.game.summon_lizard_lv},
      {"TURTLE", &gs.game.summon_turtle_lv},
      {"CRAB", &gs.game.summon_crab_lv},
      {"GOLEM", &gs.game.summon_golem_lv},
      {"ICE_GOLEM", &gs.game.summon_ice_golem_lv},
      {"FIRE_GOLEM", &gs.game.summon_fire_golem_lv},
      {"SANDMAN", &gs.game.summon_sandman_lv},
      {"IRON_GOLEM", &gs.game.summon_iron_golem_lv},
      {"SKELETON", &gs.game.summon_skeleton_lv},
      {"OGER", &gs.game.summon_oger_lv},
      {"OGER_KING", &gs.game.summon_oger_king_lv},
  };
  // The key is put together from the table's middle part, so "ENT" gives "SUMMON_ENT_LV". Changing
  // one of those parts changes the stored key, and levels saved under the old one would no longer
  // be found.
  for (const auto& [kind_name, p] : summons) {
    const std::string key = std::string("SUMMON_") + kind_name + "_LV";
    range(b.integer(key, lower(key), p, by_summon), 0, 10);
  }
  owned(b.add("SUMMON_SAVE_STRING", "summon_save_string", kind::text, &gs.game.summon_save_string, by_summon),
        kSummonLetters);
  {
    field& f = b.add("SUMMON_NOW_STRING", "summon_now_string", kind::text, &gs.game.summon_now_string, by_summon);
    f.alphabet = kSummonCode;
    // A longer text is not cut to its first code: check_text empties it, which leaves no summon
    // chosen rather than a guessed one.
    f.max_len = 1;
  }
  range(b.integer("STAT_TOTAL", "stat_total", &gs.game.stat_total, gmr, step::counts), 0, kMaxStatPoints);
  range(b.integer("STAT_HP", "stat_hp", &gs.game.stat_hp, gmr, step::counts), 0, kMaxStatPoints);
  range(b.integer("STAT_ATK", "stat_atk", &gs.game.stat_atk, gmr, step::counts), 0, kMaxStatPoints);
  range(b.integer("STAT_CRI", "stat_cri", &gs.game.stat_cri, gmr, step::counts), 0, kMaxStatPoints);
  range(b.integer("STAT_LUCKY", "stat_lucky", &gs.game.stat_lucky, gmr, step::counts), 0, kMaxStatPoints);

  // Everything added up to here belongs to the full save. A new row that hold() should copy must
  // go above this loop; one added below it is marked as load-only.
  for (field& f : b.rows) f.saved = true;
  const std::size_t saved = b.rows.size();

  // ---- rows that only load (their owners store them at once)
  range(b.integer(std::string(keys::intro_chk), "intro_chk", &gs.game.intro_chk, gmr, step::story), 0, kIntroDone);
  range(b.integer(std::string(keys::event_ok_count), "event_ok_count", &gs.game.event_ok_count, gmr, step::story), 0,
        kMaxStage);
  range(b.integer(std::string(keys::revival_count), "revival_count", &gs.game.revival_count, gmr, step::hero), 0,
        INT32_MAX);
  range(b.integer(std::string(keys::blacksmith_time_total), "blacksmith_time_total", &gs.game.blacksmith_time_total, gmr,
                  step::hero),
        0, INT32_MAX);
  // Any other value than a running forging's 1 is none: a stray one would lock the forge's selection.
  range(b.integer(std::string(keys::blacksmith_making_now), "blacksmith_making_now", &gs.game.blacksmith_making_now, gmr,
                  step::hero),
        0, 1, out_of_range::fallback, 0);
  range(b.integer(std::string(keys::auto_stat_int), "auto_stat_int", &gs.game.auto_stat_int, gmr, step::collection), 0, 4,
        out_of_range::fallback, 0);
  b.integer("AUTO_STAT_GET", "auto_stat_get", &gs.game.auto_stat_get, gmr, step::collection);
  b.integer("AUTO_SWORD_GET", "auto_sword_get", &gs.game.auto_sword_get, gmr, step::collection);
  int* steps[] = {&gs.archive.archive_step_1_stage,   &gs.archive.archive_step_2_level,
                  &gs.archive.archive_step_3_atk,     &gs.archive.archive_step_4_kill_1,
                  &gs.archive.archive_step_5_kill_2,  &gs.archive.archive_step_6_upgrade,
                  &gs.archive.archive_step_7_make,    &gs.archive.archive_step_8_combo,
                  &gs.archive.archive_step_9_dungeon, &gs.archive.archive_step_10_heal,
                  &gs.archive.archive_step_11_magic,  &gs.archive.archive_step_12_revival};
  const char* step_names[] = {"1_STAGE", "2_LEVEL", "3_ATK",     "4_KILL_1", "5_KILL_2", "6_UPGRADE",
                              "7_MAKE",  "8_COMBO", "9_DUNGEON", "10_HEAL",  "11_MAGIC", "12_REVIVAL"};
  // Both arrays must keep the same order, as only the index links them: k = 0 joins "1_STAGE" to
  // archive_step_1_stage. An entry out of place would load one track's claims into another.
  for (int k = 0; k < 12; ++k) {
    const std::string key = std::string("ARCHIVE_STEP_") + step_names[k];
    // A track has five steps: a claimed count outside 0..5 would show no stars or claim past the last.
    range(b.integer(key, lower(key), steps[k], by_archive), 0, archive_record::kSteps);
  }
  for (std::size_t i = saved; i < b.rows.size(); ++i) b.rows[i].saved = false;
  // The move is spelled out because `rows` is a member of a local, which a plain return would
  // copy.
  return std::move(b.rows);
}

// The order of the members is a rule here: they are initialised as declared, and both `saved` and
// `by_key` read `rows`.
struct table {
  std::vector<field> rows = [] {
    // The prototype dies when this initialiser returns. That does no harm, because the rows keep
    // offsets and not pointers into it.
    game_state proto;
    return build(proto);
  }();
  std::size_t saved =
      static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [](const field& f) { return f.saved; }));
  // The map's keys are views of the rows' own strings and its values point at the rows, so `rows`
  // must not grow or be reordered afterwards. A copy of the table would still point into the
  // original. Should a key appear twice, emplace keeps the first row.
  std::unordered_map<std::string_view, const field*> by_key = [this] {
    std::unordered_map<std::string_view, const field*> m;
    for (const field& f : rows) m.emplace(f.key, &f);
    return m;
  }();
};

const table& the_table() {
  // Built on the first call, whichever function makes it; the language makes this initialisation
  // happen once even with several threads.
  static const table t;
  return t;
}

// Stored text in a log line: at most 40 bytes, control bytes shown as '?'.
std::string shown(std::string_view s) {
  // substr stops at the end of a shorter text, so no length test is needed. The limit counts
  // bytes, so a multi-byte character may be cut in two.
  std::string out(s.substr(0, 40));
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  }
  if (s.size() > 40) out += "...";
  return out;
}

// Accepts surrounding blanks and a plus sign, which from_chars itself refuses: " +42 " gives 42.
// The whole rest must be digits with an optional minus, so "12abc" fails, as does a number too
// large for 64 bits. On failure `out` may already hold the leading digits.
bool parse_int64(std::string_view s, std::int64_t& out) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && !s.empty();
}

}  // namespace

const std::vector<field>& fields() { return the_table().rows; }
std::size_t saved_count() { return the_table().saved; }

const field* find(std::string_view key) {
  const auto& m = the_table().by_key;
  auto it = m.find(key);
  return it == m.end() ? nullptr : it->second;
}

// Gives the middle of a log sentence, to follow the row's name and stored text. The return after
// the switch answers for a value outside the enumerators.
std::string_view describe(fault why) {
  switch (why) {
    case fault::none: return "is kept";
    case fault::not_whole_number: return "is not a whole number";
    case fault::out_of_range: return "is out of range";
    case fault::not_decimal: return "is not a decimal amount";
    case fault::below_zero: return "is below zero";
    case fault::unknown_code: return "holds an unknown code";
    case fault::repeated_code: return "holds a code twice";
    case fault::too_much_filler: return "holds more filler than the collection has places";
    case fault::too_long: return "is too long";
    case fault::not_a_language: return "is not a language";
  }
  return "is not valid";
}

namespace {

// Keeps the earliest fault, so a later one that follows from the repair cannot hide the original
// cause.
void first_fault(verdict& v, fault why) {
  if (v.why == fault::none) v.why = why;
}

// Empty text counts as 0 without a fault, though 0 must still pass the limits. For STAGE_SUB_NUM,
// limited to 0..5, "7" is out of range and clamped to 5, while "abc" is no whole number and
// becomes 0.
void check_integer(const field& f, std::string_view text, verdict& v) {
  std::int64_t n = 0;
  if (!text.empty() && !parse_int64(text, n)) {
    first_fault(v, fault::not_whole_number);
    // Needed because a failed parse of "12abc" has already put 12 into `n`.
    n = 0;
  }
  if (n < f.lo || n > f.hi) {
    first_fault(v, fault::out_of_range);
    n = f.policy == out_of_range::clamp ? std::clamp(n, f.lo, f.hi) : f.fallback;
  }
  v.integer = n;
  // The text is written anew from the number, so "+7" comes out as "7".
  v.text = std::to_string(n);
}

// Empty text counts as "0" and is no fault. An amount that cannot be parsed, or is negative where
// the row forbids it, is replaced by a default decimal instead of being partly rescued.
void check_decimal(const field& f, std::string_view text, verdict& v) {
  if (text.empty()) text = "0";
  if (!eng::decimal::parse(text, v.amount)) {
    first_fault(v, fault::not_decimal);
    v.amount = eng::decimal{};
  } else if (f.non_negative && v.amount.is_negative()) {
    first_fault(v, fault::below_zero);
    v.amount = eng::decimal{};
  }
  // A good amount keeps the spelling it was stored with; a replaced one gets the text of its
  // replacement.
  v.text = v.why == fault::none ? std::string(text) : v.amount.to_string();
}

// Bad characters are dropped one by one and the rest stays in order. With the alphabet "0abc" and
// unique codes, "ab0a?0" loses the second 'a' and the '?' and gives "ab00"; the reported fault is
// the repeated code, as it came first.
void check_text(const field& f, std::string_view text, verdict& v) {
  // Empty text is let through without asking `accepts`, so a player who has no language stored yet
  // causes no log line.
  if (f.accepts != nullptr && !text.empty() && !f.accepts(text)) {
    first_fault(v, fault::not_a_language);
    return;  // "" : as if nothing were stored
  }
  // A row without an alphabet or a uniqueness rule takes its text unchanged, byte for byte.
  if (f.alphabet.empty() && !f.unique_codes) {
    v.text.assign(text);
  } else {
    bool seen[256] = {};
    std::size_t fillers = 0;
    v.text.reserve(std::min<std::size_t>(text.size(), 64));
    for (char c : text) {
      // A plain char may be negative, and would then index in front of `seen`.
      const auto u = static_cast<unsigned char>(c);
      if (!f.alphabet.empty() && f.alphabet.find(c) == std::string_view::npos) {
        // The filler test must come before the uniqueness test, or the second filler would be
        // dropped as a repeated code.
        first_fault(v, fault::unknown_code);
      } else if (f.filler != 0 && c == f.filler) {
        if (fillers < f.max_filler) {
          ++fillers;
          v.text.push_back(c);
        } else {
          first_fault(v, fault::too_much_filler);
        }
      } else if (f.unique_codes && seen[u]) {
        first_fault(v, fault::repeated_code);
      } else {
        seen[u] = true;
        v.text.push_back(c);
      }
    }
  }
  // The length is measured after the filtering above, so dropped characters do not count against
  // the limit.
  if (f.max_len != 0 && v.text.size() > f.max_len) {
    first_fault(v, fault::too_long);
    v.text.clear();
  }
}

// The log line of a mended value, whatever bytes it held.
std::string mend_line(const field& f, std::string_view stored, const verdict& v) {
  if (v.why == fault::unknown_code) {
    return f.name + ": dropped unknown characters from stored \"" + shown(stored) + "\", using \"" + shown(v.text) +
           "\"";
  }
  // load() makes an int32 row's text from a number, so it holds no control bytes and needs neither
  // shortening nor quotes.
  if (f.type == kind::int32) {
    return f.name + ": stored " + std::string(stored) + " " + std::string(describe(v.why)) + ", using " + v.text;
  }
  return f.name + ": stored \"" + shown(stored) + "\" " + std::string(describe(v.why)) + ", using \"" + shown(v.text) +
         "\"";
}

}  // namespace

// Works on the text alone and touches neither state nor store. The verdict can be used even after
// a fault, since its value has then been mended; `why` stays at none when nothing had to change.
verdict check(const field& f, std::string_view text) {
  verdict v;
  switch (f.type) {
    case kind::int32:
    case kind::int64_text:
      check_integer(f, text, v);
      break;
    case kind::decimal_text:
      check_decimal(f, text, v);
      break;
    case kind::text:
      check_text(f, text, v);
      break;
    case kind::close_time:
      v.text.assign(text);  // read by the offline clock itself, which copes with any text
      break;
  }
  return v;
}

namespace {

template <class T>
T* in(game_state& gs, state_offset at) {
  // T must be the type of the member at that offset. Nothing checks this here, so callers choose T
  // by the row's kind.
  return at < 0 ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(&gs) + at);
}

// Writes a row's value, given where it is (in a state, or held), to the store.
void put(const field& f, const field_ref& value, eng::kv_store& store, std::string_view close_time) {
  // The alternative held in `value` must match the row's kind, as std::get throws otherwise. The
  // close time is the exception: its `value` is ignored and the argument is written.
  switch (f.type) {
    case kind::int32:
      store.set_int(f.key, *std::get<int*>(value));
      break;
    case kind::int64_text: {
      // The longest 64-bit value, "-9223372036854775808", takes 20 characters, so the conversion
      // always fits and its error code can be ignored.
      char buf[24];
      auto [p, ec] = std::to_chars(buf, buf + sizeof buf, *std::get<std::int64_t*>(value));
      (void)ec;
      store.set_string(f.key, std::string_view(buf, static_cast<std::size_t>(p - buf)));
      break;
    }
    case kind::decimal_text: {
      char buf[eng::decimal::max_text_size];
      const std::size_t n = std::get<eng::decimal*>(value)->to_chars(buf);
      store.set_string(f.key, std::string_view(buf, n));
      break;
    }
    case kind::text:
      store.set_string(f.key, *std::get<std::string*>(value));
      break;
    case kind::close_time:
      store.set_string(f.key, close_time);
      break;
  }
}

}  // namespace

// The way back from builder::offset_of: the stored offset becomes a typed pointer into the given
// state, valid as long as that state lives.
field_ref field::ref_in(game_state& gs) const {
  switch (type) {
    case kind::int32: return in<int>(gs, at);
    case kind::int64_text: return in<std::int64_t>(gs, at);
    case kind::decimal_text: return in<eng::decimal>(gs, at);
    case kind::text: return in<std::string>(gs, at);
    case kind::close_time: break;
  }
  return std::monostate{};
}

std::string* field::read_text_in(game_state& gs) const { return in<std::string>(gs, read_text_at); }

void load(game_state& gs, const field& f, const eng::kv_store& store) {
  if (f.type == kind::close_time) return;
  // An int32 is turned into text first, so that all kinds pass through the same check().
  std::string stored = f.type == kind::int32 ? std::to_string(store.get_int(f.key)) : store.get_string(f.key);
  verdict v = check(f, stored);
  if (v.why != fault::none) eng::log::debug(mend_line(f, stored, v));
  std::string* read_text = f.read_text_in(gs);
  switch (f.type) {
    case kind::int32:
      *in<int>(gs, f.at) = static_cast<int>(v.integer);
      break;
    case kind::int64_text:
      *in<std::int64_t>(gs, f.at) = v.integer;
      // The display string gets the text as it was stored, even when the number beside it was
      // mended. Moving it is fine here, as the log line above was its last other use.
      if (read_text) *read_text = std::move(stored);
      break;
    case kind::decimal_text:
      *in<eng::decimal>(gs, f.at) = v.amount;
      // An empty entry shows as "0", in step with check_decimal, which reads it as zero.
      if (read_text) *read_text = stored.empty() ? std::string("0") : std::move(stored);
      break;
    case kind::text:
      *in<std::string>(gs, f.at) = std::move(v.text);
      break;
    case kind::close_time:
      break;
  }
}

// `reader` is a bit mask, and one shared bit is enough for a row to load. A negative `step` takes
// the reader's rows of every step; otherwise the step must be equal.
void load_rows(game_state& gs, std::uint8_t reader, const eng::kv_store& store, int step) {
  for (const field& f : fields()) {
    if ((f.readers & reader) == 0) continue;
    if (step >= 0 && f.step != step) continue;
    load(gs, f, store);
  }
}

void save(game_state& gs, const field& f, eng::kv_store& store, std::string_view close_time) {
  put(f, f.ref_in(gs), store, close_time);
}

// Writes the live value of one row at once, whether or not the full save includes it. False means
// that the key has no row or that no store is set up; nothing is written then.
bool save_now(game_state& gs, std::string_view key) {
  const field* f = find(key);
  eng::kv_store* store = eng::context().store;
  if (f == nullptr || store == nullptr) return false;
  if (f->type == kind::close_time) {
    // The close time has no value in the state, so the present moment is taken here.
    save(gs, *f, *store, eng::date_time::now().to_string());
  } else {
    save(gs, *f, *store);
  }
  return true;
}

namespace {

// Copies the value out of the state, strings included, so later play does not alter what is held.
void take(game_state& gs, held_row& r) {
  switch (r.f->type) {
    case kind::int32:
      r.value = *in<int>(gs, r.f->at);
      break;
    case kind::int64_text:
      r.value = *in<std::int64_t>(gs, r.f->at);
      break;
    case kind::decimal_text:
      r.value = *in<eng::decimal>(gs, r.f->at);
      break;
    case kind::text:
      r.value = *in<std::string>(gs, r.f->at);
      break;
    case kind::close_time:
      r.value = std::monostate{};
      break;
  }
}

}  // namespace

// Takes a snapshot of the rows in the full save, in table order, which can be written later
// without the state. The row pointers stay good because the table lives until the program ends.
std::vector<held_row> hold(game_state& gs) {
  std::vector<held_row> out;
  out.reserve(saved_count());
  for (const field& f : fields()) {
    if (!f.saved) continue;
    held_row r;
    r.f = &f;
    take(gs, r);
    out.push_back(std::move(r));
  }
  return out;
}

// Renews one row of an earlier snapshot from the live state and leaves the others as they were.
// The result is false for a load-only key too, but the warning is kept for keys without any row.
bool refresh(game_state& gs, std::vector<held_row>& held, std::string_view key) {
  bool found = false;
  for (held_row& r : held) {
    if (r.f->key != key) continue;
    take(gs, r);
    found = true;
  }
  // A row that only loads is stored at once by its owner and has nothing held; a key of no row is a slip.
  if (!found && find(key) == nullptr)
    eng::log::warn("game_save: \"" + shown(key) + "\" is no stored key; nothing taken");
  return found;
}

// The row is not const because a field_ref holds pointers to changeable values, though put() only
// reads through them.
void save(held_row& row, eng::kv_store& store, std::string_view close_time) {
  // The row's own writer, pointed at the held value.
  field_ref value;
  switch (row.f->type) {
    case kind::int32:
      value = &std::get<int>(row.value);
      break;
    case kind::int64_text:
      value = &std::get<std::int64_t>(row.value);
      break;
    case kind::decimal_text:
      value = &std::get<eng::decimal>(row.value);
      break;
    case kind::text:
      value = &std::get<std::string>(row.value);
      break;
    // `value` stays a monostate here, and put() writes the close_time argument instead.
    case kind::close_time:
      break;
  }
  put(*row.f, value, store, close_time);
}

}  // namespace qm::state
