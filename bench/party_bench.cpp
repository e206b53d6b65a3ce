// One frame of a boss fight's game logic with everyone on the field: the five companions and their
// timers, the four pets (the heal and magic skills fired whenever they are ready, the dragon on its own),
// Ares summoned beside the hero, the floating numbers of all their strikes and a correct tap every sixth
// frame. The boss never falls and never strikes, so every frame is the same fight. The budget is 0.1 ms
// a frame (under 1 % of a 60 Hz frame); the battle tests check that such frames allocate nothing.
#include <benchmark/benchmark.h>

#include "engine/core/context.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/time/time.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/monster_tables.hpp"
#include "game/battle/player_act.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"
#include "game/scenes/scenes.hpp"

namespace {

using hud_t = qm::battle_ui_script;

struct party_world {
  qm::game_state gs;

  eng::kv_store store;
  eng::scene_manager scenes;
  eng::runtime loop{scenes};
  qm::game_manager* gm = nullptr;
  qm::player_act* player = nullptr;
  party_world() {
    eng::time::reset();
    gs.reset();
    eng::random().seed(11);
    store.open_in_memory();
    store.set_int("INTRO_CHK", qm::kIntroDone);
    store.set_int("EVENT_OK_COUNT", 1000);
    for (const char* k : {"FRIEND_1_GET_BOOL", "FRIEND_2_GET_BOOL", "FRIEND_3_GET_BOOL", "FRIEND_4_GET_BOOL",
                          "FRIEND_5_GET_BOOL", "PET_1_LEVEL", "PET_2_LEVEL", "PET_3_LEVEL", "PET_4_LEVEL"}) {
      store.set_int(k, 1);
    }
    store.set_string("SUMMON_SAVE_STRING", "o");
    store.set_string("SUMMON_NOW_STRING", "o");
    eng::context().store = &store;
    eng::context().scenes = &scenes;
    qm::register_content();
    qm::register_scenes(gs, scenes);
    scenes.load(qm::kPlayScene);
    frame();
    gm = scenes.current()->find_component<qm::game_manager>();
    player = scenes.current()->find_component<qm::player_act>();
    player->battle_start();
    for (int i = 0; i < 180; ++i) frame();  // input is open at 2.3 s
    // The four waves cleared at once: the boss comes.
    gs.game.stage_sub_num = 4;
    gs.game.stage_monster_kill = qm::monsters::kill_target(4);
    gs.battle_ui.hp_monster_now = eng::decimal(0);
    player->monster_kill_chk();
    for (int i = 0; i < 600 && !(gs.game.command_start && gs.game.stage_sub_num == 5); ++i) frame();
    player->summon_show();
  }
  ~party_world() {
    scenes.unload();
    eng::context() = eng::engine_context{};
    gs.reset();
    eng::time::reset();
  }
  // A boss that stands and holds its attack, and a hero who never falls.
  void hold() {
    gs.monster.monster_hp = eng::decimal(1000000000000LL);
    gs.battle_ui.hp_monster_now = gs.monster.monster_hp;
    gs.battle_ui.hp_player_now = gs.game.player_max_hp;
    gs.battle_ui.monstart_attack_x_pos = hud_t::attack_timer_empty;
  }
  void frame() { loop.frame(1.0 / 60.0); }
  void tap() {
    if (gs.game.command_now_num == 1) {
      gm->right_tab();
    } else {
      gm->left_tab();
    }
  }
};

void BM_battle_frame_logic_party(benchmark::State& state) {
  party_world w;
  int frame = 0;
  for (auto _ : state) {
    w.hold();
    if (++frame % 6 == 0) w.tap();
    w.player->skill_heal();    // refused while it cools down
    w.player->skill_attack();  // likewise
    w.frame();
  }
  state.counters["boss"] = double(w.gs.game.stage_sub_num == 5);
  state.counters["summon"] = double(w.gs.game.summon_active_bool);
}
BENCHMARK(BM_battle_frame_logic_party)->Unit(benchmark::kMicrosecond);

}  // namespace
