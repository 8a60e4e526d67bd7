/*
 * Table tests for the counter text parsers. ParseCount must accept exactly one unsigned decimal
 * that fits in sys::Count, with blanks allowed around it, and FieldOf must give the number after
 * the first line whose first word is the key. Each row is checked on its own, and the row's text
 * or name goes into the failure message to show which row failed.
 */
#include "system/CounterText.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// One FieldOf row: a name for the failure message, the text to search, the key, and the count
// expected or nothing.
struct FieldCase {
  const char* name;
  const char* text;
  const char* key;
  std::optional<sys::Count> expected;
};

// A count is one whole unsigned decimal number; blanks around it are allowed.
TEST(CounterText, ACountIsOneWholeNumber) {
  // The largest value accepted is 18446744073709551615, and one more is rejected; signs, inner
  // blanks, trailing letters and words such as max make the whole text fail instead of giving part
  // of a number.
  const struct {
    const char* text;
    std::optional<sys::Count> expected;
  } cases[] = {
      {"42", 42},
      {" \t42\n", 42},
      {"18446744073709551615\n", 18446744073709551615u},
      {"18446744073709551616", std::nullopt},
      {"", std::nullopt},
      {" \n", std::nullopt},
      {"4 2", std::nullopt},
      {"42x", std::nullopt},
      {"max\n", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sys::ParseCount(c.text), c.expected) << '"' << c.text << '"';
}

// The key names a line only as that line's first word, and the first such line decides.
TEST(CounterText, AFieldIsTheNumberAfterTheFirstLineStartingWithItsKey) {
  // The first line whose first word is the key decides even when its value does not parse, as in
  // "first line decides", where the later good line is never tried; an empty key matches no line.
  const FieldCase cases[] = {
      {"meminfo", "MemTotal:  1000 kB\nMemFree: 5 kB\nMemAvailable: 900 kB\n",
       "MemAvailable:", 900},
      {"first line", "MemTotal: 1000 kB\nMemAvailable: 900 kB", "MemTotal:", 1000},
      {"last line without a newline", "a 1\ninactive_file 300", "inactive_file", 300},
      {"key inside a longer word", "total_inactive_file 7\ninactive_file 3\n", "inactive_file", 3},
      {"key as a word's beginning", "inactive_file_x 7\ninactive_file 3\n", "inactive_file", 3},
      {"key as a later word", "anon inactive_file 7\ninactive_file 3\n", "inactive_file", 3},
      {"key only as a later word", "anon inactive_file 7\n", "inactive_file", std::nullopt},
      {"blanks before the key", "x 1\n \tinactive_file 4\n", "inactive_file", 4},
      {"first line decides", "inactive_file max\ninactive_file 3\n", "inactive_file", std::nullopt},
      {"no value", "inactive_file\nanon 4\n", "inactive_file", std::nullopt},
      {"tab and carriage return", "inactive_file\t12\r\n", "inactive_file", 12},
      {"absent", "anon 4\n", "inactive_file", std::nullopt},
      {"empty key", "\n 4\n", "", std::nullopt},
  };
  for (const FieldCase& c : cases)
    EXPECT_EQ(sys::FieldOf(c.text, c.key), c.expected) << c.name;
}

} // namespace
