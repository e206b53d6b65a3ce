#include "game/scenes/story_layout.hpp"

#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/content.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/equipment/armor_script.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/scenes/battle_layout.hpp"
#include "game/story/story_boxes.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/story/event_script.hpp"
#include "game/story/story_script.hpp"
#include "game/texts/interface_texts.hpp"
#include "game/state/game_component.hpp"

namespace qm {

namespace {

using namespace ui_build;

// ================================================================ the story screen's layout
// Canvas units of the 1080 x 1920 reference, origin at the centre, y up. The bubbles' own positions (x
// -130 or -30 on the left, heights 250 and 320) are the director's; these place the overlay around them.
namespace layout {
// The text boxes and the frames around them (story_boxes.hpp).
using namespace story_boxes;

// The overlay's root sits low on the screen, so the bubbles stand below the figures' feet.
constexpr float root_y = -600.0f;
// The band under the dialog: from the screen's bottom edge up to just under the figures' feet (in the battle
// they stand lower, under the battle camera's rest; the village raises the band to its own ground line).
// Its top fades in over its first part, so it never ends in a hard line.
constexpr float band_top = -30.0f - player_act::battle_camera_y * 960.0f / 770.0f;
constexpr float band_bottom = -1060.0f;  // past the screen's edge, so the band raised in the village still reaches it

// A bubble's place; its frame, face, plate and line are the story boxes'.
constexpr float right_x = 130.0f;
constexpr float face_x = content_near + face * 0.5f;
constexpr float plate_y = content_top - plate_h * 0.5f;
constexpr float line_y = (line_top + content_bottom) * 0.5f;
// The dark glass of the bubbles, so that white, cyan and red lines all read on it.
constexpr eng::color bubble_tint{0.20f, 0.18f, 0.26f, 0.95f};

// The buttons in the band, under the bubbles. The next button's picture keeps its right end for the arrow;
// its caption takes the rest of the face, inside the outline's padding.
constexpr float buttons_y = 0.0f;  // relative to the root
constexpr float next_w = 300.0f;
constexpr float next_h = 120.0f;
constexpr float next_x = 540.0f - 24.0f - next_w * 0.5f;
constexpr float next_arrow = 70.0f;  // the arrow's part of the face, from the right edge
constexpr float next_caption_left = -next_w * 0.5f + 4.0f + pad;
constexpr float next_caption_right = next_w * 0.5f - next_arrow - 4.0f;
constexpr float next_caption_w = next_caption_right - next_caption_left;
constexpr float next_caption_x = (next_caption_left + next_caption_right) * 0.5f;
constexpr float next_caption_h = next_h - 2.0f * (4.0f + pad) - 4.0f;
constexpr int next_caption_size = 42;
constexpr float skip_x = -420.0f;
constexpr float skip_w = 220.0f;
constexpr float skip_h = 90.0f;
constexpr float skip_text_x = -170.0f;
constexpr float skip_text_w = 260.0f;
constexpr float skip_text_h = 60.0f;

// The notice panel: its root just under the top bar; shown at 60 above it, away at 400 (behind the bar).
constexpr float info_root_y = 600.0f;
constexpr float info_text_x = (info_text_x0 + info_text_x1) * 0.5f;
constexpr float title_y = 40.0f;
constexpr float body_y = -36.0f;

// The black story screen: its button low on the right.
constexpr float black_next_x = next_x;
constexpr float black_next_y = -760.0f;

// The ending page after the last story scene. The last step moves the page by its local height between a
// rest just under -50 and a parking place just over 400; its parent magnifies those units fourfold (and
// the page shrinks back), so the page rests under the top bar and parks well above the screen's top edge.
constexpr float end_space_y = 340.0f;
constexpr float end_space_scale = 4.0f;
constexpr float end_parked_y = 405.0f;
constexpr float end_rest_y = -55.0f;  // where the steps of 5 from the parking place first pass -50
constexpr float end_w = 900.0f;
constexpr float end_h = 1000.0f;
constexpr float end_frame = 56.0f;  // the gilded frame and the rule inside it
constexpr float end_text_w = end_w - 2.0f * (end_frame + pad);
constexpr float end_title_y = 300.0f;
constexpr float end_title_h = 150.0f;
constexpr int end_title_size = 96;
constexpr float end_sword_y = 30.0f;
constexpr float end_sword = 300.0f;
constexpr float end_line_y = -250.0f;
constexpr float end_line_h = 300.0f;
constexpr int end_line_size = 44;
constexpr std::uint32_t end_ink = 0x5A3A12;  // warm brown on the cream paper
constexpr int king_sword = 62;

// The dream backdrop hangs from the camera (at z -10) just behind the hero's depth in battle (-7), and covers
// its whole view (dream_bg is 2000 high and centred). The battle's wooded strip passes in front of the figures
// (z -20), so the dream's lower part is drawn again in front of it: dream_bg_front is that part of the same
// picture, from 1120 under its top edge (30 under the fighters' line, their shadows left clear) down 780.
constexpr float dream_z = 3.05f;
constexpr float dream_front_y = 1000.0f - (1120.0f + 780.0f * 0.5f);
constexpr float dream_front_z = -10.05f;

// The command tutorial, over the battle screen: its strips meet at (0, -470), its tap buttons stand at
// x -275 and 275, y -760, the monster's attack timer runs at (185, 467) and the fever gauge at y 410.
// Box 1 holds the arrow expected now between the two buttons, with an arrow toward each; boxes 2 and 3
// frame the attack timer and the fever gauge.
constexpr float box1_y = -700.0f;
constexpr float box1_size = 170.0f;
constexpr float expected_size = 120.0f;
constexpr float side_arrow_x = 160.0f;
constexpr float side_arrow_w = 120.0f;
constexpr float side_arrow_h = 90.0f;
constexpr float tap_x = 275.0f;
constexpr float tap_y = -760.0f;
constexpr float tap_w = 500.0f;
constexpr float tap_h = 300.0f;
constexpr float box2_x = 185.0f;
constexpr float box2_y = 467.0f;
constexpr float box2_w = 360.0f;
constexpr float box2_h = 80.0f;
constexpr float box3_y = 410.0f;
constexpr float box3_w = 1050.0f;
constexpr float box3_h = 76.0f;
// The jumping arrow moves in the director's units (it puts the arrow at (135, -225) for box 2 and at
// (0, -110) for box 3, and jumps it 40 up); its parent maps them onto this screen, so that those two
// places stand just above the timer and the gauge, pointing down at them. The y axis runs downward there:
// the jump pokes the arrow into its box and draws it back.
constexpr float arrow_space_x = 0.0f;
constexpr float arrow_space_y = 424.5f;
constexpr float arrow_space_sx = 185.0f / 135.0f;
constexpr float arrow_space_sy = -58.0f / 115.0f;
constexpr float arrow_w = 90.0f;   // on the screen
constexpr float arrow_h = 110.0f;
// Box 1's arrow stands above its box (in the director's units, where the scene puts it).
constexpr float arrow_box1_screen_y = box1_y + box1_size * 0.5f + arrow_h * 0.5f;
}  // namespace layout

// A text in one of the story boxes, at the box's size and best-fit range.
eng::ui_text& text_box(eng::scene& s, std::string name, eng::scene_object* parent, float x, float y,
                       const story_boxes::line_box& box, eng::color colour, eng::text_anchor anchor) {
  auto& t = label(s, std::move(name), parent, "", x, y, box.width, box.height, box.font_size, 0xFFFFFF, anchor);
  t.set_best_fit_min_size(box.min_size);
  t.set_color(colour);
  return t;
}

// A text of its own size that shrinks no further than the readable least.
eng::ui_text& text_box(eng::scene& s, std::string name, eng::scene_object* parent, float x, float y, float w, float h,
                       int size, eng::color colour, eng::text_anchor anchor) {
  return text_box(s, std::move(name), parent, x, y, story_boxes::line_box{w, h, size, layout::text_min}, colour,
                  anchor);
}

struct bubble_parts {
  eng::scene_object* obj = nullptr;
  eng::ui_text* line = nullptr;
  eng::ui_text* name = nullptr;
  eng::ui_image* face = nullptr;
  eng::typewriter* typewriter = nullptr;
};

// A bubble with its tail on the speaker's side: the face beside the tail, the plate and the line beyond it.
bubble_parts bubble(eng::scene& s, eng::scene_object* root, bool left) {
  using namespace layout;
  const std::string side = left ? "left" : "right";
  const float m = left ? 1.0f : -1.0f;  // mirrors the near side for the right bubble
  bubble_parts b;
  auto& img = image(s, "event_pop_" + side, root, left ? "ui_bubble_left" : "ui_bubble_right",
                    left ? event_script::pop_left_x : right_x, event_script::pop_low, bubble_w, bubble_h, true);
  img.set_color(bubble_tint);
  b.obj = &img.object();
  b.face = &image(s, "event_face_" + side, b.obj, "", m * face_x, 0.0f, face, face);
  b.face->set_preserve_aspect(true);
  const float text_x = m * (text_near + line_w * 0.5f);
  auto& plate = image(s, "event_plate_" + side, b.obj, "ui_name_plate", m * (text_near + plate_w * 0.5f), plate_y,
                      plate_w, plate_h);
  b.name = &text_box(s, "event_text_" + side + "_name_text", &plate.object(), 0, 0, story_boxes::plate,
                     eng::color::rgb(gold_ink), eng::text_anchor::middle_center);
  b.line = &text_box(s, "event_text_" + side, b.obj, text_x, line_y, story_boxes::bubble_line, eng::color::white(),
                     eng::text_anchor::upper_left);
  b.line->set_effect(eng::text_effect::shadow, eng::color::rgb(0x000000, 0.6f), {2.0f, -2.0f});
  b.typewriter = &b.line->object().add_component<eng::typewriter>();
  b.obj->set_active(false);
  return b;
}

// The caption of a next button, beside its arrow.
void next_caption(eng::scene& s, eng::scene_object* btn, std::string name, std::string_view text) {
  using namespace layout;
  label(s, std::move(name), btn, text, next_caption_x, 2.0f, next_caption_w, next_caption_h, next_caption_size,
        ink)
      .set_best_fit_min_size(text_min);
}

// The dialog overlay: the band under the bubbles, the two bubbles, the next and skip buttons.
struct dialog_parts {
  eng::scene_object* root = nullptr;
  eng::scene_object* band = nullptr;
  bubble_parts left;
  bubble_parts right;
  eng::scene_object* next = nullptr;
  eng::scene_object* skip = nullptr;
  eng::ui_text* skip_text = nullptr;
};

dialog_parts build_dialog(eng::scene& s, eng::scene_object& canvas, event_script& ev) {
  using namespace layout;
  dialog_parts d;
  auto& root = ui_obj(s, "event_pop_obj", &canvas, 0, root_y, 1080, 1920);
  d.root = &root;
  auto& band = s.create_object("event_bottom_black_bg_obj", &root);
  band.set_local_position(0, -615, 0);
  d.band = &band;
  // The band's picture hangs from the band's point so that it fills the lower screen at this height.
  const float band_centre = (band_top + band_bottom) * 0.5f - (root_y - 615.0f);
  image(s, "event_bottom_band", &band, "ui_dialog_band", 0, band_centre, 1080, band_top - band_bottom, true);

  d.left = bubble(s, &root, true);
  d.right = bubble(s, &root, false);

  built_button next = button(s, "event_next_btn", &root, "ui_button_next", next_x, buttons_y, next_w, next_h,
                             [&ev] { ev.next_button_click(); });
  next_caption(s, next.obj, "next_btn_text", label_text(ui_label::next_btn_text));
  next.obj->set_active(false);
  d.next = next.obj;
  built_button skip = button(s, "event_skip_stop_btn", &root, "ui_button_skip", skip_x, buttons_y, skip_w, skip_h,
                             [&ev] { ev.event_skip_stop(); });
  skip.obj->set_active(false);
  d.skip = skip.obj;
  d.skip_text = &text_box(s, "skip_text", &root, skip_text_x, buttons_y, skip_text_w, skip_text_h, 34,
                          eng::color::white(), eng::text_anchor::middle_left);
  root.set_active(false);
  return d;
}

// The notice panel under the top bar: its three icons (one kind of gift each), its title and its line.
void build_notice(eng::scene& s, eng::scene_object& canvas, event_script& ev) {
  using namespace layout;
  auto& info_root = ui_obj(s, "event_info_root", &canvas, 0, info_root_y, 10, 10);
  auto& info = image(s, "event_info_set_obj", &info_root, "ui_notice_panel", 0, float(event_script::info_away),
                     info_w, info_h);
  eng::scene_object* panel = &info.object();
  eng::ui_image* icons[3];
  const char* icon_names[3] = {"info_icon_Image", "info_icon_pet_Image", "info_icon_armor_Image"};
  for (int i = 0; i < 3; ++i) {
    icons[i] = &image(s, icon_names[i], panel, "", icon_x, 0, icon, icon);
    icons[i]->set_preserve_aspect(true);
    icons[i]->set_color({1, 1, 1, 0});
  }
  ev.info_text_1 = &text_box(s, "info_text_1", panel, info_text_x, title_y, story_boxes::notice_title,
                             eng::color::rgb(ink), eng::text_anchor::middle_left);
  ev.info_text_2 = &text_box(s, "info_text_2", panel, info_text_x, body_y, story_boxes::notice_body,
                             eng::color::rgb(ink), eng::text_anchor::middle_left);
  ev.event_info_set_obj = panel;
  ev.info_icon_Image = icons[0];
  ev.info_icon_pet_Image = icons[1];
  ev.info_icon_armor_Image = icons[2];
  ev.info_icon_sprite_script = content::sprite_list("info_icon_sprite_script");
  ev.info_icon_pet_sprite_script = content::sprite_list("info_icon_pet_sprite_script");
  ev.info_icon_armor_sprite_script = content::sprite_list("info_icon_armor_sprite_script");
}

// The command tutorial, over the battle screen and the band: the two buttons lit over the band; over them
// the box with the arrow expected now, and an arrow from the box toward each button; the boxes around the
// attack timer and the fever gauge, and the arrow that jumps at them.
void build_tutorial(eng::scene& s, eng::scene_object& canvas, event_script& ev) {
  using namespace layout;
  auto& tut = ui_obj(s, "tutorial_root", &canvas, 0, 0, 10, 10);
  auto hidden = [](eng::ui_image& img) {
    img.object().set_active(false);
    return &img.object();
  };
  ev.btn_left_tutorial_obj =
      hidden(image(s, "btn_left_tutorial_obj", &tut, "btn_left_pressed", -tap_x, tap_y, tap_w, tap_h));
  ev.btn_right_tutorial_obj =
      hidden(image(s, "btn_right_tutorial_obj", &tut, "btn_right_pressed", tap_x, tap_y, tap_w, tap_h));
  ev.tutorial_box_1_obj =
      hidden(image(s, "tutorial_box_1_obj", &tut, "ui_frame_select", 0, box1_y, box1_size, box1_size));
  eng::ui_image& expected = image(s, "command_now_tutorial_Image", ev.tutorial_box_1_obj, "", 0, 0, expected_size,
                                  expected_size);
  expected.set_preserve_aspect(true);
  expected.set_color({1, 1, 1, 0});
  ev.command_now_tutorial_Image = &expected;
  ev.command_now_tutorial_sprite_script = content::sprite_list("command_now_tutorial_sprite_script");
  ev.tutorial_arrow_left_obj = hidden(image(s, "tutorial_arrow_left_obj", &tut, "ui_tutorial_arrow_left", -side_arrow_x,
                                            box1_y, side_arrow_w, side_arrow_h));
  ev.tutorial_arrow_right_obj = hidden(image(s, "tutorial_arrow_right_obj", &tut, "ui_tutorial_arrow_right",
                                             side_arrow_x, box1_y, side_arrow_w, side_arrow_h));
  ev.tutorial_box_2_obj =
      hidden(image(s, "tutorial_box_2_obj", &tut, "ui_frame_select", box2_x, box2_y, box2_w, box2_h));
  ev.tutorial_box_3_obj = hidden(image(s, "tutorial_box_3_obj", &tut, "ui_frame_select", 0, box3_y, box3_w, box3_h));
  auto& arrow_space = ui_obj(s, "tutorial_arrow_space", &tut, arrow_space_x, arrow_space_y, 10, 10);
  arrow_space.set_local_scale(arrow_space_sx, arrow_space_sy);
  ev.tutorial_arrow_obj = hidden(image(
      s, "tutorial_arrow_obj", &arrow_space, "ui_tutorial_arrow_down", (0.0f - arrow_space_x) / arrow_space_sx,
      (arrow_box1_screen_y - arrow_space_y) / arrow_space_sy, arrow_w / arrow_space_sx, arrow_h / -arrow_space_sy));
}

// The black story screen, over everything (the top bar too), with its own button.
void build_black_screen(eng::scene& s, event_script& ev) {
  using namespace layout;
  auto& black_canvas = s.create_object("story_black_canvas");
  black_canvas.add_component<eng::ui_canvas>().set_sort_order(1);
  eng::ui_image& black = image(s, "intro_all_black_obj", &black_canvas, "ui_story_black", 0, 0, 1080, 1920, true);
  black.set_color({1, 1, 1, 0});
  eng::ui_text& story_text = text_box(s, "intro_all_black_text_Text", &black.object(), 0, 0, story_boxes::black_screen,
                                      {1, 1, 1, 0}, eng::text_anchor::middle_center);
  built_button black_next = button(s, "intro_all_black_next_btn_obj", &black.object(), "ui_button_next",
                                   black_next_x, black_next_y, next_w, next_h,
                                   [&ev] { ev.intro_all_black_hide_btn_click(); });
  next_caption(s, black_next.obj, "next_btn_all_black_text", label_text(ui_label::next_btn_all_black_text));
  black_next.obj->set_active(false);
  black.object().set_active(false);
  ev.intro_all_black_obj = &black.object();
  ev.intro_all_black_Image = &black;
  ev.intro_all_black_text_Text = &story_text;
  ev.intro_all_black_next_btn_obj = black_next.obj;
}

// The ending page, parked above the screen until the last scene brings it down.
void build_ending_page(eng::scene& s, eng::scene_object& canvas, event_script& ev) {
  using namespace layout;
  auto& end_space = ui_obj(s, "end_text_space", &canvas, 0, end_space_y, 10, 10);
  end_space.set_local_scale(end_space_scale, end_space_scale);
  auto& end_set = ui_obj(s, "end_text_set", &end_space, 0, end_parked_y, 10, 10);
  end_set.set_local_scale(1.0f / end_space_scale, 1.0f / end_space_scale);
  eng::scene_object* end_page = &image(s, "end_text_panel", &end_set, "ui_ending_panel", 0, 0, end_w, end_h).object();
  eng::ui_text& thanks = label(s, "end_text_1", end_page, label_text(ui_label::end_text_1), 0, end_title_y,
                               end_text_w, end_title_h, end_title_size, end_ink);
  thanks.set_best_fit_min_size(layout::text_min);
  auto& sword = image(s, "end_text_sword", end_page, content::weapon_sprite(king_sword), 0, end_sword_y, end_sword,
                      end_sword);
  sword.set_preserve_aspect(true);
  label(s, "end_text_2", end_page, label_text(ui_label::end_text_2), 0, end_line_y, end_text_w, end_line_h,
        end_line_size, end_ink)
      .set_best_fit_min_size(layout::text_min);
  end_set.set_active(false);  // the last scene's last step shows it
  ev.end_text_set = &end_set;
}

// The dream backdrop: over the stage, behind the figures a dream leaves in view.
void build_dream(eng::scene& s, event_script& ev, eng::scene_object* camera) {
  using namespace layout;
  if (camera == nullptr) return;
  auto& dream = s.create_object("bg_black_dream", camera);
  dream.set_local_position(0, 0, dream_z);
  auto& dream_sprite = dream.add_component<eng::sprite_renderer>("dream_bg");
  dream_sprite.set_color({1, 1, 1, 0});
  ev.bg_black_dream = &dream_sprite;
  auto& front = s.create_object("bg_black_dream_front", camera);
  front.set_local_position(0, dream_front_y, dream_front_z);
  auto& front_sprite = front.add_component<eng::sprite_renderer>("dream_bg_front");
  front_sprite.set_color({1, 1, 1, 0});
  ev.bg_black_dream_front = &front_sprite;
}

// The director's fields of the dialog, and the game's other parts it talks to.
void wire_dialog(event_script& ev, const dialog_parts& d, const story_wiring& w) {
  ev.event_pop_obj = d.root;
  ev.event_pop_left = d.left.obj;
  ev.event_pop_right = d.right.obj;
  ev.event_text_left = d.left.line;
  ev.event_text_right = d.right.line;
  ev.event_text_left_name_text = d.left.name;
  ev.event_text_right_name_text = d.right.name;
  ev.event_face_left = d.left.face;
  ev.event_face_right = d.right.face;
  ev.left_typewriter_text = d.left.typewriter;
  ev.right_typewriter_text = d.right.typewriter;
  ev.event_next_btn = d.next;
  ev.event_skip_stop_btn = d.skip;
  ev.skip_text = d.skip_text;
  ev.event_bottom_black_bg_obj = d.band;
  ev.text = w.text;
  ev.effects = w.effects;
  ev.npc = w.npc;
  ev.summon = w.summon;
  ev.gold_get = w.gold_get;
  ev.monster = w.monster;
}

// The village's badges and figures that the director shows and hides.
void wire_village(event_script& ev, home_ui_script& h, eng::scene_object* overlay) {
  h.event_pop_obj = overlay;
  ev.badge_obj = {h.new_blacksmith, h.new_item,      h.new_shop, h.new_dungeon,
                  h.new_summon,     h.new_cloth_obj, nullptr,    nullptr};
  ev.friend_4_obj = h.friend_obj[3];
  for (std::size_t i = 0; i < 5; ++i) ev.figure_obj[i + 1] = h.friend_obj[i];
}

// The hero's calls the director makes, and the hero's parts it moves.
void wire_hero(eng::scene& s, event_script& ev, player_act& p, eng::scene_object* overlay) {
  p.event_pop_obj = overlay;
  ev.player = &p;
  ev.home_pop_wait_obj = p.home_pop_wait_obj;
  ev.figure_obj[0] = &p.object();
  ev.hooks.next_stage_corou_start = [&p] { p.next_stage_corou_start(); };
  ev.hooks.summon_hide = [&p] { p.summon_hide(); };
  ev.hooks.auto_play_end_event = [&p] { p.auto_play_end_event(); };
  ev.hooks.auto_play_event_end_re_show = [&p] { p.auto_play_event_end_re_show(); };
  ev.hooks.all_idle = [&p] { p.all_idle(); };
  ev.hooks.friend_show_chk = [&p] { p.friend_show_chk(); };
  ev.hooks.new_battle_home_show = [&p] { p.new_battle_home_show(); };
  ev.hooks.sad_music_on = [&p] { p.sad_music_on(); };
  ev.hooks.battle_start = [&p] { p.battle_start(); };
  ev.hooks.player_act_ani = [&p] { p.player_act_ani(); };
  ev.hooks.revival_light_start = [&p] { p.revival_light_start(); };
  ev.hooks.battle_out = [&p] { p.battle_out(); };
  ev.battle_music = &p.battle_music_source;
  ev.house_music = &p.house_music_source;
  // The village's scenery, moved aside while a new game's prologue plays.
  p.bg_obj = s.find("home_obj");
  ev.bg_obj = p.bg_obj;
}

// The saves', the armor's and the weapons' calls the director makes.
void wire_keepers(event_script& ev, const story_wiring& w) {
  if (w.game != nullptr) {
    game_manager* g = w.game;
    ev.hooks.player_state_set = [g] { g->player_state_set(); };
    ev.hooks.save_hold = [g] { g->scene_save_hold(); };
    ev.hooks.save_hold_refresh = [g](std::string_view key) { g->scene_save_refresh(key); };
    ev.hooks.save_release = [g] { g->scene_save_release(); };
  }
  if (w.armor != nullptr) {
    armor_script* a = w.armor;
    ev.hooks.face_first_set = [a] { a->face_first_set(); };
    ev.hooks.hero_face = [a] { return a->face_sprite(); };
    ev.hooks.armor_equip_set = [a] { a->armor_equip_set(); };
  }
  if (w.sword != nullptr) {
    sword_script* sw = w.sword;
    ev.hooks.king_sword_get = [sw] { sw->king_sword_get(); };
    ev.hooks.intro_reset_main_sword_icon = [sw] { sw->intro_reset_main_sword_icon(); };
  }
}

}  // namespace

void build_story(eng::scene& s, const story_wiring& w) {
  if (w.events == nullptr) return;
  event_script& ev = *w.events;

  // Over the battle's screen and the village's, under the game's top bar and its black cover.
  auto& canvas = s.create_object("story_canvas");
  canvas.add_component<eng::ui_canvas>().set_sort_order(-1);
  const dialog_parts dialog = build_dialog(s, canvas, ev);
  build_notice(s, canvas, ev);
  build_tutorial(s, canvas, ev);
  build_black_screen(s, ev);
  build_ending_page(s, canvas, ev);
  build_dream(s, ev, w.player != nullptr ? w.player->camera_obj : nullptr);

  wire_dialog(ev, dialog, w);
  // The overlay is what the rest of the game tests for "a story scene is on".
  if (w.game != nullptr) w.game->event_pop_obj = dialog.root;
  if (w.home != nullptr) wire_village(ev, *w.home, dialog.root);
  if (w.player != nullptr) wire_hero(s, ev, *w.player, dialog.root);
  wire_keepers(ev, w);
}

// ================================================================ screenshots

namespace {

// Once the battle's input opens, closes it and hands the stage to the director, as a boss's clear does; then
// presses the next button whenever it shows, when asked to go through the scene or up to a step: there it
// stands, that step's next button shown (in auto play its countdown runs on).
class story_driver : public game_component {
 public:
  using game_component::game_component;

