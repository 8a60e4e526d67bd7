#include "qt/QtDesktop.h"

#include "base/Exception.h"
#include "qt/ProgramIcon.h"
#include "qt/QtAccessibleFactory.h"
#include "qt/QtConvert.h"
#include "qt/QtFocusStyle.h"
#include "qt/QtFormWindow.h"
#include "qt/QtMessageBox.h"
#include "qt/QtTrayIcon.h"
#include "ui/BoxIcon.h"
#include "ui/Form.h"
#include "ui/MainMenu.h"
#include "ui/MenuItem.h"
#include "ui/OpenerFailure.h"
#include "ui/PopupMenu.h"
#include "ui/Timer.h"
#include "ui/TrayIcon.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <climits>

QtDesktop::QtDesktop() {
  QApplication::setWindowIcon(ProgramIcon());
  // Menus and message boxes in the designs' default face and size, as the Japanese desktop
  // the designs were made on shows them; the desktop's own default font is wider and would
  // push the main window's menu items out of its menu bar.
  QApplication::setFont(ToQFont(TFont{}));
  InstallAccessibleFactory();
  QtFocusStyle::Install();
  qApp->installEventFilter(&FKeys);
  FWorkArea.OnMoved([this](const QRect& before, const QRect& now) {
    for (QtFormWindow* window : FWindows)
      window->WorkAreaMoved(before, now);
  });
  QObject::connect(qApp, &QApplication::focusChanged, &FKeys,
                   [this](QWidget*, QWidget* now) { FocusMoved(now); });
}

QtDesktop::~QtDesktop() {
  for (auto& [id, box] : FBoxes)
    box->disconnect();
  FBoxes.clear();
  for (auto& [menu, popup] : FPopups)
    popup.menu->disconnect();
  FPopups.clear();
  FTrays.clear();
  FTimers.clear();
  // Normally the application has destroyed every control by now. Should some be left, a
  // control's widget is its peer and belongs to its parent's widget, which deletes it.
  for (auto& [control, peer] : FPeers)
    if (peer->Widget().parentWidget()) (void)peer.release();
  FWindows.clear();
  FPeers.clear();
}

QWidget* QtDesktop::WidgetOf(const TControl& control) const {
  auto it = FPeers.find(&control);
  return it == FPeers.end() ? nullptr : &it->second->Widget();
}

