#pragma once

class QWidget;

// Where a box or a modal window of ours belongs, so that the window manager keeps it above
// the program's windows rather than below them.

// A window of the program's own (a form's, not a box), with what owning needs to know of it.
// The form's window derives from it, so that owning needs nothing else of that window.
class QtOwnWindow {
public:
  virtual ~QtOwnWindow() = default;
  // The window manager keeps the window above all others.
  bool Above() const { return FAbove; }

protected:
  void SetAbove(bool above) { FAbove = above; }

private:
  bool FAbove = false;
};

// The program's window the user works in: the active one when it is ours, else the first of
// ours that is shown and enabled, else the first shown, else nullptr. `except` never counts
// (the new window itself).
QWidget* OwnerWindow(const QWidget* except);

// One of the program's shown windows is kept on top of all others.
bool OursOnTop(const QWidget* except);

// Makes `window` transient for `owner` (nullptr: for none) without making it a child, so that
// neither deletes the other.
void SetOwner(QWidget& window, QWidget* owner);

// The user went to a window that a box or a modal window disables: that one comes back to the
// front with the focus, so that Enter and Escape reach it. Returns whether there was one.
bool ReturnToModal();
