/*
 * Runs the artifact panel: rolling a new artifact for gems, upgrading owned ones and laying out
 * the list. An artifact's level decides whether it is owned, while the saved string of
 * one-character codes gives the order of the rows; owned_levels_chk brings the string into line
 * with the levels. A roll is offered, charged, animated by a coroutine and only then drawn, in
 * treasure_get_end. treasure_get_set rebuilds the panel after a roll or an upgrade, and because it
 * reloads the string from the store, changes to that string have to be saved before it is called.
 */
#include "game/rewards/treasure_script.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/numeric/float_text.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_area.hpp"
#include "engine/ui/text.hpp"
#include "game/content/sound_script.hpp"
#include "game/content/ui_ops.hpp"
#include "game/state/economy.hpp"
#include "game/state/game_state.hpp"
#include "game/state/state_fields.hpp"
#include "game/texts/text_script.hpp"
#include "game/texts/text_table.hpp"

namespace qm {

namespace {


// The codes '1' to '3' are in neither pool, so artifacts 27 to 29 cannot come from a roll.
constexpr std::string_view first_pool = "abcdefghijklmnopqrstuvwx";
constexpr std::string_view full_pool = "abcdefghijklmnopqrstuvwxABCD";
constexpr int late_progress = 500;  // story progress from which artifacts 30..33 are rolled
constexpr std::string_view save_key = "TREASURE_SAVE_STRING";

// The list: rows 115 apart in the list's units, the first 67 below its top.
constexpr int row_pitch = 115;
// The three offsets are one pitch apart (-67, -182, -297). They are the necklace's, Mammon's and
// Lilith's places in an empty list and move down by 115 for each owned code.
constexpr int first_row_y = -67;
constexpr int mammon_row_y = -182;
constexpr int lilith_row_y = -297;
constexpr float list_width = 515.0f;

constexpr int roll_price_base = 300;
constexpr int roll_pictures = 21;  // random pictures per half of the roll
constexpr int roll_picture_end = 24;  // pictures are drawn from [1, 24)

// Boxes 25 and 26 have no code in the owned string, so treasure_get_set places them by their own
// flags.
constexpr int mammon_box = 25;
constexpr int lilith_box = 26;

sound_script* sound(game_state& gs) { return gs.sound; }
using ui_ops::set_text;
using ui_ops::show;
// Moves a row vertically only: x is forced to 0 and the z it was built with is kept. A null row is
// ignored.
void place(eng::scene_object* o, int y) {
  if (o == nullptr) return;
  const eng::vec3 p = o->local_position();
  o->set_local_position(0.0f, float(y), p.z);
}
void save_level(game_state& gs, int n) { state::save_now(gs, "ARTIFACT_" + std::to_string(n) + "_LEVEL"); }
// Leaves out the necklace (0) and the two devils' boxes (25 and 26), which are not upgraded with
// gems here.
bool upgradable(int n) { return (n >= 1 && n <= 24) || (n >= 27 && n <= 33); }
// The existence test comes before the array is indexed, so a number that is no artifact reads as
// level 0.
int level_of(game_state& gs, int n) { return artifact_exists(n) ? gs.game.artifact_level[n] : 0; }

}  // namespace

// ------------------------------------------------------------------------------------------ catalogue

int treasure_script::artifact_of_code(char code) {
  // Three runs of codes map to three runs of numbers: 'c' gives 3, '2' gives 28, 'B' gives 31. The
  // filler '0' and unknown characters give 0, which callers take as no artifact.
  if (code >= 'a' && code <= 'x') return code - 'a' + 1;
  if (code >= '1' && code <= '3') return code - '1' + 27;
  if (code >= 'A' && code <= 'D') return code - 'A' + 30;
  return 0;
}

char treasure_script::code_of_artifact(int n) {
  // The inverse of artifact_of_code. Numbers 25 and 26 fall between the runs and give the null
  // character.
  if (n >= 1 && n <= 24) return char('a' + n - 1);
  if (n >= 27 && n <= 29) return char('1' + n - 27);
  if (n >= 30 && n <= 33) return char('A' + n - 30);
  return 0;
}

std::string_view treasure_script::roll_pool_all(const game_state& gs) {
  return gs.game.event_ok_count >= late_progress ? full_pool : first_pool;
}

// The pop-up's displayed cost uses this step, while upgrade_price charges by gem_upgrade_cost and
// gem_upgrade_cost_2. Both have to hold the same 200 and 400, or the player pays another price
// than the one shown.
int treasure_script::upgrade_step(int n) { return n >= 30 && n <= 33 ? 400 : 200; }

// The price grows with the artifacts owned, but the codes '1' to '3' and the filler do not raise
// it: "ab1C" counts three and costs 300 + 200 * 3 = 900. The sum is made in 64 bits and capped, so
// it fits the int.
int treasure_script::roll_price(std::string_view owned) {
  std::int64_t counted = 0;
  for (char c : owned) counted += (c == '1' || c == '2' || c == '3' || c == '0') ? 0 : 1;
  return int(std::min<std::int64_t>(roll_price_base + 200 * counted, INT32_MAX));
}

std::string treasure_script::upgrade_increment(const game_state& gs, int n, int line) {
  struct inc {
    std::string_view first, second;
  };
  static constexpr inc none{};
  auto of = [](int k) -> inc {
    switch (k) {
      case 1: case 2: case 3: case 4: return {"100", ""};
      case 5: case 6: case 12: return {"70", "30"};
      case 7: return {"70", "1"};
      case 8: case 14: return {"50", "2"};
      case 9: return {"50", "30"};
      case 10: case 11: case 19: return {"30", "3"};
      case 13: return {"50", "0.2"};
      case 15: case 20: return {"50", "50"};
      case 16: case 17: return {"30", "50"};
      case 18: return {"30", "5"};
      case 21: case 23: return {"20", "20"};
      case 22: case 24: return {"20", "2"};
      case 27: case 28: return {"100", "50"};
      case 29: return {"50", "100"};
      case 30: case 31: return {"200", ""};
      case 32: case 33: return {"100", "100"};
      default: return none;
    }
  };
  const inc i = of(n);
  // A line number other than 1 or 2 is treated like a line without a gain.
  const std::string_view amount = line == 1 ? i.first : line == 2 ? i.second : std::string_view{};
  if (amount.empty()) return {};
  // The unit is the one the line puts after its value, in the language shown ("%", "sec", "초").
  const std::string key = std::to_string(n) + "_" + std::to_string(line);
  const text_table& lines = game_text_table("artifact_lines");
  const int column = text_column(gs.text.language_string);
  // A language without a column of its own falls back to the English one.
  const std::string* text = lines.find(key, column >= 0 ? column : kEnglishColumn);
  // Stays in use when the line is not in the table or has no "{value}" in it.
  std::string_view unit = "%";
  if (text != nullptr) {
    const std::string_view t(*text);
    if (const std::size_t at = t.find("{value}"); at != std::string_view::npos) {
      const std::string_view rest = t.substr(at + 7);
      // Takes what stands between the placeholder, seven characters long, and the next tag:
      // "+{value}sec</color>" gives "sec". Without a tag the whole rest of the line is the unit.
      unit = rest.substr(0, rest.find('<'));
    }
  }
  return std::string(amount) + std::string(unit);
}

// The codes of the current pool that can still be won. It goes by the levels and not by the owned
// string, so a string that lost a code does not offer that artifact twice.
std::string treasure_script::open_pool() const {
  std::string pool;
  for (char c : roll_pool_all(gs)) {
    if (level_of(gs, artifact_of_code(c)) < 1) pool += c;
  }
  return pool;
}

// The price of the next level is the step times the current level: artifact 5 at level 3 costs
// 600, artifact 30 at level 3 costs 1200. A result of -1 means no sale and has to be tested before
// comparing with the gems, since they would always cover it. The top level is not considered here;
// treasure_upgrade_btn_ok_click tests it.
std::int64_t treasure_script::upgrade_price(int n) const {
  if (!upgradable(n)) return -1;
  const int level = gs.game.artifact_level[n];
  if (level < 1) return -1;  // not owned: nothing to upgrade
  const int step = n >= 30 ? gem_upgrade_cost_2 : gem_upgrade_cost;
  return std::int64_t(step) * level;
}

// ------------------------------------------------------------------------------------------ start

void treasure_script::awake() { wait_effect_delay = eng::wait(0.033f); }

void treasure_script::start() {
  // Both steps are set before treasure_name_set, which multiplies them into the cost labels.
  gem_upgrade_cost = 200;
  gem_upgrade_cost_2 = 400;
  if (eng::kv_store* st = eng::context().store) state::load_rows(gs, state::by_treasure, *st);
  eng::log::debug("treasure_save_string = " + gs.treasure.treasure_save_string);
  treasure_name_set();
}

void treasure_script::owned_levels_chk() {
  // Ownership is read from the levels: a code in the owned string whose artifact stands below level 1 (a save
  // that lost the level) is no artifact of the player's, and its box would offer an upgrade for nothing.
  std::string kept;
  for (char c : gs.treasure.treasure_save_string) {
    const int n = artifact_of_code(c);
    // Characters that are no artifact code pass through untouched; only a known code below level 1
    // is dropped.
    if (n != 0 && gs.game.artifact_level[n] < 1) {
      eng::log::info("artifact " + std::to_string(n) + " is in the owned string at level " +
                     std::to_string(gs.game.artifact_level[n]) + ": it is not owned, its code is dropped");
      continue;
    }
    kept += c;
  }
  // Characters are only ever left out, so an equal size means an equal string and the save can be
  // skipped.
  if (kept.size() == gs.treasure.treasure_save_string.size()) return;
  gs.treasure.treasure_save_string = std::move(kept);
  state::save_now(gs, save_key);
}

// ------------------------------------------------------------------------------------------ the panel

void treasure_script::treasure_get_set() {
  gem_upgrade_cost = 200;
  // The owned string as stored, without the codes the levels do not own, before anything is drawn from it.
  if (eng::kv_store* st = eng::context().store) {
    // The string in memory is replaced by the stored one here, so a code added without being saved
    // would be lost.
    if (const state::field* f = state::find(save_key)) state::load(gs, *f, *st);
  }
  // Saves the string when it drops a code, so the second load below reads the corrected one.
  owned_levels_chk();
  // The whole pool, owned artifacts included. The draw does not use this value: treasure_get_end
  // replaces it with open_pool first.
  treasure_dice_all_string.assign(roll_pool_all(gs));
  treasure_name_set();
  run_step(hub.player_state_set);
  treasure_top_total_text_set();

  // The stored string again, through the load's check (each code once, only known codes).
  if (eng::kv_store* st = eng::context().store) {
    if (const state::field* f = state::find(save_key)) state::load(gs, *f, *st);
  }
  eng::log::debug("treasure_save_string = " + gs.treasure.treasure_save_string);
  // The filler has to go before counting, because from here on the size is the number of rows and
  // a code's position is its row.
  std::erase(gs.treasure.treasure_save_string, '0');
  eng::log::debug("treasure_save_string = " + gs.treasure.treasure_save_string);
  treasure_get_total_count = int(gs.treasure.treasure_save_string.size());
  eng::log::debug("treasure_get_total_count = " + std::to_string(treasure_get_total_count));

  // The list holds a row per owned code, then the revival necklace and the devils' artifacts below them.
  const int count = treasure_get_total_count;
  // Lilith's row has a fixed place, third below the codes, so it needs three extra rows even when
  // Mammon's is absent. That is why her flag is tested first.
  int extra_rows = 1;
  if (gs.game.artifact_lilith == 1) {
    extra_rows = 3;
  } else if (gs.game.artifact_mammon == 1) {
    extra_rows = 2;
  }
  // Four codes and the necklace alone give 115 * 5 = 575, which puts the list's top at 287.5.
  const float height = float(row_pitch) * float(count + extra_rows);
  if (treasure_scroll != nullptr) {
    // Keep the place in the list across refreshes.
    const float from_top = treasure_scroll->content_position().y - treasure_scroll->min_position().y;
    treasure_scroll->set_content_size(list_width, height);
    const float x = treasure_scroll->content_position().x;
    treasure_scroll->set_content_position({x, treasure_scroll->min_position().y + from_top});
    // The height may have changed under the kept offset, so the position is clamped once both are
    // set.
    treasure_scroll->clamp_content();
  }
  if (treasure_list_top != nullptr) treasure_list_top->set_local_position(0.0f, height * 0.5f, 0.0f);

  treasure_gem_cost_final = 0;
  // The same count as in roll_price; '0' needs no test here, as it was erased above.
  for (char c : gs.treasure.treasure_save_string) treasure_gem_cost_final += (c == '1' || c == '2' || c == '3') ? 0 : 1;
  // This stored price is what the button, the offer and the charge all use, so it has to be
  // renewed whenever the owned string changes.
  gs.treasure.treasure_gem_cost = roll_price(gs.treasure.treasure_save_string);
  set_text(treasure_gem_cost_text, std::to_string(gs.treasure.treasure_gem_cost));

  for (int i = 0; i < count; ++i) {
    // treasure_view_set reads the position from this member, so it is set before each call. Row 0
    // stands at -67, row 2 at -297.
    treasure_box_y_pos = first_row_y - row_pitch * i;
    treasure_view_set(gs.treasure.treasure_save_string[std::size_t(i)]);
  }
  // With four codes the offset is 460: the necklace stands at -527, Mammon's row at -642 and
  // Lilith's at -757.
  place(boxes[0].obj, first_row_y - row_pitch * count);
  if (gs.game.artifact_mammon == 1) place(boxes[mammon_box].obj, mammon_row_y - row_pitch * count);
  if (gs.game.artifact_lilith == 1) place(boxes[lilith_box].obj, lilith_row_y - row_pitch * count);
}

void treasure_script::treasure_name_set() {
  // Box 0 is the revival necklace, whose level is the revival count and not an entry of
  // artifact_level.
  std::string rebirth;
  if (gs.game.revival_count >= 1000) {
    rebirth = "Max";
  } else if (gs.game.revival_count > 0) {
    rebirth = "lv." + std::to_string(gs.game.revival_count);
  } else {
    rebirth = "lv -";
  }
  set_text(boxes[0].level_text, rebirth);
  for (int n = 0; n < kArtifactSlots; ++n) {
    if (n != 0 && !artifact_exists(n)) continue;
    // The text manager leaves its result in three shared strings of the game state. They are
    // copied to the labels at once, because the next call overwrites them.
    if (text_manager != nullptr) text_manager->treasure_name_string(n);
    set_text(boxes[std::size_t(n)].name_text, gs.treasure.treasure_name_string);
    set_text(boxes[std::size_t(n)].skill_1_text, gs.treasure.treasure_skill_1_string);
    set_text(boxes[std::size_t(n)].skill_2_text, gs.treasure.treasure_skill_2_string);
  }
  eng::log::debug("gem_upgrade_cost = " + std::to_string(gem_upgrade_cost));
  for (int n = 1; n < kArtifactSlots; ++n) {
    if (!artifact_exists(n)) continue;
    // The same formula as upgrade_price, in 64 bits. An artifact at level 0 gets the label 0.
    const int step = n >= 30 ? gem_upgrade_cost_2 : gem_upgrade_cost;
    set_text(boxes[std::size_t(n)].up_gem_cost_text, std::to_string(std::int64_t(step) * gs.game.artifact_level[n]));
  }
}

// Renews the names and skill lines only; the level and cost labels hold no text of the text
// manager.
void treasure_script::treasure_text_set() {
  // The revival necklace's row too, so no row keeps the language before the switch.
  for (int n = 0; n < kArtifactSlots; ++n) {
    if (n != 0 && !artifact_exists(n)) continue;
    if (text_manager != nullptr) text_manager->treasure_name_string(n);
    set_text(boxes[std::size_t(n)].name_text, gs.treasure.treasure_name_string);
    set_text(boxes[std::size_t(n)].skill_1_text, gs.treasure.treasure_skill_1_string);
    set_text(boxes[std::size_t(n)].skill_2_text, gs.treasure.treasure_skill_2_string);
  }
}

void treasure_script::treasure_view_set(char code) {
  const int n = artifact_of_code(code);
  if (n == 0) return;
  box_refs& b = boxes[std::size_t(n)];
  place(b.obj, treasure_box_y_pos);
  const int level = gs.game.artifact_level[n];
  set_text(b.level_text, "lv." + std::to_string(level));
  // The button is only hidden here, never shown again, since levels in this code only go up.
  if (level >= kArtifactMaxLevel) show(b.upgrade_btn, false);
  // get_treasure_num is the artifact rolled last, so at most one row gets its marker here.
  if (gs.treasure.get_treasure_num == n) show(b.new_obj, true);
}

void treasure_script::treasure_top_total_text_set() {
  if (text_manager != nullptr) text_manager->treasure_top_total_text_string_set();
  set_text(treaser_total_text, gs.treasure.top_hp_text + "<color=#43B02F> +" + eng::text_g(gs.game.hp_bonus) + "%</color>   |   " +
                                   gs.treasure.top_d_text + "<color=#43B02F> +" + eng::text_g(gs.game.damage_bonus) + "%</color>");
}

// ------------------------------------------------------------------------------------------ the roll

void treasure_script::set_step(eng::scene_object* step) {
  // Showing one step hides the other three, so callers never have to close the previous one. The
  // icon belongs to the steps of the roll and is hidden for the refusal message.
  for (eng::scene_object* s : {get_step_1, get_step_2, get_step_3, get_step_no}) show(s, s == step);
  show(get_icon_set, step != get_step_no);
}

void treasure_script::treasure_get_btn_click() {
  if (rolling_) {
    // The roll goes on while its panel is closed: the button shows it again.
    show(treasure_get_pop, true);
    return;
  }
  // The order decides which message a player gets: too few gems is reported even when the pool is
  // empty as well.
  if (gs.game.gem_total < gs.treasure.treasure_gem_cost) {
    treasure_set_no_pop_open(1);
    return;
  }
  if (open_pool().empty()) {
    // An empty pool has two messages: 2 while story progress is below 500 and four more artifacts
    // are still to be opened, 3 when the full pool is used up.
    treasure_set_no_pop_open(gs.game.event_ok_count >= late_progress ? 3 : 2);
    return;
  }
  get_set_open();
}

void treasure_script::get_set_open() {
  show(treasure_get_pop, true);
  set_step(get_step_1);
  if (treasure_icon_Image != nullptr && treasure_icon_sprite_script != nullptr) {
    treasure_icon_Image->set_sprite(treasure_icon_sprite_script->at(0));
  }
  // Copies the label that treasure_get_set wrote, so the offer repeats the price on the panel.
  // Nothing is charged yet.
  if (get_cost_text != nullptr && treasure_gem_cost_text != nullptr) get_cost_text->set_text(treasure_gem_cost_text->text());
}

void treasure_script::treasure_get_start() {
  // Refuses a second start while a roll is running, which would charge the gems twice.
  if (rolling_) return;
  // The gems and the pool may have changed since the offer opened: test both again before charging.
  if (gs.game.gem_total < gs.treasure.treasure_gem_cost) {
    treasure_set_no_pop_open(1);
    return;
  }
  if (open_pool().empty()) {
    treasure_set_no_pop_open(gs.game.event_ok_count >= late_progress ? 3 : 2);
    return;
  }
  static_cast<void>(economy::spend_gems(gs, gs.treasure.treasure_gem_cost));  // held: tested just above
  // Remembered apart from treasure_gem_cost, which a refresh during the roll may recalculate; a
  // refund has to return what was really paid.
  roll_paid_ = gs.treasure.treasure_gem_cost;
  run_step(hub.get_total_set);
  set_step(get_step_2);
  // Set before the coroutine starts, so that a further click already finds the roll running.
  rolling_ = true;
  start_coroutine(treasure_roll_start());
}

// Only a show: two halves of 21 random pictures, 42 in all, with a sound at the start of each
// half. The pictures do not decide the result, which treasure_get_end draws afterwards.
eng::sequence treasure_script::treasure_roll_start() {
  for (int half = 0; half < 2; ++half) {
    if (sound_script* snd = sound(gs)) snd->talk_2_play();
    for (int k = 0; k < roll_pictures; ++k) {
      const int r = eng::random().range_int(1, roll_picture_end);
      if (treasure_icon_Image != nullptr && treasure_icon_sprite_script != nullptr) {
        treasure_icon_Image->set_sprite(treasure_icon_sprite_script->at(std::size_t(r)));
      }
      co_await wait_effect_delay;
    }
  }
  treasure_get_end();
}

void treasure_script::treasure_get_end() {
  // Cleared before anything can return, so the refund path also leaves the button ready for
  // another roll.
  rolling_ = false;
  if (sound_script* snd = sound(gs)) {
    snd->get_achive_play();
    snd->item_get_play();
  }
  treasure_end_effect();
  // Ownership is read from the levels, so an owned artifact is never granted again.
  treasure_dice_all_string = open_pool();
  if (treasure_dice_all_string.empty()) {
    // Nothing left to give (the levels changed during the roll): the gems go back.
    economy::earn_gems(gs, roll_paid_);
    roll_paid_ = 0;
    run_step(hub.get_total_set);
    eng::log::warn("artifact roll found nothing to give; the gems are returned");
    treasure_set_no_pop_open(gs.game.event_ok_count >= late_progress ? 3 : 2);
    return;
  }
  roll_paid_ = 0;
  // The upper bound is exclusive, so the index stays inside the pool, which is known not to be
  // empty here.
  const int i = eng::random().range_int(0, int(treasure_dice_all_string.size()));
  const char code = treasure_dice_all_string[std::size_t(i)];
  const int n = artifact_of_code(code);
  gs.treasure.get_treasure_num = n;
  // The level is what makes the artifact owned. It has to be set before treasure_get_set, whose
  // owned_levels_chk would otherwise drop the new code.
  gs.game.artifact_level[n] = std::max(gs.game.artifact_level[n], 1);
  // Erased before it is inserted, so the code stands in the string once, and at the front, which
  // makes the newest artifact the first row.
  std::erase(gs.treasure.treasure_save_string, code);
  gs.treasure.treasure_save_string.insert(gs.treasure.treasure_save_string.begin(), code);
  save_level(gs, n);
  set_step(get_step_3);
  // Has to precede treasure_get_set, which reads the string back from the store.
  state::save_now(gs, save_key);
  if (treasure_icon_Image != nullptr && treasure_icon_sprite_script != nullptr) {
    treasure_icon_Image->set_sprite(treasure_icon_sprite_script->at(std::size_t(n)));
  }
  if (text_manager != nullptr) text_manager->treasure_name_string(n);
  // The labels are filled before treasure_get_set, because its treasure_name_set runs through the
  // artifacts and overwrites these strings.
  set_text(get_name_text, gs.treasure.treasure_name_string);
  set_text(get_skill_1_text, gs.treasure.treasure_skill_1_string);
  set_text(get_skill_2_text, gs.treasure.treasure_skill_2_string);
  run_step(hub.player_state_set);
  treasure_get_set();
}

// ------------------------------------------------------------------------------------------ upgrades

void treasure_script::treasure_upgrade_click(int n) {
  const std::int64_t price = upgrade_price(n);
  // Not owned or not upgradable: the click is ignored without a message.
  if (price < 0) return;
  if (gs.game.gem_total < price) {
    treasure_set_no_pop_open(1);
    return;
  }
  select_upgrade_treasure = n;
  upgrade_pop_open_set();
}

void treasure_script::upgrade_pop_open_set() {
  // Also called after a purchase, so everything is read afresh from the selected artifact,
  // including the next price.
  const int n = select_upgrade_treasure;
  if (!upgradable(n)) return;
  show(treasure_upgrade_pop, true);
  if (upgrade_icon_Image != nullptr && treasure_icon_sprite_script != nullptr) {
    upgrade_icon_Image->set_sprite(treasure_icon_sprite_script->at(std::size_t(n)));
  }
  if (text_manager != nullptr) text_manager->treasure_name_string(n);
  set_text(upgrade_name_text, gs.treasure.treasure_name_string);
  set_text(upgrade_skill_1_text, gs.treasure.treasure_skill_1_string);
  set_text(upgrade_skill_2_text, gs.treasure.treasure_skill_2_string);
  const int level = gs.game.artifact_level[n];
  set_text(upgrade_level_text, "lv." + std::to_string(level));
  // At the top level the button and the cost give way to the maximum notice, and no gain is
  // appended.
  const bool top = level >= kArtifactMaxLevel;
  show(upgrade_ok_btn, !top);
  show(upgrade_cost_set, !top);
  show(upgrade_max_obj, top);
  if (top) return;
  // Artifact 30 at level 5 shows 400 * 5 = 2000.
  set_text(upgrade_cost_text, std::to_string(std::int64_t(upgrade_step(n)) * level));
  auto append = [](eng::ui_text* t, std::string_view inc) {
    if (t == nullptr || inc.empty()) return;
    // Appends to the label's present text. The skill lines were set anew above, so reopening the
    // pop-up does not pile up increments.
    t->set_text(t->text() + "<color=#FF40DA> +" + std::string(inc) + "</color>");
  };
  append(upgrade_skill_1_text, upgrade_increment(gs, n, 1));
  append(upgrade_skill_2_text, upgrade_increment(gs, n, 2));
}

void treasure_script::treasure_upgrade_btn_ok_click() {
  const int n = select_upgrade_treasure;
  const std::int64_t price = upgrade_price(n);
  // Not owned, or already at the top level: nothing to buy.
  if (price < 0 || gs.game.artifact_level[n] >= kArtifactMaxLevel) return;
  // The only test of the gems that counts, since they may have changed after the pop-up opened.
  // The level is raised only when the payment went through.
  if (!economy::spend_gems(gs, price)) {
    treasure_set_no_pop_open(1);
    return;
  }
  run_step(hub.get_total_set);
  gs.game.artifact_level[n] += 1;
  save_level(gs, n);
  // The panel is rebuilt before the pop-up. Both use the shared text strings, and the pop-up asks
  // for its own again. After artifact 5 went from level 3 to 4, it offers the next step for 800.
  treasure_get_set();
  upgrade_pop_open_set();
  if (sound_script* snd = sound(gs)) snd->item_get_play();
  treasure_end_effect();
}

// ------------------------------------------------------------------------------------------ pop-ups

void treasure_script::treasure_end_effect() { start_coroutine(treasure_end_effect_corou()); }

eng::sequence treasure_script::treasure_end_effect_corou() {
  // A copy, so the loops keep one list across the waits even if the member changes meanwhile.
  const std::vector<eng::ui_image*> images = treasure_end_effect_Image;
  // Without a sprite script the count is 0, which ends the loop below before the script is used.
  const std::size_t frames =
      treasure_end_effect_sprite_script != nullptr ? treasure_end_effect_sprite_script->sprite_img.size() : 0;
  for (eng::ui_image* img : images) {
    if (img != nullptr) img->set_color(eng::color{1, 1, 1, 1});
  }
  for (std::size_t k = 0;; ++k) {
    // With six frames, sprites 0 to 4 are shown one wait each and the sixth step hides the images.
    // With none or one, they are hidden at once.
    if (k + 1 >= frames) {
      // The last frame gives way to transparency at once.
      for (eng::ui_image* img : images) {
        if (img != nullptr) img->set_color(eng::color{1, 1, 1, 0});
      }
      co_return;
    }
    for (eng::ui_image* img : images) {
      if (img != nullptr) img->set_sprite(treasure_end_effect_sprite_script->at(k));
    }
    co_await wait_effect_delay;
  }
}

// Refusals share the roll's pop-up, so it is opened here even when the message comes from an
// upgrade, and the upgrade pop-up is closed. The number picks the message: 1 for gems, 2 and 3 for
// an empty pool.
void treasure_script::treasure_set_no_pop_open(int what) {
  show(treasure_get_pop, true);
  set_step(get_step_no);
  show(treasure_upgrade_pop, false);
  if (text_manager != nullptr) text_manager->treasure_no_text_string_set(what);
  set_text(treasure_no_text, gs.treasure.treasure_no_text_string);
}

void treasure_script::treasure_get_pop_close() { show(treasure_get_pop, false); }
void treasure_script::treasure_upgrade_pop_close() { show(treasure_upgrade_pop, false); }

void treasure_script::new_icon_hide() {
  for (int n = 1; n < kArtifactSlots; ++n) show(boxes[std::size_t(n)].new_obj, false);
  // 0 is no artifact, so the next treasure_view_set lights no marker again.
  gs.treasure.get_treasure_num = 0;
}

void treasure_script::detail_view_click() {
  run_step(hub.pop_close);
  run_step(hub.state_pop_click);
  run_step(hub.pop_stat_point_close);
}

// Rebuilds the codes from the levels. Each code is taken out and put back at the front if its
// level is not 0, so the result runs from the highest number down: artifacts 1, 3 and 30 give
// "Aca". The order in which they were obtained is lost.
void treasure_script::artifact_fix() {
  static constexpr int order[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                  15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 28, 29, 30, 31, 32, 33};
  for (int n : order) {
    const char code = code_of_artifact(n);
    std::erase(gs.treasure.treasure_save_string, code);
    if (gs.game.artifact_level[n] != 0) gs.treasure.treasure_save_string.insert(gs.treasure.treasure_save_string.begin(), code);
  }
  // Saved first, because treasure_get_set starts by loading the stored string over this one.
  state::save_now(gs, save_key);
  treasure_get_set();
}

}  // namespace qm
