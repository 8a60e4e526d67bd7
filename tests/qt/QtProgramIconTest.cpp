// The program's icon as drawn: a transparent margin, the dark case, the light face and the three
// bars in their colours, 32 by 32 pixels.

#include "qt/ProgramIcon.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(ProgramIcon, EachPartHasItsColour) {
  const QImage image =
      ProgramIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(image.size(), QSize(32, 32));
  struct Spot {
    const char* part;
    int x, y;
    QRgb colour;
  } const spots[] = {
      {"margin", 0, 0, 0x00000000},      {"foot gap", 10, 30, 0x00000000},
      {"case", 1, 3, 0xFF000000},        {"foot", 5, 30, 0xFF000000},
      {"shadow", 29, 10, 0xFF808080},    {"face", 3, 5, 0xFFC0C0C0},
      {"highlight", 2, 4, 0xFFFFFFFF},   {"blue bar", 6, 8, 0xFF0000FF},
      {"lime bar", 14, 16, 0xFF00FF00},  {"red bar", 24, 22, 0xFFFF0000},
      {"blue track", 22, 9, 0xFFC0C0C0},
  };
  for (const Spot& spot : spots)
    EXPECT_EQ(image.pixel(spot.x, spot.y), spot.colour) << spot.part;
}

} // namespace
