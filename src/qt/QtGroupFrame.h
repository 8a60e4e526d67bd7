#pragma once

#include <QFont>

class QGroupBox;

// A group box's frame as the designs draw it: the frame's top line runs through the middle of
// the caption, which stands a little in from the left, so that children placed below the
// caption are inside the frame. A caption wider than the box (our font is wider than the
// designs') is condensed to fit, never cut short.
namespace GroupFrame {

// Where the caption begins, and the gap on either side of it in the frame's line.
constexpr int TitleIndent = 8;
constexpr int TitleGap = 2;

// The caption's font: the box's, condensed as far as the caption needs to fit.
QFont TitleFont(const QGroupBox& box);
// The height of the frame's top line.
int Top(const QGroupBox& box);
// Paints the frame and the caption, in the box's paint event.
void Paint(QGroupBox& box);

} // namespace GroupFrame
