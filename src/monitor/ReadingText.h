#pragma once

#include "monitor/Monitor.h"

#include <array>
#include <cstdint>
#include <string>

// The thresholds of the warning rule, in percent of free system resources: the notice, the
// warning and the last warning are due at these readings and below.
constexpr std::int32_t kNoticeLevel = 50;
constexpr std::int32_t kWarningLevel = 30;
constexpr std::int32_t kDangerLevel = 10;

// The lowest threshold the system reading is at or below, or 0 above every one: the level whose
// box the warning rule would show for it.
constexpr std::int32_t WarningLevelOf(std::int32_t sysFree) {
  if (sysFree <= kDangerLevel) return kDangerLevel;
  if (sysFree <= kWarningLevel) return kWarningLevel;
  if (sysFree <= kNoticeLevel) return kNoticeLevel;
  return 0;
}

// "85%": a reading as every text of the program shows it.
std::string PercentText(std::int32_t value);

// The tray icon's tip: "Sys:85% GDI:80% USER:90%".
std::string ReadingTip(const TResourceSample& sample);

// The tray menu's three reading items, system first.
std::array<std::string, 3> ReadingItems(const TResourceSample& sample);
