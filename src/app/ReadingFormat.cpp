#include "app/ReadingFormat.h"

#include "app/I3barFormat.h"
#include "app/JsonText.h"
#include "monitor/ReadingText.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace {

// The status bar's style class for a warning level.
const char* LevelClass(std::int32_t level) {
  switch (level) {
  case kDangerLevel:
    return "critical";
  case kWarningLevel:
    return "warning";
  case kNoticeLevel:
    return "notice";
  default:
    return "normal";
  }
}

// The failure's lines, one under the other.
std::string FailureLines(const PrintedReading& r) {
  std::string lines;
  for (const std::string& line : r.failure)
    lines += (lines.empty() ? "" : "\n") + line;
  return lines;
}

std::string Json(const PrintedReading& r) {
  if (r.Failed())
    return "{\"text\":" + JsonString(r.failure.front()) +
           ",\"tooltip\":" + JsonString(FailureLines(r)) +
           ",\"class\":\"error\",\"sys\":null,\"gdi\":null,\"user\":null,\"level\":null}\n";
  const TResourceSample& s = r.sample;
  const std::int32_t level = WarningLevelOf(s.SysFree);
  const auto items = ReadingItems(s);
  // A bar's percentage is a share of its length: a file's reading above 100 fills it.
  const std::int32_t percentage = std::clamp(s.SysFree, 0, 100);
  return "{\"text\":" + JsonString(ReadingTip(s)) +
         ",\"tooltip\":" + JsonString(items[0] + "\n" + items[1] + "\n" + items[2]) +
         ",\"class\":\"" + LevelClass(level) + "\",\"percentage\":" + std::to_string(percentage) +
         ",\"sys\":" + std::to_string(s.SysFree) + ",\"gdi\":" + std::to_string(s.GdiFree) +
         ",\"user\":" + std::to_string(s.UserFree) +
         ",\"level\":" + (level ? std::to_string(level) : "null") + "}\n";
}

// A percentage as a ratio with no more digits than it needs: 100 is "1", 85 "0.85", 50 "0.5".
// Like the program's bars, a ratio stops at 1 for a file's reading above 100.
std::string Ratio(std::int32_t percent) {
  if (percent >= 100) return "1";
  if (percent <= 0) return "0";
  std::string digits = std::to_string(percent / 10) + std::to_string(percent % 10);
  if (digits.back() == '0') digits.pop_back();
  return "0." + digits;
}

// One metric family: its help, its type and its samples, each "{labels} value".
std::string Family(const char* name, const char* help,
                   std::initializer_list<std::pair<std::string, std::string>> samples) {
  std::string out = std::string("# HELP ") + name + " " + help + "\n";
  out += std::string("# TYPE ") + name + " gauge\n";
  for (const auto& [labels, value] : samples)
    out += name + labels + " " + value + "\n";
  return out;
}

std::string ScopeLabel(const sys::ResourceShare& share) {
  return share.scope == sys::LimitScope::Cgroup ? "{scope=\"cgroup\"}" : "{scope=\"host\"}";
}

// The series names are base units and the naming practice's suffixes: _ratio for 0..1, _bytes.
// The three ratios keep the names that rules were written against.
std::string Prometheus(const PrintedReading& r) {
  const std::string source = r.fromFile ? "{source=\"file\"}" : "{source=\"kernel\"}";
  std::string out =
      Family("velmora_up", "Whether the latest reading of the source succeeded (1) or failed (0).",
             {{source, r.Failed() ? "0" : "1"}});
  out += Family("velmora_build_info", "The version of velmora that writes these series; always 1.",
                {{"{version=\"" VELMORA_VERSION "\"}", "1"}});
  // A failed source gives no readings at all: old values would pass for fresh ones.
  if (r.Failed()) return out;
  const TResourceSample& s = r.sample;
  out += Family("velmora_system_free_ratio",
                "Free share of the system resources: the scarcer of memory and task slots.",
                {{source, Ratio(s.SysFree)}});
  out += Family("velmora_gdi_free_ratio",
                "Free share of memory, within the cgroup limits that are lower.",
                {{source, Ratio(s.GdiFree)}});
  out += Family("velmora_user_free_ratio",
                "Free share of task slots, within the cgroup limits that are lower.",
                {{source, Ratio(s.UserFree)}});
  out += Family("velmora_warning_level",
                "The warning the system reading is at, as a percentage: 50, 30 or 10; 0 above 50.",
                {{source, std::to_string(WarningLevelOf(s.SysFree))}});
  if (const auto& memory = r.sizes.memory) {
    out += Family("velmora_memory_available_bytes",
                  "Memory available within the limit that gives the lowest free share.",
                  {{ScopeLabel(*memory), std::to_string(memory->free)}});
    out += Family("velmora_memory_limit_bytes",
                  "The memory limit that gives the lowest free share: the machine's memory "
                  "(scope host) or a cgroup's limit (scope cgroup).",
                  {{ScopeLabel(*memory), std::to_string(memory->limit)}});
  }
  if (const auto& tasks = r.sizes.tasks) {
    out += Family("velmora_task_slots_free",
                  "Task slots free within the limit that gives the lowest free share.",
                  {{ScopeLabel(*tasks), std::to_string(tasks->free)}});
    out += Family("velmora_task_slots_limit",
                  "The task limit that gives the lowest free share: the machine's threads-max "
                  "and pid_max (scope host) or a cgroup's pids.max (scope cgroup).",
                  {{ScopeLabel(*tasks), std::to_string(tasks->limit)}});
  }
  return out;
}

} // namespace

std::string FormatReading(PrintFormat format, const PrintedReading& reading) {
  switch (format) {
  case PrintFormat::Json:
    return Json(reading);
  case PrintFormat::Prometheus:
    return Prometheus(reading);
  case PrintFormat::I3bar:
    return I3barBlocks(reading);
  case PrintFormat::Text:
    break;
  }
  return (reading.Failed() ? reading.failure.front() : ReadingTip(reading.sample)) + "\n";
}
