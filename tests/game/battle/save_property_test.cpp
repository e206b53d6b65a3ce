// What play can write, the load keeps: random saves, within every stored value's limits and at their edges,
// fight a while (kills, their counters, experience and level-ups), are saved, and a fresh process loads
// exactly the game that was saved.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/state/state_fields.hpp"
#include "game/state/language_codes.hpp"
#include "tests/game/battle/battle_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using qm::state::field;
using qm::state::kind;

// A stored value for a row, in its stored form, that the row's check keeps as it is: most often an end of
// its range or a step inside one, else anywhere within it.
struct planted {
  const field* f = nullptr;
  std::string text;
};

class random_save {
 public:
  explicit random_save(std::uint64_t seed) : rng_(seed) {}

  std::int64_t integer(std::int64_t lo, std::int64_t hi) {
    switch (pick(5)) {
      case 0: return lo;
      case 1: return hi;
      case 2: return lo < hi ? lo + 1 : lo;
      case 3: return lo < hi ? hi - 1 : hi;
      default: return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng_);
    }
  }
  std::string amount() {
    switch (pick(4)) {
      case 0: return "0";
      case 1: return "79228162514264337593543950335";  // the largest amount
      case 2: return std::to_string(integer(0, 1'000'000));
      default: {
        // Up to 28 digits, some of them after the point.
        std::string digits = std::to_string(1 + pick(9));
        const std::size_t n = std::size_t(pick(27));
        for (std::size_t i = 0; i < n; ++i) digits += char('0' + pick(10));
        const std::size_t point = std::size_t(pick(int(digits.size())));
        if (point > 0) digits.insert(digits.size() - point, ".");
        if (digits.front() == '.') digits.insert(0, "0");
        while (digits.find('.') != std::string::npos && (digits.back() == '0' || digits.back() == '.')) {
          digits.pop_back();
        }
        return digits;
      }
    }
  }
  // Codes of an owned-item string: each at most once, in any order, with some of the panels' filler.
  std::string codes(const field& f) {
    std::string letters;
    for (char c : f.alphabet) {
      if (c != f.filler) letters += c;
    }
    std::shuffle(letters.begin(), letters.end(), rng_);
    std::string out = letters.substr(0, std::size_t(pick(int(letters.size()) + 1)));
    if (f.max_len != 0 && out.size() > f.max_len) out.resize(f.max_len);
    if (f.filler != 0) out += std::string(std::size_t(pick(int(f.max_filler) + 1)), f.filler);
    return out;
  }
  std::string language() { return std::string(qm::kLanguageCodes[std::size_t(pick(15))]); }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

 private:
  std::mt19937_64 rng_;
};

std::string planted_text(const field& f, random_save& r) {
  switch (f.type) {
    case kind::int32:
    case kind::int64_text: return std::to_string(r.integer(f.lo, f.hi));
    case kind::decimal_text: return r.amount();
    case kind::text: return f.accepts != nullptr ? r.language() : r.codes(f);
    case kind::close_time: break;
  }
  return {};
}

// Every row the full save writes, as its text now in memory.
std::vector<std::string> in_memory(qm::game_state& gs) {
  std::vector<std::string> out;
  for (const field& f : qm::state::fields()) {
    if (!f.saved) continue;
    std::string t;
    const qm::state::field_ref ref = f.ref_in(gs);
    if (const auto* p = std::get_if<int*>(&ref)) t = std::to_string(**p);
    if (const auto* p = std::get_if<std::int64_t*>(&ref)) t = std::to_string(**p);
    if (const auto* p = std::get_if<eng::decimal*>(&ref)) t = (*p)->to_string();
    if (const auto* p = std::get_if<std::string*>(&ref)) t = **p;
    out.push_back(std::move(t));
  }
  return out;
}

class save_property : public battle_fixture {};

TEST_F(save_property, WhatPlayWritesLoadsBackAsItWas) {
  int fought = 0;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    make_harness(eng::testing::harness_options{.seed = seed, .frame_delta = 0.05});
    random_save r(seed);
    for (const field& f : qm::state::fields()) {
      if (!f.saved || f.type == kind::close_time) continue;
      const std::string text = planted_text(f, r);
      ASSERT_EQ(qm::state::check(f, text).why, qm::state::fault::none) << f.key << " " << text;
      if (f.type == kind::int32) {
        h->store().set_int(f.key, static_cast<std::int32_t>(std::stoll(text)));
      } else {
        h->store().set_string(f.key, text);
      }
    }
    start_game();
    start_battle();
    if (!run_until([this] { return gs.game.command_start; }, 5.0)) continue;
    ++fought;
    // Half a minute of a fight in which every monster falls as it comes: the waves, the boss, the stage
    // clear and the next stage, each kill with its drops, experience and counters.
    for (int f = 0; f < 600; ++f) {
      gs.battle_ui.hp_player_now = gs.game.player_max_hp;
      if (gs.game.command_start && gs.battle_ui.hp_monster_now > eng::decimal(0)) {
        gs.battle_ui.hp_monster_now = eng::decimal(0);
        player().monster_kill_chk();
      }
      h->frame();
    }
    h->frames(20);
    gm().game_save();
    const std::vector<std::string> saved = in_memory(gs);

    h->scenes().unload();
    h->reopen_store();
    gs.reset();
    start_game();
    const std::vector<std::string> loaded = in_memory(gs);
    std::size_t i = 0;
    for (const field& f : qm::state::fields()) {
      if (!f.saved) continue;
      const std::size_t at = i++;
      if (f.type == kind::close_time) continue;
      // A countdown's progress is read back only while the countdown runs.
      if (f.key.ends_with("_TIME_PROGRESS") || f.key.ends_with("_TIME_PROGRESS_2")) continue;
      std::string want = saved[at];
      // The village takes a battle saved at its boss back to the fourth wave.
      if (f.key == "STAGE_SUB_NUM" && want == "5") want = "4";
      EXPECT_EQ(loaded[at], want) << f.key;
    }
  }
  EXPECT_EQ(fought, 12) << "every save came to a fight";
}

}  // namespace
}  // namespace qm_test
