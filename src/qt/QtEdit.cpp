/*
 * Mirrors a TEdit in a QLineEdit: the user's edits are queued and remembered, and Apply writes the
 * model's text, alignment, read-only flag, font, colour and common state back with the widget's
 * signals blocked.
 */
#include "qt/QtEdit.h"

#include "qt/QtConvert.h"
#include "ui/Edit.h"
#include "ui/EventQueue.h"

#include <QSignalBlocker>

QtEdit::QtEdit(TEdit& edit, QWidget* parent, QtPeerContext& context)
    : QLineEdit(parent), FEdit(edit), FEvents(context.events), FDefaultPalette(palette()) {
  // textEdited is the user's alone; setText never reports it.
  connect(this, &QLineEdit::textEdited, [this](const QString& text) {
    FQueued.push_back(text);
    FEvents.Push(EventQueue::ControlInput{&FEdit, TUserInput::Text(text.toStdString())});
  });
}

void QtEdit::Apply(Change what) {
  const QSignalBlocker quiet(this);
  const bool all = what == Change::Created;
  if (all || what == Change::Caption) {
    const QString text = ToQString(FEdit.Text());
    // Example: typing "a" then "ab" queues both; Apply with "a" pops it while "ab" still waits, so
    // the edit keeps "ab". Any other text is the model's own and drops the whole backlog.
    const bool echo = !FQueued.empty() && FQueued.front() == text;
    if (echo)
      FQueued.pop_front();
    else
      FQueued.clear();
    if (FQueued.empty() && this->text() != text) setText(text);
  }
  if (all || what == Change::Options) {
    setAlignment(ToQAlignment(FEdit.Alignment()));
    setReadOnly(FEdit.ReadOnly());
  }
  ApplyFont(*this, FEdit, what, FDefaultPalette, QPalette::Text);
  ApplyColor(*this, FEdit, what, FDefaultPalette, QPalette::Base);
  ApplyCommon(*this, FEdit, what);
}
