// The benchmarks' entry: the usual report, then each reading's cost as a multiple of the raw
// reads of the same run, which is what a busy machine leaves comparable.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Keeps the CPU time per iteration of every plain run while the console report goes on.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        CpuTime[run.benchmark_name()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::string, double> CpuTime;
};

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto& time = reporter.CpuTime;
  for (const char* kind : {"0", "1", "2"}) {
    const auto call = time.find(std::string("BM_FreeResourcePercentKernel/") + kind);
    const auto open = time.find(std::string("BM_RawOpenRead/") + kind);
    const auto pread = time.find(std::string("BM_RawPread/") + kind);
    if (call == time.end() || open == time.end() || pread == time.end()) continue;
    std::printf("kind %s: one call = %.2f x open-read-close, %.2f x pread of its files\n", kind,
                call->second / open->second, call->second / pread->second);
  }
  return 0;
}
