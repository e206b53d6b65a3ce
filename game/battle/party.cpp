// The companions in battle: which figures stand in the party and with which look, how far behind the hero
// each one walks, the line-up around the hero on the status screen, each companion's attack timer and
// strike, and the idle poses at scene start.
#include <algorithm>
#include <span>

#include "engine/core/log.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "game/actors/effect_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/damage_num_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/content.hpp"
#include "game/content/sound_script.hpp"
#include "game/state/game_state.hpp"

namespace qm {

namespace {


// Per companion: idle and attack animations, the upgraded skin (none for 3 to 5), the default spacing,
// and the attack timer's step k, first wait and the two loop waits (Robin has one).
struct companion_row {
  const char* idle;
  const char* attack;
  const char* upgrade_skin;
  int spacing;
  float step;
  float first_wait;
  int loop_waits;
  float loop_wait;
};
constexpr companion_row k_companions[5] = {
    {"m_idle", "m_attack", "man_new", 180, 0.005f, 1.25f, 1, 1.25f},
    {"g_idle", "g_attack", "girl_new", 120, 0.0033f, 1.1f, 2, 1.1f},
    {"duncan_idle", "duncan_attack", nullptr, 180, 0.0033f, 1.1f, 2, 1.0f},
    {"aron_idle", "aron_attack", nullptr, 180, 0.0033f, 1.2f, 2, 1.1f},
    {"orc_idle", "orc_attack_2", nullptr, 140, 0.0033f, 1.2f, 2, 1.2f},
};
// Aron's close-range swing, at the spacings of 130 and 180.
constexpr const char* k_aron_close_attack = "aron_s_attack";
constexpr int k_aron_far = 199;

// The status screen's formation, relative to the hero.
constexpr float k_formation_x = 200.0f;
constexpr float k_formation_depth = 0.01f;
struct pet_spot {
  float x;
  float y;
};
constexpr pet_spot k_pet_formation[4] = {{-100.0f, 150.0f}, {100.0f, 150.0f}, {-250.0f, 200.0f}, {250.0f, 200.0f}};

const int* party_flag(game_state& gs, int n) {
  static constexpr int game_record::*flags[5] = {&game_record::friend_1_get_bool, &game_record::friend_2_get_bool, &game_record::friend_3_get_bool,
                                      &game_record::friend_4_get_bool, &game_record::friend_5_get_bool};
  return &(gs.game.*flags[n - 1]);
}
bool in_party(game_state& gs, int n) { return *party_flag(gs, n) == 1; }

void sound(game_state& gs, void (sound_script::*op)()) {
  if (gs.sound != nullptr) (gs.sound->*op)();
}

void show(eng::scene_object* o, bool on) {
  if (o != nullptr) o->set_active(on);
}

void set_xyz(eng::scene_object& o, float x, float y, float z) { o.set_local_position(x, y, z); }

}  // namespace

// ------------------------------------------------------------------ the party refresh

void player_act::friend_show_chk() {
  // The heal and magic pets: their buttons, figures and labels, with the upgraded skins.
  struct pet_ui {
    int level;
    int up;
    eng::scene_object* button;
    eng::skeleton_animation* rig;
    eng::scene_object* label;
    eng::ui_image* top;
    const char* skin;
  };
  const pet_ui skills[2] = {
      {gs.game.pet_1_level, gs.game.pet_1_up, pet_heal_obj, pet_skelton_ani[0], heal_per_obj, pet_heal_Image_top, "heal_lv"},
      {gs.game.pet_2_level, gs.game.pet_2_up, pet_magic_obj, pet_skelton_ani[1], magic_per_obj, pet_magic_Image_top, "cat_lv"}};
  for (const pet_ui& p : skills) {
    const bool owned = p.level != 0;
    show(p.button, owned);
    if (p.rig != nullptr) p.rig->object().set_active(owned);
    show(p.label, owned);
    if (p.top != nullptr) p.top->set_color({1.0f, 1.0f, 1.0f, owned ? 1.0f : 0.0f});
    if (owned && p.up == 1 && p.rig != nullptr) {
      p.rig->skeleton().set_skin(p.skin);
      p.rig->skeleton().set_to_setup_pose();
    }
  }
  if (pet_skelton_ani[2] != nullptr) pet_skelton_ani[2]->object().set_active(gs.game.pet_3_level != 0);
  if (pet_skelton_ani[3] != nullptr) pet_skelton_ani[3]->object().set_active(gs.game.pet_4_level != 0);

  for (int n = 1; n <= 5; ++n) {
    if (friend_skelton_ani[std::size_t(n - 1)] != nullptr) {
      friend_skelton_ani[std::size_t(n - 1)]->object().set_active(in_party(gs, n));
    }
    friend_x_pos[std::size_t(n - 1)] = k_companions[n - 1].spacing;
  }
  const int ups[2] = {gs.game.friend_1_up_bool, gs.game.friend_2_up_bool};
  for (std::size_t i = 0; i < 2; ++i) {
    eng::skeleton_animation* f = friend_skelton_ani[i];
    if (ups[i] != 1 || f == nullptr) continue;
    f->skeleton().set_skin(k_companions[i].upgrade_skin);
    f->skeleton().set_to_setup_pose();
  }

  // The spacing rules: Robin steps back when anyone walks with him; Duncan and Aron share the line.
  const bool robin = in_party(gs, 1);
  const bool duncan = in_party(gs, 3);
  const bool aron = in_party(gs, 4);
  if (robin) {
    if (in_party(gs, 2) || duncan || aron || in_party(gs, 5)) friend_x_pos[0] = 250;
    if (duncan) {
      friend_x_pos[2] = 120;
      if (aron) friend_x_pos[3] = 250;
    } else if (aron) {
      friend_x_pos[3] = 130;
    }
  } else if (duncan && aron) {
    friend_x_pos[2] = 120;
    friend_x_pos[3] = 250;
  }

  // Duncan's fallen figure stays on the field.
  if (friend_skelton_ani[2] != nullptr && friend_skelton_ani[2]->current_animation(0) == "duncan_die") {
    friend_skelton_ani[2]->object().set_active(true);
  }

  if (gs.game.combo_count == 0) {
    set_heal_label(gs.game.pet_heal_bonus + 10);
    set_magic_label(gs.game.pet_skill_bonus + 200);
  }
  gs.player.friend_total = 0;
  for (int n = 1; n <= 5; ++n) gs.player.friend_total += in_party(gs, n) ? 1 : 0;
  friend_stand_set();
}

// ------------------------------------------------------------------ where the party stands in battle

namespace {

// A figure's reach from its feet (world units, facing right): its box toward the hero and away from him,
// its head's near edge and width, and its top.
struct reach {
  float front = 0.0f;
  float back = 0.0f;
  float head_front = 0.0f;
  float head_w = 0.0f;
  float head_low = 0.0f;  // the head's lower edge above the feet
  float top = 0.0f;
};

bool reach_of(const eng::skeleton_animation* f, float scale, reach& out) {
  eng::figure_extent e;
  if (f == nullptr || !content::figure_setup_extent(*f, e)) return false;
  out.front = (e.body.cx + e.body.w * 0.5f) * scale;
  out.back = -(e.body.cx - e.body.w * 0.5f) * scale;
  out.head_front = (e.head.cx + e.head.w * 0.5f) * scale;
  out.head_w = e.head.w * scale;
  out.head_low = (e.head.cy - e.head.h * 0.5f) * scale;
  out.top = (e.body.cy + e.body.h * 0.5f) * scale;
  return true;
}

// The face is the head's half toward where the figure looks (the back of the head is hair and hats): a
// figure may stand over another's back of the head, never over its face.
constexpr float k_face_share = 0.55f;
constexpr float k_stand_gap = 6.0f;
constexpr float k_line_depth = 0.01f;
constexpr float k_depth_step = 0.0005f;
// The pets' size in battle and how high they hover by the party's feet.
constexpr float k_pet_scale = 150.0f;
constexpr float k_pet_hover = 0.0f;

}  // namespace

void player_act::friend_stand_set() {
  for (std::size_t i = 0; i < 5; ++i) friend_stand[i] = {float(friend_x_pos[i]), 0.0f, i == 4 ? 0.011f : 0.01f};
  summon_rest_lift = 0.0f;
  if (!(party_room_behind > 0.0f)) return;
  reach hero;
  if (!reach_of(player_skelton_ani, hero_scale, hero)) return;
  struct member {
    std::size_t i;
    reach r;
  };

  // Lines figures up behind the hero from `start` on, each one clear of the face of the one before him, his
  // front over that one's back of the head, and drawn in front of him (the first one's face clear of the
  // hero); `least` gives a figure's own least distance. Returns where the last face ends.
  auto chain = [&](std::span<member> line, float start, auto least, auto place) {
    float face_end = 0.0f;
    for (std::size_t k = 0; k < line.size(); ++k) {
      const reach& r = line[k].r;
      const float d =
          std::max({least(line[k]), k == 0 ? start + r.head_front + k_stand_gap : face_end + r.front + k_stand_gap});
      face_end = d - r.head_front + k_face_share * r.head_w;
      place(k, line[k], d, face_end);
    }
    return face_end;
  };

  // The companions, nearest first as the table orders them. A lone one stands where the table puts him.
  std::array<member, 5> party{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < 5; ++i) {
    if (!in_party(gs, int(i) + 1)) continue;
    reach r;
    if (!reach_of(friend_skelton_ani[i], i == 4 ? 145.0f : float(friend_scale_direct_right), r)) return;
    party[n++] = {i, r};
  }
  // At most five: an insertion sort, which also keeps GCC's bounds analysis from losing track of n.
  const auto before = [this](const member& a, const member& b) {
    return friend_x_pos[a.i] != friend_x_pos[b.i] ? friend_x_pos[a.i] < friend_x_pos[b.i] : a.i < b.i;
  };
  for (std::size_t k = 1; k < n; ++k) {
    for (std::size_t j = k; j > 0 && before(party[j], party[j - 1]); --j) std::swap(party[j], party[j - 1]);
  }
  const auto table_x = [this](const member& m) { return float(friend_x_pos[m.i]); };
  std::size_t on_line = n;
  float line_top = hero.top;
  if (n >= 2) {
    // The hero's line as far as the view reaches; whoever is left stands one line further back, raised until
    // his face clears every head in front of him.
    chain(std::span<member>(party.data(), n), hero.back, table_x,
          [&](std::size_t k, const member& m, float d, float end) {
            if (k > 0 && end > party_room_behind && on_line == n) on_line = k;
            if (k >= on_line) return;
            friend_stand[m.i] = {d, 0.0f, k_line_depth + k_depth_step * float(n - k)};
            line_top = std::max(line_top, m.r.top);
          });
    if (on_line < n) {
      const float first = friend_stand[party[0].i].behind - party[0].r.head_front;
      chain(
          std::span<member>(party.data() + on_line, n - on_line), first, [](const member&) { return 0.0f; },
          [&](std::size_t k, const member& m, float d, float) {
            float lift = line_top + k_stand_gap - m.r.head_low;
            if (party_room_up > 0.0f) lift = std::min(lift, std::max(0.0f, party_room_up - m.r.top));
            friend_stand[m.i] = {d, lift, k_line_depth + k_depth_step * float(2 * n - k)};
          });
    }
  }

  // The pets keep low by the party's feet, in front of the companions, each one's face clear of the hero
  // and of the pet before it.
  const int owned[4] = {gs.game.pet_1_level, gs.game.pet_2_level, gs.game.pet_3_level, gs.game.pet_4_level};
  std::array<member, 4> pets{};
  std::size_t m = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    reach r;
    if (owned[i] == 0 || !reach_of(pet_skelton_ani[i], k_pet_scale, r)) continue;
    pets[m++] = {i, r};
  }
  chain(
      std::span<member>(pets.data(), m), hero.back, [](const member&) { return 0.0f; },
      [&](std::size_t, const member& p, float d, float) {
        pet_stand[p.i] = {d, k_pet_hover, 0.001f};
      });

