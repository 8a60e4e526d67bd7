#include "qt/QtTrayIcon.h"

#include "qt/ProgramIcon.h"
#include "qt/QtConvert.h"
#include "qt/QtEventQueue.h"
#include "qt/QtMenuActions.h"
#include "ui/Menus.h"
#include "ui/TrayIcon.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QMenu>
#include <QSystemTrayIcon>

bool StatusNotifierHostRegistered() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusInterface watcher(QStringLiteral("org.kde.StatusNotifierWatcher"),
                         QStringLiteral("/StatusNotifierWatcher"),
                         QStringLiteral("org.kde.StatusNotifierWatcher"), bus);
  return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
}

QtTrayIcon::QtTrayIcon(TTrayIcon& icon, QtEventQueue& events, QtMenuActions& menus)
    : FIcon(icon), FEvents(events), FMenus(menus) {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
  bool exportsMenu = StatusNotifierHostRegistered();
  FTray = std::make_unique<QSystemTrayIcon>(ProgramIcon());
  FTray->setToolTip(ToQString(icon.Tip()));
  if (exportsMenu) {
    FExported = std::make_unique<QMenu>();
    FTray->setContextMenu(FExported.get());
  }
  QObject::connect(FTray.get(), &QSystemTrayIcon::activated,
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     using M = DesktopSink::TrayMouse;
                     QPoint at = QCursor::pos();
                     auto push = [&](M mouse) {
                       FEvents.Push(QtEventQueue::TrayMouseEvent{&FIcon, mouse, at.x(), at.y()});
                     };
                     switch (reason) {
                     case QSystemTrayIcon::Trigger:
                       push(M::LeftDown);
                       push(M::LeftUp);
                       break;
                     case QSystemTrayIcon::DoubleClick:
                       push(M::LeftDouble);
                       break;
                     case QSystemTrayIcon::Context:
                       push(M::RightDown);
                       push(M::RightUp);
                       break;
                     default:
                       break;
                     }
                   });
  FTray->show();
}

QtTrayIcon::~QtTrayIcon() {
  if (FTray) FTray->hide();
  FTray.reset();
}

void QtTrayIcon::Update() {
  if (FTray) FTray->setToolTip(ToQString(FIcon.Tip()));
}

void QtTrayIcon::InTray(bool inTray) {
  if (!FExported) return;
  FExported->clear();
  if (inTray && FIcon.PopupMenu()) FMenus.Fill(*FExported, FIcon.PopupMenu()->Items());
}
