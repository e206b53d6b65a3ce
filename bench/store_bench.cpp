// The key-value store: one durable set, one get (memory only), and a full save of 200 keys in one
// transaction. Each runs against a store file in a fresh temp folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/kv_store.hpp"

namespace {

// Owns one benchmark's temp folder and the store open in it; the destructor closes the store and
// then deletes the folder with its contents.
class temp_store {
 public:
  temp_store() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "store_bench.XXXXXX").string();
    // mkdtemp replaces the X's in place, so tmpl holds the real folder name afterwards; dir_ stays
    // empty if it fails, and the destructor then removes nothing.
    if (::mkdtemp(tmpl.data()) != nullptr) dir_ = tmpl;
    store.open(dir_ / "save.db");
  }
  ~temp_store() {
    store.close();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  temp_store(const temp_store&) = delete;
  temp_store& operator=(const temp_store&) = delete;
  eng::kv_store store;

 private:
  std::filesystem::path dir_;
};

std::vector<std::string> save_keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < 200; ++i) keys.push_back("SWORD_" + std::to_string(i) + "_LEVEL");
  return keys;
}

void BM_store_set_one(benchmark::State& state) {
  temp_store t;
  if (!t.store.persistent()) state.SkipWithError("no store file");
  // Counts up so that each set writes a value different from the last.
  std::int32_t v = 0;
  for (auto _ : state) t.store.set_int("STAGE_NUM", ++v);
}
BENCHMARK(BM_store_set_one);

void BM_store_get_one(benchmark::State& state) {
  temp_store t;
  const auto keys = save_keys();
  // Filled before the timed loop, so only the lookup is measured; SWORD_100_LEVEL then holds 100.
  for (std::size_t i = 0; i < keys.size(); ++i) t.store.set_int(keys[i], static_cast<std::int32_t>(i));
  for (auto _ : state) benchmark::DoNotOptimize(t.store.get_int("SWORD_100_LEVEL"));
}
BENCHMARK(BM_store_get_one);

// A full save: ints, floats and decimal texts, as the game's save writes them.
void BM_store_batch_200(benchmark::State& state) {
  temp_store t;
  if (!t.store.persistent()) state.SkipWithError("no store file");
  const auto keys = save_keys();
  std::int32_t gen = 0;
  std::string decimal_text = "1234567890123456789.25";
  for (auto _ : state) {
    ++gen;
    t.store.batch([&] {
      for (std::size_t i = 0; i < keys.size(); ++i) {
        // The 200 keys split into 67 ints, 67 floats and 66 texts; the texts stay the same from
        // save to save.
        switch (i % 3) {
          case 0: t.store.set_int(keys[i], gen); break;
          case 1: t.store.set_float(keys[i], static_cast<float>(gen) * 0.5f); break;
          default: t.store.set_string(keys[i], decimal_text); break;
        }
      }
    });
  }
  // Keys per second, inverted to seconds per key: a 2 ms batch gives 10 microseconds.
  state.counters["per_key"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 200.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_store_batch_200)->Unit(benchmark::kMicrosecond);

}  // namespace
