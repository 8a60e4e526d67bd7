#pragma once

#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"

#include <QPlainTextEdit>

class TMemo;

// A memo: the model's lines in a sunken box of the model's background colour, wrapped at the
// box's width when WordWrap is on, with the scroll bars the model asks for, scrolled so that
// TopLine is the first line in view. Text the user edits (in a memo that allows it) is queued
// as the memo's new text, and the line the user scrolls to the top as its new TopLine.
class QtMemo : public QPlainTextEdit, public QtPeer {
public:
  QtMemo(TMemo& memo, QWidget* parent, QtPeerContext& context);
  QWidget& Widget() override { return *this; }
  void Apply(Change what) override;

protected:
  // Ctrl+Home and Ctrl+End go to the text's top and end also when it is read-only, where Qt
  // leaves them to nothing.
  void keyPressEvent(QKeyEvent* event) override;
  // Named for a screen reader as it shows, when the window's caption is set: by the label
  // above it, else by its window (the help text is the help window's one control).
  void showEvent(QShowEvent* event) override;

private:
  QString ModelText() const;
  void ApplyTopLine();
  // The text's line at the top of the view.
  int TopBlock() const;

  TMemo& FMemo;
  QPalette FDefaultPalette;
  bool FApplying = false;
};
