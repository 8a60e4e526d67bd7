#include "app/ReadingFormat.h"

#include "app/I3barFormat.h"
#include "app/JsonText.h"
#include "monitor/ReadingText.h"

#include <algorithm>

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

std::string Json(const PrintedReading& r) {
  if (!r.failure.empty())
    return "{\"text\":" + JsonString(r.failure) + ",\"tooltip\":" + JsonString(r.failure) +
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

std::string Prometheus(const PrintedReading& r) {
  if (!r.failure.empty()) return {};
  struct Gauge {
    const char* name;
    const char* help;
    std::int32_t value;
  };
  const Gauge gauges[] = {
      {"velmora_system_free_ratio",
       "Free share of the system resources: the scarcer of memory and task slots.",
       r.sample.SysFree},
      {"velmora_gdi_free_ratio", "Free share of memory, within the cgroup limits that are lower.",
       r.sample.GdiFree},
      {"velmora_user_free_ratio",
       "Free share of task slots, within the cgroup limits that are lower.", r.sample.UserFree},
  };
  const std::string label = r.fromFile ? "{source=\"file\"} " : "{source=\"kernel\"} ";
  std::string out;
  for (const Gauge& g : gauges) {
    out += std::string("# HELP ") + g.name + " " + g.help + "\n";
    out += std::string("# TYPE ") + g.name + " gauge\n";
    out += g.name + label + Ratio(g.value) + "\n";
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
  return reading.failure.empty() ? ReadingTip(reading.sample) + "\n" : std::string();
}
