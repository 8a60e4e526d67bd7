/*
 * Mirrors a TRadioGroup as a group box holding radio buttons that this peer makes and places. On
 * an item change Apply rebuilds the buttons, and then it checks the model's index. Arrange lays
 * the buttons out after item, option and size changes. A click queues a Select and restores the
 * model's check.
 */
#include "qt/QtRadioGroup.h"

#include "qt/QtConvert.h"
#include "qt/QtGroupFrame.h"
#include "ui/EventQueue.h"
#include "ui/RadioGroup.h"

#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

QtRadioGroup::QtRadioGroup(TRadioGroup& group, QWidget* parent, QtPeerContext& context)
    : QGroupBox(parent), FGroup(group), FEvents(context.events), FDefaultPalette(palette()) {}

void QtRadioGroup::Apply(Change what) {
  const bool all = what == Change::Created;
  if (all || what == Change::Caption) setTitle(ToQString(FGroup.Caption()));
  ApplyFont(*this, FGroup, what, FDefaultPalette, QPalette::WindowText);
  // Items go before the index so that buttons made just now get checked too.
  if (all || what == Change::Items) ApplyItems();
  if (all || what == Change::Items || what == Change::Value) ApplyIndex();
  if (what == Change::Options) Arrange();
  ApplyCommon(*this, FGroup, what);
}

void QtRadioGroup::ApplyItems() {
  const auto& items = FGroup.Items();
  // Buttons are removed only from the back, so the index each remaining button's handler captured
  // stays its position.
  while (FButtons.size() > items.size()) {
    delete FButtons.back();
    FButtons.pop_back();
  }
  while (FButtons.size() < items.size()) {
    auto* button = new QRadioButton(this);
    // The model checks one item and clears the others.
    button->setAutoExclusive(false);
    const int index = static_cast<int>(FButtons.size());
    connect(button, &QRadioButton::clicked, [this, index] {
      FEvents.Push(EventQueue::ControlInput{&FGroup, TUserInput::Select(index)});
      ApplyIndex();
    });
    button->show();
    FButtons.push_back(button);
  }
  // Texts are set for every item, so a renamed item is updated even when the count is unchanged.
  for (std::size_t i = 0; i < items.size(); ++i)
    FButtons[i]->setText(ToQString(items[i]));
  Arrange();
}

void QtRadioGroup::ApplyIndex() {
  for (std::size_t i = 0; i < FButtons.size(); ++i) {
    const QSignalBlocker quiet(FButtons[i]);
    FButtons[i]->setChecked(static_cast<int>(i) == FGroup.ItemIndex());
  }
  // The group's focus shows on its chosen item, or on the first.
  const int index = FGroup.ItemIndex();
  // An ItemIndex out of range, such as -1 for none, checks no button and gives the focus to the
  // first.
  if (!FButtons.empty())
    setFocusProxy(FButtons[index >= 0 && index < static_cast<int>(FButtons.size())
                               ? static_cast<std::size_t>(index)
                               : 0]);
  else
    setFocusProxy(nullptr);
}

void QtRadioGroup::paintEvent(QPaintEvent*) {
  GroupFrame::Paint(*this);
}

void QtRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  Arrange();
}

void QtRadioGroup::Arrange() {
  if (FButtons.empty()) return;
  const int count = static_cast<int>(FButtons.size());
  // Example: five items and Columns 2 give two columns of three rows, and item 3 stands in column
  // 1, row 0. Columns of 0 counts as 1.
  const int columns = std::clamp(FGroup.Columns(), 1, count);
  const int rows = (count + columns - 1) / columns;
  const QRect area = contentsRect();
  const int width = area.width() / columns;
  const int height = area.height() / rows;
  for (int i = 0; i < count; ++i)
    FButtons[static_cast<std::size_t>(i)]->setGeometry(
        area.left() + (i / rows) * width, area.top() + (i % rows) * height, width, height);
}
