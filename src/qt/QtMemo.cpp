#include "qt/QtMemo.h"

#include "qt/QtConvert.h"
#include "qt/QtEventQueue.h"
#include "ui/Memo.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>

QtMemo::QtMemo(TMemo& memo, QWidget* parent, QtPeerContext& context)
    : QPlainTextEdit(parent), FMemo(memo), FDefaultPalette(palette()) {
  // Tab leaves the memo as it leaves any other control.
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, [this, &events = context.events] {
    events.Push(QtEventQueue::ControlInput{&FMemo, TUserInput::Text(toPlainText().toStdString())});
  });
}

QString QtMemo::ModelText() const {
  QStringList lines;
  for (const std::string& line : FMemo.Lines())
    lines.append(ToQString(line));
  return lines.join(QLatin1Char('\n'));
}

void QtMemo::Apply(Change what) {
  const QSignalBlocker quiet(this);
  const bool all = what == Change::Created;
  // Text the user typed comes back as the same lines and is left alone, cursor and all.
  if ((all || what == Change::Items) && toPlainText() != ModelText()) setPlainText(ModelText());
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
  // The scroll bar counts lines as shown, so a wrapped line above takes several steps.
  const QTextBlock top = document()->findBlockByNumber(FMemo.TopLine());
  if (top.isValid()) verticalScrollBar()->setValue(top.firstLineNumber());
}
