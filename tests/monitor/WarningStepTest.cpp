#include "monitor/Warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
  int reading;
  bool armed;   // all three thresholds armed before the tick
  bool allowed; // AllowWarnings before the tick
  const char* boxes;
  bool armed50, armed30, armed10;
  bool level30, level10;
};

// Each row: the boxes the tick shows (by threshold, in order) and the flags afterwards. The
// level flags start true, false: a reading above 50 must leave them so.
const Case Cases[] = {
    // reading, armed, allowed, boxes, armed 50/30/10, level 30/10
    {9, true, true, "10 50", false, true, false, false, true},
    {10, true, true, "10 50", false, true, true, false, true},
    {11, true, true, "30 50", false, false, true, true, false},
    {29, true, true, "30 50", false, false, true, true, false},
    {30, true, true, "30 50", false, true, true, true, false},
    {31, true, true, "50", false, true, true, false, false},
    {49, true, true, "50", false, true, true, false, false},
    {50, true, true, "50", true, true, true, false, false},
    {51, true, true, "", true, true, true, true, false},
    // Not allowed: no box, the thresholds stay armed.
    {9, true, false, "", true, true, true, false, true},
    {10, true, false, "", true, true, true, false, true},
    {11, true, false, "", true, true, true, true, false},
    {30, true, false, "", true, true, true, true, false},
    {31, true, false, "", true, true, true, false, false},
    {50, true, false, "", true, true, true, false, false},
    {51, true, false, "", true, true, true, true, false},
    // Disarmed: no box; each threshold re-arms at or above itself.
    {9, false, true, "", false, false, false, false, true},
    {10, false, true, "", false, false, true, false, true},
    {11, false, true, "", false, false, true, true, false},
    {29, false, true, "", false, false, true, true, false},
    {30, false, true, "", false, true, true, true, false},
    {31, false, false, "", false, true, true, false, false},
    {49, false, false, "", false, true, true, false, false},
    {50, false, false, "", true, true, true, false, false},
    {51, false, true, "", true, true, true, true, false},
};

class WarningStepTable : public testing::TestWithParam<Case> {};

TEST_P(WarningStepTable, ShowsTheDueBoxesAndRearmsOnTheReading) {
  const Case& c = GetParam();
  TWarningState state;
  state.AllowWarnings = c.allowed;
  state.Level30 = true;
  state.Level10 = false;
  state.Armed50 = state.Armed30 = state.Armed10 = c.armed;
  TResourceSample sample{c.reading, 100, 100};
  std::string boxes;
  WarningStep(state, sample, 0, [&](const char* text, const char*, unsigned) {
    std::string t = text;
    boxes += (boxes.empty() ? "" : " ") + t.substr(t.find("%") - 2, 2);
  });
  EXPECT_EQ(boxes, c.boxes);
  EXPECT_EQ(state.Armed50, c.armed50);
  EXPECT_EQ(state.Armed30, c.armed30);
  EXPECT_EQ(state.Armed10, c.armed10);
  EXPECT_EQ(state.Level30, c.level30);
  EXPECT_EQ(state.Level10, c.level10);
  EXPECT_EQ(state.AllowWarnings, c.allowed && boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Thresholds, WarningStepTable, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& row) {
                           const Case& c = row.param;
                           return std::to_string(c.reading) + (c.armed ? "_armed" : "_disarmed") +
                                  (c.allowed ? "_allowed" : "_held");
                         });

TEST(WarningStep, BoxesCarryTheirCaptionsAndFlags) {
  TWarningState state{true, false, false, true, true, true};
  std::vector<std::string> seen;
  WarningStep(state, {5, 0, 0}, 0, [&](const char* text, const char* caption, unsigned flags) {
    seen.push_back(std::string(caption) + " " + std::to_string(flags) + " " + text);
  });
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "Velmora:警告 4144 "
                     "システムリソース残りが10%を割りました。このままでは非常に危険です。");
  EXPECT_EQ(seen[1], "Velmora:情報 4160 システムリソース残りが50%を割りました。");
}

TEST(WarningStep, StrictCheckReallowsAtTheEndOfEveryTickOnlyWhenItIsOne) {
  for (int serch : {0, 1, 2}) {
    TWarningState state{true, false, false, true, true, true};
    int boxes = 0;
    WarningStep(state, {40, 100, 100}, serch, [&](const char*, const char*, unsigned) { ++boxes; });
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(state.AllowWarnings, serch == 1) << "Serch " << serch;
  }
}

TEST(WarningStep, ReArmsOnTheReadingAsNestedTicksLeftIt) {
  // The reading recovers while the 30 % warning is open; the outer tick re-arms on the new
  // reading and its 50 % check finds the notice already re-armed by the nested tick.
  TWarningState state{true, false, false, true, true, true};
  TResourceSample sample{25, 100, 100};
  std::vector<std::string> outer;
  WarningStep(state, sample, 0, [&](const char* text, const char*, unsigned) {
    outer.push_back(text);
    sample.SysFree = 60;
    // A nested tick while the box is open (the program tells it so): it shows nothing.
    WarningStep(
        state, sample, 1, [&](const char*, const char*, unsigned) { FAIL(); }, true);
  });
  EXPECT_EQ(outer.size(), 2u);
  EXPECT_TRUE(state.Armed30);
  EXPECT_TRUE(state.Armed50);
}

} // namespace
