#include "qt/QtFormWindow.h"

#include "qt/QtAboveState.h"
#include "qt/QtConvert.h"
#include "qt/QtFrameProbe.h"
#include "qt/QtMenuActions.h"
#include "qt/QtMotifHints.h"
#include "qt/QtOwner.h"
#include "qt/QtSwayIpc.h"
#include "qt/QtWindowFlags.h"
#include "qt/QtWorkArea.h"
#include "ui/EventQueue.h"
#include "ui/Form.h"
#include "ui/MainMenu.h"
#include "ui/RoomShare.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMoveEvent>
#include <QWindow>

#include <algorithm>

QtFormWindow::QtFormWindow(TForm& form, QWidget*, QtPeerContext& context)
    : QWidget(nullptr, WindowFlagsFor(form.BorderStyle(), form.BorderIcons(),
                                      form.Topmost() && !AboveStateIsOurs())),
      FForm(form), FContext(context), FClient(new QWidget(this)) {}

void QtFormWindow::Apply(Change what) {
  switch (what) {
  case Change::Created:
    setObjectName(ToQString(FForm.Name()));
    setWindowTitle(ToQString(FForm.Caption()));
    FClient->setFont(ToQFont(FForm.Font()));
    BuildMenuBar();
    ApplyGeometry();
    setEnabled(FForm.Enabled());
    if (FForm.Visible()) Apply(Change::Visible);
    break;
  case Change::Caption:
    setWindowTitle(ToQString(FForm.Caption()));
    break;
  case Change::Font:
    FClient->setFont(ToQFont(FForm.Font()));
    break;
  case Change::Cursor:
    if (FForm.Cursor() == TCursor::crHandPoint)
      FClient->setCursor(Qt::PointingHandCursor);
    else
      FClient->unsetCursor();
    break;
  case Change::Bounds:
    ApplyGeometry();
    break;
  case Change::Visible:
    if (FForm.Visible()) {
      // A modal window belongs to the window it was opened from, and is modal for the window
      // manager too, which then gives it the focus when the user clicks that window.
      ApplyFlags();
      setWindowModality(FForm.Modal() ? Qt::WindowModal : Qt::NonModal);
      SetOwner(*this, FForm.Modal() ? OwnerWindow(this) : nullptr);
      ApplyGeometry();
      // A window the window manager minimised comes back in its normal state.
      setWindowState(windowState() & ~Qt::WindowMinimized);
      ShowFramed();
    } else {
      hide();
      // Mapped again, the window is placed by sway first.
      FSwayPlaced = false;
    }
    break;
  case Change::Enabled:
    setEnabled(FForm.Enabled());
    break;
  case Change::Style:
    ApplyFlags();
    break;
  case Change::Menu:
    BuildMenuBar();
    ApplyGeometry();
    break;
  case Change::Activate:
    raise();
    activateWindow();
    break;
  default:
    break;
  }
}

bool QtFormWindow::IsDialog() const {
  return FForm.Modal() || FForm.BorderStyle() == TBorderStyle::bsDialog;
}

bool QtFormWindow::Holds(const QWidget& widget) const {
  return &widget == this || FClient->isAncestorOf(&widget);
}

void QtFormWindow::ApplyFlags() {
  Qt::WindowFlags flags = WindowFlagsFor(FForm.BorderStyle(), FForm.BorderIcons(), FForm.Topmost());
  // A modal window is never minimised or maximised away from the disabled windows under it,
  // and never hides below one of them that stays on top.
  if (FForm.Modal()) {
    flags &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    if (OursOnTop(this)) flags |= Qt::WindowStaysOnTopHint;
  }
  SetAbove(flags.testFlag(Qt::WindowStaysOnTopHint));
  if (AboveStateIsOurs()) {
    // Switched on the window as it is; a hidden one has it set as it shows.
    flags &= ~Qt::WindowStaysOnTopHint;
    if (isVisible()) SetAboveState(*this, Above());
  }
  if (flags == windowFlags()) {
    ApplyGeometry();
    return;
  }
  // New flags (another kind of window, other boxes) hide a window; a shown one is shown again
  // with them.
  bool shown = isVisible();
  setWindowFlags(flags);
  ApplyGeometry();
  if (shown) ShowFramed();
}

