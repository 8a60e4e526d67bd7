// The schemes' colours at the terminal's depth.

#include "tty/TtyColor.h"

#include <gtest/gtest.h>

namespace {

// The first argument is the COLORTERM value and the second the terminfo colour count. "truecolor"
// or "24bit" give Direct even with a count of 8. Any other value, or none, leaves the choice to
// the count: 256 gives the palette, and 88 falls below it to Sixteen.
TEST(TtyColorTest, DepthFollowsColortermThenTerminfo) {
  EXPECT_EQ(DepthFor("truecolor", 8), ColorDepth::Direct);
  EXPECT_EQ(DepthFor("24bit", 256), ColorDepth::Direct);
  EXPECT_EQ(DepthFor("yes", 256), ColorDepth::Palette256);
  EXPECT_EQ(DepthFor(nullptr, 256), ColorDepth::Palette256);
  EXPECT_EQ(DepthFor(nullptr, 88), ColorDepth::Sixteen);
  EXPECT_EQ(DepthFor(nullptr, 16), ColorDepth::Sixteen);
  EXPECT_EQ(DepthFor(nullptr, 8), ColorDepth::Eight);
  EXPECT_EQ(DepthFor(nullptr, 0), ColorDepth::None);
  // NO_COLOR, where it says anything, wins over both.
  EXPECT_EQ(DepthFor("truecolor", 256, "1"), ColorDepth::None);
  // An empty NO_COLOR says nothing, so the colour count decides again.
  EXPECT_EQ(DepthFor(nullptr, 256, ""), ColorDepth::Palette256);
}

struct Nearest {
  TColor color; // 0x00BBGGRR
  // The expected index in the 256-colour palette.
  int palette;
  // The expected index among the eight basic colours. ColorParams adds it to 30 or 40, so lime's 2
  // gives 32.
  int basic;
};

class NearestTest : public testing::TestWithParam<Nearest> {};

// Navy rounds to blue (4) among eight colours but keeps its own darker palette index, 18. Silver
// and grey both round to white (7), while 0x303030 rounds to black (0).
TEST_P(NearestTest, PicksTheClosestColour) {
  EXPECT_EQ(Nearest256(GetParam().color), GetParam().palette);
  EXPECT_EQ(Nearest8(GetParam().color), GetParam().basic);
}

// The gauges' colours of the schemes (blue, lime, red), greys and an orange.
INSTANTIATE_TEST_SUITE_P(Cases, NearestTest,
                         testing::Values(Nearest{clBlack, 16, 0}, Nearest{clWhite, 231, 7},
                                         Nearest{clBlue, 21, 4}, Nearest{clLime, 46, 2},
                                         Nearest{clRed, 196, 1}, Nearest{clNavy, 18, 4},
                                         Nearest{0xC0C0C0, 250, 7}, Nearest{clGray, 244, 7},
                                         Nearest{0x303030, 236, 0}, Nearest{0x4080FF, 209, 3}));

TEST(TtyColorTest, SystemColoursResolve) {
  // System colour constants resolve to fixed RGB values. An ordinary RGB value passes through
  // unchanged.
  EXPECT_EQ(Resolve(clWindowText), clBlack);
  EXPECT_EQ(Resolve(clBtnFace), 0xC0C0C0u);
  EXPECT_EQ(Resolve(clWindow), clWhite);
  EXPECT_EQ(Resolve(0x123456), 0x123456u);
}

TEST(TtyColorTest, ParametersAtEachDepth) {
  // Red in the low byte: 0x0080FF is orange (255, 128, 0).
  EXPECT_EQ(ColorParams(0x0080FF, ColorDepth::Direct, false), "38;2;255;128;0");
  EXPECT_EQ(ColorParams(0x0080FF, ColorDepth::Direct, true), "48;2;255;128;0");
  EXPECT_EQ(ColorParams(clRed, ColorDepth::Palette256, true), "48;5;196");
  // At eight colours the basic index is added to 30 for text or 40 for ground: lime gives 32 and
  // blue gives 44. At sixteen, grey and red take the bright forms 90 and 101, while navy keeps the
  // plain 44.
  EXPECT_EQ(ColorParams(clLime, ColorDepth::Eight, false), "32");
  EXPECT_EQ(ColorParams(clBlue, ColorDepth::Eight, true), "44");
  EXPECT_EQ(ColorParams(clGray, ColorDepth::Sixteen, false), "90");
  EXPECT_EQ(ColorParams(clRed, ColorDepth::Sixteen, true), "101");
  EXPECT_EQ(ColorParams(clNavy, ColorDepth::Sixteen, true), "44");
  // Without colour no parameters are produced, so no colour sequence is written.
  EXPECT_EQ(ColorParams(clRed, ColorDepth::None, true), "");
}

// What must stay readable at every depth: an inactive frame and greyed text (grey on
// silver), a bar's empty part (its colour on white), a caption on navy.
TEST(TtyColorTest, TextNeverTakesItsGroundsColour) {
  // Each case gives the expected foreground parameters followed by the background ones, as one
  // string.
  struct Case {
    TColor fg, bg;
    ColorDepth depth;
    const char* params;
  } cases[] = {
      {clGray, 0xC0C0C0, ColorDepth::Eight, "30;47"},
      {clGray, 0xC0C0C0, ColorDepth::Sixteen, "90;47"},
      {clGray, 0xC0C0C0, ColorDepth::Palette256, "38;5;244;48;5;250"},
      {0xC0C0C0, clWhite, ColorDepth::Eight, "30;47"},
      {clNavy, clBlue, ColorDepth::Eight, "37;44"},
      {clBlack, clBlack, ColorDepth::Direct, "38;2;255;255;255;48;2;0;0;0"},
      {clGray, 0xC0C0C0, ColorDepth::None, ""},
  };
  // When the text would come out in its ground's colour, its colour is changed. At eight colours,
  // grey on silver and silver on white both become black (30) on white (47), and navy on blue
  // becomes 37 on 44. At Direct, black on black becomes white text. At 256 colours, grey 244 and
  // silver 250 differ, so both are kept.
  for (const Case& c : cases)
    EXPECT_EQ(CellColorParams(c.fg, c.bg, c.depth), c.params) << static_cast<int>(c.depth);
}

// Without colours, reverse video is chosen only for light text on a dark ground, as with white on
// navy and silver on blue. Black or grey text on silver stays plain.
TEST(TtyColorTest, WithoutColoursOnlyLightOnDarkIsReversed) {
  EXPECT_TRUE(ReversedWithoutColor(clWhite, clNavy));
  EXPECT_TRUE(ReversedWithoutColor(0xC0C0C0, clBlue));
  EXPECT_FALSE(ReversedWithoutColor(clBlack, 0xC0C0C0));
  EXPECT_FALSE(ReversedWithoutColor(clGray, 0xC0C0C0));
}

} // namespace
