/*
 * Mirrors a TTrackBar in a horizontal QSlider. The user's moves push positions onto FQueued and
 * the event queue. Apply matches the model's positions against that queue before it moves the
 * slider, then sets the steps and ticks. paintEvent draws the ticks inset from the edge.
 */
#include "qt/QtTrackBar.h"

#include "ui/EventQueue.h"
#include "ui/TrackBar.h"

#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <QStylePainter>

#include <algorithm>

QtTrackBar::QtTrackBar(TTrackBar& bar, QWidget* parent, QtPeerContext& context)
    : QSlider(Qt::Horizontal, parent), FBar(bar), FEvents(context.events) {
  // Apply blocks signals, so only the user's moves reach here.
  connect(this, &QSlider::valueChanged, [this](int value) {
    FQueued.push_back(value);
    FEvents.Push(EventQueue::ControlInput{&FBar, TUserInput::Position(value)});
  });
}

void QtTrackBar::Apply(Change what) {
  const QSignalBlocker quiet(this);
  const bool all = what == Change::Created;
  if (all || what == Change::Value) {
    // Example: with 10 and 20 queued and the model at 10, the 10 is dropped and the slider stays
    // at 20. With the model at 15 instead, the queue is cleared and the slider moves to 15.
    const bool echo = !FQueued.empty() && FQueued.front() == FBar.Position();
    if (echo)
      FQueued.pop_front();
    else
      FQueued.clear();
    setRange(FBar.Min(), FBar.Max());
    if (FQueued.empty()) setValue(FBar.Position());
  }
  // The manual ticks stand at the ends of the range, so they follow a range change.
  if (all || what == Change::Options || what == Change::Value) {
    setSingleStep(FBar.LineSize());
    setPageStep(FBar.PageSize());
    switch (FBar.TickStyle()) {
    case TTickStyle::tsNone:
      setTickPosition(NoTicks);
      break;
    case TTickStyle::tsAuto:
      setTickInterval(std::max(1, FBar.Frequency()));
      break;
    case TTickStyle::tsManual:
      // Only the two end ticks.
      setTickInterval(std::max(1, FBar.Max() - FBar.Min()));
      break;
    }
    // tsNone has already set NoTicks, which this step must not overwrite.
    if (FBar.TickStyle() != TTickStyle::tsNone)
      setTickPosition(FBar.TickMarks() == TTickMark::tmTopLeft ? TicksAbove
                      : FBar.TickMarks() == TTickMark::tmBoth  ? TicksBothSides
                                                               : TicksBelow);
  }
  ApplyCommon(*this, FBar, what);
}

void QtTrackBar::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
  painter.drawComplexControl(QStyle::CC_Slider, option);
  if (tickPosition() == NoTicks) return;
  // The groove and handle where the mouse finds them; the ticks moved in from the far edge.
  option.subControls = QStyle::SC_SliderTickmarks;
  // Ticks on both sides are not inset.
  if (tickPosition() == TicksBelow) option.rect.setBottom(option.rect.bottom() - TickMargin);
  if (tickPosition() == TicksAbove) option.rect.setTop(option.rect.top() + TickMargin);
  painter.drawComplexControl(QStyle::CC_Slider, option);
}
