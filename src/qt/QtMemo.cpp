#include "qt/QtMemo.h"

#include "qt/QtConvert.h"
#include "qt/QtLabelAbove.h"
#include "ui/EventQueue.h"
#include "ui/Memo.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>

QtMemo::QtMemo(TMemo& memo, QWidget* parent, QtPeerContext& context)
    : QPlainTextEdit(parent), FMemo(memo), FDefaultPalette(palette()) {
  // Tab leaves the memo as it leaves any other control.
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, [this, &events = context.events] {
    events.Push(EventQueue::ControlInput{&FMemo, TUserInput::Text(toPlainText().toStdString())});
  });
  // The user's scrolling moves TopLine, so that a later change of the memo keeps the place the
  // user scrolled to; scrolling done while the model's state is applied is not the user's.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, [this, &events = context.events] {
    const int top = TopBlock();
    if (!FApplying && top != FMemo.TopLine())
      events.Push(EventQueue::ControlInput{&FMemo, TUserInput::Position(top)});
  });
}

int QtMemo::TopBlock() const {
  // The scroll bar counts lines as shown, so a wrapped line above takes several steps.
  return document()->findBlockByLineNumber(verticalScrollBar()->value()).blockNumber();
}

QString QtMemo::ModelText() const {
  QStringList lines;
  for (const std::string& line : FMemo.Lines())
    lines.append(ToQString(line));
  return lines.join(QLatin1Char('\n'));
}

void QtMemo::Apply(Change what) {
  const QSignalBlocker quiet(this);
  const QScopedValueRollback applying(FApplying, true);
  const bool all = what == Change::Created;
  // Text the user typed comes back as the same lines and is left alone, cursor and all.
  if ((all || what == Change::Items) && toPlainText() != ModelText()) {
    // New text starts at its top; the view keeps its place, put right below if TopLine moved.
    const int scrolled = verticalScrollBar()->value();
    setPlainText(ModelText());
    verticalScrollBar()->setValue(scrolled);
  }
  if (all || what == Change::Options) {
    setReadOnly(FMemo.ReadOnly());
    setLineWrapMode(FMemo.WordWrap() ? WidgetWidth : NoWrap);
    const TScrollStyle bars = FMemo.ScrollBars();
    const bool vertical = bars == TScrollStyle::ssVertical || bars == TScrollStyle::ssBoth;
    const bool horizontal = bars == TScrollStyle::ssHorizontal || bars == TScrollStyle::ssBoth;
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setFrameStyle(FMemo.Ctl3D() ? QFrame::StyledPanel | QFrame::Sunken : QFrame::Box);
  }
  ApplyFont(*this, FMemo, what, FDefaultPalette, QPalette::Text);
  ApplyColor(*this, FMemo, what, FDefaultPalette, QPalette::Base);
  ApplyCommon(*this, FMemo, what);
  if (all || what == Change::Items || what == Change::Value || what == Change::Options ||
      what == Change::Bounds)
    ApplyTopLine();
}

void QtMemo::ApplyTopLine() {
  // Scrolled by the user into the middle of a wrapped TopLine, the view stays where it is.
  if (TopBlock() == FMemo.TopLine()) return;
  const QTextBlock top = document()->findBlockByNumber(FMemo.TopLine());
  if (top.isValid()) verticalScrollBar()->setValue(top.firstLineNumber());
}

void QtMemo::keyPressEvent(QKeyEvent* event) {
  const bool home = event->key() == Qt::Key_Home;
  if (isReadOnly() && event->modifiers() == Qt::ControlModifier &&
      (home || event->key() == Qt::Key_End)) {
    // The view only: a read-only memo shows no caret, and moving it would scroll the view
    // behind the scroll bar's back.
    verticalScrollBar()->triggerAction(home ? QScrollBar::SliderToMinimum
                                            : QScrollBar::SliderToMaximum);
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void QtMemo::showEvent(QShowEvent* event) {
  const QLabel* label = LabelAbove(*this);
  setAccessibleName(label ? label->text() : window()->windowTitle());
  QPlainTextEdit::showEvent(event);
}
