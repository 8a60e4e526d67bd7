/*
 * Shows a page control as a tab bar across the top and a framed area below it, which is the
 * container the tab sheets are put in. ApplyTabs makes the bar mirror the model's page captions
 * and active page. Arrange lays out the bar and the area after each tab change and resize, and
 * stretches every direct child of the area over its contents.
 */
#include "qt/QtPageControl.h"

#include "qt/QtConvert.h"
#include "ui/EventQueue.h"
#include "ui/PageControl.h"

#include <QFrame>
#include <QSignalBlocker>
#include <QTabBar>

QtPageControl::QtPageControl(TPageControl& control, QWidget* parent, QtPeerContext& context)
    : QWidget(parent), FControl(control), FTabs(new QTabBar(this)), FPages(new QFrame(this)),
      FDefaultPalette(FTabs->palette()) {
  FPages->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  FTabs->setDrawBase(false);
  setFocusProxy(FTabs);
  // Right after queueing the click, the bar is set back to the model's page, and it moves only
  // when the model takes the input and a Value change comes.
  connect(FTabs, &QTabBar::currentChanged, [this, &events = context.events](int index) {
    events.Push(EventQueue::ControlInput{&FControl, TUserInput::Page(index)});
    ApplyTabs();
  });
}

QWidget& QtPageControl::Container() {
  return *FPages;
}

QRect QtPageControl::PageArea() const {
  return FPages->contentsRect();
}

void QtPageControl::Apply(Change what) {
  if (what == Change::Created || what == Change::Items || what == Change::Value ||
      what == Change::Caption)
    ApplyTabs();
  // The font and its colour are the tabs' captions'.
  ApplyFont(*FTabs, FControl, what, FDefaultPalette, QPalette::WindowText);
  ApplyCommon(*this, FControl, what);
}

void QtPageControl::ApplyTabs() {
  // Blocked so that the tab edits made here are not queued as user input.
  const QSignalBlocker quiet(FTabs);
  const auto& pages = FControl.Pages();
  // Tabs are trimmed and relabelled in place rather than rebuilt. For example, three tabs for two
  // pages drops the last tab and then renames the other two.
  while (FTabs->count() > static_cast<int>(pages.size()))
    FTabs->removeTab(FTabs->count() - 1);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const QString text = ToQString(pages[i]->Caption());
    const int index = static_cast<int>(i);
    if (index < FTabs->count())
      FTabs->setTabText(index, text);
    else
      FTabs->addTab(text);
  }
  FTabs->setCurrentIndex(FControl.ActivePageIndex());
  Arrange();
}

void QtPageControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

void QtPageControl::Arrange() {
  // With no tabs the bar gets no height, and the frame fills the whole control.
  const int tabs = FTabs->count() ? FTabs->sizeHint().height() : 0;
  FTabs->setGeometry(0, 0, width(), tabs);
  FPages->setGeometry(0, tabs, width(), std::max(0, height() - tabs));
  for (QWidget* sheet : FPages->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    sheet->setGeometry(PageArea());
}
