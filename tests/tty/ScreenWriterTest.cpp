// The terminal gets what changed, in its colours, with hyperlinks.

#include "tty/ScreenWriter.h"

#include <gtest/gtest.h>

#include <malloc.h>

namespace {

TEST(ScreenWriterTest, FirstFrameWholeThenOnlyTheChangedCells) {
  ScreenWriter writer(ColorDepth::Palette256);
  CellGrid grid(4, 2);
  grid.Text(0, 0, "ab", {}, grid.Bounds());
  const std::string first = writer.Frame(grid);
  EXPECT_EQ(first.rfind("\x1b[0m\x1b[2J", 0), 0u);
  EXPECT_NE(first.find("ab"), std::string::npos);

  EXPECT_EQ(writer.Frame(grid), "") << "nothing changed, nothing written";

  grid.Put(3, 1, U'秒', {}, grid.Bounds()); // cut at the grid's end: a blank, unchanged
  grid.Put(1, 1, U'x', {clRed, clWhite}, grid.Bounds());
  EXPECT_EQ(writer.Frame(grid), "\x1b[2;2H\x1b[0;38;5;196;48;5;231mx\x1b[0m");

  writer.Invalidate();
  EXPECT_EQ(writer.Frame(grid).rfind("\x1b[0m\x1b[2J", 0), 0u);
}

// A cell whose character stays but whose look changes is written again: Tab moves the focus
// highlight (reverse video) without a character changing.
TEST(ScreenWriterTest, AChangeOfLookAloneIsWritten) {
  const std::pair<const char*, void (*)(CellGrid&, CellStyle&)> changes[] = {
      {"foreground", [](CellGrid&, CellStyle& s) { s.fg = clRed; }},
      {"background", [](CellGrid&, CellStyle& s) { s.bg = clNavy; }},
      {"bold", [](CellGrid&, CellStyle& s) { s.bold = true; }},
      {"underline", [](CellGrid&, CellStyle& s) { s.underline = true; }},
      {"reverse", [](CellGrid&, CellStyle& s) { s.reverse = true; }},
      {"link", [](CellGrid& g, CellStyle& s) { s.link = g.AddLink("https://x.test/"); }},
  };
  for (const auto& [what, change] : changes) {
    ScreenWriter writer(ColorDepth::Palette256);
    CellGrid grid(3, 1);
    grid.Text(0, 0, "ok", {}, grid.Bounds());
    (void)writer.Frame(grid);
    CellStyle style;
    change(grid, style);
    grid.Restyle({1, 0, 1, 1}, style);
    const std::string frame = writer.Frame(grid);
    EXPECT_EQ(frame.rfind("\x1b[1;2H", 0), 0u) << what << ": " << frame;
    EXPECT_NE(frame.find('k'), std::string::npos) << what;
    EXPECT_EQ(frame.find('o'), std::string::npos) << what << ": the unchanged cell again";
  }
}

TEST(ScreenWriterTest, CursorMovesOnlyWhereCellsAreSkipped) {
  ScreenWriter writer(ColorDepth::Eight);
  CellGrid grid(6, 1);
  (void)writer.Frame(grid);
  grid.Text(0, 0, "残x", {}, grid.Bounds());
  grid.Put(5, 0, U'y', {}, grid.Bounds());
  // The full-width character moves the cursor two cells; y needs a move of its own.
  EXPECT_EQ(writer.Frame(grid), "\x1b[1;1H\x1b[0;30;47m残x\x1b[1;6Hy\x1b[0m");
}

TEST(ScreenWriterTest, LinksAreOpenedAndClosed) {
  ScreenWriter writer(ColorDepth::Direct);
  CellGrid grid(8, 1);
  (void)writer.Frame(grid);
  CellStyle link{clBlue, clWhite};
  // A control character in the target would end the sequence early: it is left out.
  link.link = grid.AddLink("https://example.org/\x1b]x");
  grid.Text(1, 0, "ab", link, grid.Bounds());
  EXPECT_EQ(writer.Frame(grid), "\x1b[1;2H\x1b[0;38;2;0;0;255;48;2;255;255;255m"
                                "\x1b]8;;https://example.org/]x\x1b\\ab\x1b]8;;\x1b\\\x1b[0m");
}

} // namespace

namespace {

TEST(ScreenWriterTest, WithoutColoursOnlyReverseVideoAndBold) {
  ScreenWriter writer(ColorDepth::None);
  CellGrid grid(3, 1);
  (void)writer.Frame(grid);
  CellStyle caption{clBlack, 0xC0C0C0};
  caption.bold = true;
  grid.Put(0, 0, U'a', caption, grid.Bounds());
  grid.Put(1, 0, U'b', {clWhite, clNavy}, grid.Bounds());
  EXPECT_EQ(writer.Frame(grid), "\x1b[1;1H\x1b[0;1ma\x1b[0;7mb\x1b[0m");
}

// After the largest screen, a small one holds only its own cells: the grid and the writer's
// copy of the last frame give the large one's back.
TEST(ScreenWriterTest, ASmallerScreenGivesTheLargerOnesCellsBack) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator keeps no count that mallinfo2 reports";
#endif
  auto inUse = [] {
    const struct mallinfo2 now = ::mallinfo2();
    return now.uordblks + now.hblkhd;
  };
  ScreenWriter writer(ColorDepth::Palette256);
  CellGrid grid(80, 24);
  writer.Frame(grid);
  const std::size_t before = inUse();
  grid.Resize(kMaxCols, kMaxRows);
  writer.Frame(grid);
  const std::size_t large = sizeof(Cell) * kMaxCols * kMaxRows;
  ASSERT_GT(inUse(), before + large) << "the large screen was never held";
  grid.Resize(80, 24);
  writer.Frame(grid);
  EXPECT_LT(inUse(), before + large / 10);
}

} // namespace
