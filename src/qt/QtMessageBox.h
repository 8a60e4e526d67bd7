#pragma once

#include <QMessageBox>

// A message box with one OK button, sized for the program's texts rather than by Qt's rule
// (half the screen at most, wrapping anywhere in a Japanese text): its text keeps to one line up
// to three quarters of the screen and wraps at phrases beyond, and the box is wide enough for
// the window manager to show its whole caption. It asks for no minimise or maximise, and stays
// above the program's windows.
class QtMessageBox : public QMessageBox {
public:
  // `onTop`: kept on top of all windows.
  QtMessageBox(const QString& text, const QString& caption, Icon icon, bool onTop);

  // The widest a line of text may be on a screen that wide.
  static int TextLimit(int screenWidth);
  // The width a title bar needs to show the caption whole, with its buttons.
  static int CaptionWidth(const QString& caption);

protected:
  // A window manager that minimises a box anyway (some offer it on every dialog, whatever the
  // hints say) sees it come back at once: hidden, it would leave the program's windows
  // disabled with nothing to answer.
  void changeEvent(QEvent* event) override;
  // Sized once per text and caption: a new caption is fitted, a layout request is not.
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  // Undoes Qt's sizing: the lines as broken here, the box as wide as they and the caption are.
  void Fit();
};
