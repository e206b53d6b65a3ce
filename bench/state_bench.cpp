// The game state: the full save of every persisted key into the SQLite store (one transaction), the
// load of the game scene from a full store, and the number display. Goal: save and load under 2 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/context.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "engine/store/kv_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/number_display.hpp"
#include "game/core/reset_statics.hpp"
#include "game/core/state_fields.hpp"
#include "game/scenes/scenes.hpp"

namespace {

// A game with every field set, on a store file in a fresh temp folder, installed in the context.
class state_rig {
 public:
  state_rig() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "state_bench.XXXXXX").string();
    if (::mkdtemp(tmpl.data()) != nullptr) dir_ = tmpl;
    store.open(dir_ / "save.db");
    eng::context().store = &store;
    eng::context().scenes = &scenes;
    qm::reset_all_statics();
    qm::register_scenes(scenes);
    store.set_int("INTRO_CHK", qm::kIntroDone);
    start();
    // Every row holds a value of realistic size.
    std::size_t i = 0;
    for (const qm::state::field& f : qm::state::fields()) {
      ++i;
      if (!f.saved) continue;
      if (auto* p = std::get_if<int*>(&f.ref)) **p = static_cast<int>(std::min<std::int64_t>(f.hi, 1 + i % 90));
      if (auto* p = std::get_if<std::int64_t*>(&f.ref)) **p = 1234567890123;
      if (auto* p = std::get_if<eng::decimal*>(&f.ref)) **p = eng::decimal::parse("12345678901234567890.5").value();
    }
    qm::game_manager::armor_save_string = "abcdefgh000000000000";
    qm::game_manager::summon_save_string = "abcde0000000000";
    gm->game_save();
  }
  ~state_rig() {
    scenes.unload();
    eng::sequence_scheduler::current().destroy_all();
    eng::context() = eng::engine_context{};
    store.close();
    qm::reset_all_statics();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  state_rig(const state_rig&) = delete;
  state_rig& operator=(const state_rig&) = delete;

  // Builds the game scene and runs every component's start: the whole load.
  void start() {
    scenes.load(qm::kPlayScene);
    scenes.current()->run_start();
    gm = scenes.current()->find_component<qm::game_manager>();
  }

  eng::kv_store store;
  eng::scene_manager scenes;
  qm::game_manager* gm = nullptr;

 private:
  std::filesystem::path dir_;
};

void BM_state_full_save(benchmark::State& state) {
  state_rig rig;
  for (auto _ : state) rig.gm->game_save();
  state.SetLabel(std::to_string(qm::state::saved_count()) + " keys");
}
BENCHMARK(BM_state_full_save)->Unit(benchmark::kMicrosecond);

void BM_state_load_scene(benchmark::State& state) {
  state_rig rig;
  for (auto _ : state) rig.start();
}
BENCHMARK(BM_state_load_scene)->Unit(benchmark::kMicrosecond);

void BM_number_display(benchmark::State& state) {
  const eng::decimal amounts[] = {eng::decimal(7), eng::decimal(12345), eng::decimal::parse("98765432.1").value(),
                                  eng::decimal::max_value()};
  std::size_t i = 0;
  for (auto _ : state) {
    qm::game_manager::number_string_convert(amounts[i++ & 3]);
    benchmark::DoNotOptimize(qm::game_manager::number_string.data());
  }
  qm::game_manager::number_string.clear();
}
BENCHMARK(BM_number_display);

}  // namespace
