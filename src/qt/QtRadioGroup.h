#pragma once

#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"

#include <QGroupBox>

#include <vector>

class QRadioButton;
class TRadioGroup;

// A radio group: a frame titled with the caption, drawn as a group box is (QtGroupFrame.h),
// one radio button per item, filling the columns top to bottom. A click on an item is queued as its
// selection; the buttons keep showing the model's item until the model has taken it.
class QtRadioGroup : public QGroupBox, public QtPeer {
public:
  QtRadioGroup(TRadioGroup& group, QWidget* parent, QtPeerContext& context);
  QWidget& Widget() override { return *this; }
  void Apply(Change what) override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void ApplyItems();
  void ApplyIndex();
  void Arrange();

  TRadioGroup& FGroup;
  EventQueue& FEvents;
  QPalette FDefaultPalette;
  std::vector<QRadioButton*> FButtons;
};
