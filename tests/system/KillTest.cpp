// The kill test: the close path's five writes, each run in a child killed with SIGKILL at a
// random moment. After every kill each key must hold its old or its new value, whole, in a file
// that is otherwise as it was; a killed write may leave at most one temporary, which the next
// write removes.
//
//   system_kill_test RUNS [SEED]
#include "system/FileProfile.h"

#include "TempDir.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Key {
  const char* section;
  const char* name;
};
// In the order the close path writes them.
constexpr Key kKeys[] = {{"Indication", "Front"},
                         {"Indication", "PColor"},
                         {"Condition", "Time"},
                         {"Condition", "Serch"},
                         {"Indication", "Align"}};
constexpr int kKeyCount = 5;

// Round r's value of key k: lengths vary from round to round, so texts grow and shrink.
std::string ValueOf(int round, int k) {
  switch (k) {
  case 0:
    return round % 2 ? "1" : "0";
  case 1:
    return std::to_string(round % 7 == 0 ? -round : round);
  case 2:
    return std::to_string((round * 7919) % 100000);
  case 3:
    return std::to_string(round % 3);
  default:
    return std::to_string(round % 11 == 0 ? 2147483647 : round % 4);
  }
}

// One close path; false when a write was refused.
bool WriteRound(sys::FileProfile& profile, const std::string& path, int round) {
  for (int k = 0; k < kKeyCount; ++k)
    if (!profile.WriteString(kKeys[k].section, kKeys[k].name, ValueOf(round, k), path))
      return false;
  return true;
}

// The file's layout never changes: the keys' places are fixed, only values differ. The values
// by key, or nothing when any line is not where it belongs.
std::optional<std::vector<std::string>> ValuesIn(const std::string& text) {
  static const char* const kLines[] = {
      "[Indication]", "Front=", "PColor=", "Align=", "[Condition]", "Time=", "Serch="};
  // Each key's line in kLines.
  static const int kLineOf[kKeyCount] = {1, 2, 5, 6, 3};
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  if (lines.size() != std::size(kLines) || text.empty() || text.back() != '\n') return std::nullopt;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].starts_with(kLines[i]) || (kLines[i][0] == '[' && lines[i] != kLines[i]))
      return std::nullopt;
  std::vector<std::string> values;
  for (int k = 0; k < kKeyCount; ++k)
    values.push_back(lines[kLineOf[k]].substr(std::string(kLines[kLineOf[k]]).size()));
  return values;
}

int Temporaries(const TempDir& dir) {
  int count = 0;
  for (const auto& name : dir.Entries())
    count += name != "gravlin.ini";
  return count;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: system_kill_test RUNS [SEED]\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const unsigned seed =
      argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : std::random_device{}();
  sys::FileProfile profile;
  TempDir dir;
  const std::string path = dir.File("gravlin.ini");
  // A write refused outside the kills is a failure of its own.
  const auto writeRound = [&](int round) {
    if (WriteRound(profile, path, round)) return;
    std::fprintf(stderr, "round %d: a write was refused\n", round);
    std::exit(1);
  };
  writeRound(0);

  // How long one close path takes here, so the kills spread over all of it.
  auto start = std::chrono::steady_clock::now();
  for (int i = 1; i <= 20; ++i)
    writeRound(i);
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
                        (std::chrono::steady_clock::now() - start) / 20)
                        .count();
  int round = 20;
  std::string known[kKeyCount];
  for (int k = 0; k < kKeyCount; ++k)
    known[k] = ValueOf(round, k);

  std::mt19937 random(seed);
  std::uniform_int_distribution<long> delay(0, span * 3 / 2 + 200);
  int damaged = 0, leftAfterKill = 0, mostAtOnce = 0, interrupted = 0;
  for (int run = 0; run < runs; ++run) {
    ++round;
    pid_t child = ::fork();
    if (child < 0) return 2;
    if (child == 0) ::_exit(WriteRound(profile, path, round) ? 0 : 1);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    const std::string text = ReadBytes(path);
    const auto values = ValuesIn(text);
    int changed = 0;
    bool whole = values.has_value();
    for (int k = 0; whole && k < kKeyCount; ++k) {
      const std::string& value = (*values)[k];
      if (value == ValueOf(round, k)) {
        changed += value != known[k];
        known[k] = value;
      } else if (value != known[k]) {
        whole = false;
      }
    }
    if (!whole) {
      ++damaged;
      std::fprintf(stderr, "run %d (seed %u): damaged file:\n%s\n", run, seed, text.c_str());
      writeRound(round);
      for (int k = 0; k < kKeyCount; ++k)
        known[k] = ValueOf(round, k);
    }
    interrupted += WIFSIGNALED(status) && changed > 0 && changed < kKeyCount;
    const int temporaries = Temporaries(dir);
    leftAfterKill += temporaries;
    mostAtOnce = std::max(mostAtOnce, temporaries);
  }
  // One more close path, not killed, sweeps what the kills left.
  writeRound(++round);
  const int leftAtEnd = Temporaries(dir);

  std::printf("%d kills (seed %u, close path %ld us): %d damaged files, %d stopped between "
              "two keys; temporaries seen after kills: %d in all, at most %d at once; after "
              "the next write: %d\n",
              runs, seed, static_cast<long>(span), damaged, interrupted, leftAfterKill, mostAtOnce,
              leftAtEnd);
  return damaged == 0 && mostAtOnce <= 1 && leftAtEnd == 0 ? 0 : 1;
}
