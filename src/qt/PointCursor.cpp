#include "qt/PointCursor.h"

#include <QBitmap>
#include <QImage>

#include <array>
#include <cstring>

namespace {

// A white hand with the index finger raised, outlined in black; blanks are transparent.
const char* const Hand[PointCursorSize] = {
    "                                ", "    ###                         ",
    "   #...#                        ", "   #...#                        ",
    "   #...#                        ", "   #...#                        ",
    "   #...#                        ", "   #...#                        ",
    "   #...####                     ", "   #...#...#                    ",
    "   #...#...####                 ", "   #...#...#...#                ",
    "   #...#...#...####             ", "   #...#...#...#...#            ",
    " ###...#...#...#...#            ", "#..#...#...#...#...#            ",
    "#...#..#...#...#...#            ", " #...#.............#            ",
    "  #................#            ", "  #................#            ",
    "   #...............#            ", "   #...............#            ",
    "    #.............#             ", "    #.............#             ",
    "     #...........#              ", "     #...........#              ",
    "     #...........#              ", "     #############              ",
    "     #...........#              ", "     #...........#              ",
    "     #############              ", "                                ",
};

// One bit per pixel, set where the picture shows one of the given characters.
QBitmap BitsOf(const char* marks) {
  constexpr int rowBytes = PointCursorSize / 8;
  std::array<uchar, rowBytes * PointCursorSize> bits{};
  for (int y = 0; y < PointCursorSize; ++y)
    for (int x = 0; x < PointCursorSize; ++x)
      if (std::strchr(marks, Hand[y][x]))
        bits[static_cast<std::size_t>(y * rowBytes + x / 8)] |= static_cast<uchar>(1 << (x % 8));
  return QBitmap::fromData(QSize(PointCursorSize, PointCursorSize), bits.data(),
                           QImage::Format_MonoLSB);
}

} // namespace

QCursor PointCursor() {
  // Qt's two-colour cursor: bit and mask set is black, mask alone is white, neither shows
  // what lies beneath.
  return QCursor(BitsOf("#"), BitsOf("#."), PointCursorHotX, PointCursorHotY);
}
