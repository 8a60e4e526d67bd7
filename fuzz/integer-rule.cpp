// The settings file's integer rule on any text: no crash, no undefined behaviour, and every
// value it accepts reads back the same from its own decimal and hexadecimal spellings.
#include "settings/IniFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::int32_t value = 0;
  if (!TryStrToInt(text, value)) {
    if (StrToIntDef(text, 77) != 77) std::abort();
    return 0;
  }
  char hex[16];
  std::snprintf(hex, sizeof hex, "$%X", static_cast<std::uint32_t>(value));
  std::int32_t again = 0;
  if (!TryStrToInt(std::to_string(value), again) || again != value) std::abort();
  if (!TryStrToInt(hex, again) || again != value) std::abort();
  if (StrToIntDef(text, value == 77 ? 78 : 77) != value) std::abort();
  return 0;
}
