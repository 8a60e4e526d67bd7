#pragma once

#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"

#include <QPlainTextEdit>

class TMemo;

// A memo: the model's lines in a sunken box of the model's background colour, wrapped at the
// box's width when WordWrap is on, with the scroll bars the model asks for, scrolled so that
// TopLine is the first line in view. Text the user edits (in a memo that allows it) is queued
// as the memo's new text.
class QtMemo : public QPlainTextEdit, public QtPeer {
public:
  QtMemo(TMemo& memo, QWidget* parent, QtPeerContext& context);
  QWidget& Widget() override { return *this; }
  void Apply(Change what) override;

private:
  QString ModelText() const;
  void ApplyTopLine();

  TMemo& FMemo;
  QPalette FDefaultPalette;
};