void QtFormWindow::ShowFramed() {
  SetMotifHints(*this,
                MotifHintsFor(windowFlags(), FForm.BorderStyle() == TBorderStyle::bsSizeable));
  // The window manager forgets the state of a window it no longer shows.
  if (AboveStateIsOurs()) SetAboveState(*this, Above());
  show();
}

void QtFormWindow::ApplyGeometry() {
  ApplyGeometryAt({FForm.Left(), FForm.Top()});
}

void QtFormWindow::ApplyGeometryAt(QPoint corner) {
  int menu = MenuBarHeight();
  int width = std::max(0, FForm.ClientWidth());
  int height = std::max(0, FForm.ClientHeight());
  QSize size(width, height + menu);
  if (FForm.BorderStyle() == TBorderStyle::bsSizeable ||
      FForm.BorderStyle() == TBorderStyle::bsNone) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setFixedSize(size);
  }
  // Qt places a window by its client area; the model gives the frame's outer corner, in the
  // work area.
  FrameExtents frame = FContext.frames.For(FForm.BorderStyle());
  FPlacedFrame = QMargins(frame.left, frame.top, frame.right, frame.bottom);
  const QPoint outer = FContext.workArea.ToScreen(corner);
  const bool underSway = isVisible() && QtSwayIpc::Active();
  if (!underSway) {
    setGeometry(outer.x() + frame.left, outer.y() + frame.top, size.width(), size.height());
  } else if (this->size() != size) {
    // sway centres a shown floating window again on any request of its client: only a new
    // size is asked of X11, the place over sway's socket.
    resize(size);
  }
  if (FMenuBar) FMenuBar->setGeometry(0, 0, width, menu);
  FClient->setGeometry(0, menu, width, height);
  if (underSway && FSwayPlaced) QtSwayIpc::Move(winId(), outer.x(), outer.y());
}

void QtFormWindow::BuildMenuBar() {
  delete FMenuBar;
  FMenuBar = nullptr;
  TMainMenu* menu = FForm.Menu();
  if (!menu || menu->Items().Items().empty()) return;
  FMenuBar = new QMenuBar(this);
  // Inside the window, above the client area, even where a desktop offers a global menu.
  FMenuBar->setNativeMenuBar(false);
  FContext.menus.Fill(*FMenuBar, menu->Items());
  FMenuBar->show();
}

int QtFormWindow::MenuBarHeight() const {
  if (!FMenuBar) return 0;
  // Items that do not fit the width wrap onto further rows.
  int height = FMenuBar->heightForWidth(std::max(1, FForm.ClientWidth()));
  return height > 0 ? height : FMenuBar->sizeHint().height();
}

void QtFormWindow::CheckFrame() {
  if (!isVisible() || !windowHandle()) return;
  if (QtSwayIpc::Active()) {
    if (!FSwayPlaced) PlaceUnderSway();
    return;
  }
  if (FForm.BorderStyle() == TBorderStyle::bsNone) return;
  QMargins margins = windowHandle()->frameMargins();
  // No margins yet: the window manager has not framed the window (or there is none).
  if (margins.isNull() || margins == FPlacedFrame) return;
  FContext.frames.Observed(FForm.BorderStyle(),
                           {margins.left(), margins.top(), margins.right(), margins.bottom()});
  ApplyGeometry();
}

