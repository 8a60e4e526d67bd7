#include "system/Diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

namespace sys {

namespace {

// A reading notes a few causes at most; nobody may take them in a run with a window.
constexpr std::size_t kMaxNoted = 8;

std::vector<std::string>& Noted() {
  static std::vector<std::string> noted;
  return noted;
}

// Causes come from a fixed path and the system's error numbers, so there are few; the cap only
// guards against a source that words every failure differently.
constexpr std::size_t kMaxRemembered = 256;

std::set<std::string>& Reported() {
  static std::set<std::string> reported;
  return reported;
}

std::function<void(const std::string&)>& Sink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}

} // namespace

void NoteCause(const std::string& line) {
  auto& noted = Noted();
  if (noted.size() < kMaxNoted && std::find(noted.begin(), noted.end(), line) == noted.end())
    noted.push_back(line);
}

std::vector<std::string> TakeCauses() {
  return std::exchange(Noted(), {});
}

void ReportCause(const std::string& cause, std::string_view aside) {
  NoteCause(cause);
  // Told once whatever aside it comes with: a printed reading tells its failure itself.
  auto& reported = Reported();
  if (reported.contains(cause) || reported.size() >= kMaxRemembered) return;
  reported.insert(cause);
  const std::string line = cause + std::string(aside);
  if (Sink()) {
    Sink()(line);
    return;
  }
  std::fprintf(stderr, "velmora: %s\n", line.c_str());
  std::fflush(stderr);
}

void SetCauseSink(std::function<void(const std::string&)> sink) {
  Sink() = std::move(sink);
  Reported().clear();
  Noted().clear();
}

} // namespace sys
