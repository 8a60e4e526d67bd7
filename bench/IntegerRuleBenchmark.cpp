// The settings file's integer rule over the kinds of text it meets: plain, hex, padded, refused.

#include "settings/IniFile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_TryStrToInt(benchmark::State& state) {
  const std::string texts[] = {"100", "0x1F4", "$7FFFFFFF", "  42", "-2147483648", "250ms", ""};
  for (auto _ : state) {
    for (const std::string& text : texts) {
      std::int32_t value = 0;
      benchmark::DoNotOptimize(TryStrToInt(text, value));
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(texts)));
}

} // namespace

BENCHMARK(BM_TryStrToInt);
