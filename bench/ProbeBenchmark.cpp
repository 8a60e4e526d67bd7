// What one reading of the kernel source costs, next to the raw read of the files it reads,
// measured in the same run so that a loaded machine shifts both alike.

#include "monitor/FreeRes.h"
#include "system/KernelUserModule.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// The machine-wide files each kind reads. A machine whose cgroups set limits adds the limit
// files to the source's reading (none on a machine without limits).
std::vector<const char*> FilesOf(int kind) {
  std::vector<const char*> files;
  if (kind != 2) files.push_back("/proc/meminfo");
  if (kind != 1) {
    files.push_back("/proc/loadavg");
    files.push_back("/proc/sys/kernel/threads-max");
    files.push_back("/proc/sys/kernel/pid_max");
  }
  return files;
}

void BM_FreeResourcePercentKernel(benchmark::State& state) {
  sys::KernelUserModule kernel;
  sys::SetModules16(&kernel);
  const auto kind = static_cast<std::uint16_t>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(FreeResourcePercent(kind));
  sys::SetModules16(nullptr);
}

// The reference: open, read and close each file, as a reader that keeps nothing does.
void BM_RawOpenRead(benchmark::State& state) {
  const auto files = FilesOf(static_cast<int>(state.range(0)));
  char buffer[8192];
  for (auto _ : state) {
    for (const char* file : files) {
      const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
      benchmark::DoNotOptimize(::read(fd, buffer, sizeof buffer));
      ::close(fd);
    }
    benchmark::ClobberMemory();
  }
}

// The floor: the same files kept open and read again from their start.
void BM_RawPread(benchmark::State& state) {
  std::vector<int> fds;
  for (const char* file : FilesOf(static_cast<int>(state.range(0))))
    fds.push_back(::open(file, O_RDONLY | O_CLOEXEC));
  char buffer[8192];
  for (auto _ : state) {
    for (int fd : fds)
      benchmark::DoNotOptimize(::pread(fd, buffer, sizeof buffer, 0));
    benchmark::ClobberMemory();
  }
  for (int fd : fds)
    ::close(fd);
}

} // namespace

BENCHMARK(BM_FreeResourcePercentKernel)->DenseRange(0, 2);
BENCHMARK(BM_RawOpenRead)->DenseRange(0, 2);
BENCHMARK(BM_RawPread)->DenseRange(0, 2);
