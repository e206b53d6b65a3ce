/*
 * Builds the dungeon panel from two small tables: one row per offer makes a card, and the first
 * card also gets the three rewards. The cards share one layout measured from their top edge, so
 * they can differ in height. The start buttons call player_act, which also receives the price
 * texts, buttons, covers and reward marks to update, while home_ui_script opens and closes the
 * panel and its information pop-up.
 */
#include "game/scenes/dungeon_panel.hpp"

#include <string>

#include "engine/scene/scene.hpp"
#include "engine/ui/ui.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/content.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/scenes/reward_panel_kit.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/texts/interface_texts.hpp"

namespace qm {

using namespace ui_build;
using namespace reward_ui;

namespace {

// ---- the panel (panel-local coordinates, origin at its centre) ----
constexpr float panel_w = 960, panel_h = 1400, panel_y = -40;
// The icon's right edge is at 420 and its top at 670, inside the panel's half sizes of 480 and
// 700.
constexpr float info_x = 380, info_y = 630, info_size = 80;

// The two offers: a card each, the exploration above with its rewards.
constexpr float card_w = 900;
// This card covers -70 to 530 and the next one -430 to -110, which leaves 40 units between them; a
// change of height needs the centres moved too.
constexpr float card_1_y = 230, card_1_h = 600;
constexpr float card_2_y = -270, card_2_h = 320;
// Inside a card (relative to its centre's top part): the icon, the name and the line, the price and the button.
constexpr float icon_x = -350, icon_size = 120;
// The column runs from -270 to 150: 20 units right of the icon, and 5 short of the start button's
// left edge at 290 - 135 = 155.
constexpr float name_x = -60, name_w = 420, name_h = 70, line_h = 76;
constexpr int name_size = 52, line_size = 36;
constexpr float price_x = 290, price_w = 200, key_icon = 60;
constexpr int price_size = 52;
constexpr float start_x = 290, start_w = 270, start_h = 108;
constexpr int cover_size = 34;
// Offsets from a card's top edge.
constexpr float head_dy = 90, line_dy = 160, price_dy = 90, start_dy = 200;
// The exploration's rewards: the note on them under its line, then three boxes in a row, each with its name
// and a mark once owned.
constexpr float note_y = 0, note_w = card_w - 2 * (14 + pad), note_h = 84;
constexpr int note_size = 30;
// The boxes stand at -260, -30 and 200. The pitch is set by the names, not the boxes: 220 wide
// each, they keep 10 units apart.
constexpr float reward_y = -150, reward_x0 = -260, reward_pitch = 230, reward_box = 130, reward_icon = 100;
constexpr float reward_name_dy = -95, reward_name_w = 220, reward_name_h = 44, mark = 52;
constexpr int reward_name_size = 30;

constexpr float close_y = -610, close_w = 320, close_h = 120;

// The information panel.
constexpr float info_pop_w = 820, info_pop_h = 560;
constexpr int info_text_size = 42;

// The key ends the object names of its card, so it must differ between offers.
struct offer_def {
  const char* key;  // "1" exploration, "2" infinite dungeon
  const char* icon;
  const char* name;
  const char* line;
  float y, h;
};
// The order matters: the builder ties index 0 to the exploration's callback, labels and player
// fields, and index 1 to those of the infinite dungeon.
constexpr offer_def offers[2] = {
    {"1", "icon_adventure", "Exploration", "Exploration by alone!", card_1_y, card_1_h},
    {"2", "icon_dungeon", "Infinite dungeon", "Normal monsters appear infinite!", card_2_y, card_2_h},
};

struct reward_def {
  int artifact;
  const char* name;
};
// The position here is also the slot in player.adven_get_obj, so reordering the rows changes which
// mark belongs to which artifact.
constexpr reward_def rewards[3] = {{27, "Hourglass"}, {28, "torchlight"}, {29, "Expedition Bags"}};

}  // namespace

// Both home and player are captured by pointer in the callbacks and must outlive the panel.
eng::scene_object* build_dungeon_panel(eng::scene& s, eng::scene_object* parent, home_ui_script& home,
                                       player_act& player) {
  home_ui_script* h = &home;
  player_act* p = &player;
  built_panel d = panel(s, "dungeon_pop", parent, 0, panel_y, panel_w, panel_h, "pop_dungeon", "Dungeon");
  // The hub and the hero hold the same root, so either can reach the panel.
  home.dungeon_pop_obj = d.root;
  player.dungeon_pop_obj = d.root;
  button(s, "dungeon_info_btn", d.body, "icon_info", info_x, info_y, info_size, info_size,
         [h] { h->dungeon_info_pop_open(); });

  for (int i = 0; i < 2; ++i) {
    const offer_def& o = offers[i];
    const std::string k = o.key;
    auto& card = image(s, "dungeon_offer_" + k, d.body, "ui_list_row", 0, o.y, card_w, o.h).object();
    // Heights are taken down from this edge: the name stands at 300 - 90 = 210 in the tall card
    // and at 160 - 90 = 70 in the low one.
    const float top = o.h * 0.5f;
    picture(s, "dungeon_offer_" + k + "_icon", &card, o.icon, icon_x, top - head_dy - 20, icon_size, icon_size);
    text(s, "dungeon_text_" + k, &card, o.name, name_x, top - head_dy, name_w, name_h, name_size, ink,
         eng::text_anchor::middle_left);
    text(s, "dungeon_info_text_" + k, &card, o.line, name_x, top - line_dy, name_w, line_h, line_size, ink,
         eng::text_anchor::middle_left);
    // The price: a key and the number.
    picture(s, "dungeon_key_icon_" + k, &card, "icon_key", price_x - price_w * 0.5f + key_icon * 0.5f,
            top - price_dy, key_icon, key_icon);
    // The key covers 190 to 250 and the number starts right there: its centre is 290 + 30 and its
    // width 200 - 60. Left alignment keeps it beside the key whatever its length.
    eng::ui_text& price = text(s, "dungeon_key_text_" + k, &card, "0", price_x + key_icon * 0.5f, top - price_dy,
                               price_w - key_icon, name_h, price_size, ink, eng::text_anchor::middle_left);
    // The start button, and the cover that takes its place while the keys fall short.
    built_button go = button(s, "dungeon_btn_" + k, &card, "ui_button_green", start_x, top - start_dy, start_w,
                             start_h, i == 0 ? std::function<void()>([p] { p->dungeon_start_adven(); })
                                             : std::function<void()>([p] { p->dungeon_start_nomal(); }),
                             "dungeton_start_btn_text_" + k,
                             label_text(i == 0 ? ui_label::dungeton_start_btn_text_1 : ui_label::dungeton_start_btn_text_2));
    // Same place and size as the start button, so swapping the two does not shift the layout.
    auto& cover = image(s, "dungeon_no_cost_" + k, &card, "ui_button_grey", start_x, top - start_dy, start_w,
                        start_h, true);
    text(s, "dungeon_no_cost_text_" + k, &cover.object(), "Not enough Key!", 0, 0,
         start_w - 2 * (pad + button_edge), start_h - 2 * (pad + button_edge), cover_size, white);
    // Built hidden; the pointer given to the player below is what brings it up.
    cover.object().set_active(false);
    if (i == 0) {
      player.dungeon_key_text_1 = &price;
      player.dungeon_btn_1_obj = go.obj;
      player.dungeon_no_cost_obj_1 = &cover.object();
      // The note covers -42 to 42, just under the start button, whose lower edge in this card is
      // 100 - 54 = 46. That is what lets it use the card's full width.
      text(s, "adven_get_info", &card, label_text(ui_label::adven_get_info), 0, note_y, note_w, note_h, note_size, ink);
      for (int r = 0; r < 3; ++r) {
        const std::string n = std::to_string(r + 1);
        const float x = reward_x0 + reward_pitch * float(r);
        auto& box = image(s, "adven_reward_" + n, &card, "ui_box", x, reward_y, reward_box, reward_box).object();
        picture(s, "adven_reward_" + n + "_icon", &box, content::artifact_sprite(rewards[r].artifact), 0, 0,
                reward_icon, reward_icon);
        text(s, "adven_reward_" + n + "_text", &box, rewards[r].name, 0, reward_name_dy, reward_name_w,
             reward_name_h, reward_name_size);
        // Centred at 65 - 12 = 53 both ways, the mark of 52 sticks out 14 units over the box's
        // upper right corner and leaves most of the picture visible.
        player.adven_get_obj[std::size_t(r)] =
            &marker(s, "adven_get_" + n + "_obj", &box, "icon_check", reward_box * 0.5f - 12, reward_box * 0.5f - 12,
                    mark);
      }
    } else {
      // The same three references as in the other branch, in the second set of fields; this card
      // has no rewards.
      player.dungeon_key_text_2 = &price;
      player.dungeon_btn_2_obj = go.obj;
      player.dungeon_no_cost_obj_2 = &cover.object();
    }
  }
  button(s, "dungeon_pop_close", d.body, "ui_button_red", 0, close_y, close_w, close_h, [h] { h->pop_close(); },
         "dungeon_close_btn_text", "Close");

  // A child of the panel's root, built after the cards, so it lies over them and is hidden along
  // with the panel.
  built_panel info = panel(s, "dungeon_info_pop", d.root, 0, 0, info_pop_w, info_pop_h, "", "");
  text(s, "dungeon_info_text", info.body, "The Gold Compensation for exploration is higher as the stage increases.", 0,
       60, info_pop_w - 120, 260, info_text_size);
  // The centre is -280 + 110 = -170, so the button's top at -115 stays 45 units under the text,
  // which ends at 60 - 130 = -70.
  button(s, "dungeon_info_pop_close", info.body, "ui_button_red", 0, -info_pop_h * 0.5f + 110, 300, 110,
         [h] { h->dungeon_info_pop_close(); }, "dungeon_info_close_text",
         label_text(ui_label::dungeon_close_btn_text));
  home.dungeon_info_pop_obj = info.root;
  return d.root;
}

}  // namespace qm
