#include "qt/QtTrayIcon.h"

#include "qt/ProgramIcon.h"
#include "qt/QtConvert.h"
#include "qt/QtMenuActions.h"
#include "ui/EventQueue.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"
#include "ui/TrayIcon.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

// A connection of our own to the session bus, only to notice that the bus went away and that a
// new one answers at its address.
const QString kBusWatch = QStringLiteral("velmora-tray-bus");
// How often the watch looks; a restarted bus is rare, and the icon may take this long to return.
constexpr int kBusWatchMs = 2000;

// True once when the bus went away and a new one answers again.
bool SessionBusCameBack() {
  if (QDBusConnection(kBusWatch).isConnected()) return false;
  QDBusConnection::disconnectFromBus(kBusWatch);
  return QDBusConnection::connectToBus(QDBusConnection::SessionBus, kBusWatch).isConnected();
}

// Over XEmbed Qt's icon is a little window of its own, with no title: it is named by the tip,
// which carries the readings as the StatusNotifierItem's title and tooltip do.
void NameEmbeddedIcon(const QString& tip) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->inherits("QSystemTrayIconSys")) window->setAccessibleName(tip);
}

} // namespace

bool StatusNotifierHostRegistered() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusInterface watcher(QStringLiteral("org.kde.StatusNotifierWatcher"),
                         QStringLiteral("/StatusNotifierWatcher"),
                         QStringLiteral("org.kde.StatusNotifierWatcher"), bus);
  return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
}

QtTrayIcon::QtTrayIcon(TTrayIcon& icon, EventQueue& events, QtMenuActions& menus)
    : FIcon(icon), FEvents(events), FMenus(menus) {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
  if (StatusNotifierHostRegistered()) {
    FExported = std::make_unique<QMenu>();
    WatchBus();
  }
  Create();
}

void QtTrayIcon::Create() {
  FTray = std::make_unique<QSystemTrayIcon>(ProgramIcon());
  FTray->setToolTip(ToQString(FIcon.Tip()));
  if (FExported) FTray->setContextMenu(FExported.get());
  QObject::connect(FTray.get(), &QSystemTrayIcon::activated,
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     using M = DesktopSink::TrayMouse;
                     QPoint at = QCursor::pos();
                     auto push = [&](M mouse) {
                       FEvents.Push(EventQueue::TrayMouseEvent{&FIcon, mouse, at.x(), at.y()});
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
  NameEmbeddedIcon(FTray->toolTip());
}

void QtTrayIcon::WatchBus() {
  QDBusConnection::connectToBus(QDBusConnection::SessionBus, kBusWatch);
  FBusWatch = std::make_unique<QTimer>();
  QObject::connect(FBusWatch.get(), &QTimer::timeout, [this] {
    if (!SessionBusCameBack()) return;
    // A new icon makes a new connection of Qt's, on the new bus, and registers there.
    FTray.reset();
    Create();
  });
  FBusWatch->start(kBusWatchMs);
}

QtTrayIcon::~QtTrayIcon() {
  FBusWatch.reset();
  if (FTray) FTray->hide();
  FTray.reset();
}

void QtTrayIcon::Update() {
  if (!FTray) return;
  FTray->setToolTip(ToQString(FIcon.Tip()));
  NameEmbeddedIcon(FTray->toolTip());
}

void QtTrayIcon::InTray(bool inTray) {
  if (!FExported) return;
  FExported->clear();
  if (inTray && FIcon.PopupMenu())
    FMenus.Fill(*FExported, FIcon.PopupMenu()->Items(), MenuPlace::TrayHost);
}
