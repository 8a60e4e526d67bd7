#include "qt/QtWorkArea.h"

#include "qt/QtSwayIpc.h"

#include <QGuiApplication>
#include <QScreen>

QtWorkArea::QtWorkArea() {
  Follow(QGuiApplication::primaryScreen());
  FScreenChanged = QObject::connect(qApp, &QGuiApplication::primaryScreenChanged,
                                    [this](QScreen* screen) { Follow(screen); });
}

QtWorkArea::~QtWorkArea() {
  QObject::disconnect(FScreenChanged);
  QObject::disconnect(FAreaChanged);
}

void QtWorkArea::Follow(QScreen* screen) {
  QObject::disconnect(FAreaChanged);
  if (!screen) return;
  FAreaChanged = QObject::connect(screen, &QScreen::availableGeometryChanged,
                                  [this](const QRect& area) { Set(area); });
  // XWayland reports no work area under sway: sway is asked for the room its bars leave.
  std::optional<QRect> sway = QtSwayIpc::Active() ? QtSwayIpc::WorkArea() : std::nullopt;
  Set(sway.value_or(screen->availableGeometry()));
}

void QtWorkArea::Set(const QRect& area) {
  if (area == FArea) return;
  const QRect before = FArea;
  FArea = area;
  // The first area is no change: nothing was placed by another.
  if (before.isValid() && FMoved) FMoved(before, area);
}
