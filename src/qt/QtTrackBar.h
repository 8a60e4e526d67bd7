#pragma once

#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"

#include <QSlider>

#include <deque>

class TTrackBar;

// A track bar: a horizontal slider over the model's range. A move of the mouse is queued as a
// position; the arrow, page, Home and End keys go to the model, whose steps and directions
// differ from Qt's.
class QtTrackBar : public QSlider, public QtPeer {
public:
  QtTrackBar(TTrackBar& bar, QWidget* parent, QtPeerContext& context);
  QWidget& Widget() override { return *this; }
  void Apply(Change what) override;

  // Rows left clear along the edge the ticks are on: the style draws its tick marks against
  // the widget's edge, where the designs put the labels that name the ends of the range.
  static constexpr int TickMargin = 4;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TTrackBar& FBar;
  EventQueue& FEvents;
  // Positions queued but not yet taken by the model: while a drag goes on, the model's
  // earlier positions must not pull the slider back.
  std::deque<int> FQueued;
};
