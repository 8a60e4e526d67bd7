/*
 * Turns Qt key presses into the model's keys. KeyOf maps a press to a TKey, Keeps leaves editing
 * keys to line edits and writable plain text edits, and eventFilter queues every other mapped key,
 * pressed in a form window's client area, as KeyPressed for that form and swallows the press.
 */
#include "qt/QtKeyRouter.h"

#include "qt/QtFormWindow.h"
#include "ui/EventQueue.h"
#include "ui/WindowRules.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

std::optional<TKey> KeyOf(const QKeyEvent& event) {
  // Keypad and Shift are masked out so that a keypad arrow maps as the main one does; Shift is
  // read apart, and only Tab uses it.
  const Qt::KeyboardModifiers held = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  const bool shift = event.modifiers() & Qt::ShiftModifier;
  if (held == Qt::ControlModifier) {
    // The page keys; Qt reports Ctrl+Shift+Tab as Backtab.
    switch (event.key()) {
    case Qt::Key_Tab:
      return shift ? TKey::CtrlBackTab : TKey::CtrlTab;
    case Qt::Key_Backtab:
      return TKey::CtrlBackTab;
    case Qt::Key_PageUp:
      return TKey::CtrlPageUp;
    case Qt::Key_PageDown:
      return TKey::CtrlPageDown;
    default:
      return std::nullopt;
    }
  }
  // Alt, Meta, or Ctrl together with another modifier give no key of ours.
  if (held != Qt::NoModifier) return std::nullopt;
  switch (event.key()) {
  case Qt::Key_Up:
    return TKey::Up;
  case Qt::Key_Down:
    return TKey::Down;
  case Qt::Key_Left:
    return TKey::Left;
  case Qt::Key_Right:
    return TKey::Right;
  case Qt::Key_PageUp:
    return TKey::PageUp;
  case Qt::Key_PageDown:
    return TKey::PageDown;
  case Qt::Key_Home:
    return TKey::Home;
  case Qt::Key_End:
    return TKey::End;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return TKey::Enter;
  case Qt::Key_Escape:
    return TKey::Escape;
  case Qt::Key_Tab:
    return shift ? TKey::BackTab : TKey::Tab;
  case Qt::Key_Backtab:
    return TKey::BackTab;
  case Qt::Key_Space:
    return TKey::Space;
  default:
    return std::nullopt;
  }
}

bool QtKeyRouter::Keeps(const QWidget& widget, TKey key) {
  if (qobject_cast<const QLineEdit*>(&widget)) return EditKeeps(key);
  if (auto* text = qobject_cast<const QPlainTextEdit*>(&widget); text && !text->isReadOnly())
    return WritableMemoKeeps(key);
  return false;
}

bool QtKeyRouter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto& widget = static_cast<QWidget&>(*watched);
  auto* window = dynamic_cast<QtFormWindow*>(widget.window());
  const std::optional<TKey> key = KeyOf(static_cast<QKeyEvent&>(*event));
  // A press outside a form window, in its menu bar, of an unmapped key, or of a key the widget
  // keeps goes on to Qt untouched.
  if (!window || !key || !window->Holds(widget) || Keeps(widget, *key)) return false;
  FEvents.Push(EventQueue::KeyPressed{&window->Form(), *key});
  return true;
}