void QtFormWindow::PlaceUnderSway() {
  std::optional<FrameExtents> frame = QtSwayIpc::FrameOf(winId());
  if (!frame) return; // not managed yet
  FSwayPlaced = true;
  const QMargins learnt(frame->left, frame->top, frame->right, frame->bottom);
  int left = FForm.Left();
  int top = FForm.Top();
  if (learnt != FPlacedFrame && FForm.BorderStyle() != TBorderStyle::bsNone) {
    // Placed by a frame guessed before sway drew one (sway answers no frame request): a window
    // flush with the work area's right or bottom edge stays flush with the frame sway draws,
    // and the model follows as it follows a move by the user.
    const int screenWidth = FContext.workArea.Area().width();
    const int screenHeight = FContext.workArea.Area().height();
    const int clientWidth = width();
    const int clientHeight = height();
    if (left + FPlacedFrame.left() + clientWidth + FPlacedFrame.right() == screenWidth)
      left = screenWidth - (learnt.left() + clientWidth + learnt.right());
    if (top + FPlacedFrame.top() + clientHeight + FPlacedFrame.bottom() == screenHeight)
      top = screenHeight - (learnt.top() + clientHeight + learnt.bottom());
    FContext.frames.Observed(FForm.BorderStyle(), *frame);
    FPlacedFrame = learnt;
    if (left != FForm.Left() || top != FForm.Top())
      FContext.events.Push(EventQueue::FormPlaced{&FForm, left, top});
  }
  const QPoint outer = FContext.workArea.ToScreen({left, top});
  QtSwayIpc::Move(winId(), outer.x(), outer.y());
}

void QtFormWindow::WorkAreaMoved(const QRect& before, const QRect& now) {
  // The window keeps its corner (or its place between the edges) of the work area, measured by
  // its outer size; the model hears of the new place as of a move by the user.
  const QPoint corner(AtShare(ShareOfRoom(FForm.Left(), before.width() - FForm.Width()),
                              now.width() - FForm.Width()),
                      AtShare(ShareOfRoom(FForm.Top(), before.height() - FForm.Height()),
                              now.height() - FForm.Height()));
  if (corner != QPoint(FForm.Left(), FForm.Top()))
    FContext.events.Push(EventQueue::FormPlaced{&FForm, corner.x(), corner.y()});
  ApplyGeometryAt(corner);
}

void QtFormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  // The application judges the request (a disabled window, one without a close box, is not
  // closed by the window manager) and closes the window itself when it grants it.
  FContext.events.Push(EventQueue::CloseRequested{&FForm});
}

void QtFormWindow::Unminimize() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
}

void QtFormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Only the user's moves are news to the model; our own placing lands where it says.
  if (!event->spontaneous() || !isVisible()) return;
  if (QtSwayIpc::Active()) {
    // Until the window is placed, moves are sway's own; sway sets no frame property, so the
    // corner is worked out from the frame learnt from sway.
    if (!FSwayPlaced) return;
    const QPoint corner = FContext.workArea.ToModel(
        geometry().topLeft() - QPoint(FPlacedFrame.left(), FPlacedFrame.top()));
    if (corner.x() != FForm.Left() || corner.y() != FForm.Top())
      FContext.events.Push(EventQueue::FormPlaced{&FForm, corner.x(), corner.y()});
    return;
  }
  const QPoint corner = FContext.workArea.ToModel(frameGeometry().topLeft());
  if (corner.x() != FForm.Left() || corner.y() != FForm.Top())
    FContext.events.Push(EventQueue::FormPlaced{&FForm, corner.x(), corner.y()});
}

void QtFormWindow::changeEvent(QEvent* event) {
  // Clicked while a box or modal window is up (the window manager may give a disabled window
  // the focus): the modal one takes it back.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !isEnabled())
    ReturnToModal();
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
    // The application minimises as a whole by hiding its windows, and the window comes back
    // in its normal state when shown; a minimise the application refuses (a disabled window,
    // one without a minimise box that the window manager minimised all the same) is undone
    // once it is judged (Unminimize).
    FContext.events.Push(EventQueue::MinimizeRequested{&FForm});
  }
  QWidget::changeEvent(event);
}
