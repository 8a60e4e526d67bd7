/*
 * Shows a model button as a push button: each click is pushed onto the event queue for the model,
 * and Apply copies the changed part of the model, or all of it on creation, onto the widget.
 */
#include "qt/QtButton.h"

#include "qt/QtConvert.h"
#include "ui/Button.h"
#include "ui/EventQueue.h"

QtButton::QtButton(TButton& button, QWidget* parent, QtPeerContext& context)
    : QPushButton(parent), FButton(button), FDefaultPalette(palette()) {
  connect(this, &QPushButton::clicked, [&events = context.events, &button] {
    events.Push(EventQueue::ControlClicked{&button});
  });
}

void QtButton::Apply(Change what) {
  bool all = what == Change::Created;
  // Qt marks the accelerator with "&" as our captions do.
  if (all || what == Change::Caption) setText(ToQString(FButton.Caption()));
  ApplyFont(*this, FButton, what, FDefaultPalette, QPalette::ButtonText);
  if (all || what == Change::Options) setDefault(FButton.Default());
  ApplyCommon(*this, FButton, what);
}
