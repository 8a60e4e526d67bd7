// Popup menus by keys and mouse: highlighted items skip what cannot be chosen, a choice or a
// dismissal reaches the sink once.

#include "tty/TtyMenus.h"
#include "ui/EventQueue.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"

#include "TtyTestSupport.h"

#include <gtest/gtest.h>

namespace {

class TtyMenusTest : public testing::Test {
protected:
  TtyMenusTest() {
    Add("readings", "sys 70%");
    Add("gap", "-");
    Add("off", "ハード情報 (&H)")->SetEnabled(false);
    Add("hidden", "隠れ (&X)")->SetVisible(false);
    Add("exit", "終了 (&E)");
    FMenus.SetScreen(40, 12);
    FMenus.OpenPopup(FPopup, 38, 11);
  }

  TMenuItem* Add(const char* name, const char* caption) {
    auto* item = new TMenuItem(&FOwner);
    item->SetName(name);
    item->SetCaption(caption);
    FPopup.Items().Add(item);
    return item;
  }

  // What reached the sink since the last call.
  std::vector<std::string> Delivered() { return ::Delivered(FEvents); }

  TComponent FOwner{nullptr};
  TPopupMenu FPopup{nullptr};
  TtyMenus FMenus;
  EventQueue FEvents;
};

using Events = std::vector<std::string>;

TEST_F(TtyMenusTest, ArrowsSkipSeparatorsAndDisabledItemsThenEnterChooses) {
  FMenus.Key(TKey::Down, FEvents);
  FMenus.Key(TKey::Down, FEvents);
  // The cursor stands on the highlighted item, for tools that follow it.
  CellGrid grid(40, 12);
  FMenus.DrawList(grid);
  const CellRect focus = FMenus.Focus();
  ASSERT_FALSE(focus.Empty());
  EXPECT_NE(Row(grid, focus.row).find("終了"), std::string::npos);
  FMenus.Key(TKey::Enter, FEvents);
  EXPECT_EQ(Delivered(), Events{"chosen exit"});
  // The layer closes a popup when it hears of the choice.
  EXPECT_TRUE(FMenus.Open());
  FMenus.Key(TKey::Up, FEvents);
  FMenus.Key(TKey::Up, FEvents);
  FMenus.Key(TKey::Enter, FEvents);
  EXPECT_EQ(Delivered(), Events{"chosen exit"}) << "Up from the first item wraps to the last";
}

TEST_F(TtyMenusTest, UpWithNothingHighlightedLandsOnTheLastItem) {
  FMenus.Key(TKey::Up, FEvents);
  FMenus.Key(TKey::Enter, FEvents);
  EXPECT_EQ(Delivered(), Events{"chosen exit"});
}

TEST_F(TtyMenusTest, EnterWithNothingHighlightedChoosesNothing) {
  FMenus.Key(TKey::Enter, FEvents);
  EXPECT_EQ(Delivered(), Events{});
}

TEST_F(TtyMenusTest, EscapeAndAPressElsewhereDismissOnce) {
  FMenus.Key(TKey::Escape, FEvents);
  EXPECT_FALSE(FMenus.Open());
  EXPECT_EQ(Delivered(), Events{"dismissed"});

  FMenus.OpenPopup(FPopup, 38, 11);
  FMenus.Mouse({TtyMouse::Button::Left, 0, 0}, FEvents);
  EXPECT_FALSE(FMenus.Open());
  EXPECT_EQ(Delivered(), Events{"dismissed"});
}

TEST_F(TtyMenusTest, TheListStaysOnTheScreenAboveTheTrayLine) {
  CellGrid grid(40, 12);
  FMenus.DrawList(grid);
  // Four shown items and the frame: rows 5 to 10, the right edge at column 39.
  EXPECT_EQ(grid.At(39, 5).code, U'┐');
  EXPECT_EQ(grid.At(39, 10).code, U'┘');
  EXPECT_EQ(grid.At(39, 11).code, U' ');
  // A press on an item chooses it; on the disabled one, nothing.
  const int left = grid.Cols() - 2;
  FMenus.Mouse({TtyMouse::Button::Left, left, 8}, FEvents);
  EXPECT_EQ(Delivered(), Events{});
  FMenus.Mouse({TtyMouse::Button::Left, left, 9}, FEvents);
  EXPECT_EQ(Delivered(), Events{"chosen exit"});
}

// On a screen lower than the list, the list keeps above the tray line and scrolls: every item
// can be highlighted, seen and pressed.
TEST_F(TtyMenusTest, AListTallerThanTheScreenScrollsToEveryItem) {
  FMenus.SetScreen(40, 5);
  CellGrid grid(40, 5);
  for (const auto& [key, text] : {std::pair{TKey::Down, "sys 70%"},
                                  {TKey::Down, "終了"},
                                  {TKey::Down, "sys 70%"},
                                  {TKey::Up, "終了"}}) {
    FMenus.Key(key, FEvents);
    grid.Clear();
    FMenus.DrawList(grid);
    const CellRect focus = FMenus.Focus();
    ASSERT_FALSE(focus.Empty()) << text;
    EXPECT_LT(focus.Bottom(), grid.Rows()) << text << " on the tray line";
    EXPECT_NE(Row(grid, focus.row).find(text), std::string::npos) << Row(grid, focus.row);
  }
  FMenus.Mouse({TtyMouse::Button::Left, FMenus.Focus().col, FMenus.Focus().row}, FEvents);
  EXPECT_EQ(Delivered(), Events{"chosen exit"});
}

TEST_F(TtyMenusTest, TheAcceleratorLetterIsUnderlinedAlone) {
  CellGrid grid(40, 12);
  FMenus.DrawList(grid);
  // "終了 (E)" on the list's last row: E after two full-width characters, a blank and "(".
  int row = 0, col = 0;
  for (int r = 0; r < grid.Rows() && !row; ++r)
    for (int c = 0; c < grid.Cols(); ++c)
      if (grid.At(c, r).code == U'終') {
        row = r;
        col = c;
        break;
      }
  ASSERT_GT(row, 0);
  EXPECT_EQ(grid.At(col + 6, row).code, U'E');
  EXPECT_TRUE(grid.At(col + 6, row).style.underline);
  for (int c : {col, col + 5, col + 7})
    EXPECT_FALSE(grid.At(c, row).style.underline) << c;
}

TEST_F(TtyMenusTest, TheUnderlinedLetterChooses) {
  EXPECT_FALSE(FMenus.Letter('h', FEvents)) << "a disabled item";
  EXPECT_FALSE(FMenus.Letter('x', FEvents)) << "a hidden item";
  EXPECT_TRUE(FMenus.Letter('e', FEvents));
  EXPECT_EQ(Delivered(), Events{"chosen exit"});
}

TEST(DropDownRow, BelowTheItemAboveItWhenLowElseAsHighAsFits) {
  struct Case {
    int itemRow, listRows, screenRows, row;
  };
  for (const Case c : {Case{2, 5, 24, 3},   // room below
                       Case{17, 5, 24, 18}, // ends just above the tray line
                       Case{18, 5, 24, 13}, // would cover the tray line: opens upward
                       Case{30, 5, 24, 18}, // the item off the screen: the list still seen
                       Case{3, 8, 10, 1}})  // room neither way: as high as it stays on
    EXPECT_EQ(DropDownRow(c.itemRow, c.listRows, c.screenRows), c.row)
        << c.itemRow << " " << c.listRows << " " << c.screenRows;
}

} // namespace