void QtDesktop::WaitAndDispatch() {
  for (;;) {
    // What Qt did last time is sorted out before anything is delivered, so that a popup's
    // dismissal is queued in its place.
    SettlePopups();
    CheckFrames();
    // The session's end is noticed here, on our stack, never inside a Qt callback.
    if (FSession.Ended()) throw SessionEnd();
    if (!FEvents.Empty()) break;
    FUsersTurn = true;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    FUsersTurn = false;
  }
  EventQueue::Event event = FEvents.Pop();
  if (auto* closed = std::get_if<EventQueue::BoxClosed>(&event)) FBoxes.erase(closed->box);
  const bool granted = !FSink || EventQueue::Deliver(event, *FSink);
  if (auto* minimize = std::get_if<EventQueue::MinimizeRequested>(&event);
      minimize && minimize->form && !granted)
    if (auto it = FPeers.find(minimize->form); it != FPeers.end())
      if (auto* window = dynamic_cast<QtFormWindow*>(it->second.get())) window->Unminimize();
  // No Qt loop of its own runs after start-up, so what a handler handed to deleteLater is
  // deleted here, once its delivery is over.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// --- controls ---

void QtDesktop::ControlChanged(TControl& control, Change what) {
  switch (what) {
  case Change::Created:
    if (FPeers.count(&control)) DestroyPeer(control);
    CreatePeer(control);
    break;
  case Change::Destroyed:
    DestroyPeer(control);
    break;
  default:
    if (auto it = FPeers.find(&control); it != FPeers.end()) it->second->Apply(what);
    break;
  }
  // Qt moves the focus away from a widget that hides or is disabled, and gives a window the
  // focus on its own when it shows; the model's choice is put back each time.
  if (what != Change::Destroyed && what != Change::Bounds)
    if (TForm* form = control.ParentForm()) ApplyFocus(*form);
}

void QtDesktop::ApplyFocus(TForm& form) {
  TControl* active = form.ActiveControl();
  QWidget* widget = active ? WidgetOf(*active) : nullptr;
  if (!widget) return;
  // The focus moves by the model's keys and clicks, never by Qt's own Tab: without this the
  // style would take it for a mouse user's and draw no focus frame.
  widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  if (!widget->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
}

void QtDesktop::FocusMoved(QWidget* now) {
  if (!FUsersTurn) return;
  for (QWidget* widget = now; widget; widget = widget->parentWidget()) {
    auto it = FControls.find(widget);
    if (it == FControls.end()) continue;
    TControl* control = it->second;
    TForm* form = control->ParentForm();
    if (form && form != control && form->ActiveControl() != control)
      FEvents.Push(EventQueue::ControlFocused{control});
    return;
  }
}

void QtDesktop::CreatePeer(TControl& control) {
  QWidget* parent = nullptr;
  if (TControl* parentControl = control.Parent()) {
    auto it = FPeers.find(parentControl);
    if (it == FPeers.end()) return;
    parent = &it->second->Container();
  } else if (!dynamic_cast<TForm*>(&control)) {
    return; // only a form stands alone on the screen
  }
  std::unique_ptr<QtPeer> peer = MakeQtPeer(control, parent, FContext);
  QtPeer& made = *peer;
  FControls[&made.Widget()] = &control;
  FPeers[&control] = std::move(peer);
  if (auto* window = dynamic_cast<QtFormWindow*>(&made)) FWindows.push_back(window);
  // Children first, so that a window shows complete.
  for (TControl* child : control.Controls())
    CreatePeer(*child);
  made.Apply(Change::Created);
}

void QtDesktop::DestroyPeer(TControl& control) {
  // A control leaving its parent takes its children along with one report; their widgets go
  // before the parent's, which would otherwise delete them under our feet.
  for (TControl* child : control.Controls())
    DestroyPeer(*child);
  FEvents.Purge(&control);
  if (auto it = FPeers.find(&control); it != FPeers.end()) {
    std::erase(FWindows, dynamic_cast<QtFormWindow*>(it->second.get()));
    FControls.erase(&it->second->Widget());
    FPeers.erase(it);
  }
}

void QtDesktop::MenuItemChanged(TMenuItem& item, Change what) {
  switch (what) {
  case Change::Destroyed:
    FMenus.Forget(item);
    FEvents.PurgeMenuItem(item);
    break;
  case Change::Items:
    FMenus.Rebuild(item);
    break;
  default:
    FMenus.Update(item);
    break;
  }
}

FrameExtents QtDesktop::FrameOf(const TForm& form) {
  FrameExtents frame = FFrames.For(form.BorderStyle());
  const TMainMenu* menu = form.Menu();
  if (!menu || menu->Items().Items().empty()) return frame;
  auto it = FPeers.find(&form);
  auto* window = it == FPeers.end() ? nullptr : dynamic_cast<QtFormWindow*>(it->second.get());
  frame.top += window ? window->MenuBarHeight() : ProbeMenuBarHeight();
  return frame;
}

int QtDesktop::ProbeMenuBarHeight() {
  // Before a form has its window, a one-row menu bar of the style in use.
  if (FMenuBarHeight < 0) {
    QMenuBar probe;
    probe.addMenu(QStringLiteral("&File"));
    FMenuBarHeight = probe.sizeHint().height();
  }
  return FMenuBarHeight;
}

void QtDesktop::CheckFrames() {
  for (QtFormWindow* window : FWindows)
    window->CheckFrame();
}

int QtDesktop::TextWidth(const TFont& font, const std::string& text) {
  return QFontMetrics(ToQFont(font)).horizontalAdvance(ToQString(text));
}

int QtDesktop::TextHeight(const TFont& font) {
  return QFontMetrics(ToQFont(font)).height();
}

// --- popup menus ---

void QtDesktop::OpenPopup(TPopupMenu& menu, int x, int y) {
  ClosePopup(menu);
  Popup& popup = FPopups[&menu];
  popup.menu = std::make_unique<QMenu>();
  QMenu& shown = *popup.menu;
  FMenus.Fill(shown, menu.Items());
  // Qt hides a menu before it triggers the chosen action, so a hide alone tells nothing yet;
  // SettlePopups decides once Qt has returned.
  QObject::connect(&shown, &QMenu::aboutToHide, [&popup] { popup.hidden = true; });
  QObject::connect(&shown, &QMenu::triggered, [&popup] { popup.chosen = true; });
  shown.popup(QPoint(x, y));
}

void QtDesktop::ClosePopup(TPopupMenu& menu) {
  auto it = FPopups.find(&menu);
  if (it == FPopups.end()) return;
  it->second.menu->disconnect();
  it->second.menu->hide();
  FPopups.erase(it);
}

void QtDesktop::SettlePopups() {
  for (auto it = FPopups.begin(); it != FPopups.end();) {
    if (!it->second.hidden) {
      ++it;
      continue;
    }
    if (!it->second.chosen)
      FEvents.Push(EventQueue::PopupDismissed{const_cast<TPopupMenu*>(it->first)});
    it->second.menu->disconnect();
    it = FPopups.erase(it);
  }
}

// --- timers ---

void QtDesktop::StartTimer(TTimer& timer) {
  std::unique_ptr<QTimer>& qtimer = FTimers[&timer];
  if (!qtimer) {
    qtimer = std::make_unique<QTimer>();
    qtimer->setTimerType(Qt::CoarseTimer);
    QObject::connect(qtimer.get(), &QTimer::timeout,
                     [this, &timer] { FEvents.Push(EventQueue::TimerFired{&timer}); });
  }
  qtimer->start(static_cast<int>(std::min<std::uint32_t>(timer.Interval(), INT_MAX)));
}

void QtDesktop::StopTimer(TTimer& timer) {
  FTimers.erase(&timer);
  FEvents.Purge(&timer);
}

// --- message boxes ---

int QtDesktop::OpenBox(const std::string& text, const std::string& caption, unsigned flags) {
  int id = FNextBox++;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (BoxIconOf(flags)) {
  case TBoxIcon::Stop:
    icon = QMessageBox::Critical;
    break;
  case TBoxIcon::Exclamation:
    icon = QMessageBox::Warning;
    break;
  case TBoxIcon::Information:
    icon = QMessageBox::Information;
    break;
  case TBoxIcon::None:
    break;
  }
  auto box = std::make_unique<QtMessageBox>(ToQString(text), ToQString(caption), icon,
                                            (flags & MB_SYSTEMMODAL) != 0);
  // OK, Escape and the close box all finish the box; it stays ours until the report is
  // delivered.
  QObject::connect(box.get(), &QDialog::finished,
                   [this, id] { FEvents.Push(EventQueue::BoxClosed{id}); });
  box->show();
  FBoxes[id] = std::move(box);
  return id;
}

void QtDesktop::CloseBox(int box) {
  auto it = FBoxes.find(box);
  if (it == FBoxes.end()) return;
  it->second->disconnect();
  FBoxes.erase(it);
  FEvents.PurgeBox(box);
}

// --- tray icon ---

bool QtDesktop::TrayAdd(TTrayIcon& icon) {
  auto tray = std::make_unique<QtTrayIcon>(icon, FEvents, FMenus);
  if (!tray->Shown()) return false;
  FTrays[&icon] = std::move(tray);
  return true;
}

void QtDesktop::TrayModify(TTrayIcon& icon) {
  if (auto it = FTrays.find(&icon); it != FTrays.end()) it->second->Update();
}

void QtDesktop::TrayDelete(TTrayIcon& icon) {
  auto it = FTrays.find(&icon);
  if (it == FTrays.end()) return;
  FTrays.erase(it);
  FEvents.Purge(&icon);
}

// --- the rest ---

void QtDesktop::TaskbarEntry(bool shown, const std::string&) {
  // Leaving the taskbar is going to the tray, where the tray menu is to be had.
  for (auto& [icon, tray] : FTrays)
    tray->InTray(!shown);
  // On X11 a window's taskbar entry is the window itself, and the layer has hidden or shown
  // the windows already. The application display name is left alone on purpose: Qt appends it
  // to every window title on X11 ("Velmora Ver0.11 — Velmora"), which would change the
  // captions the program sets.
}

// The work area, not the whole screen: the design's corners are then clear of the panels.
int QtDesktop::ScreenWidth() {
  return FWorkArea.Area().width();
}

int QtDesktop::ScreenHeight() {
  return FWorkArea.Area().height();
}

void QtDesktop::OpenLink(const std::string& target) {
  // As one argument, never through a shell. A missing opener is said once, not kept silent.
  if (!QProcess::startDetached(QStringLiteral("xdg-open"), {ToQString(target)}))
    SayOpenerFailed(target);
}