  // The summon rests behind the hero further back, raised until its face clears his head.
  for (eng::skeleton_animation* rig : summon_skeleton_ani) {
    reach r;
    if (rig == nullptr || !rig->object().active_self() || !reach_of(rig, rig->object().local_scale().y, r)) continue;
    float lift = hero.top + k_stand_gap - r.head_low;
    if (party_room_up > 0.0f) lift = std::min(lift, std::max(0.0f, party_room_up - r.top));
    summon_rest_lift = std::max(summon_rest_lift, lift);
  }
}

// ------------------------------------------------------------------ the status screen's formation

void player_act::state_friend_pos_up() {
  const eng::vec3 hero = object().local_position();
  for (std::size_t i = 0; i < 5; ++i) {
    if (friend_skelton_ani[i] == nullptr) continue;
    eng::scene_object& f = friend_skelton_ani[i]->object();
    friend_x_pos_chk[i] = f.local_position().x;
    const float x = i == 4 ? hero.x + k_formation_x : hero.x - k_formation_x;
    set_xyz(f, x, hero.y + friend_y_offset[i], hero.z + k_formation_depth);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    if (pet_skelton_ani[i] == nullptr) continue;
    const eng::vec3 p = pet_skelton_ani[i]->object().local_position();
    pet_x_pos_chk[i] = p.x;
    pet_y_pos_chk[i] = p.y;
  }
  // Beside Robin, the others stand on the hero's other side; Aron does so beside Duncan too.
  auto to_front = [&](std::size_t i) {
    if (friend_skelton_ani[i] == nullptr) return;
    eng::scene_object& f = friend_skelton_ani[i]->object();
    const eng::vec3 p = f.local_position();
    set_xyz(f, hero.x + k_formation_x, p.y, p.z);
  };
  if (in_party(gs, 1)) {
    for (int n : {2, 3, 4}) {
      if (in_party(gs, n)) to_front(std::size_t(n - 1));
    }
  }
  if (in_party(gs, 3) && in_party(gs, 4)) to_front(3);
  for (std::size_t i = 0; i < 4; ++i) {
    if (pet_skelton_ani[i] == nullptr) continue;
    set_xyz(pet_skelton_ani[i]->object(), hero.x + k_pet_formation[i].x, hero.y + k_pet_formation[i].y,
            hero.z - k_formation_depth);
  }
}

