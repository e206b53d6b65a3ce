// The weapons: the game state's full refresh (player_state_set, which runs on every equip, upgrade, level-up
// and pop-up close) and the weapon panel's rebuild, with all 72 weapons owned at high levels, every artifact
// and an armor. Goal: well under a millisecond each.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/context.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "engine/store/kv_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/scenes/scenes.hpp"

namespace {

using gm = qm::game_manager;

// The game scene on a store file in a fresh temp folder, every weapon owned.
class armoury {
 public:
  qm::game_state gs;

  armoury() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "equip_bench.XXXXXX").string();
    if (::mkdtemp(tmpl.data()) != nullptr) dir_ = tmpl;
    store.open(dir_ / "save.db");
    eng::context().store = &store;
    eng::context().scenes = &scenes;
    qm::register_content();
    qm::register_scenes(gs, scenes);
    store.set_int("INTRO_CHK", qm::kIntroDone);
    store.set_int("PLAYER_LEVEL", 5000);
    store.set_int("STAGE_NUM", 900);
    store.set_int("ARMOR_NOW_NUM", 20);
    store.set_int("SWORD_NOW_NUM", 70);
    for (int n = 0; n < qm::kSwordCount; ++n) store.set_int("SWORD_" + std::to_string(n) + "_LEVEL", 300 + 7 * n);
    for (int n = 1; n < qm::kArtifactSlots; ++n)
      if (qm::artifact_exists(n)) store.set_int("ARTIFACT_" + std::to_string(n) + "_LEVEL", 10);
    store.set_string("GOLD_TOTAL", "123456789012345678901234");
    scenes.load(qm::kPlayScene);
    scenes.current()->run_start();
    game = scenes.current()->find_component<gm>();
    sword = scenes.current()->find_component<qm::sword_script>();
  }
  ~armoury() {
    scenes.unload();
    eng::sequence_scheduler::current().destroy_all();
    eng::context() = eng::engine_context{};
    store.close();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  armoury(const armoury&) = delete;
  armoury& operator=(const armoury&) = delete;

  eng::kv_store store;
  eng::scene_manager scenes;
  gm* game = nullptr;
  qm::sword_script* sword = nullptr;

 private:
  std::filesystem::path dir_;
};

void BM_player_state_set(benchmark::State& state) {
  armoury a;
  for (auto _ : state) a.game->player_state_set();
  benchmark::DoNotOptimize(a.gs.game.damage_total);
  state.SetLabel("72 weapons owned");
}
BENCHMARK(BM_player_state_set)->Unit(benchmark::kMicrosecond);

// The refresh without the four currency keys it stores (one SQLite transaction): the game's own work.
void BM_derived_stats(benchmark::State& state) {
  armoury a;
  for (auto _ : state) {
    a.sword->item_total_set();
    a.sword->sword_now_set();
    a.sword->damage_total_set();
    a.sword->player_hp_total_set();
  }
  benchmark::DoNotOptimize(a.gs.game.player_max_hp);
}
BENCHMARK(BM_derived_stats)->Unit(benchmark::kMicrosecond);

// Opening the weapon panel: the attack, the equipped display and the grid of 72 boxes.
void BM_weapon_all_set(benchmark::State& state) {
  armoury a;
  for (auto _ : state) a.sword->weapon_all_set();
  state.SetLabel("72 boxes");
}
BENCHMARK(BM_weapon_all_set)->Unit(benchmark::kMicrosecond);

}  // namespace
