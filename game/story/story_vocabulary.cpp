/*
 * Holds the fixed word lists that story scripts are written in and the lookups that turn a written
 * word into a table row or an index. A verb name is searched for in one table, which gives its
 * enum value, where it may stand and its argument pattern. An operation name is then searched for
 * in the list of its owner, and figures, setters, badges, objects and colours go through a plain
 * list search. The tables are constant and live as long as the program, so the spans, views and
 * pointers handed out stay valid. Indexes are positions in these arrays, which makes the order of
 * the entries part of their meaning.
 */
#include "game/story/story_vocabulary.hpp"

#include <array>

#include "game/content/content.hpp"

namespace qm::story {

namespace {

// Each row ties the written word to its enum value, the place it may be used (a step, a stage's
// end, or both) and the shape of its arguments. In the pattern, lower-case words and digits split
// by a bar are literal choices, and capitals stand for a value to fill in: "FIGURE ANIMATION
// loop|once" takes a figure, an animation and one of two words. Both lookups search the rows, so
// row order does not matter to them, except that row 0 doubles as the fallback of info(). A
// repeated name or enum value would find the upper row.
constexpr verb_info k_verbs[] = {
    {"bubble", verb::bubble, in_step, "left|right"},
    {"show", verb::show, in_step, "left|right|none"},
    {"center", verb::center, in_step, ""},
    {"raise", verb::raise, in_step, "left|right"},
    {"lower", verb::lower, in_step, "left|right"},
    {"height", verb::height, in_step, "left|right Y"},
    {"plate", verb::plate, in_step, "left|right SPEAKER"},
    {"colour", verb::colour, in_step, "left|right white|cyan|red"},
    {"talk", verb::talk, in_step, "1|2|3"},
    {"line", verb::line, in_step, "left|right KEY"},
    {"clear_lines", verb::clear_lines, in_step, ""},
    {"next", verb::next, in_step, ""},
    {"next_off", verb::next_off, in_step, ""},
    {"press", verb::press, in_step, ""},
    {"ending", verb::ending, in_step, "down|up"},
    {"panel", verb::panel, anywhere, "up|down"},
    {"icon", verb::icon, anywhere, "feature|pet|armor N"},
    {"icons_off", verb::icons_off, anywhere, ""},
    {"notice", verb::notice, anywhere, "SETTER"},
    {"armor_name", verb::armor_name, in_step, "N"},
    {"armor_new", verb::armor_new, in_step, "N"},
    {"anim", verb::anim, in_step, "FIGURE ANIMATION loop|once"},
    {"queue", verb::queue, in_step, "FIGURE ANIMATION"},
    {"turn", verb::turn, in_step, "FIGURE"},
    {"depth", verb::depth, in_step, "FIGURE Z"},
    {"depth_of", verb::depth_of, in_step, "FIGURE OTHER DZ"},
    {"x_of_hero", verb::x_of_hero, in_step, "FIGURE DX"},
    {"alpha", verb::alpha, in_step, "FIGURE A"},
    {"time_scale", verb::time_scale, in_step, "V"},
    {"party_stop", verb::party_stop, in_step, ""},
    {"party_flag", verb::party_flag, in_step, "N 0|1"},
    {"player", verb::player, anywhere, "OP"},
    {"npc", verb::npc, anywhere, "OP"},
    {"fx", verb::fx, anywhere, "OP"},
    {"sound", verb::sound, anywhere, "OP"},
    {"drop", verb::drop, in_step, "OP"},
    {"monster", verb::monster, in_step, "OP"},
    {"dream", verb::dream, in_step, "OP 1|2"},
    {"fade", verb::fade, in_step, "OP"},
    {"sword", verb::sword, in_end, "OP"},
    {"tutorial", verb::tutorial, in_step, "OP"},
    {"music", verb::music, in_step, "OP"},
    {"wait", verb::wait, anywhere, "SECONDS"},
    {"progress", verb::progress, in_end, ""},
    {"join", verb::join, in_end, "N"},
    {"leave", verb::leave, in_end, "N"},
    {"pet", verb::pet, in_end, "N"},
    {"armor_grant", verb::armor_grant, in_end, "LETTER"},
    {"summon_grant", verb::summon_grant, in_end, "LETTER"},
    {"summon_level_store", verb::summon_level_store, in_end, ""},
    {"summon_new", verb::summon_new, in_end, "N"},
    {"artifact", verb::artifact, in_end, "mammon|lilith"},
    {"badge", verb::badge, in_end, "NAME"},
    {"hide", verb::hide, in_end, "OBJECT"},
};

// ---------------------------------------------------------------- the operations of each part

constexpr op_info k_player_ops[] = {
    {"all_idle", true},
    {"new_battle_home_show", true},
    {"friend_show_chk", true},
    {"sad_music_on", true},
    {"revival_light_start", true},
};

// The story figures' walks, turns and fades, and the few other things the actors do on cue.
constexpr op_info k_npc_ops[] = {
    // the blacksmith and his apprentice
    {"npc_blacksmith_show_right", true},
    {"npc_blacksmith_ani_work", true},
    {"npc_blacksmith_go_left", true},
    {"npc_blacksmith_go_right_and_hide", true},
    {"npc_blacksmith_2_show_right", true},
    {"npc_blacksmith_overlab_show", true},
    {"npc_blacksmith_overlab_hide", true},
    {"npc_blacksmith_ghost", true},
    {"blacksmith_ghost_bool_off", true},  // the ghost's flicker ends
    // the pets and the villagers
    {"pet_1_heal_show_right", true},
    {"pet_2_magic_show_right", true},
    {"pet_1_heal_go_left", true},
    {"pet_2_magic_go_left", true},
    {"npc_people_treasure_show_right", true},
    {"npc_people_treasure_go_left", true},
    {"npc_shop_show_right", true},
    {"npc_shop_go_left", true},
    {"npc_extra_show_right", true},
    {"npc_extra_go_left", true},
    {"npc_soldier_1_show_right", true},
    {"npc_soldier_1_go_left", true},
    {"npc_dark_shop_show_right", true},
    {"npc_dark_shop_go_left", true},
    // Robin
    {"npc_friend_1_show_right", true},
    {"npc_friend_1_show_left", true},
    {"npc_friend_1_obj_go_left", true},
    {"npc_friend_1_obj_go_left_and_hide", true},
    {"npc_friend_1_obj_go_right_and_hide", true},
    {"npc_friend_1_go_player_pos", true},
    {"npc_friend_1_go_self_pos", true},
    // the masked rival, Elisha
    {"npc_friend_2_show_right", true},
    {"npc_friend_2_show_left", true},
    {"npc_friend_2_go_right", true},
    {"npc_friend_2_dir_right", true},
    {"npc_friend_2_face", true},
    {"npc_friend_2_obj_go_left", true},
    {"npc_friend_2_obj_go_right_player_front_2", true},
    // Duncan
    {"npc_friend_3_show_right", true},
    {"npc_friend_3_show_left", true},
    {"npc_friend_3_obj_go_left", true},
    {"npc_friend_3_obj_go_left_and_hide", true},
    {"npc_friend_3_obj_go_right_and_hide", true},
    {"npc_friend_3_obj_go_right_player_front", true},
    {"npc_friend_3_obj_go_right_player_front_2", true},
    {"npc_friend_3_obj_go_player_pos_x", true},
    {"npc_friend_3_obj_go_left_pos_x", true},
    // Aron and his wolf
    {"npc_friend_4_show_right", true},
    {"npc_friend_4_show_left", true},
    {"npc_friend_4_obj_go_left", true},
    {"npc_friend_4_obj_go_right_and_hide", true},
    {"npc_friend_4_obj_go_right_player_front", true},
    {"npc_friend_4_obj_go_right_player_front_2", true},
    {"npc_wolf_show_right", true},
    {"npc_wolf_show_right_2", true},
    {"npc_wolf_obj_show_left_and_player_pos", true},
    {"npc_wolf_obj_go_right_and_hide", true},
    {"wolf_obj_hide", true},
    {"wolf_die", true},
    // Kundu and the orc
    {"npc_friend_5_show_right", true},
    {"npc_friend_5_show_left", true},
    {"npc_friend_5_obj_go_left", true},
    {"npc_friend_5_obj_go_left_pos_x", true},
    {"npc_friend_5_obj_go_right_and_hide", true},
    {"npc_friend_5_obj_go_left_and_hide", true},
    {"npc_friend_5_obj_go_player_pos_x", true},
    {"npc_friend_5_obj_go_right_player_front", true},
    {"npc_friend_5_obj_go_right_player_front_2", true},
    {"npc_orc_show_right", true},
    {"npc_orc_go_right", true},
    // the demon king
    {"npc_boss_king_show_right", true},
    {"npc_boss_king_show_right_stage_170", true},
    {"npc_boss_king_obj_go_right_and_hide", true},
    {"npc_boss_king_obj_go_right_stage_170", true},
    {"npc_boss_king_hide", true},
    {"npc_boss_king_die", true},
    {"npc_king_boss_bounce", true},
    {"king_boss_overlab", true},
    {"king_boss_view", true},
    // the devils
    {"npc_lilith_show_right", true},
    {"npc_lilith_obj_show_left", true},
    {"npc_lilith_obj_show_left_and_player_pos", true},
    {"npc_lilith_obj_go_right_and_right_pos", true},
    {"npc_lilith_obj_go_right_and_hide", true},
    {"npc_mammon_show_right", true},
    {"npc_mammon_obj_show_left_and_player_pos", true},
    {"npc_mammon_obj_go_right_and_right_pos", true},
    {"npc_mammon_obj_go_right_and_hide", true},
    // Ares, young and fallen
    {"npc_people_ares_show_right", true},
    {"npc_people_ares_go_right_and_pos_right", true},
    {"npc_people_ares_obj_go_right_and_hide", true},
    {"npc_ares_show_right", true},
    {"npc_ares_obj_show_left_and_player_pos", true},
    {"npc_ares_obj_go_left_pos_re", true},
    {"npc_ares_obj_go_right_and_right", true},
    {"npc_ares_obj_go_right_and_pos_right", true},
    {"npc_ares_obj_go_right_and_hide", true},
    {"ares_hide_corou_start", true},
    {"boss_king_2_idle", true},
    {"boss_king_2_hide", true},
    {"boss_king_2_obj_go_right_and_hide", true},
    // the fire boss
    {"npc_boss_fire_show_right", true},
    // the Ent
    {"npc_ent_show_right", true},
    {"npc_ent_go_left_and_hide", true},
};

// Names are compared letter for letter, case included, and within one owner's list. So
// "FX_item_get_play" is found here, while "item_get_play" belongs to the sound list and gives -1
// when asked for under fx.
constexpr op_info k_fx_ops[] = {
    {"FX_item_get_play", true},
    {"FX_hit", true},
    {"kill_effect_show", true},
    {"player_damage_FX_show", true},
    {"bg_white_on_void", true},
    {"bg_white_on_void_2", true},
    {"bg_white_on_big", true},
    {"bomb_effect_start", true},
    {"bomb_effect_end", true},
    {"friend_5_red_effect_start", true},
    {"friend_5_red_effect_stop", true},  // the red aura's flag cleared
};

// Positions run across the lines, three to a line, not down the columns: "item_get_play" is 0,
// "gem_drop_play" is 3 and "level_up_play" is 27. A new entry put anywhere but the end shifts the
// index of all that follow it.
constexpr op_info k_sound_ops[] = {
    {"item_get_play", true},  {"coin_drop_play", true},   {"iron_drop_play", true},
    {"gem_drop_play", true},  {"pop_open_play", true},    {"score_up_play", true},
    {"thunder_play", true},   {"talk_1_play", true},      {"talk_2_play", true},
    {"talk_3_play", true},    {"get_achive_play", true},  {"get_friend_play", true},
    {"heal_play", true},      {"boss_kill_play", true},   {"player_hit_play", true},
    {"sword_play", true},     {"armor_use_play", true},   {"sword_upgrade_play", true},
    {"sword_use_play", true}, {"equip_1_play", true},     {"equip_2_play", true},
    {"fever_start_play", true}, {"kill_play", true},      {"kill_play_2", true},
    {"kill_play_3", true},    {"kill_play_boss_many_play", true}, {"blacksmith_play", true},
    {"level_up_play", true},
};

// The pickups and grants a step drops (the drop component's story drops).
constexpr op_info k_drop_ops[] = {
    {"gem_drop_event", true},       {"key_drop_event", true},       {"gem_iron_drop_event", true},
    {"treasure_event", true},       {"summon_ent_first_get", true}, {"summon_ares_get", true},
};

// The battle's devil boss figure, which stays standing for its scene.
constexpr op_info k_monster_ops[] = {
    {"devil_groggy", true},
    {"devil_die", true},
    {"devil_hide", true},
    {"lilith_pos_x_left", true},
};

// The director's dream flashbacks (1 fades in, 2 fades back out) and the fallen allies' fade-outs.
constexpr op_info k_dream_ops[] = {
    {"dream_duncan", true},
    {"dream_duncan_elisha", true},
    {"dream_robin", true},
    {"dream_kundu", true},
};
// The spelling here is what the exact match compares with, so a story file has to write these
// names just as they stand; respelling an entry means changing the scripts that use it in the same
// step.
constexpr op_info k_fade_ops[] = {
    {"dunacn_hide_corou", true},
    {"kundu_hide_corou", true},
};

// The prologue's command tutorial: its three boxes with the jumping arrow, and the battle HUD's two
// tutorial flags with the attack timer's bar.
constexpr op_info k_tutorial_ops[] = {
    {"box_1_show", true},   // box 1 with the expected arrow, the two button pictures and the side arrows
    {"box_1_hide", true},   // all of those hidden
    {"box_2_show", true},
    {"box_2_hide", true},
    {"box_3_show", true},
    {"box_3_hide", true},   // box 3 and the jumping arrow hidden
    {"tutorial_arrow_start", true},
    {"timer_run", true},    // the attack timer's bar runs past its strike mark without a strike
    {"timer_stop", true},
    {"timer_back", true},   // the bar back at its start
    {"fever_fill", true},   // the fever gauge fills
    {"fever_hold", true},   // the fever gauge held empty
};

// The story's own changes of the music.
constexpr op_info k_music_ops[] = {
    {"battle_music_volume_off", true},  // the battle music fades to silence over a second
    {"house_music_back", true},         // the battle music off, the village music on at full volume
};

// Unlike the other verbs that take an operation, sword is allowed in a stage's end and not in a
// step, so this list serves the end actions.
constexpr op_info k_sword_ops[] = {
    {"king_sword_get", true},
};

// Indexed by the numeric value of the owner, so the order has to follow the enum. The array size
// is fixed by owner_count: too many names fail to compile, but too few leave empty names at the
// tail without an error. Each name is also the word of the verb that takes that owner's
// operations.
constexpr std::string_view k_owner_names[owner_count] = {"player", "npc",  "fx",    "sound",    "drop", "monster",
                                                         "dream",  "fade", "sword", "tutorial", "music"};

// A figure is known by its position here, and the rig table below is read with the same number. A
// new figure therefore needs an entry at the same position in both: "friend_2" is 2 and gets the
// elisha rig, "ares_people" is 12 and gets ares_human.
constexpr std::string_view k_figures[] = {"hero",     "friend_1", "friend_2",  "friend_3", "friend_4",
                                          "friend_5", "king_boss", "mammon",   "lilith",   "ares",
                                          "boss_fire", "wolf",     "ares_people"};
// The rig each figure is drawn with, in the order of k_figures.
constexpr std::string_view k_figure_rigs[] = {
    content::rig::hero,   content::rig::robin,  content::rig::elisha, content::rig::duncan,
    content::rig::aron,   content::rig::kundu,  content::rig::chaos,  content::rig::mammon,
    content::rig::lilith, content::rig::ares,   content::rig::fire_boss, content::rig::wolf,
    content::rig::ares_human};
// Catches an entry added to one table and not the other. It compares lengths alone, so two entries
// swapped in one table still compile and give figures each other's rigs.
static_assert(std::size(k_figures) == std::size(k_figure_rigs));

// The join entries do not follow the friend numbers of the figure list. Robin (friend_1) is 8 and
// Elisha (friend_2) is 9, but Duncan (friend_3) is 11, Aron (friend_4) is 12 and Kundu (friend_5)
// is 10, so a setter's index cannot be worked out from a friend's number.
constexpr std::string_view k_setters[] = {
    "blacksmith_open", "pet_heal_open", "treasure_open", "pet_magic_open", "shop_open",
    "archive_open",    "dungeon_open",  "summon_open",   "join_robin",     "join_elisha",
    "join_kundu",      "join_duncan",   "join_aron",     "cloth_open",     "stage_no_delay",
};

// These are matched as exact text too, so an entry's spelling must agree with the scripts that
// name it.
constexpr std::string_view k_badges[] = {"new_blacksmit", "new_item",  "new_shop",   "new_dungeon",
                                         "new_summon",    "new_cloth", "new_mammon", "new_lilith"};

// A list of one still goes through the same span and search as the others, so a further object
// needs just another entry.
constexpr std::string_view k_hideable[] = {"friend_4_obj"};

// The same three words are spelled out in the argument pattern of the colour verb, which is
// separate text; a new colour has to be added in both places to keep them in step.
constexpr std::string_view k_colours[] = {"white", "cyan", "red"};

}  // namespace

std::span<const verb_info> verbs() { return k_verbs; }

// Gives null for a word that is not in the table, so the caller has to check before using the row.
// The compact forms are not verbs: "say" or "reward" gives null here and has to be recognised
// through compact_forms().
const verb_info* find_verb(std::string_view name) {
  for (const verb_info& v : k_verbs)
    if (v.name == name) return &v;
  return nullptr;
}

// Goes the other way, from the enum value to its row, and returns a reference, so there is no null
// to report a miss.
const verb_info& info(verb v) {
  for (const verb_info& i : k_verbs)
    if (i.v == v) return i;
  // Reached when a verb has no row. The caller then gets the row of bubble, with its name, place
  // and arguments, and no sign of the miss, so each verb added to the enum needs its row in the
  // table.
  return k_verbs[0];
}

// Maps an owner to its own array. A new owner needs a case here as well as a name in
// k_owner_names; the switch has no default, which lets a compiler that warns about unhandled enum
// values point out a missing case.
std::span<const op_info> ops(owner o) {
  switch (o) {
    case owner::player:
      return k_player_ops;
    case owner::npc:
      return k_npc_ops;
    case owner::fx:
      return k_fx_ops;
    case owner::sound:
      return k_sound_ops;
    case owner::drop:
      return k_drop_ops;
    case owner::monster:
      return k_monster_ops;
    case owner::dream:
      return k_dream_ops;
    case owner::fade:
      return k_fade_ops;
    case owner::sword:
      return k_sword_ops;
    case owner::tutorial:
      return k_tutorial_ops;
    case owner::music:
      return k_music_ops;
  }
  // An owner without a case gets an empty list, so find_op() finds nothing for it and returns -1
  // instead of reading some other owner's operations.
  return {};
}

// The result is a position within that owner's list and means nothing without the owner: 0 is
// "all_idle" for player but "gem_drop_event" for drop. Keep the two together, and test for -1
// before using the number as an index.
int find_op(owner o, std::string_view name) {
  const auto list = ops(o);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return int(i);
  return -1;
}

std::string_view owner_name(owner o) {
  // The cast to an unsigned type lets one comparison cover both ends, since a negative value would
  // turn into a huge index and fall to "?" as well.
  const auto i = std::size_t(o);
  return i < std::size(k_owner_names) ? k_owner_names[i] : std::string_view("?");
}

std::span<const std::string_view> figures() { return k_figures; }
// Takes a position in figures(). Numbers outside 0 to 12 give an empty view, so the -1 of a failed
// find_in() can be passed straight in without reading outside the table.
std::string_view figure_rig(int figure) {
  return figure >= 0 && figure < int(std::size(k_figure_rigs)) ? k_figure_rigs[figure] : std::string_view();
}
std::span<const std::string_view> notice_setters() { return k_setters; }
std::span<const std::string_view> badges() { return k_badges; }
std::span<const std::string_view> hideable() { return k_hideable; }
std::span<const std::string_view> line_colours() { return k_colours; }

// These words are shorthand that is written out into ordinary actions, which is why they are kept
// apart from the verb table and have no enum value or argument pattern there.
std::span<const std::string_view> compact_forms() {
  // Has to be static: the span returned below only points at the array, and an ordinary local
  // would be gone once the function returns.
  static constexpr std::string_view forms[] = {"say", "arrive", "armor_notice", "reward"};
  return forms;
}

// Serves the plain name lists above, returning the position of the first exact match or -1. With
// line_colours(), "red" gives 2 and "Red" gives -1; an empty list gives -1 for any name. A
// duplicate entry could never be returned, as the earlier one is met first.
int find_in(std::span<const std::string_view> list, std::string_view name) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return int(i);
  return -1;
}

}  // namespace qm::story