void player_act::state_friend_pos_down() {
  const eng::vec3 hero = object().local_position();
  for (std::size_t i = 0; i < 5; ++i) {
    if (friend_skelton_ani[i] == nullptr) continue;
    set_xyz(friend_skelton_ani[i]->object(), friend_x_pos_chk[i], hero.y + friend_y_offset[i],
            hero.z + k_formation_depth);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    if (pet_skelton_ani[i] == nullptr) continue;
    set_xyz(pet_skelton_ani[i]->object(), pet_x_pos_chk[i], pet_y_pos_chk[i], hero.z + k_formation_depth);
  }
}

// ------------------------------------------------------------------ attacks

float player_act::friend_wait(float base, float step) const {
  const float a24 = float(2 * gs.game.artifact_level[24]) * step;
  const float a22 = float(2 * gs.game.artifact_level[22]) * step;
  return (base - a24) - a22;
}

std::string_view player_act::friend_attack_animation(int n) const {
  if (n < 1 || n > 5) return {};
  if (n == 4 && friend_x_pos[3] <= k_aron_far) return k_aron_close_attack;
  return k_companions[n - 1].attack;
}

bool player_act::party_battle_condition() const {
  return gs.monster.monster_hp > eng::decimal(0) && hero_alive() && eng::time::time_scale() == 1.0f &&
         gs.player.battle_ready == 1 && gs.game.command_start && !gs.battle_ui.monster_defeated;
}

