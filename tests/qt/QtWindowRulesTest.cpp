// The rulebook's table against the Qt desktop's answers: the window flags a form gets, the key
// a real key press stands for, and the keys a line edit keeps.

#include "../ui/WindowRulesTable.h"

#include "qt/QtKeyRouter.h"
#include "qt/QtWindowFlags.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// One case per row of the box table; each row gives a style, an icon set and whether the close and
// minimize boxes should follow.
class QtBoxRulesTest : public ::testing::TestWithParam<BoxRule> {};

TEST_P(QtBoxRulesTest, TheWindowFlagsAskForTheBoxesTheRulesGive) {
  const BoxRule& rule = GetParam();
  // Only the close and minimize hints are compared; any other flag WindowFlagsFor sets is left
  // unchecked.
  const Qt::WindowFlags flags = WindowFlagsFor(rule.style, rule.icons, false);
  EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), rule.close);
  EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), rule.minimize);
}

// CaseName turns each row into the test's name, so a failing row shows by name rather than by
// index.
INSTANTIATE_TEST_SUITE_P(Windows, QtBoxRulesTest, ::testing::ValuesIn(BoxRules()),
                         [](const auto& c) { return CaseName(c.param); });

class QtKeyRulesTest : public ::testing::TestWithParam<KeyRule> {};

TEST_P(QtKeyRulesTest, AKeyPressReachesTheFormOrStaysWithTheEditAsTheRulesSay) {
  const KeyRule& rule = GetParam();
  // How a keyboard sends each key to Qt; Ctrl+Shift+Tab comes as Backtab.
  static const std::map<TKey, std::pair<Qt::Key, Qt::KeyboardModifiers>> presses = {
      {TKey::CtrlTab, {Qt::Key_Tab, Qt::ControlModifier}},
      {TKey::CtrlBackTab, {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}},
      {TKey::CtrlPageUp, {Qt::Key_PageUp, Qt::ControlModifier}},
      {TKey::CtrlPageDown, {Qt::Key_PageDown, Qt::ControlModifier}},
      {TKey::Enter, {Qt::Key_Return, Qt::NoModifier}},
      {TKey::Escape, {Qt::Key_Escape, Qt::NoModifier}},
      {TKey::Left, {Qt::Key_Left, Qt::NoModifier}},
      {TKey::Home, {Qt::Key_Home, Qt::NoModifier}},
      {TKey::Space, {Qt::Key_Space, Qt::NoModifier}},
      {TKey::PageDown, {Qt::Key_PageDown, Qt::NoModifier}},
      {TKey::Tab, {Qt::Key_Tab, Qt::NoModifier}},
  };
  // at throws std::out_of_range for a key the table uses but this map lacks, failing that case
  // instead of sending some default press.
  const auto [key, modifiers] = presses.at(rule.key);
  const QKeyEvent event(QEvent::KeyPress, key, modifiers);
  // The press must map back to the rule's key, e.g. Key_Backtab with Ctrl and Shift must come back
  // as CtrlBackTab.
  EXPECT_EQ(KeyOf(event), rule.key);
  // The single-line and multi-line edits have separate expectations in the table; neither widget
  // is shown or parented.
  QLineEdit edit;
  EXPECT_EQ(QtKeyRouter::Keeps(edit, rule.key), rule.editKeeps);
  QPlainTextEdit memo;
  EXPECT_EQ(QtKeyRouter::Keeps(memo, rule.key), rule.memoKeeps);
}

INSTANTIATE_TEST_SUITE_P(Keys, QtKeyRulesTest, ::testing::ValuesIn(KeyRules()),
                         [](const auto& c) { return CaseName(c.param); });

} // namespace
