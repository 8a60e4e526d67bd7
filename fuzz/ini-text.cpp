// The settings file's reader and writer on any file text: no crash, and a key written is the
// key read back, while every other key of the file keeps its value.
#include "system/IniText.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Names and a value from the first bytes, in the alphabet the program writes.
std::string Word(std::uint8_t seed, std::size_t length) {
  static const char kChars[] = "ABCabc019-";
  std::string word;
  for (std::size_t i = 0; i < length; ++i)
    word += kChars[(seed + i * 7) % (sizeof kChars - 1)];
  return word;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::string section = Word(data[0], 1 + data[0] % 5);
  const std::string key = Word(data[1], 1 + data[1] % 5);
  const std::string value = Word(data[2], data[2] % 12);
  std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

  // Some other key of the file, which the write must leave alone.
  const std::string other = key + "x";
  const auto before = sys::IniValue(text, section, other);
  sys::IniValue(text, section, key);

  const std::string after = sys::IniWithValue(text, section, key, value);
  if (sys::IniValue(after, section, key) != value) std::abort();
  if (sys::IniValue(after, section, other) != before) std::abort();
  return 0;
}