void player_act::friend_attack_start(int n) {
  // A timer that runs is left alone (its token would end it); the sequence's own guard says the same.
  if (n < 1 || n > 5 || friend_activate_bool[std::size_t(n - 1)]) return;
  start_coroutine(friend_attack_corou(n), &friend_token_[std::size_t(n - 1)]);
}

void player_act::companions_attack_start() {
  for (int n = 1; n <= 5; ++n) {
    if (in_party(gs, n)) friend_attack_start(n);
  }
  if (gs.game.pet_3_level == 1) pet_dragon_attack_start();
}

void player_act::party_attacks_reset() {
  for (std::size_t i = 0; i < 5; ++i) {
    friend_token_[i].cancel();
    friend_activate_bool[i] = false;
  }
  dragon_token_.cancel();
  pet_dragon_activate_bool = false;
}

eng::sequence player_act::friend_attack_corou(int n) {
  if (n < 1 || n > 5) co_return;
  const std::size_t i = std::size_t(n - 1);
  // One timer per companion: a start while it runs changes nothing.
  if (friend_activate_bool[i]) co_return;
  friend_activate_bool[i] = true;
  const companion_row& row = k_companions[i];
  for (;;) {
    if (!in_party(gs, n)) break;
    co_await eng::wait(friend_wait(row.first_wait, row.step));
    bool left = false;
    for (int k = 0; k < row.loop_waits && !left; ++k) {
      if (gs.player.battle_ready != 1) {
        left = true;
      } else {
        co_await eng::wait(friend_wait(row.loop_wait, row.step));
      }
    }
    if (left || gs.player.battle_ready != 1) break;
    // No swing while the party walks on or a cleared stage waits for its story.
    if (!gs.player.player_go_right_bool && !event_chk_bool) start_coroutine(friend_effect_show(n));
  }
  // The timer is over: the companion may start a new one when it fights again.
  friend_activate_bool[i] = false;
}

