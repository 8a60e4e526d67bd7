// The rulebook's table against the terminal desktop's answers: the frame buttons it draws and
// takes clicks on.

#include "../ui/WindowRulesTable.h"

#include "tty/TtyFormPeer.h"

#include <gtest/gtest.h>

namespace {

class TtyBoxRulesTest : public ::testing::TestWithParam<BoxRule> {};

TEST_P(TtyBoxRulesTest, TheFrameHasTheButtonsTheRulesGive) {
  const BoxRule& rule = GetParam();
  TForm form(nullptr);
  form.SetBorderStyle(rule.style);
  form.SetBorderIcons(rule.icons);
  const CellRect outer{0, 0, 40, 10};
  EXPECT_EQ(!TtyFormPeer::CloseCells(form, outer).Empty(), rule.close);
  EXPECT_EQ(!TtyFormPeer::MinimizeCells(form, outer).Empty(), rule.minimize);
}

INSTANTIATE_TEST_SUITE_P(Windows, TtyBoxRulesTest, ::testing::ValuesIn(BoxRules()),
                         [](const auto& c) { return CaseName(c.param); });

} // namespace
