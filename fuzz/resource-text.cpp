// The text of the VELMORA_RESOURCES file: no crash, and three numbers it accepts read back the
// same when written out again.
#include "system/ResourceText.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto values =
      sys::ParseResourceText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!values) return 0;
  const std::string again = std::to_string((*values)[0]) + " " + std::to_string((*values)[1]) +
                            "\n" + std::to_string((*values)[2]);
  if (sys::ParseResourceText(again) != values) std::abort();
  return 0;
}
