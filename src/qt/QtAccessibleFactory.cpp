/*
 * Maps each object Qt asks about to the interface that describes it. The cases are tried in order
 * and the first match wins; a null result leaves the object to Qt's other factories. Gauges and
 * progress bars share the meter interface through a reading callback, and form windows and their
 * plain areas become groups that hide their hidden children.
 */
#include "qt/QtAccessibleFactory.h"

#include "qt/QtAccessibleApplication.h"
#include "qt/QtAccessibleGroup.h"
#include "qt/QtAccessibleLink.h"
#include "qt/QtAccessibleMeter.h"
#include "qt/QtAccessibleTabs.h"
#include "qt/QtAccessibleToggle.h"
#include "qt/QtFormWindow.h"
#include "qt/QtGaugeWidget.h"
#include "qt/QtPageControl.h"
#include "qt/QtProgressBar.h"
#include "qt/QtPushToggle.h"
#include "qt/QtUrlLabel.h"

#include <QRadioButton>
#include <QTabBar>

namespace {

// A widget that only holds others: a window's client area, a panel, a page, the page area.
bool IsPlainArea(const QWidget& widget) {
  // The exact class name is compared rather than inherits(), so subclasses such as the program's
  // own controls never count as plain areas.
  const char* kind = widget.metaObject()->className();
  return (qstrcmp(kind, "QWidget") == 0 || qstrcmp(kind, "QFrame") == 0) &&
         dynamic_cast<const QtFormWindow*>(widget.window());
}

QAccessibleInterface* AccessibleOf(const QString&, QObject* object) {
  if (object && object == qApp) return new QtAccessibleApplication;
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // The tray icon over XEmbed: named by its tip, and a click on it does what a button does.
  if (widget->inherits("QSystemTrayIconSys"))
    return new QAccessibleWidget(widget, QAccessible::Button);
  // The gauge's percent is read against a fixed 0 to 100 range, so its value text is that percent.
  if (auto* gauge = dynamic_cast<QtGaugeWidget*>(widget))
    return new QtAccessibleMeter(gauge, [gauge] {
      return QtAccessibleMeter::Reading{gauge->Percent(), 0, 100};
    });
  if (auto* bar = dynamic_cast<QtProgressBar*>(widget))
    return new QtAccessibleMeter(bar, [bar] {
      return QtAccessibleMeter::Reading{bar->value(), bar->minimum(), bar->maximum()};
    });
  if (auto* link = dynamic_cast<QtUrlLabel*>(widget)) return new QtAccessibleLink(*link);
  if (auto* toggle = dynamic_cast<QtPushToggle*>(widget))
    return new QtAccessibleToggle(*toggle, QAccessible::Button);
  // Only radio buttons in a form window get the toggle; any other falls through to null and keeps
  // what Qt gives it.
  if (auto* radio = qobject_cast<QRadioButton*>(widget);
      radio && dynamic_cast<QtFormWindow*>(radio->window()))
    return new QtAccessibleToggle(*radio, QAccessible::RadioButton);
  if (auto* tabs = qobject_cast<QTabBar*>(widget);
      tabs && dynamic_cast<QtPageControl*>(tabs->parentWidget()))
    return new QtAccessibleTabs(*tabs);
  if (auto* window = dynamic_cast<QtFormWindow*>(widget))
    return new QtAccessibleGroup(window, [window] {
      return window->IsDialog() ? QAccessible::Dialog : QAccessible::Window;
    });
  if (IsPlainArea(*widget))
    return new QtAccessibleGroup(widget, [] { return QAccessible::Client; });
  return nullptr;
}

} // namespace

// Removing the factory first keeps a second call from installing it twice.
void InstallAccessibleFactory() {
  QAccessible::removeFactory(AccessibleOf);
  QAccessible::installFactory(AccessibleOf);
}
