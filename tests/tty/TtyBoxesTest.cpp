// Message boxes: centred on the screen, their text wrapped to it, answered by the keys that
// answer them, the last opened first.

#include "tty/TtyBoxes.h"
#include "tty/CellText.h"
#include "ui/EventQueue.h"

#include "TtyTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

// The second box opened is on top. Tab, Down and BackTab are taken by it but answer nothing, so no
// event is queued. Enter then closes the top box and reports the id Open gave it, and Escape
// closes the box beneath, the first one opened, whose id is 1.
TEST(TtyBoxesTest, KeysAnswerTheTopBoxOnly) {
  TtyBoxes boxes;
  EventQueue events;
  boxes.Open("first", "one", MB_OK);
  const int second = boxes.Open("second", "two", MB_OK | MB_ICONEXCLAMATION);
  for (TKey key : {TKey::Tab, TKey::Down, TKey::BackTab})
    boxes.Key(key, events);
  EXPECT_EQ(Delivered(events), Events{});
  boxes.Key(TKey::Enter, events);
  EXPECT_EQ(Delivered(events), Events{"box closed " + std::to_string(second)});
  boxes.Key(TKey::Escape, events);
  EXPECT_EQ(Delivered(events), Events{"box closed 1"});
  EXPECT_FALSE(boxes.Any());
}

TEST(TtyBoxesTest, ClosedByTheProgramWithoutAnAnswer) {
  TtyBoxes boxes;
  EventQueue events;
  const int id = boxes.Open("text", "caption", MB_OK);
  // Close tells whether a box with that id was still open, so the second call on the same id
  // returns false.
  EXPECT_TRUE(boxes.Close(id));
  EXPECT_FALSE(boxes.Close(id));
  // With no box left, Enter has nothing to answer, so closing a box from the program sends no "box
  // closed" event.
  boxes.Key(TKey::Enter, events);
  EXPECT_EQ(Delivered(events), Events{});
}

TEST(TtyBoxesTest, ALongTextWrapsInsideTheScreenAndOkAnswers) {
  TtyBoxes boxes;
  EventQueue events;
  boxes.Open(
      "システムリソース残りが30%を割りました。念のため実行中のアプリケーションを減らしましょう。",
      "Velmora:警告", MB_OK | MB_ICONEXCLAMATION);
  // At 40 columns the text is far wider than the screen, so the box must wrap it over several
  // rows.
  CellGrid grid(40, 14);
  boxes.Draw(grid);
  // The whole width with the frame on both edges, and the whole text within, line by line.
  std::string all;
  for (int row = 0; row < grid.Rows(); ++row) {
    const std::string line = Row(grid, row);
    // Only rows that hold the icon glyph are checked for the frame. The box spans the full 40
    // columns, so its side bars sit at columns 0 and 39.
    if (line.find("/!\\") != std::string::npos) {
      EXPECT_EQ(grid.At(0, row).code, U'║');
      EXPECT_EQ(grid.At(39, row).code, U'║');
    }
    // Blanks and side bars are dropped, so the wrapped rows join back into the icon and the whole
    // text. A character lost at a line break would make the search fail.
    for (char32_t code : DecodeUtf8(line))
      if (code != U' ' && code != U'║') AppendUtf8(all, code);
  }
  EXPECT_NE(
      all.find(
          "/!\\システムリソース残りが30%を割りました。念のため実行中のアプリケーションを減らしま"
          "しょう。"),
      std::string::npos)
      << all;
  // OK is on the row above the bottom frame, centred.
  int ok = -1;
  for (int row = 0; row < grid.Rows(); ++row)
    if (Row(grid, row).find("[  OK  ]") != std::string::npos) ok = row;
  // OK must sit below the top frame, and the row under it must begin with the bottom-left corner.
  ASSERT_GT(ok, 0);
  EXPECT_EQ(grid.At(0, ok + 1).code, U'╚');
  // The cursor stands on OK, for tools that follow it.
  const CellRect focus = boxes.Focus(grid.Cols(), grid.Rows());
  EXPECT_EQ(focus.row, ok);
  EXPECT_EQ(grid.At(focus.col, ok).code, U'[');
  EXPECT_EQ(grid.At(focus.col + 3, ok).code, U'O');
  // Column 5 is inside the box but left of the button, so the press is ignored. Column 20, the
  // middle of 40, lands on the centred button and closes box 1.
  boxes.Mouse({TtyMouse::Button::Left, 5, ok}, events, grid.Cols(), grid.Rows());
  EXPECT_EQ(Delivered(events), Events{}) << "beside OK";
  boxes.Mouse({TtyMouse::Button::Left, 20, ok}, events, grid.Cols(), grid.Rows());
  EXPECT_EQ(Delivered(events), Events{"box closed 1"});
}

// At 30 columns the sentence cannot fit on one row. It breaks after "module, ", and the rest goes
// on the next row.
TEST(TtyBoxesTest, ALineBreaksAfterAPhraseThatFits) {
  TtyBoxes boxes;
  boxes.Open("Cannot load the module, try again", "Velmora", MB_OK);
  CellGrid grid(30, 12);
  boxes.Draw(grid);
  int first = -1;
  for (int row = 0; row < grid.Rows(); ++row)
    if (Row(grid, row).find("Cannot load the module, ") != std::string::npos) first = row;
  ASSERT_GE(first, 0);
  EXPECT_NE(Row(grid, first + 1).find(" try again "), std::string::npos) << Row(grid, first + 1);
}

// The modal flags mixed into two cases must not change the glyph. Flags with no icon bits give an
// empty string.
TEST(TtyBoxesTest, TheIconFollowsTheFlagsIconBitsAlone) {
  const std::pair<unsigned, const char*> cases[] = {
      {MB_OK, ""},
      {MB_ICONSTOP | MB_SYSTEMMODAL, "(X)"},
      {MB_ICONEXCLAMATION, "/!\\"},
      {MB_ICONINFORMATION | MB_TASKMODAL, "(i)"},
  };
  for (const auto& [flags, glyph] : cases)
    EXPECT_STREQ(TtyBoxes::Glyph(flags), glyph) << flags;
}

} // namespace
