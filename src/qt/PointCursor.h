#pragma once

#include <QCursor>

// The program's pointing hand, "POINT": 32 by 32 pixels in black and white, the hot spot at the
// tip of the raised index finger.
constexpr int PointCursorSize = 32;
constexpr int PointCursorHotX = 5;
constexpr int PointCursorHotY = 1;
QCursor PointCursor();