  void update() override {
    if (events == nullptr) return;
    if (!started) {
      if (!gs.game.command_start) return;
      started = true;
      gs.game.command_start = false;
      // The wave's monster goes, as a cleared wave's does: the scene stands on an empty field.
      if (events->player != nullptr && events->player->monster_1_obj != nullptr) {
        events->player->monster_1_obj->set_active(false);
      }
      if (skip) gs.monster.auto_play_true_chk = true;
      events->event_chk();
      return;
    }
    if (events->event_next_btn == nullptr || !events->event_next_btn->active_in_hierarchy()) return;
    if (step > 0 && events->talk_step >= step) {
      if (!arrived) {
        arrived = true;
        eng::log::debug("story_driver: at step " + std::to_string(events->talk_step) + " of stage " +
                        std::to_string(events->scene_stage()) + " after " +
                        std::to_string(eng::time::realtime_since_startup()) + " s");
      }
      return;
    }
    if (through || step > 0) events->next_button_click();
  }
  event_script* events = nullptr;
  bool skip = false;
  bool through = false;
  int step = 0;  // the step to stand at (0: none)
  bool started = false;
  bool arrived = false;
};

}  // namespace

namespace {

// Plays a new game's prologue as a quick player would, up to one of its moments, and then stands still
// there: presses each next button as it shows, fights at the arrows the hit zone asks for, lets the boss
// strike and answers its hint, takes the two blows that end the fight, and presses the black screen's
// button.
class prologue_driver : public game_component {
 public:
  using game_component::game_component;

