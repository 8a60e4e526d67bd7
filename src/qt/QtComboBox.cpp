/*
 * Mirrors a model combo box. With signals blocked, Apply refills the list from the model's items
 * and sets the current index from the model; a user's choice is queued as a select input by its
 * index.
 */
#include "qt/QtComboBox.h"

#include "qt/QtConvert.h"
#include "ui/ComboBox.h"
#include "ui/EventQueue.h"

#include <QSignalBlocker>

QtComboBox::QtComboBox(TComboBox& box, QWidget* parent, QtPeerContext& context)
    : QComboBox(parent), FBox(box), FDefaultPalette(palette()) {
  // activated is the user's alone, also for a choice by key.
  connect(this, &QComboBox::activated, [this, &events = context.events](int index) {
    events.Push(EventQueue::ControlInput{&FBox, TUserInput::Select(index)});
    // Restores the model's index until the model has taken the queued choice.
    Apply(Change::Value);
  });
}

void QtComboBox::Apply(Change what) {
  const QSignalBlocker quiet(this);
  const bool all = what == Change::Created;
  if (all || what == Change::Items) {
    clear();
    for (const std::string& item : FBox.Items())
      addItem(ToQString(item));
  }
  if (all || what == Change::Items || what == Change::Value) setCurrentIndex(FBox.ItemIndex());
  ApplyFont(*this, FBox, what, FDefaultPalette, QPalette::Text);
  ApplyCommon(*this, FBox, what);
}
