/*
 * Gives each tab of a page control's bar an accessible interface of its own, since Qt's tabs have
 * no widget. The tab list makes them lazily on first request and registers them with Qt, keeping
 * their ids so that its destructor deletes them. Each tab reads its caption, place and state live
 * from the bar by its index.
 */
#include "qt/QtAccessibleTabs.h"

#include "qt/QtConvert.h"
#include "ui/Label.h"

#include <QTabBar>

namespace {

// One tab: no widget of its own, only a place in the tab bar.
class Tab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  Tab(QTabBar& bar, int index) : FBar(bar), FIndex(index) {}

  // A registered tab outlives a shrinking bar; it reports itself invalid once its index is at or
  // past the bar's count.
  bool isValid() const override { return FIndex < FBar.count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent()->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&FBar);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  // The name is the caption with its accelerator marker stripped; every other text is empty.
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name
               ? ToQString(StripAccelerator(FBar.tabText(FIndex).toStdString()))
               : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QRect place = FBar.tabRect(FIndex);
    // tabRect is in the bar's coordinates, so its corner is mapped to the screen.
    return QRect(FBar.mapToGlobal(place.topLeft()), place.size());
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State state;
    const bool onTop = FBar.currentIndex() == FIndex;
    state.selectable = true;
    // Selected marks the tab on top whether or not the bar has focus; focused needs both.
    state.selected = onTop;
    state.focusable = true;
    state.focused = onTop && FBar.hasFocus();
    state.disabled = !FBar.isTabEnabled(FIndex);
    state.invisible = !FBar.isVisible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    // Brings the tab on top, as a click on it would.
    if (action == pressAction()) FBar.setCurrentIndex(FIndex);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
  QTabBar& FBar;
  int FIndex;
};

} // namespace

QtAccessibleTabs::QtAccessibleTabs(QTabBar& bar)
    : QAccessibleWidget(&bar, QAccessible::PageTabList), FBar(bar) {}

QtAccessibleTabs::~QtAccessibleTabs() {
  for (QAccessible::Id id : FTabs)
    QAccessible::deleteAccessibleInterface(id);
}

int QtAccessibleTabs::childCount() const {
  return FBar.count();
}

QAccessibleInterface* QtAccessibleTabs::child(int index) const {
  if (index < 0 || index >= FBar.count()) return nullptr;
  // Fills every missing id up to index, so each id stays at its tab's position: asking for tab 3
  // first makes tabs 0 to 3.
  while (static_cast<int>(FTabs.size()) <= index)
    FTabs.push_back(
        QAccessible::registerAccessibleInterface(new Tab(FBar, static_cast<int>(FTabs.size()))));
  return QAccessible::accessibleInterface(FTabs[static_cast<std::size_t>(index)]);
}

int QtAccessibleTabs::indexOfChild(const QAccessibleInterface* child) const {
  // Only tabs already made are searched; any other interface gives -1.
  for (std::size_t i = 0; i < FTabs.size(); ++i)
    if (QAccessible::accessibleInterface(FTabs[i]) == child) return static_cast<int>(i);
  return -1;
}

QAccessibleInterface* QtAccessibleTabs::focusChild() const {
  return FBar.hasFocus() ? child(FBar.currentIndex()) : nullptr;
}
