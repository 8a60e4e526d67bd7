#include "qt/ProgramIcon.h"

#include <QImage>
#include <QPixmap>

namespace {

constexpr int kSide = 32;

// What each character of the picture stands for; any other is transparent. The pixels are set
// from this table rather than read as an XPM image: Qt's reader parses the colours with sscanf,
// which alone brought 64 KB of the C library into memory at every start.
struct Ink {
  char key;
  QRgb colour;
};
constexpr Ink kInks[] = {{'.', 0xFF000000}, {'+', 0xFF808080}, {'@', 0xFFC0C0C0}, {'#', 0xFFFFFFFF},
                         {'b', 0xFF0000FF}, {'g', 0xFF00FF00}, {'r', 0xFFFF0000}};

QRgb ColourOf(char key) {
  for (const Ink& ink : kInks)
    if (ink.key == key) return ink.colour;
  return 0;
}

// A light meter face in a dark case, with a blue, a lime and a red bar on their grey tracks;
// a space is transparent.
// clang-format off
const char* const kPicture[kSide] = {
    "                                ",
    "                                ",
    "                                ",
    " .............................. ",
    " .###########################+. ",
    " .#@@@@@@@@@@@@@@@@@@@@@@@@@@+. ",
    " .#@++++++++++++++++++++++++@+. ",
    " .#@+#######################@+. ",
    " .#@+#bbbbbbbbbbbbbbbb@@@@##@+. ",
    " .#@+#bbbbbbbbbbbbbbbb@@@@##@+. ",
    " .#@+#bbbbbbbbbbbbbbbb@@@@##@+. ",
    " .#@+#++++++++++++++++######@+. ",
    " .#@+#######################@+. ",
    " .#@+#######################@+. ",
    " .#@+#ggggggggg@@@@@@@@@@@##@+. ",
    " .#@+#ggggggggg@@@@@@@@@@@##@+. ",
    " .#@+#ggggggggg@@@@@@@@@@@##@+. ",
    " .#@+#+++++++++#############@+. ",
    " .#@+#######################@+. ",
    " .#@+#######################@+. ",
    " .#@+#rrrrrrrrrrrrrrrrrrr@##@+. ",
    " .#@+#rrrrrrrrrrrrrrrrrrr@##@+. ",
    " .#@+#rrrrrrrrrrrrrrrrrrr@##@+. ",
    " .#@+#+++++++++++++++++++###@+. ",
    " .#@+#######################@+. ",
    " .#@+#######################@+. ",
    " .#@@@@@@@@@@@@@@@@@@@@@@@@@@+. ",
    " .++++++++++++++++++++++++++++. ",
    " .............................. ",
    "     ....              ....     ",
    "     ....              ....     ",
    "                                ",
};
// clang-format on

} // namespace

QIcon ProgramIcon() {
  QImage image(kSide, kSide, QImage::Format_ARGB32);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      image.setPixel(x, y, ColourOf(kPicture[y][x]));
  return QIcon(QPixmap::fromImage(image));
}
