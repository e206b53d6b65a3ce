/*
 * Builds the interface for the timed boost, the shop's timed offers, the bonus pop-up and the
 * forge countdown, then adds the ad and service components. Control runs one way at build time:
 * objects are created under the parents passed in, and their addresses are stored in the game
 * manager, which is how it reaches them later. Taps come back through click handlers that call the
 * game manager. The countdown labels get no text here, only a place and a style.
 */
#include "game/scenes/countdown_ui.hpp"

#include <functional>
#include <string>

#include "engine/ui/ui.hpp"
#include "game/content/services.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/reward_ad_script.hpp"
#include "game/equipment/blacksmith_script.hpp"
#include "game/state/countdowns.hpp"
#include "game/state/game_state.hpp"
#include "game/texts/interface_texts.hpp"

namespace qm {

namespace {

// The box is w by h with the text centred in it, and the dark outline goes on whatever the colour.
// The returned reference is to a component held by the new scene object, so callers may keep its
// address only as long as that object exists.
eng::ui_text& label(eng::scene& s, eng::scene_object& parent, std::string name, float x, float y, float w, float h,
                    int size, eng::color c = eng::color::white()) {
  auto& o = s.create_object(std::move(name), &parent);
  o.set_local_position(x, y, 0);
  o.add_component<eng::ui_rect>(w, h);
  auto& t = o.add_component<eng::ui_text>();
  t.set_font_size(size);
  t.set_alignment(eng::text_anchor::middle_center);
  t.set_color(c);
  t.set_effect(eng::text_effect::outline, eng::color::rgb(0x201810), {2.0f, -2.0f});
  return t;
}

eng::scene_object& button(eng::scene& s, eng::scene_object& parent, std::string name, std::string sprite,
                          std::string caption, float x, float y, float w, float h, std::function<void()> fn) {
  // The name is copied rather than moved, because the caption's name is made from it below.
  auto& o = s.create_object(name, &parent);
  o.set_local_position(x, y, 0);
  o.add_component<eng::ui_rect>(w, h);
  o.add_component<eng::ui_image>(sprite);
  // An empty caption creates no label at all, which leaves the caller free to add one with its own
  // name and fitting, as the pop-up's confirm button does.
  if (!caption.empty()) label(s, o, name + "_caption", 0, 0, w, h, 36).set_text(caption);
  o.add_component<eng::ui_button>().set_on_click(std::move(fn));
  return o;
}

}  // namespace

// The canvas is dereferenced at once and must not be null. The other parents may be null: the top
// bar, shop, forge panel and forge button fall back to the canvas, and a missing forge time label
// is created here.
reward_ad_script& build_countdown_ui(game_state& gs, eng::scene& s, const countdown_ui_parents& p, game_manager& gm,
                                     blacksmith_script* blacksmith) {
  eng::scene_object& canvas = *p.canvas;
  // The click handlers copy this pointer, so the game manager must outlive the buttons.
  game_manager* g = &gm;

  // The boost icon: on screen while the boost runs, parked past the right edge otherwise. The holder
  // puts the shown and parked positions of the icon where the top bar wants them.
  auto& x2_holder = s.create_object("top_x2_holder", p.top_bar ? p.top_bar : &canvas);
  x2_holder.set_local_position(100, -200, 0);
  auto& x2_icon = s.create_object("top_x2", &x2_holder);
  x2_icon.set_local_position(kBoostIconParkedX, 0, 0);
  x2_icon.add_component<eng::ui_rect>(96.0f, 80.0f);
  // The icon takes no taps, so it does not block a control beneath it.
  x2_icon.add_component<eng::ui_image>("icon_x2").set_raycast_target(false);
  gm.top_x2_obj = &x2_icon;
  // As a child of the icon, the remaining time moves on and off screen with it.
  gm.top_x2_text = &label(s, x2_icon, "top_x2_text", 0, -62, 160, 44, 34, eng::color::rgb(0xFFD080));

  // The shop's three offers, each a button with its cool-down label beside it.
  eng::scene_object& shop = p.shop_panel ? *p.shop_panel : canvas;
  auto& offers = s.create_object("shop_time_offers", &shop);
  // The offers sit 130 apart at 0, -130 and -260 under this holder, so at -150, -280 and -410 in
  // the shop panel; with buttons 110 high that leaves gaps of 20.
  offers.set_local_position(0, -150, 0);
  gm.shop_ad_atk_btn_obj = &button(s, offers, "shop_ad_atk_btn", "ui_button_red", "AD  x2  10:00", -250, 0, 420, 110,
                                   [g] { g->x2_time_go(); });
  // The label hangs from the offers' holder, not from the button, so it does not depend on the
  // button object's state.
  gm.shop_x2_text = &label(s, offers, "shop_x2_text", 250, 0, 300, 80, 40);
  gm.bonus_ad_atk_btn_obj = &button(s, offers, "bonus_ad_atk_btn", "ui_button_green", "FREE BONUS", -250, -130, 420,
                                    110, [g] { g->bonus_time_go(); });
  gm.shop_bonus_text = &label(s, offers, "shop_bonus_text", 250, -130, 300, 80, 40);
  gm.bonus_ad_atk_btn_obj_2 = &button(s, offers, "bonus_ad_atk_btn_2", "ui_button_purple", "AD  BONUS", -250, -260,
                                      420, 110, [g] { g->bonus_time_go_2(); });
  gm.shop_bonus_text_2 = &label(s, offers, "shop_bonus_text_2", 250, -260, 300, 80, 40);

  // The bonus pop-up: its message, the three amounts granted and the confirm button that closes it.
  auto& pop = s.create_object("bonus_pop", &canvas);
  pop.add_component<eng::ui_rect>(1080.0f, 1920.0f);
  pop.add_component<eng::ui_image>("ui_popup_backdrop");
  auto& pop_panel = s.create_object("bonus_pop_panel", &pop);
  pop_panel.add_component<eng::ui_rect>(800.0f, 600.0f);
  pop_panel.add_component<eng::ui_image>("ui_panel_small");
  eng::ui_text& message = label(s, pop_panel, "bonus_pop_text", 0, 200, 700, 90, 48, eng::color::rgb(0x5A3A10));
  message.set_text(label_text(ui_label::bonus_pop_text));
  // A longer text shrinks from 48 down to 28 to stay within the 700 by 90 box.
  message.set_best_fit(true);
  message.set_best_fit_min_size(28);
  message.set_best_fit_max_size(48);
  const char* const icons[] = {"icon_gold", "icon_iron", "icon_gem"};
  // Holds the addresses of the game manager's own fields, so the loop fills them in directly. The
  // three arrays share one index and must keep the same order.
  eng::ui_text** const amounts[] = {&gm.bonus_gold_text, &gm.bonus_iron_text, &gm.bonus_gem_text};
  const char* const names[] = {"bonus_gold_text", "bonus_iron_text", "bonus_gem_text"};
  for (int i = 0; i < 3; ++i) {
    // Rows fall at 100, 10 and -80, which leaves 10 between icons 80 high.
    const float y = 100.0f - 90.0f * static_cast<float>(i);
    auto& icon = s.create_object(std::string(names[i]) + "_icon", &pop_panel);
    icon.set_local_position(-200, y, 0);
    icon.add_component<eng::ui_rect>(80.0f, 80.0f);
    icon.add_component<eng::ui_image>(icons[i]).set_raycast_target(false);
    *amounts[i] = &label(s, pop_panel, names[i], 60, y, 400, 80, 48, eng::color::rgb(0x3A2410));
  }
  auto& confirm = button(s, pop_panel, "bonus_pop_close", "ui_button_green", "", 0, -200, 300, 110,
                         [g] { g->bonus_pop_close(); });
  eng::ui_text& caption = label(s, confirm, "bonus_pop_btn_text", 0, 0, 268, 78, 40);
  caption.set_text(label_text(ui_label::bonus_pop_btn_text));
  caption.set_best_fit(true);
  caption.set_best_fit_min_size(28);
  caption.set_best_fit_max_size(40);
  // Switching off the root hides the backdrop and the panel together, so the pop-up starts closed.
  pop.set_active(false);
  gm.bonus_pop = &pop;

  // The forge's remainder, in its pop-up and over the forge in the village.
  gm.blacksmith_maje_time_text =
      p.forge_time_text != nullptr
          ? p.forge_time_text
          : &label(s, p.forge_panel ? *p.forge_panel : canvas, "blacksmith_maje_time_text", 0, -300, 400, 80, 48);
  gm.blacksmith_maje_time_text_home =
      &label(s, p.forge_button ? *p.forge_button : canvas, "blacksmith_maje_time_text_home", 0, 90, 240, 60, 36,
             eng::color::rgb(0xFFE080));

  // Ads, banner and the services start-up.
  auto& ads_obj = s.create_object("reward_ad_manager");
  auto& ads = ads_obj.add_component<reward_ad_script>(gs);
  // The ad component and the game manager point at each other; both links are set here.
  ads.game_manager_game_manager = &gm;
  ads.blacksmith_blacksmith_script = blacksmith;
  gm.reward_ad_manager = &ads;
  ads_obj.add_component<banner_ad_script>();
  s.create_object("GameServicesManager").add_component<GameServicesManager>();
  s.create_object("AnalyticsHandler").add_component<AnalyticsHandler>();
  return ads;
}

}  // namespace qm
