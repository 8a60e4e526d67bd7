#pragma once

#include "ui/Input.h"

#include <QObject>

#include <optional>

class QKeyEvent;
class QWidget;
class EventQueue;

// The key of ours a Qt key press stands for, or nothing (a typed character, a key with Alt held,
// Ctrl with anything but a page key). Shift+Tab is BackTab; Shift on any other key is not
// looked at.
std::optional<TKey> KeyOf(const QKeyEvent& event);

// Watches every key press of the application. A key of ours pressed in one of our windows is
// queued for the window's form, which gives it to its focused control first; the widget never
// sees it, so that Tab follows the model's tab order and a track bar steps as the model says.
// Only the keys that edit or move the cursor in a text field stay with it.
class QtKeyRouter : public QObject {
public:
  explicit QtKeyRouter(EventQueue& events) : FEvents(events) {}

  bool eventFilter(QObject* watched, QEvent* event) override;

  // The widget handles this key itself.
  static bool Keeps(const QWidget& widget, TKey key);

private:
  EventQueue& FEvents;
};
