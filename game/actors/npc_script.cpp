/*
 * Brings the village's residents and the story's figures to life as timed sequences over the
 * scene's objects. start() fills in the depths and waits that the moves share and launches
 * npc_set(), which shows, places and sets walking whoever the story progress allows. Each resident
 * then walks and pauses in resident_chain(), held by his slot in chain_, so a newer chain takes
 * the place of the old one. The story calls set up a figure and leave any fade or shake to a
 * sequence. The figure helpers look figures up in obj and ani and skip null ones, which lets
 * stand_in() recast a part by swapping those two entries.
 */
#include "game/actors/npc_script.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/time/time.hpp"
#include "game/content/content.hpp"
#include "game/content/sound_script.hpp"

namespace qm {

namespace {


// The table is constexpr while the depths are members set in start(), so a row only names its
// depth and resident_chain() turns it into a z: home is -8.7, home_soldier_3 is -8.7 + 0.04 =
// -8.66, second is -8.68.
enum class depth : std::uint8_t { home, home_soldier_3, second };
// Anything but plain is moved to the second depth when its chain starts. people_1 and people_3
// also have their first walk's direction fixed, right and left; people_2 only has its first facing
// fixed.
enum class life : std::uint8_t { plain, people_1, people_2, people_3 };

// How each resident lives: its figure, its home x at the set-up, the range its walk times are drawn from,
// its depth while walking, where its walks stop (home x +- 200, or fixed bounds), and how long it pauses.
struct resident_row {
  resident id;
  actor figure;
  // start() copies this into resident_state::x_pos_first, and the chain reads that copy, because
  // npc_set() moves soldier 1's home during the prologue.
  int home_x;
  int walk_min;  // walk time in whole seconds, drawn in [walk_min, walk_max)
  int walk_max;
  depth walk_depth;
  bool fixed_bounds;
  float left_bound;  // fixed bounds only
  float right_bound;
  bool half_pause;  // pauses for half its walk time
  life kind;
};

// The bound is tested after the step, so a walk ends one unit past it: with home 600, x = 800
// still goes on and 801 stops.
constexpr float k_home_reach = 200.0f;

// Rows must stay in the order of the resident enum, since row_of() indexes by it and never looks
// at the id. For the fixed-bounds rows, home_x is only the spot where a battle parks them.
constexpr std::array<resident_row, resident_count> k_residents{{
    {resident::blacksmith, actor::village_blacksmith, -350, 1, 3, depth::home, false, 0, 0, false, life::plain},
    {resident::cloth, actor::cloth_seller, -800, 1, 3, depth::home, false, 0, 0, false, life::plain},
    {resident::shop, actor::shop_keeper, 600, 1, 3, depth::home, false, 0, 0, false, life::plain},
    {resident::soldier_1, actor::soldier_1, 1100, 1, 3, depth::home, false, 0, 0, false, life::plain},
    {resident::soldier_3, actor::soldier_3, 600, 1, 3, depth::home_soldier_3, false, 0, 0, false, life::plain},
    {resident::people_1, actor::people_1, -900, 5, 10, depth::second, true, -1100, 300, true, life::people_1},
    {resident::people_2, actor::people_2, -550, 5, 10, depth::second, true, -600, 500, true, life::people_2},
    {resident::people_3, actor::people_3, 700, 5, 10, depth::second, true, -200, 900, true, life::people_3},
}};
// No range check: r must be a real resident, not resident::count.
constexpr const resident_row& row_of(resident r) { return k_residents[std::size_t(r)]; }

// Soldier 1 waits at the gate during the prologue's first steps: his home is this far left of his post.
constexpr int k_soldier_1_prologue_offset = 880;
// The same x as the blacksmith's home, so he starts wandering from the middle of his range after a
// forge.
constexpr float k_blacksmith_anvil_x = -350.0f;
constexpr int k_blacksmith_2_from = 498;  // the apprentice takes over the forge from this story progress
// The story's figures stand this far in front of the hero.
constexpr float k_story_offset = 250.0f;
// Added to the hero's own z, so a figure placed at his depth does not tie with him.
constexpr float k_just_behind = 0.01f;

// people_set() needs at least as many skins here as there are people to dress.
constexpr std::array<std::string_view, 5> k_people_skins = {"extra_1", "extra_2", "extra_3", "extra_4", "extra_5"};

// Fades compute each alpha from a whole step number instead of adding up 0.1, so they land on
// exactly 0 and 1.
float tenth(int i) { return float(i) / 10.0f; }

}  // namespace

// ------------------------------------------------------------------ figure helpers

actor npc_script::figure_of(resident r) const { return row_of(r).figure; }

void npc_script::show(actor a, bool on) {
  if (eng::scene_object* o = object_of(a)) o->set_active(on);
}

// left_sign doubles as the flag for a part being played by someone else: 0 means the actor is its
// own figure.
void npc_script::stand_in(actor a, eng::skeleton_animation* figure) {
  stand_in_state& st = stood_in[std::size_t(a)];
  if (figure == nullptr) {
    // Without this test, giving back a part that was never taken would overwrite the actor's
    // figure with the null own_obj and own_ani.
    if (st.left_sign == 0.0f) return;
    obj[std::size_t(a)] = st.own_obj;
    ani[std::size_t(a)] = st.own_ani;
    st = {};
    return;
  }
  if (st.left_sign == 0.0f) {
    st.own_obj = obj[std::size_t(a)];
    st.own_ani = ani[std::size_t(a)];
  }
  // The stand-in faces the hero, on his left, when it takes the part.
  const float sx = figure->object().local_scale().x;
  // Reads the sign at this moment as "left", so the figure has to be looking left when it takes
  // the part. One at x scale -165 gives -1, and face(a, false) later writes +165.
  st.left_sign = sx < 0.0f ? -1.0f : 1.0f;
  obj[std::size_t(a)] = &figure->object();
  ani[std::size_t(a)] = figure;
}

void npc_script::face(actor a, bool left) {
  eng::scene_object* o = object_of(a);
  if (o == nullptr) return;
  if (const stand_in_state& st = stood_in[std::size_t(a)]; st.left_sign != 0.0f) {
    const eng::vec2 sc = o->local_scale();
    const float m = std::abs(sc.x);
    o->set_local_scale(left ? st.left_sign * m : -st.left_sign * m, sc.y);
    return;
  }
  const roster_row& r = roster_of(a);
  // The wolf looks left at a positive scale, so left gives +500 and right -500; friend_1 is the
  // other way round, left -165 and right +165.
  const bool positive = left == r.left_at_positive;
  o->set_local_scale(positive ? r.size : -r.size, r.size);
}

void npc_script::place(actor a, float x, float z) {
  eng::scene_object* o = object_of(a);
  if (o == nullptr) return;
  const eng::vec3 p = o->world_position();
  o->set_world_position({x, p.y, z});
}

void npc_script::set_alpha(actor a, float alpha) {
  if (eng::skeleton_animation* s = ani_of(a)) s->set_alpha(alpha);
}

float npc_script::alpha_of(actor a) const {
  const eng::skeleton_animation* s = ani_of(a);
  // The 0 for a missing figure matters to ares_hide_corou(), which loops until the alpha is low
  // and would otherwise never end.
  return s != nullptr ? s->alpha() : 0.0f;
}

void npc_script::play(actor a, std::string_view animation, bool loop) {
  if (eng::skeleton_animation* s = ani_of(a)) s->set_animation(0, animation, loop);
}

void npc_script::dress(actor a, std::string_view skin) {
  eng::skeleton_animation* s = ani_of(a);
  if (s == nullptr) return;
  // The skin goes on before the pose is reset, and callers play an animation only after dressing,
  // since the reset puts the skeleton back in its setup pose.
  s->skeleton().set_skin(skin);
  s->skeleton().set_to_setup_pose();
}

float npc_script::x_of(actor a) const {
  const eng::scene_object* o = object_of(a);
  return o != nullptr ? o->world_position().x : 0.0f;
}

// Without a hero, both positions count as 0, so story figures placed beside him land around x =
// 250.
float npc_script::hero_x() const { return player_obj != nullptr ? player_obj->world_position().x : 0.0f; }
float npc_script::hero_z() const { return player_obj != nullptr ? player_obj->world_position().z : 0.0f; }

// ------------------------------------------------------------------ set-up and clock

void npc_script::start() {
  wait_01 = eng::wait(0.1f);
  wait_ani_time = eng::wait(0.033f);
  npc_show_home_z_pos = -8.7f;
  npc_show_battle_z_pos = -5.7f;
  npc_show_home_z_pos_npc = -8.68f;
  npc_hide_z_pos = -100.0f;
  // These five begin hidden. npc_set() brings four of them back by story progress, but the event
  // blacksmith appears only through the story's calls.
  for (actor a :
       {actor::event_blacksmith, actor::village_blacksmith, actor::shop_keeper, actor::soldier_1, actor::soldier_3}) {
    show(a, false);
  }
  for (const resident_row& r : k_residents) state(r.id).x_pos_first = r.home_x;
  start_coroutine(npc_set());
  move_speed = 6.0f;
}

void npc_script::fixed_update() {
  const float dt = eng::time::delta_time();
  // The clock runs for everyone, pausing or not; resident_chain() zeroes it as each walk begins,
  // so only the time since then counts.
  for (resident_state& s : residents) s.time_chk += dt;
}

// ------------------------------------------------------------------ the village

void npc_script::npc_set_void() { start_coroutine(npc_set()); }

// Only ever shows figures; hiding is left to start(), npc_all_hide() and npc_people_hide().
// Running it again does not double the walkers, as start_life() replaces a resident's chain.
eng::sequence npc_script::npc_set() {
  co_await eng::wait(0.05f);
  // The checks are nested, so each newcomer also requires the earlier ones: the blacksmith from 1,
  // the shopkeeper from 3, soldier 1 from 8.
  if (gs.game.event_ok_count >= 1) {
    // Progress 497 still gives blacksmith_1; 498 gives blacksmith_2.
    dress(actor::village_blacksmith, gs.game.event_ok_count < k_blacksmith_2_from ? "blacksmith_1" : "blacksmith_2");
    show(actor::village_blacksmith, true);
    place(actor::village_blacksmith, float(state(resident::blacksmith).x_pos_first), npc_show_home_z_pos);
    start_life(resident::blacksmith);
    if (gs.game.event_ok_count >= 3) {
      show(actor::shop_keeper, true);
      place(actor::shop_keeper, float(state(resident::shop).x_pos_first), npc_show_home_z_pos);
      start_life(resident::shop);
      if (gs.game.event_ok_count >= 8) {
        show(actor::soldier_1, true);
        // Undoes the home by the gate that an earlier call may have left from the prologue.
        state(resident::soldier_1).x_pos_first = row_of(resident::soldier_1).home_x;
        place(actor::soldier_1, float(state(resident::soldier_1).x_pos_first), npc_show_home_z_pos_npc);
        start_life(resident::soldier_1);
      }
    }
  }
  place(actor::cloth_seller, float(state(resident::cloth).x_pos_first), npc_show_home_z_pos);
  start_life(resident::cloth);
  // Soldier 1's home becomes 1100 - 880 = 220, giving him a range of 20 to 420 around the spot at
  // 80. His chain may already be started above, but it reads the home at every step and so picks
  // this up.
  if (gs.game.intro_chk < 2) {
    // Set, not lowered again at every placement, so his home stays by the gate however often the village
    // is shown during the prologue.
    state(resident::soldier_1).x_pos_first = row_of(resident::soldier_1).home_x - k_soldier_1_prologue_offset;
    place(actor::soldier_1, 80.0f, npc_show_home_z_pos);
    place(actor::soldier_2, 280.0f, npc_show_home_z_pos);
  } else {
    place(actor::soldier_2, 1530.0f, npc_show_home_z_pos_npc);
  }
  show(actor::cloth_seller, true);
  // Being shown and being set walking depend on different values: at level 2 with intro_chk below
  // 3, the three are shown without a skin or a life from here.
  if (gs.game.player_level >= 2) {
    for (actor a : {actor::people_1, actor::people_2, actor::people_3}) show(a, true);
  }
  if (gs.game.intro_chk >= 3) {
    people_set();
    show(actor::soldier_3, true);
    start_life(resident::soldier_3);
  }
  show(actor::soldier_2, true);
  // Placed but not shown: his visits are switched on elsewhere.
  place(actor::dark_merchant, 1870.0f, npc_show_home_z_pos_npc);
}

// Three different skins out of five: each draw takes its skin out of the pool.
void npc_script::people_set() {
  std::array<std::string_view, k_people_skins.size()> pool = k_people_skins;
  std::size_t left = pool.size();
  constexpr std::array<resident, 3> people = {resident::people_1, resident::people_2, resident::people_3};
  // Runs until the pool is empty. The last two draws dress nobody but still take their random
  // numbers.
  for (std::size_t draw = 0; draw < k_people_skins.size(); ++draw) {
    // The upper end is exclusive, and left goes from 5 down to 1 here, so k is a valid index.
    const std::size_t k = std::size_t(eng::random().range_int(0, int(left)));
    const std::string_view skin = pool[k];
    // Closes the gap: taking k = 1 from extra_1 to extra_5 leaves extra_1, extra_3, extra_4 and
    // extra_5, with left at 4.
    for (std::size_t j = k + 1; j < left; ++j) pool[j - 1] = pool[j];
    --left;
    if (draw >= people.size()) continue;
    const actor a = figure_of(people[draw]);
    dress(a, skin);
    play(a, "idle", true);
    start_life(people[draw]);
  }
}

void npc_script::start_life(resident r) { start_coroutine(home_life(r), &chain_[std::size_t(r)]); }

eng::sequence npc_script::home_life(resident r) { return resident_chain(r, false); }

void npc_script::blacksmith_work_play() {
  // Uses the slot of his wandering chain, so starting work ends the wandering and he is never
  // moved by two chains at once.
  start_coroutine(blacksmith_work_play_corou(), &chain_[std::size_t(resident::blacksmith)]);
}

eng::sequence npc_script::blacksmith_work_play_corou() { return resident_chain(resident::blacksmith, true); }

// A resident's whole chain in one sequence, so that its frame is taken once, when the chain starts: the first
// pause (or, for the blacksmith while a forge runs, his work at the anvil), then walk, pause, walk on in a
// fresh direction for as long as the village is shown, one unit a step (about 30 units a second), for the
// walk time or up to the bound.
eng::sequence npc_script::resident_chain(resident r, bool at_anvil) {
  const resident_row& row = row_of(r);
  resident_state& st = state(r);
  const actor a = row.figure;
  const bool smith = r == resident::blacksmith;
  bool left = false;
  if (!at_anvil) {
    if (row.kind != life::plain) place(a, x_of(a) + 1.0f, npc_show_home_z_pos_npc);
    // Draws -10 to 9, and below 1 means left: 11 values of 20 go left, 9 go right. It is kept in
    // the state so that a later anvil chain can still read it.
    st.ran_dir = eng::random().range_int(-10, 10);
    face(a, st.ran_dir < 1);
    if (row.kind == life::people_2) face(a, false);
    play(a, "idle", true);
    // Only the value 1 sends him to the anvil from here, while the loop below holds him there for
    // anything but 0.
    at_anvil = smith && gs.game.blacksmith_making_now == 1;
    if (!at_anvil) {
      // One or two seconds, as the 3 is excluded.
      const int pause = eng::random().range_int(1, 3);
      co_await eng::wait(float(pause));
      left = st.ran_dir < 1;
      if (row.kind == life::people_1) left = false;
      if (row.kind == life::people_3) left = true;
    }
  }
  if (at_anvil) {
    // At the anvil while the forge runs, also during battles; then back to wandering the way he last meant
    // to go.
    while (gs.game.blacksmith_making_now != 0) {
      // Placed and animated afresh every second, so whatever moved him meanwhile is undone; the
      // end of a forge is likewise noticed up to a second late.
      place(a, k_blacksmith_anvil_x, npc_show_home_z_pos);
      play(a, "blacksmith_work", true);
      co_await eng::wait(1.0f);
    }
    play(a, "idle", true);
    const int pause = eng::random().range_int(1, 3);
    co_await eng::wait(float(pause));
    left = st.ran_dir < 1;
  }
  const float walk_z = row.walk_depth == depth::second           ? npc_show_home_z_pos_npc
                       : row.walk_depth == depth::home_soldier_3 ? npc_show_home_z_pos + 0.04f
                                                                 : npc_show_home_z_pos;
  for (;;) {
    // Also sets the length of the pause after the walk, so it has to outlive the inner loop.
    st.wait_time = float(eng::random().range_int(row.walk_min, row.walk_max));
    play(a, "walk", true);
    face(a, left);
    st.time_chk = 0.0f;
    for (;;) {
      // Tested before each step, so no one walks on into a battle. One that starts during a pause
      // is noticed when the next walk begins.
      if (gs.game.battle_start) {
        // Parked at home but out of sight, ready to be shown again.
        place(a, float(st.x_pos_first), npc_hide_z_pos);
        if (row.kind != life::plain) play(a, "idle", false);
        break;
      }
      const float x = x_of(a) + (left ? -1.0f : 1.0f);
      place(a, x, walk_z);
      const float home = float(st.x_pos_first);
      const bool inside = left ? !(x < (row.fixed_bounds ? row.left_bound : home - k_home_reach))
                               : x <= (row.fixed_bounds ? row.right_bound : home + k_home_reach);
      // Goes on while there is time left, the bound is not passed and no forge calls the
      // blacksmith. At about 30 units a second, a two-second walk covers some 60 units, so the 200
      // unit bound takes several walks the same way.
      if (!(st.time_chk > st.wait_time) && inside && !(smith && gs.game.blacksmith_making_now == 1)) {
        co_await wait_ani_time;
        continue;
      }
      break;
    }
    // The chain ends for good here; npc_set() has to start a new one after the battle.
    if (gs.game.battle_start) co_return;
    // Leaves the anvil to the chain that blacksmith_work_play() starts.
    if (smith && gs.game.blacksmith_making_now != 0) co_return;
    play(a, "idle", true);
    // The numbered residents walk 5 to 9 seconds and so pause for 2.5 to 4.5.
    co_await eng::wait(row.half_pause ? st.wait_time * 0.5f : st.wait_time);
    st.ran_dir = eng::random().range_int(-10, 10);
    left = st.ran_dir < 1;
  }
}

void npc_script::npc_all_hide() {
  for (actor a : {actor::event_blacksmith, actor::village_blacksmith, actor::cloth_seller, actor::soldier_1,
                  actor::soldier_2, actor::soldier_3, actor::shop_keeper, actor::people_1, actor::people_2,
                  actor::people_3, actor::orc, actor::dark_merchant}) {
    // Hiding does not end the chains; they stop by themselves once they see battle_start.
    show(a, false);
  }
  gs.home_ui.dark_shop_open_bool = false;
}

void npc_script::npc_people_hide() {
  for (actor a : {actor::people_1, actor::people_2, actor::people_3}) show(a, false);
}

// ------------------------------------------------------------------ the story's fades

void npc_script::npc_blacksmith_ghost() {
  // Raised before the sequence starts, which would otherwise go straight to the hiding fade.
  gs.npc.blacksmith_ghost_bool = true;
  dress(actor::event_blacksmith, "blacksmith_1");
  start_coroutine(npc_blacksmith_ghost_corou());
}

eng::sequence npc_script::npc_blacksmith_ghost_corou() {
  const actor a = actor::event_blacksmith;
  show(a, true);
  place(a, hero_x() + k_story_offset, npc_show_battle_z_pos);
  face(a, true);
  play(a, "idle", true);
  if (!gs.npc.blacksmith_ghost_bool) {
    start_coroutine(npc_blacksmith_ghost_hide_corou());
    co_return;
  }
  co_await wait_01;
  for (;;) {
    for (int i = 0; i <= 10; ++i) {
      set_alpha(a, tenth(i));
      co_await wait_01;
    }
    co_await wait_01;
    // Starts at 9 because alpha 1 has just been shown.
    for (int i = 9; i >= 0; --i) {
      set_alpha(a, tenth(i));
      co_await wait_01;
    }
    // The flag is read only here, with the figure at alpha 0, so clearing it lets the current rise
    // and fall finish first. A full round is 23 waits, about 2.3 seconds.
    if (!gs.npc.blacksmith_ghost_bool) break;
    co_await wait_01;
  }
  start_coroutine(npc_blacksmith_ghost_hide_corou());
}

eng::sequence npc_script::npc_blacksmith_ghost_hide_corou() {
  const actor a = actor::event_blacksmith;
  co_await wait_01;
  // Starts from full alpha, whatever the figure's alpha was before.
  for (int i = 10; i >= 0; --i) {
    set_alpha(a, tenth(i));
    co_await wait_01;
  }
  show(a, false);
}

void npc_script::npc_blacksmith_overlab_show() {
  const actor a = actor::event_blacksmith;
  show(a, true);
  face(a, true);
  dress(a, "blacksmith_1");
  place(a, hero_x() + k_story_offset, npc_show_battle_z_pos);
  play(a, "idle", true);
  start_coroutine(npc_blacksmith_overlab_show_corou());
}

// The two figures share one spot: as one comes, the other goes, their alphas always adding up to 1.
eng::sequence npc_script::npc_blacksmith_overlab_show_corou() {
  for (int i = 0; i <= 10; ++i) {
    const float b = tenth(i);
    set_alpha(actor::event_blacksmith, b);
    // Only the alphas are handled here; the king must already be shown and in place.
    set_alpha(actor::boss_king, 1.0f - b);
    co_await wait_ani_time;
    co_await wait_ani_time;
  }
}

void npc_script::npc_blacksmith_overlab_hide() { start_coroutine(npc_blacksmith_overlab_hide_corou()); }

eng::sequence npc_script::npc_blacksmith_overlab_hide_corou() {
  for (int i = 10; i >= 0; --i) {
    const float b = tenth(i);
    set_alpha(actor::event_blacksmith, b);
    set_alpha(actor::boss_king, 1.0f - b);
    co_await wait_ani_time;
    co_await wait_ani_time;
  }
}

void npc_script::king_boss_overlab() { start_coroutine(king_boss_overlab_corou()); }

eng::sequence npc_script::king_boss_overlab_corou() {
  const actor a = actor::boss_king;
  show(a, true);
  // Set in the same step as the showing, so he is not seen at his old alpha.
  set_alpha(a, 0.0f);
  face(a, true);
  place(a, hero_x() + k_story_offset, hero_z() + k_just_behind);
  co_await wait_ani_time;
  for (int i = 1; i <= 10; ++i) {
    set_alpha(a, tenth(i));
    co_await wait_ani_time;
  }
  co_await wait_ani_time;
  co_await wait_ani_time;
  // Leaves the king active at alpha 0; king_boss_view() or another fade makes him visible again.
  for (int i = 9; i >= 0; --i) {
    set_alpha(a, tenth(i));
    co_await wait_ani_time;
  }
}

void npc_script::npc_king_boss_bounce() {
  if (eng::skeleton_animation* s = ani_of(actor::boss_king)) {
    s->set_animation(0, "die", true);
    s->add_animation(0, "idle", true, 0.0f);
  }
  start_coroutine(npc_king_boss_bounce_corou());
}

eng::sequence npc_script::npc_king_boss_bounce_corou() {
  // Shifts relative to the current x that add up to 0, so he ends where he began: -15, 15, -15,
  // 15, -15, 0, -15, 0. An edited list must still sum to 0.
  static constexpr float shake[] = {-15.0f, 30.0f, -30.0f, 30.0f, -30.0f, 15.0f, -15.0f, 15.0f};
  const actor a = actor::boss_king;
  bool first = true;
  for (float dx : shake) {
    if (!first) {
      co_await wait_ani_time;
      co_await wait_ani_time;
      co_await wait_ani_time;
    }
    first = false;
    place(a, x_of(a) + dx, hero_z() + k_just_behind);
  }
}

void npc_script::ares_hide_corou_start() { start_coroutine(ares_hide_corou()); }

eng::sequence npc_script::ares_hide_corou() {
  const actor a = actor::ares;
  for (;;) {
    const float alpha = alpha_of(a);
    // Works on the figure's real alpha, so it can start from any value. From 1 it takes about 98
    // steps, some three seconds, and the rest below 0.03 is cut to 0.
    if (alpha < 0.03f) {
      set_alpha(a, 0.0f);
      co_return;
    }
    set_alpha(a, lower_alpha(alpha, 0.01f));
    co_await wait_ani_time;
  }
}

void npc_script::wolf_obj_hide() { start_coroutine(wolf_obj_hide_corou()); }

eng::sequence npc_script::wolf_obj_hide_corou() {
  // Begins at 0.9, taking the wolf to be fully visible, and leaves him active at alpha 0.
  for (int i = 9; i >= 0; --i) {
    set_alpha(actor::wolf, tenth(i));
    co_await wait_01;
  }
}

void npc_script::boss_king_2_hide() { start_coroutine(boss_king_2_hide_corou()); }

eng::sequence npc_script::boss_king_2_hide_corou() {
  for (int i = 9; i >= 1; --i) {
    set_alpha(actor::boss_king_2, tenth(i));
    co_await wait_ani_time;
  }
  // The last step and the hiding come together, with no wait at alpha 0.
  set_alpha(actor::boss_king_2, 0.0f);
  show(actor::boss_king_2, false);
}

// ------------------------------------------------------------------ the story's single gestures

void npc_script::npc_blacksmith_ani_work() {
  if (sound_script* s = gs.sound) s->blacksmith_play();
  if (eng::skeleton_animation* s = ani_of(actor::event_blacksmith)) {
    // One stroke at the anvil, with the looping idle queued behind it.
    s->set_animation(0, "blacksmith_work", false);
    s->add_animation(0, "idle", true, 0.0f);
  }
}

void npc_script::npc_friend_2_dir_right() { face(actor::friend_2, false); }

void npc_script::npc_friend_2_face() {
  if (sound_script* s = gs.sound) s->equip_1_play();
  play(actor::friend_2, "g_idle", true);
  // The mask stays off from here: her run in front of the hero may still end after this with the masked
  // rival's idle.
  if (eng::skeleton_animation* s = ani_of(actor::friend_2)) s->skeleton().set_attachment(content::rival_mask_slot, "");
}

void npc_script::boss_king_2_idle() {
  place(actor::boss_king_2, hero_x() + k_story_offset, hero_z() + k_just_behind);
  play(actor::boss_king_2, "idle", true);
}

void npc_script::wolf_die() { play(actor::wolf, "die", false); }

void npc_script::king_boss_view() {
  // Settles the scene after the crossfades. A fade still running would write its own alpha over
  // this one at its next step.
  set_alpha(actor::boss_king, 1.0f);
  play(actor::boss_king, "idle", true);
  show(actor::event_blacksmith, false);
}

// Played once and left there; npc_boss_king_hide() is what takes him off the stage.
void npc_script::npc_boss_king_die() { play(actor::boss_king, "die", false); }

void npc_script::npc_boss_king_hide() { show(actor::boss_king, false); }

}  // namespace qm
