// The village's feature gates, the two ready badges and the dark merchant's visit.
#include <algorithm>

#include "engine/core/context.hpp"
#include "engine/core/random.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_detail.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/content/small_components.hpp"
#include "game/state/state_fields.hpp"
#include "game/rewards/dark_shop_script.hpp"

namespace qm {

using namespace home_detail;

namespace {
// The merchant's slot in the button, look and lock arrays, which are all indexed by the building's
// enum value.
constexpr int dark_index = static_cast<int>(building::dark);

// The gated buttons in the order the refresh walks them.
constexpr building gated[] = {building::blacksmith, building::artifacts, building::shop,
                              building::achievements, building::dungeon, building::summons};

eng::kv_store* store() { return eng::context().store; }
}  // namespace

// Looks are picked by index: the gates use 0 for closed and 1 for open, and the merchant's button
// uses 2 during his visit. A missing image or look table skips the step.
void home_ui_script::set_look(eng::ui_image* img, sprite_script* looks, int look) {
  if (img == nullptr || looks == nullptr) return;
  img->set_sprite(looks->at(static_cast<std::size_t>(look)));
}

// Both conditions must hold: level 100 reached during the prologue still leaves the revival
// closed.
bool home_ui_script::revival_open(const game_state& gs) {
  return gs.game.player_level >= 100 && gs.game.intro_chk == kIntroDone;
}

// Holds no roll of the merchant's visit, so home_set can call it during a battle as well. The
// merchant's button is not in the gated list; ui_chk sets it.
void home_ui_script::ui_look_chk() {
  for (building b : gated) {
    const auto i = static_cast<std::size_t>(b);
    if (gate_open(gs, b)) {
      set_look(btn_image[i], btn_sprite_script[i], 1);
      show(lock_obj[i], false);
    } else {
      set_look(btn_image[i], btn_sprite_script[i], 0);
    }
  }
  if (revival_open(gs)) {
    set_look(btn_revival_Image, btn_revival_sprite_script, 1);
    show(lock_revival, false);
  } else {
    set_look(btn_revival_Image, btn_revival_sprite_script, 0);
  }
  stat_ready_icon_chk();
  item_ready_icon_chk();
}

// The village's own refresh. The merchant's button is built up in layers: closed, then open by the
// gate, then visiting by the roll or the kept flag, then hidden again, so a later step overrides
// an earlier one.
void home_ui_script::ui_chk() {
  if (reasure_chest_obj != nullptr) {
    const eng::vec3 p = reasure_chest_obj->local_position();
    reasure_chest_obj->set_local_position(-1000.0f, 1000.0f, p.z);
  }
  ui_look_chk();

  eng::ui_image* dark_img = btn_image[dark_index];
  sprite_script* dark_looks = btn_sprite_script[dark_index];
  set_look(dark_img, dark_looks, 0);
  if (gs.game.event_ok_count >= dark_gate) {
    show(lock_obj[dark_index], false);
    set_look(dark_img, dark_looks, 1);
  } else {
    show(lock_obj[dark_index], true);
  }
  show(dark_shop_cat, false);

  const int remembered = store() != nullptr ? store()->get_int(remember_dark_shop_key, 0) : 0;
  if (gs.game.event_ok_count < dark_gate) return;

  const int stage = gs.game.stage_num;
  if (remembered != stage && stage != dark_never_stage) {
    // Stored before the roll, so a failed roll also counts as this stage's try and the next
    // refresh does not roll again.
    if (store() != nullptr) store()->set_int(remember_dark_shop_key, stage);
    const int r = eng::random().range_int(0, dark_roll_range);
    // The chance grows with the stage: at stage 30 the rolls 0 to 29 bring him.
    if (r < stage) {
      gs.home_ui.dark_shop_open_bool = true;
      set_look(dark_img, dark_looks, 2);
      show(dark_shop_cat, true);
      if (dark_shop_script_ref != nullptr) dark_shop_script_ref->dark_dice_set();
    }
  }
  // A later refresh at the same stage skips the roll, so this flag keeps him in the village.
  if (gs.home_ui.dark_shop_open_bool) {
    set_look(dark_img, dark_looks, 2);
    show(dark_shop_cat, true);
  }
  // Comes last so that the hide flag wins over a fresh roll and over the kept flag.
  if (gs.dark_shop.dark_cat_hide_bool) {
    set_look(dark_img, dark_looks, 1);
    show(dark_shop_cat, false);
  }
}

void home_ui_script::item_ready_icon_chk() {
  // Read through the load's own check, so a code stored twice counts once here too.
  std::string s = store() != nullptr ? store()->get_string("TREASURE_SAVE_STRING") : std::string();
  if (const state::field* f = state::find("TREASURE_SAVE_STRING")) s = state::check(*f, s).text;
  // The adventure artifacts are never rolled, and "0" is only filler.
  std::erase_if(s, [](char c) { return c == '1' || c == '2' || c == '3' || c == '0'; });
  const int n = static_cast<int>(s.size());
  // The price rises by 200 with each code left in the string: 5 codes need 200 * 5 + 300 = 1300
  // gems.
  bool on = gs.game.gem_total >= 200 * n + 300;
  // With 24 codes the badge stays off until event_ok_count reaches 500; with 28 it stays off
  // whatever the gems.
  if (on && ((n == 24 && gs.game.event_ok_count <= 499) || n == 28)) on = false;
  show(item_ready_icon_obj, on);
}

void home_ui_script::btn_dark_click() {
  click_sound(gs);
  if (gs.home_ui.home_ui_close || hero_animation() != "idle") return;
  // Calls the steps directly, not building_click, which would send the click back here.
  if (shown(dark_shop_cat)) {
    building_click_steps(building::dark);
    return;
  }
  // Cleared first because the two refusals below each light a different icon.
  for (eng::scene_object* icon : dark_no_icon_obj) show(icon, false);
  if (gs.game.event_ok_count < dark_gate) {
    show(dark_no_pop_obj, true);
    show(dark_no_text_obj[0], false);
    show(dark_no_text_obj[1], false);
    show(dark_no_text_obj[2], true);
    show(dark_no_icon_obj[0], true);
    return;
  }
  // Past the gate but with the merchant away: the name is set, so the pop-up closes by name like
  // the others.
  gs.home_ui.pop_open_name = pop::dark;
  show(dark_no_pop_obj, true);
  show(dark_pop_obj, true);
  show(dark_no_text_obj[0], true);
  show(dark_no_text_obj[1], true);
  show(dark_no_text_obj[2], false);
  if (dark_shop_script_ref != nullptr) dark_shop_script_ref->dark_shop_set();
  show(dark_no_icon_obj[1], true);
}

}  // namespace qm
