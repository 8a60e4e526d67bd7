// A virtual day on the headless desktop: 24 hours of ticks every 100 ms with the strict check
// on, readings that change every minute (warnings included) and an hour in which every reading
// fails. At most one box may be open at a time, and the heap in use must be as large at hour 24
// as at hour 1: nothing may grow with the number of ticks.
//
//   soak_virtual_day [HOURS]         runs the day
//   soak_virtual_day HOURS scenario  prints the day's scenario for velmora-script instead
#include "script/ScenarioDriver.h"

#include "TempDir.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <unistd.h>

namespace {

constexpr long kHour = 3600000;

std::size_t HeapInUse() {
  return mallinfo2().uordblks;
}

long ResidentKiB() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Watches the trace line by line: boxes open at once, and the memory at the first event of
// hour 1 and of the last hour.
class TraceWatch : public std::streambuf {
public:
  explicit TraceWatch(long lastHour) : FLastHour(lastHour) {}

  int MostBoxes = 0;
  long Boxes = 0;
  long Lines = 0;
  std::size_t HeapAtHour1 = 0, HeapAtEnd = 0;
  long ResidentAtHour1 = 0, ResidentAtEnd = 0;

protected:
  int overflow(int c) override {
    if (c == '\n') {
      Line();
      FLine.clear();
    } else if (c != EOF) {
      FLine += static_cast<char>(c);
    }
    return c;
  }

private:
  void Line() {
    ++Lines;
    const long time = std::atol(FLine.c_str());
    const std::string event = FLine.substr(FLine.find(' ') + 1);
    if (event == "box closed") {
      --FOpen;
    } else if (event.starts_with("box ")) {
      ++Boxes;
      MostBoxes = std::max(MostBoxes, ++FOpen);
    }
    if (!HeapAtHour1 && time >= kHour) {
      HeapAtHour1 = HeapInUse();
      ResidentAtHour1 = ResidentKiB();
    }
    if (time >= FLastHour * kHour) {
      HeapAtEnd = HeapInUse();
      ResidentAtEnd = ResidentKiB();
    }
  }

  long FLastHour;
  std::string FLine;
  int FOpen = 0;
};

// The day as a scenario: a new reading every minute, the user answering any box at once.
std::string DayScenario(int hours) {
  std::mt19937 random(13);
  std::uniform_int_distribution<int> percent(0, 100);
  std::ostringstream s;
  s << "start\n";
  for (long minute = 0; minute < hours * 60L; ++minute) {
    const long hour = minute / 60;
    if (minute % 60 == 0 && hour == 5) s << "resources fail-load\n";
    if (minute % 60 == 0 && hour == 6) s << "resources ok\n";
    // Mostly plenty free, sometimes low enough for each of the three warnings.
    const int system = minute % 7 == 3 ? percent(random) / 2 : 50 + percent(random) / 2;
    s << "resources " << system << ' ' << percent(random) << ' ' << percent(random) << '\n'
      << "wait 59990\nok\nok\nwait 10\n";
  }
  s << "close MainForm\n";
  return s.str();
}

} // namespace

int main(int argc, char** argv) {
  const int hours = argc > 1 ? std::atoi(argv[1]) : 24;
  if (hours < 2) return 2;
  if (argc > 2 && std::string(argv[2]) == "scenario") {
    std::cout << "# The virtual day, for gravlin.ini holding [Condition] Serch=1.\n"
              << DayScenario(hours);
    return 0;
  }
  TempDir dir;
  if (::chdir(dir.Path().c_str()) != 0) return 2;
  std::ofstream("gravlin.ini") << "[Condition]\nSerch=1\n";

  TraceWatch watch(hours - 1);
  std::ostream trace(&watch);
  std::ostringstream errors;
  const auto start = std::chrono::steady_clock::now();
  int code = 3;
  try {
    ScenarioDriver driver(ParseScenario(DayScenario(hours)), trace, errors);
    code = driver.Run({});
  } catch (const ScenarioError& e) {
    errors << e.message << '\n';
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (::chdir("/") != 0) return 2;

  std::printf("virtual day of %d hours in %.1f s wall time: %ld trace lines, %ld boxes, at "
              "most %d open at once; heap in use %zu bytes at hour 1, %zu at hour %d; resident "
              "%ld KiB at hour 1, %ld KiB at hour %d\n",
              hours, seconds, watch.Lines, watch.Boxes, watch.MostBoxes, watch.HeapAtHour1,
              watch.HeapAtEnd, hours, watch.ResidentAtHour1, watch.ResidentAtEnd, hours);
  bool ok = true;
  if (code != 0 || !errors.str().empty()) {
    std::printf("the scenario failed (status %d): %s\n", code, errors.str().c_str());
    ok = false;
  }
  if (watch.MostBoxes > 1) {
    std::printf("more than one box open at once\n");
    ok = false;
  }
  // Allocator bookkeeping may move a little; a leak per tick or per box would be megabytes.
  if (watch.HeapAtEnd > watch.HeapAtHour1 + 64 * 1024) {
    std::printf("the heap grew between hour 1 and hour %d\n", hours);
    ok = false;
  }
  return ok ? 0 : 1;
}
