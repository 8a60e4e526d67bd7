// One whole tick of the program on the headless desktop: three readings, the bars, captions,
// tray menu and tip, the warning step. Steady readings send nothing to the desktop, so the
// display's share is what the program itself does per tick.

#include "base/Exception.h"
#include "headless/HeadlessDesktop.h"
#include "shell/Program.h"
#include "system/FileUserModule.h"
#include "system/KernelUserModule.h"
#include "system/LinuxQueries.h"
#include "system/MemoryRegistry.h"
#include "system/Module16.h"
#include "system/Profile.h"
#include "ui/Application.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Every setting at its default; nothing is written.
class DefaultSettings : public sys::Profile {
public:
  std::string GetString(const std::string&, const std::string&, const std::string& defaultText,
                        const std::string&) override {
    return defaultText;
  }
  bool WriteString(const std::string&, const std::string&, const std::string&,
                   const std::string&) override {
    return true;
  }
};

// Each time the program waits for input, one default interval passes (one tick), for as long
// as the benchmark wants more; start-up and the end are not timed.
class OneTickPerInput : public HeadlessInput {
public:
  explicit OneTickPerInput(benchmark::State& state) : FState(state) {}
  void Next(HeadlessDesktop& desktop) override {
    if (!FState.KeepRunning()) throw SessionEnd();
    desktop.UserWait(100);
  }

private:
  benchmark::State& FState;
};

void RunTicks(benchmark::State& state, sys::Module16& source) {
  DefaultSettings settings;
  sys::SetProfiles(&settings);
  sys::SetModules16(&source);
  // Asked once at start by the information collector.
  sys::LinuxQueries queries;
  sys::MemoryRegistry registry;
  sys::SetQueries(&queries);
  sys::SetRegistry(&registry);
  HeadlessDesktop desktop;
  OneTickPerInput input(state);
  {
    TApplication application(desktop);
    desktop.SetInput(&input);
    VelmoraMain({});
  }
  sys::SetRegistry(nullptr);
  sys::SetQueries(nullptr);
  sys::SetModules16(nullptr);
  sys::SetProfiles(nullptr);
}

void BM_TickKernelSource(benchmark::State& state) {
  sys::KernelUserModule kernel;
  RunTicks(state, kernel);
}

// The same tick with readings from a file of three constant numbers.
void BM_TickFileSource(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("velmora-bench-" + std::to_string(getpid()) + ".txt");
  std::ofstream(file) << "85 80 90\n";
  sys::FileUserModule source(file);
  RunTicks(state, source);
  std::filesystem::remove(file);
}

} // namespace

BENCHMARK(BM_TickKernelSource);
BENCHMARK(BM_TickFileSource);
