// The scenario parser on any text: no crash, no hang, and never more commands than lines.
#include "script/ScenarioText.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const auto lines = ParseScenario(text);
    const auto count = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (lines.size() > count) std::abort();
  } catch (const ScenarioError&) {
    // A scenario mistake is reported, not a fault.
  }
  return 0;
}