  void update() override {
    if (events == nullptr || game == nullptr || done) return;
    if (reached()) {
      done = true;
      eng::log::debug("prologue_driver: at " + target.name + " after " +
                      std::to_string(eng::time::realtime_since_startup()) + " s");
      return;
    }
    if (shown(events->event_next_btn)) {
      events->next_button_click();
      return;
    }
    if (shown(events->intro_all_black_next_btn_obj)) {
      events->intro_all_black_hide_btn_click();
      return;
    }
    if (!gs.game.command_start || ++frame % 6 != 0) return;
    if (gs.game.intro_chk == 2 && !gs.monster.boss_big_attack) {
      // A few strikes, then a wrong tap: the boss answers it with its chained attack.
      if (++taps > 4) {
        wrong_tap();
      } else {
        right_tap();
      }
    } else if (gs.game.intro_chk == 4) {
      // The chain runs slowed; missing it costs a blow, and the second blow ends the fight.
      wrong_tap();
    }
  }

  struct moment {
    std::string name;
    int intro = 0;          // the prologue's progress there
    std::string part;       // the talking part on screen ("" for none)
    int step = 0;           // its step, whose next button shows
    int black_presses = -1; // on the black screen: the presses of its button so far, its button showing
  };
  moment target;
  event_script* events = nullptr;
  game_manager* game = nullptr;

