#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How a reading is printed: the tray tip's line, a JSON object for status bars, Prometheus's
// text exposition format, or i3bar's status line protocol.
enum class PrintFormat { Text, Json, Prometheus, I3bar };

struct PrintOptions {
  PrintFormat format = PrintFormat::Text;
  bool watch = false;
  // --interval in milliseconds; without it a watch takes the settings' Time.
  std::optional<std::uint32_t> interval;
  // --output: each reading replaces this file instead of going to standard output.
  std::string output;
};

// The command line's print request: asked when "--print" or "--print=FORMAT" is among the
// arguments; then error is empty and options hold the request, or error says what is wrong.
struct PrintCommand {
  bool asked = false;
  std::string error;
  PrintOptions options;
};

PrintCommand ParsePrintCommand(const std::vector<std::string>& args);
