#include "system/Diagnostics.h"

#include <cstdio>
#include <set>
#include <utility>

namespace sys {

namespace {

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

void ReportCause(const std::string& line) {
  auto& reported = Reported();
  if (reported.contains(line) || reported.size() >= kMaxRemembered) return;
  reported.insert(line);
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
}

} // namespace sys
