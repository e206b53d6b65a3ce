// Per-operation cost of the decimal amount and the float text forms.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

#include "engine/numeric/decimal.hpp"
#include "engine/numeric/float_text.hpp"

namespace {

using eng::decimal;

// Amounts of the sizes the game holds: small totals, fractional damage, huge late-game gold.
std::array<decimal, 8> amounts() {
  // Every text must parse, since the result is dereferenced unchecked. The benchmarks pick entries
  // with & 7, so the count has to stay at eight.
  const char* texts[] = {"12345",
                         "108.04901015",
                         "168.499994550",
                         "2000.02",
                         "98765432109876543210",
                         "0.000068899",
                         "7922816251426433759354395033.5",
                         "-3.5"};
  std::array<decimal, 8> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = *decimal::parse(texts[i]);
  return out;
}

void BM_DecimalAdd(benchmark::State& state) {
  auto a = amounts();
  std::size_t i = 0;
  for (auto _ : state) {
    // The offset of 3 pairs unlike scales, such as 12345 with 2000.02; only i = 2 adds two amounts
    // of nine decimals each.
    decimal r = a[i & 7] + a[(i + 3) & 7];
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(BM_DecimalAdd);

void BM_DecimalAddSameScale(benchmark::State& state) {
  // Both amounts are whole, so no scales need aligning. The total grows slowly: a billion passes
  // bring it to about 1.2e12.
  decimal total = 0, gain = 1234;
  for (auto _ : state) {
    total += gain;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_DecimalAddSameScale);

void BM_DecimalMultiply(benchmark::State& state) {
  auto a = amounts();
  std::size_t i = 0;
  for (auto _ : state) {
    // The offset of 5 spreads the sizes widely: entry 0 gives 12345 * 0.000068899, about 0.85,
    // while entry 6 times 2000.02 comes to about 1.6e31.
    decimal r = a[i & 7] * a[(i + 5) & 7];
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(BM_DecimalMultiply);

void BM_DecimalDivide(benchmark::State& state) {
  auto a = amounts();
  std::size_t i = 0;
  for (auto _ : state) {
    // No entry is zero, so each divisor is valid. Quotients run from about 1.4e24 in size down to
    // 0.000068899 / 7.9e27.
    decimal r = a[i & 7] / a[(i + 1) & 7];
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(BM_DecimalDivide);

void BM_DecimalCompare(benchmark::State& state) {
  auto a = amounts();
  std::size_t i = 0;
  for (auto _ : state) {
    // The two sides of each pair differ in their number of decimals, and the pairs at 5 and 7
    // differ in sign as well.
    bool r = a[i & 7] < a[(i + 2) & 7];
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(BM_DecimalCompare);

void BM_DecimalParse(benchmark::State& state) {
  const std::string texts[] = {"12345", "108.04901015", "98765432109876543210", "7922816251426433759354395033.5"};
  std::size_t i = 0;
  for (auto _ : state) {
    // The mask 3 matches the four texts; a fifth would never be picked.
    auto r = decimal::parse(texts[i & 3]);
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(BM_DecimalParse);

void BM_DecimalPrint(benchmark::State& state) {
  auto a = amounts();
  // One buffer of the type's longest text serves all passes, so the timing holds no allocation for
  // the output.
  char buf[decimal::max_text_size];
  std::size_t i = 0;
  for (auto _ : state) {
    std::size_t n = a[i & 7].to_chars(buf);
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(buf);
    ++i;
  }
}
BENCHMARK(BM_DecimalPrint);

void BM_DecimalFromFloat(benchmark::State& state) {
  // 3.4e20 lies beyond the range of a 64-bit integer and 1.101e-6 far below one, so both ends of
  // the conversion get timed.
  const float values[] = {96.6000061f, 0.099999994f, 2.00002f, 1.21f, 1.101e-6f, 12345.678f, 3.4e20f, 0.8f};
  std::size_t i = 0;
  for (auto _ : state) {
    decimal r(values[i & 7]);
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(BM_DecimalFromFloat);

void BM_FloatTextGeneral(benchmark::State& state) {
  const float values[] = {2.5f, 3.23f, 1.4000001f, 96.6000061f};
  std::size_t i = 0;
  for (auto _ : state) {
    // The time includes making and destroying the returned string.
    std::string s = eng::text_g(values[i & 3]);
    benchmark::DoNotOptimize(s);
    ++i;
  }
}
BENCHMARK(BM_FloatTextGeneral);

}  // namespace
