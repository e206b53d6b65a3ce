// The director's call table: every operation a story step or end may call in another part of the game,
// by the part and the operation's own name, with the one handler that carries it out. It is built once and
// searched by name; the story files keep each call as an index into the vocabulary's list of names.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "game/actors/effect_script.hpp"
#include "game/actors/walks.hpp"
#include "game/battle/monster_script.hpp"
#include "game/content/sound_script.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/state/game_state.hpp"
#include "game/story/event_script.hpp"
#include "game/story/story_vocabulary.hpp"

namespace qm {

namespace {

using story::owner;

// Without a sound component the clip is skipped. The prologue's file has a helper of the same
// name; both sit in unnamed namespaces, so they do not clash.
void play(game_state& gs, void (sound_script::*clip)()) {
  if (gs.sound != nullptr) (gs.sound->*clip)();
}

// The table's order: by part, then by name.
bool before(owner a, std::string_view a_name, owner b, std::string_view b_name) {
  // The sort and both binary searches must use this one order, or a search could miss a row that
  // is there. Parts compare by their enum value, so the order of the enum decides which part's
  // rows come first.
  return a != b ? a < b : a_name < b_name;
}

// Pairs the name used in the story files with the member function it runs. The member is called on
// the component the director holds at the time of the call, so these tables can be constants.
struct sound_op {
  std::string_view name;
  void (sound_script::*play)();
};
constexpr sound_op kSounds[] = {
    {"item_get_play", &sound_script::item_get_play},
    {"coin_drop_play", &sound_script::coin_drop_play},
    {"iron_drop_play", &sound_script::iron_drop_play},
    {"gem_drop_play", &sound_script::gem_drop_play},
    {"pop_open_play", &sound_script::pop_open_play},
    {"score_up_play", &sound_script::score_up_play},
    {"thunder_play", &sound_script::thunder_play},
    {"talk_1_play", &sound_script::talk_1_play},
    {"talk_2_play", &sound_script::talk_2_play},
    {"talk_3_play", &sound_script::talk_3_play},
    {"get_achive_play", &sound_script::get_achive_play},
    {"get_friend_play", &sound_script::get_friend_play},
    {"heal_play", &sound_script::heal_play},
    {"boss_kill_play", &sound_script::boss_kill_play},
    {"player_hit_play", &sound_script::player_hit_play},
    {"sword_play", &sound_script::sword_play},
    {"armor_use_play", &sound_script::armor_use_play},
    {"sword_upgrade_play", &sound_script::sword_upgrade_play},
    {"sword_use_play", &sound_script::sword_use_play},
    {"equip_1_play", &sound_script::equip_1_play},
    {"equip_2_play", &sound_script::equip_2_play},
    {"fever_start_play", &sound_script::fever_start_play},
    {"kill_play", &sound_script::kill_play},
    {"kill_play_2", &sound_script::kill_play_2},
    {"kill_play_3", &sound_script::kill_play_3},
    {"kill_play_boss_many_play", &sound_script::kill_play_boss_many_play},
    {"blacksmith_play", &sound_script::blacksmith_play},
    {"level_up_play", &sound_script::level_up_play},
};

struct fx_op {
  std::string_view name;
  void (effect_script::*show)();
};
constexpr fx_op kEffects[] = {
    {"FX_item_get_play", &effect_script::FX_item_get_play},
    {"FX_hit", &effect_script::FX_hit},
    {"kill_effect_show", &effect_script::kill_effect_show},
    {"player_damage_FX_show", &effect_script::player_damage_FX_show},
    {"bg_white_on_void", &effect_script::bg_white_on_void},
    {"bg_white_on_void_2", &effect_script::bg_white_on_void_2},
    {"bg_white_on_big", &effect_script::bg_white_on_big},
    {"bomb_effect_start", &effect_script::bomb_effect_start},
    {"bomb_effect_end", &effect_script::bomb_effect_end},
    {"friend_5_red_effect_start", &effect_script::friend_5_red_effect_start},
    {"friend_5_red_effect_stop", &effect_script::friend_5_red_effect_stop},
};

struct npc_op {
  std::string_view name;
  void (npc_script::*run)();
};
// These rows share the npc part with the walks and the ghost's flag. A name that is also a walk's
// would be a duplicate, and the walk would win because it is added first.
constexpr npc_op kActors[] = {
    {"npc_blacksmith_ghost", &npc_script::npc_blacksmith_ghost},
    {"npc_blacksmith_overlab_show", &npc_script::npc_blacksmith_overlab_show},
    {"npc_blacksmith_overlab_hide", &npc_script::npc_blacksmith_overlab_hide},
    {"king_boss_overlab", &npc_script::king_boss_overlab},
    {"npc_king_boss_bounce", &npc_script::npc_king_boss_bounce},
    {"ares_hide_corou_start", &npc_script::ares_hide_corou_start},
    {"wolf_obj_hide", &npc_script::wolf_obj_hide},
    {"boss_king_2_hide", &npc_script::boss_king_2_hide},
    {"npc_blacksmith_ani_work", &npc_script::npc_blacksmith_ani_work},
    {"npc_friend_2_dir_right", &npc_script::npc_friend_2_dir_right},
    {"npc_friend_2_face", &npc_script::npc_friend_2_face},
    {"boss_king_2_idle", &npc_script::boss_king_2_idle},
    {"wolf_die", &npc_script::wolf_die},
    {"king_boss_view", &npc_script::king_boss_view},
    {"npc_boss_king_die", &npc_script::npc_boss_king_die},
    {"npc_boss_king_hide", &npc_script::npc_boss_king_hide},
};

struct drop_op {
  std::string_view name;
  void (gold_get_script::*drop)();
};
// Unlike the effects and figures, which are skipped silently when their component is missing, a
// drop or a monster call leaves a debug line with its name, so these handlers capture the name as
// well.
constexpr drop_op kDrops[] = {
    {"gem_drop_event", &gold_get_script::gem_drop_event},
    {"key_drop_event", &gold_get_script::key_drop_event},
    {"gem_iron_drop_event", &gold_get_script::gem_iron_drop_event},
    {"treasure_event", &gold_get_script::treasure_event},
    {"summon_ent_first_get", &gold_get_script::summon_ent_first_get},
    {"summon_ares_get", &gold_get_script::summon_ares_get},
};

struct monster_op {
  std::string_view name;
  void (monster_script::*run)();
};
constexpr monster_op kDevilOps[] = {
    {"devil_groggy", &monster_script::devil_groggy},
    {"devil_die", &monster_script::devil_die},
    {"devil_hide", &monster_script::devil_hide},
    {"lilith_pos_x_left", &monster_script::lilith_pos_x_left},
};

}  // namespace

// Adds the rows for everything but the tutorial, music and dream calls. The handlers capture only
// names and member pointers and receive the director as an argument, so one table can serve every
// director. None of them uses the int argument.
void event_script::add_calls(call_rows& rows) {
  auto add = [&rows](owner who, std::string_view name, std::function<void(event_script&, int)> run) {
    rows.push_back({who, name, std::move(run)});
  };
  // The hero and the party: what the scene wired for them.
  using hook = std::function<void()> links::*;
  // Each entry points at a member of links, not at a function: the hook is read from the director
  // when the call runs, so one wired after the table was built still works. It is tested first
  // because calling an empty std::function throws.
  constexpr std::pair<std::string_view, hook> player_hooks[] = {
      {"all_idle", &links::all_idle},
      {"new_battle_home_show", &links::new_battle_home_show},
      {"friend_show_chk", &links::friend_show_chk},
      {"revival_light_start", &links::revival_light_start},
      {"sad_music_on", &links::sad_music_on},
  };
  for (const auto& [name, h] : player_hooks) {
    add(owner::player, name, [h](event_script& e, int) {
      if (e.hooks.*h) (e.hooks.*h)();
    });
  }
  add(owner::sword, "king_sword_get", [](event_script& e, int) {
    if (e.hooks.king_sword_get) e.hooks.king_sword_get();
  });

  // The figures: their walks by the walk table, the rest by the actors' own operations.
  for (const walks::walk_row& w : walks::all()) {
    // The handler keeps the walk's name and not the row; the name is the key that walk() takes to
    // choose the path.
    add(owner::npc, w.name, [name = w.name](event_script& e, int) {
      if (e.npc != nullptr) e.npc->walk(name);
    });
  }
  for (const npc_op& n : kActors) {
    add(owner::npc, n.name, [run = n.run](event_script& e, int) {
      if (e.npc != nullptr) (e.npc->*run)();
    });
  }
  // The ghost's pulse ends at its next cycle (the flag is the actors' own).
  add(owner::npc, "blacksmith_ghost_bool_off", [](event_script& e, int) { e.gs.npc.blacksmith_ghost_bool = false; });

  for (const fx_op& f : kEffects) {
    add(owner::fx, f.name, [show = f.show](event_script& e, int) {
      if (e.effects != nullptr) (e.effects->*show)();
    });
  }
  for (const sound_op& s : kSounds) {
    add(owner::sound, s.name, [clip = s.play](event_script& e, int) { play(e.gs, clip); });
  }
  for (const drop_op& d : kDrops) {
    add(owner::drop, d.name, [name = d.name, drop = d.drop](event_script& e, int) {
      if (e.gold_get == nullptr) {
        eng::log::debug("story: drop " + std::string(name) + ": no drop component in this scene");
        return;
      }
      (e.gold_get->*drop)();
    });
  }
  for (const monster_op& m : kDevilOps) {
    add(owner::monster, m.name, [name = m.name, run = m.run](event_script& e, int) {
      if (e.monster == nullptr) {
        eng::log::debug("story: monster " + std::string(name) + ": no monsters in this scene");
        return;
      }
      (e.monster->*run)();
    });
  }
  // The two fades are coroutines of the director itself, so they need no component and no null
  // check.
  add(owner::fade, "dunacn_hide_corou", [](event_script& e, int) { e.start_coroutine(e.dunacn_hide_corou()); });
  add(owner::fade, "kundu_hide_corou", [](event_script& e, int) { e.start_coroutine(e.kundu_hide_corou()); });
}

// The table is built on the first call and kept for the rest of the program. It is const
// afterwards, so the row pointers that find_call gives out stay valid.
const event_script::call_rows& event_script::call_table() {
  static const call_rows table = [] {
    call_rows rows;
    add_calls(rows);
    add_tutorial_calls(rows);
    add_music_calls(rows);
    add_dream_calls(rows);
    // The sort must be stable: rows with the same part and name keep the order in which they were
    // added, and that decides which one is used.
    std::stable_sort(rows.begin(), rows.end(), [](const call_row& a, const call_row& b) {
      return before(a.who, a.name, b.who, b.name);
    });
    // One handler per name: a second row for the same call would never run.
    for (std::size_t i = 1; i < rows.size(); ++i) {
      // After the sort equal rows are neighbours, so comparing each with the one before finds them
      // all; three equal rows give two warnings. The extra rows stay in the table, but a search
      // lands on the first of them.
      if (rows[i].who == rows[i - 1].who && rows[i].name == rows[i - 1].name) {
        eng::log::warn("story: " + std::string(story::owner_name(rows[i].who)) + " " + std::string(rows[i].name) +
                       " has two handlers; the first is kept");
      }
    }
    // Every operation the story files may name has its handler.
    for (int o = 0; o < story::owner_count; ++o) {
      // Runs after the sort because it searches the rows. It looks one way only: a name in the
      // vocabulary without a handler is reported, while a handler whose name the vocabulary lacks
      // is not. Either way the table is still returned.
      for (const story::op_info& op : story::ops(owner(o))) {
        const auto it = std::lower_bound(rows.begin(), rows.end(), op.name,
                                         [o](const call_row& r, std::string_view n) { return before(r.who, r.name, owner(o), n); });
        if (it == rows.end() || it->who != owner(o) || it->name != op.name) {
          eng::log::warn("story: " + std::string(story::owner_name(owner(o))) + " " + std::string(op.name) +
                         " has no handler");
        }
      }
    }
    return rows;
  }();
  return table;
}

// Returns the row that handles the call, or null when there is none. The row belongs to the table,
// so the caller must not free it.
const event_script::call_row* event_script::find_call(owner who, std::string_view name) {
  const call_rows& rows = call_table();
  const auto it = std::lower_bound(rows.begin(), rows.end(), name,
                                   [who](const call_row& r, std::string_view n) { return before(r.who, r.name, who, n); });
  // The search gives the first row that is not before the wanted one, which may be another row or
  // the end. Among the rows of kDevilOps, for example, "devil_fly" would land on "devil_groggy",
  // so part and name are both compared.
  if (it == rows.end() || it->who != who || it->name != name) return nullptr;
  return &*it;
}

bool event_script::has_call(owner who, std::string_view name) { return find_call(who, name) != nullptr; }

}  // namespace qm
