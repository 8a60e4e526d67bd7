#pragma once

#include <QMetaObject>
#include <QPoint>
#include <QRect>

#include <functional>

class QScreen;

// The part of the primary screen that windows are placed in: the screen less what panels
// reserve (Qt's available geometry). The forms' Left and Top count from its top-left corner,
// so the design's corners are the corners of the work area, clear of the panels. It follows
// the screen: a panel that appears or goes later, or another primary screen, is reported.
class QtWorkArea {
public:
  using Moved = std::function<void(const QRect& before, const QRect& now)>;

  QtWorkArea();
  ~QtWorkArea();
  QtWorkArea(const QtWorkArea&) = delete;
  QtWorkArea& operator=(const QtWorkArea&) = delete;

  // Called after the work area has changed, with the one before.
  void OnMoved(Moved moved) { FMoved = std::move(moved); }
  const QRect& Area() const { return FArea; }

  // A point of the model's place on the screen, and back.
  QPoint ToScreen(QPoint model) const { return model + FArea.topLeft(); }
  QPoint ToModel(QPoint screen) const { return screen - FArea.topLeft(); }

private:
  void Follow(QScreen* screen);
  void Set(const QRect& area);

  QRect FArea;
  Moved FMoved;
  QMetaObject::Connection FScreenChanged;
  QMetaObject::Connection FAreaChanged;
};