 private:
  bool reached() const {
    if (gs.game.intro_chk != target.intro) return false;
    if (target.black_presses >= 0) {
      return events->all_black_step_chk == target.black_presses && shown(events->intro_all_black_next_btn_obj);
    }
    if (target.part.empty()) return !shown(events->event_pop_obj) && gs.player.battle_ready == 5;
    return events->prologue_part_id() == target.part && events->talk_step == target.step &&
           shown(events->event_next_btn);
  }
  static bool shown(const eng::scene_object* o) { return o != nullptr && o->active_in_hierarchy(); }
  void right_tap() {
    if (gs.game.command_now_num == 1) {
      game->right_tab();
    } else {
      game->left_tab();
    }
  }
  void wrong_tap() {
    if (gs.monster.boss_big_attack && gs.game.command_attack_step >= 1) {
      const int k = gs.game.command_attack_step - 1;
      if (game->command_attack_what[std::size_t(k)] == 1) {
        game->left_tab();
      } else {
        game->right_tab();
      }
      return;
    }
    if (gs.game.command_now_num == 0) {
      game->right_tab();
    } else {
      game->left_tab();
    }
  }
  bool done = false;
  int frame = 0;
  int taps = 0;
};

const prologue_driver::moment kPrologueMoments[] = {
    {"prologue", 0, "1", 1, -1},
    {"prologue_boss", 1, "2", 2, -1},
    {"prologue_tutorial", 1, "2", 4, -1},
    {"prologue_timer", 1, "2", 5, -1},
    {"prologue_fever", 1, "2", 6, -1},
    {"prologue_hint", 2, "hint", 1, -1},
    {"prologue_defeat", 4, "3", 4, -1},
    {"prologue_story", 5, "", 0, 0},
    {"prologue_town", 5, "", 0, 1},
    {"prologue_village", 6, "5", 1, -1},
    {"prologue_end", kIntroDone, "", 0, -1},
};

}  // namespace

bool is_prologue_moment(std::string_view name) {
  for (const prologue_driver::moment& m : kPrologueMoments)
    if (m.name == name) return true;
  return false;
}

std::string prologue_open(game_state& gs, eng::scene& s, std::string_view name) {
  event_script* events = s.find_component<event_script>();
  game_manager* game = s.find_component<game_manager>();
  const prologue_driver::moment* m = nullptr;
  for (const prologue_driver::moment& k : kPrologueMoments)
    if (k.name == name) m = &k;
  if (events == nullptr || game == nullptr || m == nullptr) return "there is no prologue here";
  if (gs.game.intro_chk != 0) {
    return "the prologue's moments need a new game, and this save has " +
           std::string(gs.game.intro_chk == kIntroDone ? "finished the prologue" : "begun it") +
           " (leave out --store, or give it a save that does not exist yet)";
  }
  auto& driver = s.create_object("prologue_driver").add_component<prologue_driver>(gs);
  driver.events = events;
  driver.game = game;
  driver.target = *m;
  return {};
}

std::string story_shot_refusal(game_state& gs, int stage, int step) {
  const int n = stage > 0 ? stage : gs.game.stage_num;
  const story::stage_row* row = story::game_story().table.find(n);
  if (row == nullptr) {
    return "stage " + std::to_string(n) + " is no story stage (data/story/stages.story lists them)";
  }
  if ((stage > 0 || step > 0) && story::game_story().find_scene(n) == nullptr) {
    return "the story scene of stage " + std::to_string(n) + " is not written yet (" + story::scene_path(*row) + ")";
  }
  if (step > row->steps) {
    return "step " + std::to_string(step) + " is outside the story scene of stage " + std::to_string(n) +
           ", whose steps are 1 to " + std::to_string(row->steps);
  }
  return {};
}

std::string story_save_at(game_state& gs, eng::kv_store& store, int stage, int step) {
  if (stage <= 0) return {};
  if (std::string why = story_shot_refusal(gs, stage, step); !why.empty()) return why;
  store.set_int(state::keys::intro_chk, kIntroDone);
  store.set_int("STAGE_NUM", stage);
  store.set_int(state::keys::event_ok_count, stage - 1);
  return {};
}

std::string story_open(game_state& gs, eng::scene& s, std::string_view name, int step) {
  event_script* events = s.find_component<event_script>();
  if (events != nullptr && name == "ending") {
    // The last scene's last step, its page come to rest: the overlay's band on, both bubbles away.
    if (events->end_text_set == nullptr || events->event_pop_obj == nullptr) return "there is no ending page here";
    eng::vec3 p = events->end_text_set->local_position();
    p.y = layout::end_rest_y;
    events->end_text_set->set_local_position(p);
    events->end_text_set->set_active(true);
    events->event_pop_obj->set_active(true);
    return {};
  }
  if (events == nullptr || (name != "story" && name != "story_skip" && name != "story_end")) {
    return "there is no story here";
  }
  if (!events->scene_ahead(gs.game.stage_num)) {
    return "the save's stage " + std::to_string(gs.game.stage_num) + " has no story scene ahead (story " +
           "progress " + std::to_string(gs.game.event_ok_count) + "; give --store a save at a story stage " +
           "above its progress, or --stage a story stage)";
  }
  if (step > 0) {
    if (std::string why = story_shot_refusal(gs, 0, step); !why.empty()) return why;
  }
  if (!battle_open(gs, s, "battle")) return "the village cannot start a battle now";
  auto& driver = s.create_object("story_driver").add_component<story_driver>(gs);
  driver.events = events;
  driver.skip = name == "story_skip";
  driver.through = name == "story_end";
  driver.step = name == "story_end" ? 0 : step;
  return {};
}

double story_open_seconds(game_state& gs, std::string_view name, int step) {
  // The scene starts some 2.3 s after the battle's button, as the battle's input would open: the first
  // line is on screen by 3 s, its countdown reads "Skip : 2" at 4.5 s, and stage 1's end shows its notice
  // at 8.3 s, before the blacksmith walks off past the hero.
  if (name == "story_end") return 8.3;
  if (step <= 0) return name == "story_skip" ? 4.5 : 3.0;
  // Pressed at once, each step up to the one asked for takes its own waits and the frame of its press.
  const story::scene* sc = story::game_story().find_scene(gs.game.stage_num);
  double t = 2.3;
  for (int k = 1; sc != nullptr && k <= step; ++k) {
    const story::step* st = sc->find(k);
    if (st == nullptr) break;
    for (const story::action& a : st->actions) {
      if (a.v == story::verb::next) break;
      if (a.v == story::verb::wait) t += double(a.x);
      if (a.v == story::verb::ending) t += 10.0;  // the ending page's slide takes its own time
    }
    t += 1.0 / 60.0;
  }
  // Then the line has typed out; in auto play the countdown stands at "Skip : 2", a second before it presses.
  return t + (name == "story_skip" ? 1.5 : 3.0);
}

}  // namespace qm
