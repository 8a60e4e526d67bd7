#pragma once

#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"

#include <QPalette>
#include <QWidget>

class QFrame;
class QTabBar;
class TPageControl;

// A page control: a tab bar with the pages' captions above a framed area where the tab sheets
// stand, each filling it. A tab the user picks is queued as the page input; the tab bar keeps
// showing the model's page until the model has taken it.
class QtPageControl : public QWidget, public QtPeer {
public:
  QtPageControl(TPageControl& control, QWidget* parent, QtPeerContext& context);
  QWidget& Widget() override { return *this; }
  QWidget& Container() override;
  void Apply(Change what) override;
  // The area a tab sheet fills.
  QRect PageArea() const;

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void ApplyTabs();
  void Arrange();

  TPageControl& FControl;
  QTabBar* FTabs;
  QFrame* FPages;
  QPalette FDefaultPalette;
};
