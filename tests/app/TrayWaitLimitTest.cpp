// How long start-up waits for a notification area, from the text of VELMORA_TRAY_WAIT.

#include "qt/QtTrayWait.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// nullptr stands for an unset variable and is passed to TrayWaitLimit as it is.
struct Case {
  const char* value; // nullptr: unset
  long long seconds;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << "VELMORA_TRAY_WAIT=" << (c.value ? c.value : "(unset)");
}

class TrayWaitLimitTest : public testing::TestWithParam<Case> {};

// Only plain digits count. A sign, a space, a fraction, a unit or a word falls back to 30, as do
// unset and empty. 0 stays 0, and anything above 3600 is held at 3600, even a number too large for
// a 64-bit integer.
TEST_P(TrayWaitLimitTest, ReadsWholeSecondsAndFallsBackToHalfAMinute) {
  EXPECT_EQ(TrayWaitLimit(GetParam().value).count(), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrayWaitLimitTest,
                         testing::Values(Case{nullptr, 30}, Case{"", 30}, Case{"0", 0},
                                         Case{"5", 5}, Case{"120", 120}, Case{"3600", 3600},
                                         Case{"3601", 3600}, Case{"99999999999999999999999", 3600},
                                         Case{"-1", 30}, Case{"1.5", 30}, Case{" 5", 30},
                                         Case{"5s", 30}, Case{"+5", 30}, Case{"ten", 30}),
                         [](const testing::TestParamInfo<Case>& row) {
                           // Names are built from the index and the result, since values such as
                           // "" or " 5" cannot be test names.
                           return "case" + std::to_string(row.index) + "_gives_" +
                                  std::to_string(row.param.seconds);
                         });

} // namespace
