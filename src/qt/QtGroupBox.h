#pragma once

#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"

#include <QGroupBox>

class TGroupBox;

// A group box: a frame with its caption as the title, drawn as the designs have it
// (QtGroupFrame.h); the children stand inside it.
class QtGroupBox : public QGroupBox, public QtPeer {
public:
  QtGroupBox(TGroupBox& box, QWidget* parent, QtPeerContext& context);
  QWidget& Widget() override { return *this; }
  void Apply(Change what) override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TGroupBox& FBox;
  QPalette FDefaultPalette;
};
