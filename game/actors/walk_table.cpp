// Every story walk, one row each. Columns: name, figure, shown first, placed, at the hero's x +, its depth
// there, turned to, walking animation, rightward, step (times move_speed), depth at every step, stop line
// from the hero's x, end actions in order, idle animation; then, where a walk has them, its skin, its
// alpha test, its fade per step and the stage at which it keeps its animation.
//
// Which sign of the x scale looks left is the figure's own (npc_script's roster), so "left" here is the
// way the figure looks on screen.
#include "game/actors/walks.hpp"

namespace qm::walks {

namespace {

// Used with no for the two columns "shown first" and "placed". Every placed row is also a shown
// one, but not the reverse: yes, no shows the figure where it last stood, as
// npc_friend_1_show_left does, while no, no moves a figure that an earlier step of the story has
// already brought on.
constexpr bool yes = true;
// A row that is not placed has 0 and d::own in the next two columns, as it has no starting point
// to give. Change the three together: an offset or depth next to a no would look like a start the
// row does not ask for.
constexpr bool no = false;
// The direction of travel is kept apart from the way the figure is turned, because they can
// differ: npc_friend_5_obj_go_player_pos_x travels right while turned left. In the placed rows the
// stop line lies ahead of the start in this direction, such as from -400 to 50 when going right; a
// new row needs the same, or its walk begins beyond its own stop line.
constexpr bool to_right = true;
// An entrance from the right, traced with npc_friend_1_show_right: it starts at the hero's x + 500
// and stops at + 250. A step of 1 times the move_speed of 6 from npc_script::start() is 6 units,
// so the 250 units take about 42 steps if the hero stands still. The ent's entrance, at 0.7, makes
// 4.2 units a step.
constexpr bool to_left = false;
// The row sets no facing at the start, so the figure looks the way its last move left it. That
// makes such rows depend on what ran before: npc_shop_show_right turns the shopkeeper left, and
// npc_shop_go_left then leaves to the left without turning him. Played after a move that ends
// facing right, the same row would have him leave backwards.
constexpr turn keep = turn::none;
// Rows name a direction on the screen and never a sign, since the sign differs by figure: in the
// roster, left is a scale of +500 for the wolf but -165 for friend_1. A row can therefore be
// copied from one figure to another without touching this column.
constexpr turn L = turn::left;
// The opposite of L, so -500 for the wolf and +165 for friend_1. This is the turn at the start
// only; many rows turn the figure again among their end actions, as the exits to the right do when
// they finish with face_left.
constexpr turn R = turn::right;
using d = depth;
using e = end_op;
using a = actor;
// Names no animation, for moves that should leave the current one alone: the pets' glides and
// Robin's two short moves, npc_friend_1_go_player_pos and npc_friend_1_go_self_pos. Each row that
// uses it also has an empty list of end actions, because a move that started no walking animation
// has none to replace with an idle.
constexpr anim_pick none{};

// Elisha runs masked until she shows her face at stage 200; her join walk switches one stage later.
constexpr anim_pick elisha_run{"bad_run", "g_run", 200};
// Carries the same stage as elisha_run, so that her run and the idle it ends in change together.
// With different stages here, a masked run could end in an unmasked idle, or the other way round.
constexpr anim_pick elisha_idle{"bad_idle", "g_idle", 200};
// Used by npc_friend_2_obj_go_left alone, which always ends in g_idle. Since its stage is one
// higher than in elisha_run, there is exactly one stage at which the two picks give different
// runs. Her npc_friend_2_obj_go_right_player_front_2 uses no pick at all and stays with bad_run
// and bad_idle at any stage; npc_script::npc_friend_2_face() allows for that by taking the mask
// off.
constexpr anim_pick elisha_join_run{"bad_run", "g_run", 201};

// Names must stay unique, as find() returns the first match. End actions run in the order listed,
// and columns left off the end take their defaults. The ent's exit shows the optional ones: from
// alpha 1, fading 0.01 a step, it comes down to 0.04 after about 96 steps, while its 3 units a
// step need 100 steps to bring it from 300 to the hero. Both conditions are thus met at nearly the
// same time, so changing its step or its fade alone makes one wait for the other.
constexpr walk_row k_walks[] = {
    // ---- Robin
    {"npc_friend_1_show_right", a::friend_1, yes, yes, 500, d::front, L, {"m_run"}, to_left, 1, d::front, 250,
     {e::idle}, {"m_idle"}},
    {"npc_friend_1_show_left", a::friend_1, yes, no, 0, d::own, keep, {"m_run"}, to_right, 1, d::front, 250,
     {e::idle, e::face_left}, {"m_idle"}},
    {"npc_friend_1_obj_go_left", a::friend_1, no, no, 0, d::own, keep, {"m_run"}, to_left, 1, d::front, -150,
     {e::face_right, e::idle}, {"m_idle"}},
    {"npc_friend_1_obj_go_right_and_hide", a::friend_1, no, no, 0, d::own, R, {"m_run"}, to_right, 1, d::front,
     600, {e::deactivate}},
    {"npc_friend_1_obj_go_left_and_hide", a::friend_1, no, no, 0, d::own, L, {"m_run"}, to_left, 1, d::front, -500,
     {e::deactivate}},
    {"npc_friend_1_go_player_pos", a::friend_1, no, no, 0, d::own, keep, none, to_right, 1, d::front, -150, {}},
    {"npc_friend_1_go_self_pos", a::friend_1, no, no, 0, d::own, keep, none, to_left, 1, d::front, -250, {}},
    // ---- Elisha
    {"npc_friend_2_show_right", a::friend_2, yes, yes, 500, d::front, L, elisha_run, to_left, 1, d::front, 250,
     {e::idle}, elisha_idle},
    {"npc_friend_2_show_left", a::friend_2, yes, no, 0, d::own, keep, elisha_run, to_right, 1, d::front, 250,
     {e::idle, e::face_left}, elisha_idle},
    {"npc_friend_2_obj_go_left", a::friend_2, no, no, 0, d::own, keep, elisha_join_run, to_left, 1, d::front, -150,
     {e::idle}, {"g_idle"}},
    {"npc_friend_2_go_right", a::friend_2, no, no, 0, d::own, R, elisha_run, to_right, 1, d::front, 600,
     {e::deactivate}},
    {"npc_friend_2_obj_go_right_player_front_2", a::friend_2, yes, yes, -400, d::front, R, {"bad_run"}, to_right, 1,
     d::front, 50, {e::face_right, e::idle}, {"bad_idle"}},
    // ---- Duncan
    {"npc_friend_3_show_right", a::friend_3, yes, yes, 500, d::front, L, {"duncan_run"}, to_left, 1, d::front, 250,
     {e::idle}, {"duncan_idle"}},
    {"npc_friend_3_show_left", a::friend_3, yes, no, 0, d::own, keep, {"duncan_run"}, to_right, 1, d::front, 250,
     {e::idle, e::face_left}, {"duncan_idle"}},
    {"npc_friend_3_obj_go_left", a::friend_3, no, no, 0, d::own, L, {"duncan_run"}, to_left, 1, d::front, -150,
     {e::face_right, e::idle}, {"duncan_idle"}},
    {"npc_friend_3_obj_go_right_and_hide", a::friend_3, no, no, 0, d::own, R, {"duncan_run"}, to_right, 1, d::front,
     600, {e::deactivate}},
    {"npc_friend_3_obj_go_left_and_hide", a::friend_3, no, no, 0, d::own, L, {"duncan_run"}, to_left, 1, d::front,
     -500, {e::deactivate}},
    {"npc_friend_3_obj_go_right_player_front", a::friend_3, yes, yes, -400, d::front, R, {"duncan_run"}, to_right, 1,
     d::front, 100, {e::face_right, e::idle}, {"duncan_idle"}},
    {"npc_friend_3_obj_go_right_player_front_2", a::friend_3, yes, no, 0, d::own, R, {"duncan_run"}, to_right, 1,
     d::front, 50, {e::face_right, e::idle}, {"duncan_idle"}},
    {"npc_friend_3_obj_go_player_pos_x", a::friend_3, yes, no, 0, d::own, R, {"duncan_run"}, to_right, 1, d::front,
     -50, {e::face_right, e::idle}, {"duncan_idle"}},
    {"npc_friend_3_obj_go_left_pos_x", a::friend_3, yes, no, 0, d::own, L, {"duncan_run"}, to_left, 1, d::front,
     -180, {e::face_right, e::idle}, {"duncan_idle"}},
    // ---- Aron
    {"npc_friend_4_show_right", a::friend_4, yes, yes, 500, d::front, L, {"aron_run"}, to_left, 1, d::front, 250,
     {e::idle}, {"aron_idle"}},
    {"npc_friend_4_show_left", a::friend_4, yes, no, 0, d::own, keep, {"aron_run"}, to_right, 1, d::front, 250,
     {e::idle, e::face_left}, {"aron_idle"}},
    {"npc_friend_4_obj_go_left", a::friend_4, no, no, 0, d::own, keep, {"aron_run"}, to_left, 1, d::front, -150,
     {e::face_right, e::idle}, {"aron_idle"}},
    {"npc_friend_4_obj_go_right_and_hide", a::friend_4, no, no, 0, d::own, R, {"aron_run"}, to_right, 1, d::front,
     600, {e::deactivate}},
    // Like Duncan's and Kundu's runs from behind the hero to in front of him.
    {"npc_friend_4_obj_go_right_player_front", a::friend_4, yes, yes, -400, d::front, R, {"aron_run"}, to_right, 1,
     d::front, 100, {e::face_right, e::idle}, {"aron_idle"}},
    {"npc_friend_4_obj_go_right_player_front_2", a::friend_4, no, no, 0, d::own, R, {"aron_run"}, to_right, 1,
     d::front, 200, {e::face_right, e::idle}, {"aron_idle"}},
    // ---- Kundu
    {"npc_friend_5_show_right", a::friend_5, yes, yes, 500, d::front, L, {"orc_run"}, to_left, 1, d::front, 300,
     {e::idle}, {"orc_idle"}},
    {"npc_friend_5_show_left", a::friend_5, yes, no, 0, d::own, keep, {"orc_run"}, to_right, 1, d::front, 250,
     {e::idle, e::face_left}, {"orc_idle"}},
    {"npc_friend_5_obj_go_left", a::friend_5, no, no, 0, d::own, L, {"orc_run"}, to_left, 1, d::front, -150,
     {e::face_right, e::idle}, {"orc_idle"}},
    {"npc_friend_5_obj_go_right_and_hide", a::friend_5, no, no, 0, d::own, R, {"orc_run"}, to_right, 1, d::front,
     600, {e::deactivate}},
    {"npc_friend_5_obj_go_left_and_hide", a::friend_5, no, no, 0, d::own, L, {"orc_run"}, to_left, 1, d::front,
     -500, {e::deactivate}},
    {"npc_friend_5_obj_go_right_player_front", a::friend_5, yes, yes, -400, d::front, R, {"orc_run"}, to_right, 1,
     d::front, 100, {e::face_right, e::idle}, {"orc_idle"}},
    {"npc_friend_5_obj_go_right_player_front_2", a::friend_5, yes, no, 0, d::own, R, {"orc_run"}, to_right, 1,
     d::front, 50, {e::face_right, e::idle}, {"orc_idle"}},
    // Walks right looking left (Duncan's twin looks right).
    {"npc_friend_5_obj_go_player_pos_x", a::friend_5, yes, no, 0, d::own, L, {"orc_run"}, to_right, 1, d::front, -50,
     {e::face_left, e::idle}, {"orc_idle"}},
    {"npc_friend_5_obj_go_left_pos_x", a::friend_5, yes, no, 0, d::own, L, {"orc_run"}, to_left, 1, d::front, -10,
     {e::face_left, e::idle}, {"orc_idle"}},
    // ---- the pets glide with their own animation
    {"pet_1_heal_show_right", a::pet_heal, yes, yes, 500, d::front, L, none, to_left, 1, d::front, 250, {}},
    {"pet_1_heal_go_left", a::pet_heal, no, no, 0, d::own, keep, none, to_left, 1, d::front, -150, {}},
    {"pet_2_magic_show_right", a::pet_magic, yes, yes, 500, d::front, L, none, to_left, 1, d::front, 250, {}},
    {"pet_2_magic_go_left", a::pet_magic, no, no, 0, d::own, keep, none, to_left, 1, d::front, -150, {}},

    // ---- villagers and merchants: in at the battle depth, out to the left to the hidden depth
    {"npc_blacksmith_show_right", a::event_blacksmith, yes, yes, 500, d::battle, L, {"walk"}, to_left, 1, d::battle,
     250, {e::idle}, {"idle"}, "blacksmith_1"},
    {"npc_blacksmith_2_show_right", a::event_blacksmith, yes, yes, 500, d::battle, L, {"walk"}, to_left, 1,
     d::battle, 250, {e::idle}, {"idle"}, "blacksmith_2"},
    {"npc_blacksmith_go_left", a::event_blacksmith, no, no, 0, d::own, keep, {"walk"}, to_left, 1, d::battle, -500,
     {e::hide_depth}},
    {"npc_blacksmith_go_right_and_hide", a::event_blacksmith, no, no, 0, d::own, R, {"walk"}, to_right, 1, d::front,
     600, {e::deactivate}},
    {"npc_shop_show_right", a::shop_keeper, yes, yes, 500, d::battle, L, {"walk"}, to_left, 1, d::battle, 250,
     {e::idle}, {"idle"}},
    {"npc_shop_go_left", a::shop_keeper, no, no, 0, d::own, keep, {"walk"}, to_left, 1, d::battle, -500,
     {e::hide_depth}},
    {"npc_extra_show_right", a::people_3, yes, yes, 500, d::battle, L, {"walk"}, to_left, 1, d::battle, 250,
     {e::idle}, {"idle"}, "extra_1"},
    {"npc_extra_go_left", a::people_3, no, no, 0, d::own, keep, {"walk"}, to_left, 1, d::battle, -500,
     {e::hide_depth}},
    {"npc_soldier_1_show_right", a::soldier_1, yes, yes, 500, d::battle, L, {"walk"}, to_left, 1, d::battle, 250,
     {e::idle}, {"idle"}},
    {"npc_soldier_1_go_left", a::soldier_1, no, no, 0, d::own, keep, {"walk"}, to_left, 1, d::battle, -500,
     {e::hide_depth}},
    {"npc_dark_shop_show_right", a::dark_merchant, yes, yes, 500, d::battle, L, {"walk"}, to_left, 1, d::battle,
     250, {e::idle}, {"idle"}},
    {"npc_dark_shop_go_left", a::dark_merchant, no, no, 0, d::own, keep, {"walk"}, to_left, 1, d::battle, -500,
     {e::hide_depth, e::idle, e::deactivate}, {"idle"}},
    {"npc_people_treasure_show_right", a::artifact_seller, yes, yes, 500, d::battle, L, {"walk"}, to_left, 1,
     d::battle, 250, {e::idle}, {"idle"}},
    {"npc_people_treasure_go_left", a::artifact_seller, no, no, 0, d::own, keep, {"walk"}, to_left, 1, d::battle,
     -500, {e::hide_depth}},
    // ---- the creatures
    {"npc_orc_show_right", a::orc, yes, yes, 500, d::front, L, {"orc_run"}, to_left, 1, d::front, 330, {e::idle},
     {"orc_idle"}},
    {"npc_orc_go_right", a::orc, no, no, 0, d::own, R, {"orc_run"}, to_right, 1, d::front, 600, {e::deactivate}},
    {"npc_ent_show_right", a::ent, yes, yes, 550, d::behind, L, {"walk"}, to_left, 0.7f, d::behind, 300, {e::idle},
     {"idle"}},
    // Fades as it goes and ends only once it is past the hero and nearly gone.
    {"npc_ent_go_left_and_hide", a::ent, no, no, 0, d::own, L, {"walk"}, to_left, 0.5f, d::front, 0,
     {e::alpha_zero, e::deactivate}, {}, {}, 0.04f, 0.01f},
    {"npc_wolf_show_right", a::wolf, yes, yes, 700, d::behind, L, {"walk"}, to_left, 1, d::behind, 250, {e::idle},
     {"idle"}},
    {"npc_wolf_show_right_2", a::wolf, yes, yes, 700, d::aron_001, L, {"walk"}, to_left, 1, d::aron_01, 400,
     {e::idle}, {"idle"}},
    {"npc_wolf_obj_go_right_and_hide", a::wolf, no, no, 0, d::own, R, {"walk"}, to_right, 1, d::aron_001, 800,
     {e::deactivate, e::face_left}},
    {"npc_wolf_obj_show_left_and_player_pos", a::wolf, yes, yes, -400, d::own, R, {"walk"}, to_right, 1, d::minus_7,
     180, {e::face_right, e::idle}, {"idle"}},

    // ---- Lilith
    {"npc_lilith_show_right", a::lilith, yes, yes, 700, d::behind, L, {"walk"}, to_left, 1, d::behind, 250,
     {e::idle}, {"idle"}},
    {"npc_lilith_obj_go_right_and_hide", a::lilith, no, no, 0, d::own, R, {"walk"}, to_right, 1, d::behind, 800,
     {e::deactivate, e::face_left}},
    {"npc_lilith_obj_show_left_and_player_pos", a::lilith, yes, yes, -400, d::own, R, {"walk"}, to_right, 1,
     d::minus_6999, 0, {e::idle, e::face_right}, {"idle"}},
    {"npc_lilith_obj_show_left", a::lilith, yes, yes, -400, d::own, R, {"walk"}, to_right, 1, d::minus_6999, 150,
     {e::idle, e::face_left}, {"idle"}},
    {"npc_lilith_obj_go_right_and_right_pos", a::lilith, no, no, 0, d::own, R, {"walk"}, to_right, 1, d::behind, 250,
     {e::idle, e::face_left}, {"idle"}},
    // ---- Ares
    {"npc_ares_show_right", a::ares, yes, yes, 700, d::behind, L, {"walk"}, to_left, 1, d::behind, 250, {e::idle},
     {"idle"}},
    {"npc_ares_obj_go_right_and_hide", a::ares, no, no, 0, d::own, R, {"walk"}, to_right, 1, d::behind, 800,
     {e::deactivate, e::face_left}},
    {"npc_ares_obj_go_right_and_right", a::ares, no, no, 0, d::own, keep, {"walk"}, to_right, 1, d::behind, 450,
     {e::idle_queued}, {"idle"}},
    {"npc_ares_obj_go_left_pos_re", a::ares, no, no, 0, d::own, keep, {"walk"}, to_left, 1, d::behind, 250,
     {e::idle_queued}, {"idle"}},
    // At stage 450 his scene has him stand as he came.
    {"npc_ares_obj_show_left_and_player_pos", a::ares, yes, yes, -400, d::own, R, {"walk"}, to_right, 1,
     d::minus_6999, 0, {e::face_right, e::idle_unless_stage}, {"idle"}, {}, 0, 0, 450},
    {"npc_ares_obj_go_right_and_pos_right", a::ares, yes, no, 0, d::own, R, {"walk"}, to_right, 1, d::minus_6999, 300,
     {e::idle, e::face_left}, {"idle"}},
    // ---- Ares in human form
    {"npc_people_ares_show_right", a::ares_human, yes, yes, 600, d::minus_7, L, {"walk"}, to_left, 1, d::minus_7, 250,
     {e::idle}, {"idle"}},
    {"npc_people_ares_go_right_and_pos_right", a::ares_human, yes, no, 0, d::own, R, {"walk"}, to_right, 1,
     d::minus_7, 330, {e::idle}, {"idle"}},
    {"npc_people_ares_obj_go_right_and_hide", a::ares_human, no, no, 0, d::own, R, {"walk"}, to_right, 1, d::minus_7,
     800, {e::deactivate, e::face_right}},
    // ---- Mammon
    {"npc_mammon_show_right", a::mammon, yes, yes, 700, d::behind, L, {"walk"}, to_left, 1, d::behind, 250, {e::idle},
     {"idle"}},
    {"npc_mammon_obj_go_right_and_hide", a::mammon, no, no, 0, d::own, R, {"walk"}, to_right, 1, d::behind, 800,
     {e::deactivate, e::face_left}},
    {"npc_mammon_obj_show_left_and_player_pos", a::mammon, yes, yes, -400, d::own, R, {"walk"}, to_right, 1,
     d::minus_6999, -50, {e::idle, e::face_right}, {"idle"}},
    {"npc_mammon_obj_go_right_and_right_pos", a::mammon, no, no, 0, d::own, R, {"walk"}, to_right, 1, d::behind, 250,
     {e::idle, e::face_left}, {"idle"}},
    // ---- the demon king, his second figure and the fire boss
    {"npc_boss_king_show_right", a::boss_king, yes, yes, 700, d::behind, L, {"walk"}, to_left, 1, d::behind, 250,
     {e::idle}, {"idle"}},
    {"npc_boss_king_obj_go_right_and_hide", a::boss_king, no, no, 0, d::own, R, {"walk"}, to_right, 1, d::behind, 800,
     {e::deactivate, e::face_left, e::home_local, e::log_name}},
    {"npc_boss_king_obj_go_right_stage_170", a::boss_king, no, no, 0, d::own, keep, {"walk"}, to_right, 1, d::behind,
     450, {e::idle}, {"idle"}},
    // For a king who stands on the stage already.
    {"npc_boss_king_show_right_stage_170", a::boss_king, no, no, 0, d::own, L, {"walk"}, to_left, 1, d::behind, 250,
     {e::idle}, {"idle"}},
    {"boss_king_2_obj_go_right_and_hide", a::boss_king_2, no, no, 0, d::own, R, {"walk"}, to_right, 1, d::behind, 800,
     {e::deactivate, e::face_left}},
    // Glides in standing.
    {"npc_boss_fire_show_right", a::boss_fire, yes, yes, 500, d::own, L, {"idle"}, to_left, 1, d::own, 250, {e::idle},
     {"idle"}},
};

}  // namespace

// A read-only view of the whole table in the order written, grouped by figure. The table lives as
// long as the program, so the span and pointers into it can be kept.
std::span<const walk_row> all() { return k_walks; }

// Looks a walk up by the exact name used in the story data, and gives null for an unknown one, so
// the result needs a test before use. The pointer leads into the table itself and stays valid, so
// a walk's sequence can hold on to its row across its waits.
const walk_row* find(std::string_view name) {
  // A plain scan from the top, comparing whole names with case. Names do not follow one pattern
  // for every figure, so they cannot be put together from parts: Robin leaves by
  // npc_friend_1_obj_go_right_and_hide, but Elisha by npc_friend_2_go_right.
  for (const walk_row& w : k_walks)
    if (w.name == name) return &w;
  // Reached for an empty or misspelt name as well, since no row has an empty name and near matches
  // do not count.
  return nullptr;
}

}  // namespace qm::walks
