#pragma once

#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"

#include <QGroupBox>

class TGroupBox;

// A group box: a frame with its caption as the title; the children stand inside it. Drawn as
// the designs have it: the frame's top line runs through the middle of the caption, which
// stands a little in from the left, so that children placed below the caption are inside the
// frame. A caption wider than the box (our font is wider than the designs') is condensed to
// fit, never cut short.
class QtGroupBox : public QGroupBox, public QtPeer {
public:
  // Where the caption begins, and the gap on either side of it in the frame's line.
  static constexpr int TitleIndent = 8;
  static constexpr int TitleGap = 2;

  QtGroupBox(TGroupBox& box, QWidget* parent, QtPeerContext& context);
  QWidget& Widget() override { return *this; }
  void Apply(Change what) override;

  // The caption's font: the box's, condensed as far as the caption needs to fit.
  QFont TitleFont() const;
  // The height of the frame's top line.
  int FrameTop() const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TGroupBox& FBox;
  QPalette FDefaultPalette;
};