eng::sequence player_act::friend_effect_show(int n) {
  const std::size_t i = std::size_t(n - 1);
  eng::skeleton_animation* f = friend_skelton_ani[i];
  if (party_battle_condition()) {
    if (f != nullptr) {
      f->set_animation(0, friend_attack_animation(n), false);
      f->add_animation(0, k_companions[i].idle, true, 0.0f);
    }
    f_act_bool[i] = true;
  }
  co_await eng::wait(0.5f);
  if (!party_battle_condition() || !f_act_bool[i]) co_return;
  f_act_bool[i] = false;
  if (effects != nullptr) effects->FX_hit();
  if (monster != nullptr) monster->monster_damage();
  sound(gs, &sound_script::player_hit_play);
  if (damage != nullptr) damage->damage_num_friend(n);
}

// ------------------------------------------------------------------ scene start

eng::sequence player_act::friend_idle_delay() {
  co_await eng::wait(0.05f);
  // A new game opens with the prologue, its backdrop shifted for it (the village music, turned up by
  // music_start_corou otherwise, stays silent).
  if (gs.game.intro_chk == 0) {
    if (bg_obj != nullptr) {
      eng::vec3 p = bg_obj->world_position();
      p.x = -880.0f;
      bg_obj->set_world_position(p);
    }
    start_coroutine(intro_start());
  }
  if (friend_skelton_ani[0] != nullptr) friend_skelton_ani[0]->set_animation(0, k_companions[0].idle, true);
  co_await wait_01;
  for (std::size_t i : {std::size_t(1), std::size_t(2)}) {
    if (friend_skelton_ani[i] != nullptr) friend_skelton_ani[i]->set_animation(0, k_companions[i].idle, true);
  }
  co_await wait_01;
  for (std::size_t i : {std::size_t(3), std::size_t(4)}) {
    if (friend_skelton_ani[i] != nullptr) friend_skelton_ani[i]->set_animation(0, k_companions[i].idle, true);
  }
}

}  // namespace qm
