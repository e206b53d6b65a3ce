// The game state: the full save of every persisted key into the SQLite store (one durable transaction)
// beside the floor of a durable save, the load of the game scene from a full store, and the number
// display. Goals: the full save at most twice the floor, and its longest within a frame (16.7 ms).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/context.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "engine/store/kv_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/scenes/scenes.hpp"
#include "game/state/game_state.hpp"
#include "game/state/number_display.hpp"
#include "game/state/state_fields.hpp"

namespace {

// A game with every field set, on a store file in a fresh temp folder, installed in the context.
class state_rig {
 public:
  qm::game_state gs;

  state_rig() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "state_bench.XXXXXX").string();
    if (::mkdtemp(tmpl.data()) != nullptr) dir_ = tmpl;
    store.open(dir_ / "save.db");
    eng::context().store = &store;
    eng::context().scenes = &scenes;
    qm::register_scenes(gs, scenes);
    store.set_int("INTRO_CHK", qm::kIntroDone);
    start();
    // Every row holds a value of realistic size.
    std::size_t i = 0;
    for (const qm::state::field& f : qm::state::fields()) {
      ++i;
      if (!f.saved) continue;
      const qm::state::field_ref ref = f.ref_in(gs);
      if (auto* p = std::get_if<int*>(&ref)) **p = static_cast<int>(std::min<std::int64_t>(f.hi, 1 + i % 90));
      if (auto* p = std::get_if<std::int64_t*>(&ref)) **p = 1234567890123;
      if (auto* p = std::get_if<eng::decimal*>(&ref)) **p = eng::decimal::parse("12345678901234567890.5").value();
    }
    gs.game.armor_save_string = "abcdefgh000000000000";
    gs.game.summon_save_string = "abcde0000000000";
    gm->game_save();
  }
  ~state_rig() {
    scenes.unload();
    eng::sequence_scheduler::current().destroy_all();
    eng::context() = eng::engine_context{};
    store.close();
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

// The floor of a durable save: one key committed with SQLite's synchronous=FULL in a WAL journal, one sync
// of the journal a commit.
void BM_state_durable_floor(benchmark::State& state) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "state_bench.XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) {
    state.SkipWithError("no temp folder");
    return;
  }
  const std::filesystem::path dir = tmpl;
  sqlite3* db = nullptr;
  sqlite3_open((dir / "floor.db").c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
               "CREATE TABLE kv (key BLOB PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* put = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv VALUES ('STAGE_NUM', 1, ?)", -1, &put, nullptr);
  std::int64_t v = 0;
  double longest = 0.0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    sqlite3_bind_int64(put, 1, ++v);
    sqlite3_step(put);
    sqlite3_reset(put);
    longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["longest_ms"] = longest;
  sqlite3_finalize(put);
  sqlite3_close(db);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_state_durable_floor)->Unit(benchmark::kMicrosecond);

// The full save of a stage clear: the stage, the kills and the gold moved on since the last one. The
// longest one is the frame of the stage clear.
void BM_state_full_save(benchmark::State& state) {
  state_rig rig;
  double longest = 0.0;
  for (auto _ : state) {
    ++rig.gs.game.stage_num;
    rig.gs.archive.monster_kill_count += 12;
    ++rig.gs.archive.monster_kill_count_2;
    rig.gs.game.gold_total = rig.gs.game.gold_total + eng::decimal(1234);
    const auto t0 = std::chrono::steady_clock::now();
    rig.gm->game_save();
    longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  rig.store.wait_for_background_checkpoint();
  state.counters["longest_ms"] = longest;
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
  qm::game_state gs;
  std::size_t i = 0;
  for (auto _ : state) {
    qm::number_string_convert(gs, amounts[i++ & 3]);
    benchmark::DoNotOptimize(gs.game.number_string.data());
  }
}
BENCHMARK(BM_number_display);

}  // namespace
