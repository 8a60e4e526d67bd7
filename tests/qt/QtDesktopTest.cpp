/*
 * Tests of the Qt desktop layer: widgets stand at the model's bounds in its font, and model
 * changes reach them. User actions such as clicks, closes, minimising and moves are queued and
 * reach the model only when the desktop's loop runs, through WaitAndDispatch or the fixture's
 * Drain. Further tests cover message boxes and their nested loop, window flags and Motif hints
 * derived from the border style and icons, and window corners counted from the work area as panels
 * come and go. The last ones end the loop on signals and on a session Quit, and check the error
 * for a link whose opener cannot start.
 */
#include "QtFixture.h"

#include "qt/QtMotifHints.h"
#include "qt/QtWindowFlags.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMoveEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest/qtestspontaneevent.h>

#include <csignal>

namespace {

using QtDesktopTest = QtFixture;

// The model's bounds as a QRect, so they compare directly with a widget's geometry.
QRect ModelBounds(const TControl& control) {
  return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// The first visible QMessageBox among the top-level widgets, or nullptr. A box that was closed but
// not yet deleted is hidden and does not count.
QMessageBox* OpenMessageBox() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
  return nullptr;
}

TEST_F(QtDesktopTest, ControlsStandAtTheModelsBoundsInTheMappedFont) {
  auto* label = WidgetOf<QLabel>(*form->Label1);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Free resources");
  EXPECT_EQ(label->geometry(), ModelBounds(*form->Label1));
  EXPECT_EQ(label->font().family(), "IPAPGothic");
  EXPECT_EQ(label->font().pixelSize(), 20);
  EXPECT_TRUE(label->font().bold());
  // QFontInfo reports the font actually resolved, so this fails when the family is missing and a
  // substitute is drawn.
  EXPECT_EQ(QFontInfo(label->font()).family(), "IPAPGothic") << "the IPA font is installed";
  // The label sized itself by the desktop's metrics of that font.
  EXPECT_EQ(form->Label1->Height(), QFontMetrics(label->font()).height());

  for (TControl* control :
       {static_cast<TControl*>(form->Gauge1), static_cast<TControl*>(form->ProgressBar1),
        static_cast<TControl*>(form->Button1)}) {
    QWidget* widget = desktop.WidgetOf(*control);
    ASSERT_NE(widget, nullptr) << control->Name();
    EXPECT_EQ(widget->geometry(), ModelBounds(*control)) << control->Name();
    EXPECT_EQ(widget->objectName().toStdString(), control->Name());
  }
  // The button keeps the ampersand of its mnemonic.
  EXPECT_EQ(WidgetOf<QPushButton>(*form->Button1)->text(), "&Go");

  QWidget* window = desktop.WidgetOf(*form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->windowTitle(), "Test window");
  EXPECT_FALSE(window->isVisible()) << "a form shows only when the model says so";
  // The label's parent is the client area, whose size excludes the frame and menu.
  EXPECT_EQ(label->parentWidget()->size(), QSize(310, 162)) << "the client area";
}

TEST_F(QtDesktopTest, ModelChangesReachTheWidgets) {
  form->Show();
  // A doubled ampersand in the caption stands for one literal ampersand, and the peer must show
  // that single ampersand.
  form->Label1->SetCaption("A && B");
  form->Gauge1->SetBounds(5, 30, 200, 20);
  form->Button1->SetVisible(false);
  form->ProgressBar1->SetRange(10, 20);
  form->ProgressBar1->SetPosition(15);
  form->SetCaption("Renamed");

  EXPECT_EQ(WidgetOf<QLabel>(*form->Label1)->text(), "A & B");
  // The label's width follows the model's width, which the caption change may have resized.
  EXPECT_EQ(WidgetOf<QLabel>(*form->Label1)->width(), form->Label1->Width());
  EXPECT_EQ(desktop.WidgetOf(*form->Gauge1)->geometry(), QRect(5, 30, 200, 20));
  EXPECT_FALSE(desktop.WidgetOf(*form->Button1)->isVisible());
  auto* bar = WidgetOf<QProgressBar>(*form->ProgressBar1);
  EXPECT_EQ(bar->minimum(), 10);
  EXPECT_EQ(bar->maximum(), 20);
  EXPECT_EQ(bar->value(), 15);
  QWidget* window = desktop.WidgetOf(*form);
  EXPECT_EQ(window->windowTitle(), "Renamed");
  EXPECT_TRUE(window->isVisible());

  form->SetEnabled(false);
  EXPECT_FALSE(window->isEnabled());
  form->Hide();
  EXPECT_FALSE(window->isVisible());
}

// A Qt click or close only queues input. The first WaitAndDispatch delivers the click and the
// second the close, in the order they were made.
TEST_F(QtDesktopTest, UserInputReachesHandlersOnlyThroughTheLoop) {
  form->Show();
  WidgetOf<QPushButton>(*form->Button1)->click();
  desktop.WidgetOf(*form)->close();
  EXPECT_EQ(form->Clicks, 0) << "a Qt callback never runs a handler";
  EXPECT_EQ(form->Closes, 0);

  desktop.WaitAndDispatch();
  EXPECT_EQ(form->Clicks, 1);
  EXPECT_EQ(form->Closes, 0);
  desktop.WaitAndDispatch();
  EXPECT_EQ(form->Closes, 1);
  EXPECT_TRUE(app.Terminated()) << "closing the main window ends the application";
  // Closing the main window ends the application, but hiding the widget is left to the model, so
  // Qt's own close did not take effect.
  EXPECT_TRUE(desktop.WidgetOf(*form)->isVisible()) << "Qt did not close it";
}

// The request is judged when it is delivered: the window is still disabled then (a box or a
// modal window is up), and the application refuses it.
TEST_F(QtDesktopTest, DisabledWindowRefusesItsCloseBox) {
  form->Show();
  form->SetEnabled(false);
  desktop.WidgetOf(*form)->close();
  desktop.WaitAndDispatch();
  // Enabling the window after the dispatch shows that it is the state at delivery that decides.
  form->SetEnabled(true);
  EXPECT_TRUE(desktop.WidgetOf(*form)->isVisible());
  EXPECT_EQ(form->Closes, 0);
  EXPECT_FALSE(app.Terminated());
  EXPECT_EQ(Drain(), std::vector<std::string>{});
}

// The window manager may offer to close or minimise any window (openbox keeps its buttons and
// Alt+F4); a window designed without the box ignores the request.
TEST_F(QtDesktopTest, WindowWithoutTheBoxIgnoresCloseAndMinimiseRequests) {
  // In every case the frame offers no usable close or minimise box: no system menu, or no frame at
  // all. Both requests must therefore be dropped without any queued event.
  struct Case {
    TBorderStyle style;
    TBorderIcons icons;
  };
  const Case cases[] = {{TBorderStyle::bsDialog, biHelp},
                        {TBorderStyle::bsSingle, biMinimize},
                        {TBorderStyle::bsNone, biSystemMenu}};
  form->Show();
  for (const Case& c : cases) {
    form->SetBorderStyle(c.style);
    form->SetBorderIcons(c.icons);
    QWidget* window = desktop.WidgetOf(*form);
    window->close();
    window->setWindowState(Qt::WindowMinimized);
    // The style is streamed as a number so a failure names its case.
    EXPECT_EQ(Drain(), std::vector<std::string>{}) << static_cast<int>(c.style);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
  }
  // A dialog frame has a close box with its system menu, but never a minimise box.
  form->SetBorderStyle(TBorderStyle::bsDialog);
  // With a system menu a dialog frame accepts close, but minimise stays refused even when
  // biMinimize is given.
  form->SetBorderIcons(biSystemMenu | biMinimize);
  QWidget* window = desktop.WidgetOf(*form);
  window->setWindowState(Qt::WindowMinimized);
  EXPECT_EQ(Drain(), std::vector<std::string>{});
  EXPECT_FALSE(window->isMinimized());
  window->close();
  Drain();
  EXPECT_EQ(form->Closes, 1);
}

// The minimise request is acted on only at dispatch: the sink then records "minimize", the
// application counts as minimised and the window is hidden. Restore shows the window in its normal
// state.
TEST_F(QtDesktopTest, MinimiseBoxHidesTheApplicationAndRestoreShowsTheWindowNormal) {
  form->Show();
  QWidget* window = desktop.WidgetOf(*form);
  window->setWindowState(Qt::WindowMinimized);
  EXPECT_FALSE(app.Minimized());

  desktop.WaitAndDispatch();
  EXPECT_EQ(sink.Events, std::vector<std::string>{"minimize"});
  EXPECT_TRUE(app.Minimized());
  EXPECT_FALSE(window->isVisible());

  app.Restore();
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isMinimized());
}

// A 5 ms timer opens a system-modal box on its first tick, and that handler stays inside the box's
// loop while later ticks run nested. On the fourth tick, if the box has not returned, its OK is
// clicked.
TEST_F(QtDesktopTest, MessageBoxKeepsTimersFiringUntilItsOkIsPressed) {
  form->Show();
  int ticks = 0;
  bool boxReturned = false;
  QMessageBox* seen = nullptr;
  auto* timer = new TTimer(form);
  timer->SetInterval(5);
  timer->SetOnTimer([&](TObject*) {
    ++ticks;
    if (ticks == 1) {
      app.MessageBox("Low on resources", "Velmora:info", MB_ICONINFORMATION | MB_SYSTEMMODAL);
      boxReturned = true;
    } else if (ticks == 4 && !boxReturned) {
      seen = OpenMessageBox();
      ASSERT_NE(seen, nullptr);
      seen->button(QMessageBox::Ok)->click();
    }
  });
  // Dispatches until the first tick's MessageBox call returns.
  while (!boxReturned)
    app.HandleMessage();

  EXPECT_GE(ticks, 4) << "ticks ran nested inside the box's loop";
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(OpenMessageBox(), nullptr);
  EXPECT_TRUE(desktop.WidgetOf(*form)->isEnabled()) << "the box's loop enabled the window again";
}

TEST_F(QtDesktopTest, MessageBoxShowsCaptionTextAndIconAndReportsItsClosing) {
  struct Case {
    unsigned flags;
    QMessageBox::Icon icon;
    bool onTop;
  };
  // Each case pairs the MB flags with the icon they give; only MB_SYSTEMMODAL keeps the box on
  // top.
  for (const Case& c : {Case{MB_ICONSTOP, QMessageBox::Critical, false},
                        Case{MB_ICONEXCLAMATION | MB_SYSTEMMODAL, QMessageBox::Warning, true},
                        Case{MB_ICONINFORMATION, QMessageBox::Information, false}}) {
    int id = desktop.OpenBox("Text", "Caption", c.flags);
    QMessageBox* box = OpenMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Caption");
    EXPECT_EQ(box->text(), "Text");
    EXPECT_EQ(box->icon(), c.icon);
    EXPECT_EQ(bool(box->windowFlags() & Qt::WindowStaysOnTopHint), c.onTop);
    // Modal for the window manager to its owner; the loop stays ours, so no more than that.
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    // Escape counts as OK.
    box->reject();
    // The closing is reported with the id OpenBox returned.
    EXPECT_EQ(Drain(), std::vector<std::string>{"box closed " + std::to_string(id)});
  }
  // A box the program closes itself reports nothing.
  int id = desktop.OpenBox("Text", "Caption", MB_OK);
  OpenMessageBox()->button(QMessageBox::Ok)->click();
  desktop.CloseBox(id);
  desktop.CloseBox(id);
  EXPECT_EQ(OpenMessageBox(), nullptr);
  EXPECT_EQ(Drain(), std::vector<std::string>{});
}

// The model's Left, Top, Width and Height give the outer frame, and the menu bar counts toward the
// top frame extent. After SetMenu(nullptr) the top extent shrinks by exactly the menu's height,
// the bottom stays the same and the outer corner stays put.
TEST_F(QtDesktopTest, FrameAddsTheMenuBarAndTheWindowSitsWhereTheModelSays) {
  QWidget* window = desktop.WidgetOf(*form);
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  int menuHeight = bar->height();
  EXPECT_GT(menuHeight, 0);
  FrameExtents withMenu = desktop.FrameOf(*form);

  form->Show();
  // Outer corner as the model says, client area below the menu bar.
  EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(form->Left(), form->Top()));
  EXPECT_EQ(window->frameGeometry().width(), form->Width());
  EXPECT_EQ(window->frameGeometry().height(), form->Height());
  QWidget* client = desktop.WidgetOf(*form->Label1)->parentWidget();
  EXPECT_EQ(client->geometry(), QRect(0, menuHeight, 310, 162));

  form->SetMenu(nullptr);
  FrameExtents without = desktop.FrameOf(*form);
  EXPECT_EQ(withMenu.top - without.top, menuHeight);
  EXPECT_EQ(withMenu.bottom, without.bottom);
  EXPECT_EQ(window->findChild<QMenuBar*>(), nullptr);
  EXPECT_EQ(window->height(), 162);
  EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(form->Left(), form->Top()));
}

// The work area as a panel leaves it, set the way the screen reports it; the whole screen is
// reported again afterwards.
class QtWorkAreaTest : public QtFixture {
protected:
  // Emitting the screen's signal imitates a panel change as the screen would report it, and
  // TearDown reports the whole screen again.
  void SetPanels(const QRect& area) { emit screen->availableGeometryChanged(area); }
  void TearDown() override { SetPanels(whole); }

  QScreen* screen = QGuiApplication::primaryScreen();
  // Captured when the fixture is built, before any panel is set.
  const QRect whole = screen->availableGeometry();
};

// Model coordinates count from the work area's top-left. A window pinned to the bottom-right is
// moved to stay in that corner when panels appear, and the model hears of it. Moves by the user
// reach the model in the same coordinates.
TEST_F(QtWorkAreaTest, CornersAreTheWorkAreasAndAWindowKeepsItsCornerAsPanelsCome) {
  QWidget* window = desktop.WidgetOf(*form);
  auto outerEnd = [window] { return window->frameGeometry().bottomRight() + QPoint(1, 1); };
  form->Show();
  form->SetLeft(desktop.ScreenWidth() - form->Width());
  form->SetTop(desktop.ScreenHeight() - form->Height());
  ASSERT_EQ(outerEnd(), whole.bottomRight() + QPoint(1, 1));

  // A panel of 24 pixels at the top and one of 40 on the right.
  const QRect area = whole.adjusted(0, 24, -40, 0);
  SetPanels(area);
  EXPECT_EQ(desktop.ScreenWidth(), area.width());
  EXPECT_EQ(desktop.ScreenHeight(), area.height());
  // The window is moved to stay at the new work area's bottom-right corner.
  EXPECT_EQ(outerEnd(), area.bottomRight() + QPoint(1, 1));
  EXPECT_EQ(Drain(), std::vector<std::string>{"moved TestForm"});
  EXPECT_EQ(form->Left(), area.width() - form->Width());
  EXPECT_EQ(form->Top(), area.height() - form->Height());

  form->SetLeft(0);
  form->SetTop(0);
  // Model (0, 0) is the work area's corner, here 24 pixels below the screen's top.
  EXPECT_EQ(window->frameGeometry().topLeft(), area.topLeft());

  // Moved by the user, the window's place reaches the model counted from the same corner.
  QMoveEvent moved(window->pos() + QPoint(30, 50), window->pos());
  // The window is moved to where the event says, 30 right and 50 down of the corner.
  window->move(moved.pos());
  // As the window system delivers it (sending would mark it as ours).
  QSpontaneKeyEvent::setSpontaneous(&moved);
  static_cast<QObject*>(window)->event(&moved);
  EXPECT_EQ(Drain(), std::vector<std::string>{"moved TestForm"});
  EXPECT_EQ(QPoint(form->Left(), form->Top()), QPoint(30, 50));

  // The panels go: the top-left window follows the corner, with no news for the model.
  form->SetLeft(0);
  form->SetTop(0);
  // The model's (0, 0) is unchanged, so the window follows the corner and no move is queued.
  SetPanels(whole);
  EXPECT_EQ(Drain(), std::vector<std::string>{});
  EXPECT_EQ(window->frameGeometry().topLeft(), whole.topLeft());
}

// Each case checks that WindowFlagsFor sets the present flags and none of the absent ones,
// whatever else it sets.
TEST_F(QtDesktopTest, WindowFlagsFollowBorderStyleIconsAndTopmost) {
  struct Case {
    TBorderStyle style;
    TBorderIcons icons;
    bool topmost;
    Qt::WindowFlags present, absent;
  };
  const Case cases[] = {
      {TBorderStyle::bsSingle, biSystemMenu | biMinimize | biHelp, false,
       Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint,
       Qt::WindowMaximizeButtonHint | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint},
      {TBorderStyle::bsDialog, biSystemMenu | biMinimize, false, Qt::WindowCloseButtonHint,
       Qt::WindowMinimizeButtonHint},
      {TBorderStyle::bsDialog, biHelp, false, Qt::WindowTitleHint,
       Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint},
      {TBorderStyle::bsNone,
       biSystemMenu,
       true,
       Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint,
       {}},
  };
  for (const Case& c : cases) {
    Qt::WindowFlags flags = WindowFlagsFor(c.style, c.icons, c.topmost);
    EXPECT_EQ(flags & c.present, c.present) << static_cast<int>(c.style);
    EXPECT_EQ(flags & c.absent, Qt::WindowFlags{}) << static_cast<int>(c.style);
  }
  // A dialog frame with no icons has the Qt::Dialog window type.
  EXPECT_EQ(WindowFlagsFor(TBorderStyle::bsDialog, 0, false) & Qt::WindowType_Mask, Qt::Dialog);

  // Staying on top is changed on a shown window, which stays shown where it was.
  form->Show();
  // Qt hides a widget whose window flags change, so this shows the peer shows the window again
  // where it stood.
  form->SetFormStyle(TFormStyle::fsStayOnTop);
  QWidget* window = desktop.WidgetOf(*form);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(form->Left(), form->Top()));
  // Equal minimum and maximum sizes are how the single frame stays fixed.
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a single frame is not resizable";
}

// What a window manager that honours the Motif hints may offer: the functions are given in
// full (none left to the window manager's default) and the title bar stays with every frame.
TEST(QtMotifHints, FunctionsAndDecorationsFollowTheDesign) {
  // These are the Motif function and decoration bits. The leading 3 in each expected MotifHints
  // marks both fields as present, and the "all" bit is never used.
  enum : std::uint32_t { Resize = 2, Move = 4, Minimize = 8, Maximize = 16, Close = 32 };
  enum : std::uint32_t { Border = 2, Handle = 4, Title = 8, Menu = 16, MinBox = 32, MaxBox = 64 };
  struct Case {
    TBorderStyle style;
    TBorderIcons icons;
    std::uint32_t functions, decorations;
  };
  const Case cases[] = {
      {TBorderStyle::bsSingle, biSystemMenu | biMinimize | biHelp, Move | Minimize | Close,
       Border | Title | Menu | MinBox},
      {TBorderStyle::bsDialog, biHelp, Move, Border | Title},
      {TBorderStyle::bsDialog, biSystemMenu, Move | Close, Border | Title | Menu},
      {TBorderStyle::bsSizeable, biSystemMenu | biMaximize, Move | Resize | Maximize | Close,
       Border | Title | Menu | Handle | MaxBox},
      {TBorderStyle::bsNone, biSystemMenu, Move, 0},
  };
  for (const Case& c : cases) {
    const MotifHints hints =
        MotifHintsFor(WindowFlagsFor(c.style, c.icons, false), c.style == TBorderStyle::bsSizeable);
    EXPECT_EQ(hints, (MotifHints{3, c.functions, c.decorations, 0, 0}))
        << static_cast<int>(c.style);
  }
}

// Runs the same test once for each signal in the instantiation below.
class QtSessionEndTest : public QtFixture, public ::testing::WithParamInterface<int> {};

TEST_P(QtSessionEndTest, SignalEndsTheWaitingLoop) {
  // raise delivers the signal to this process synchronously. After that every WaitAndDispatch
  // throws SessionEnd, not just the first.
  std::raise(GetParam());
  EXPECT_THROW(desktop.WaitAndDispatch(), SessionEnd);
  EXPECT_THROW(desktop.WaitAndDispatch(), SessionEnd) << "every loop on the way out ends";
}

INSTANTIATE_TEST_SUITE_P(Signals, QtSessionEndTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT));

TEST_F(QtDesktopTest, SessionManagersQuitEndsTheLoopWithoutClosingWindows) {
  form->Show();
  QEvent quit(QEvent::Quit);
  // A Quit event sent to the application ends the loop with SessionEnd, and no window is closed.
  QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
  EXPECT_THROW(desktop.WaitAndDispatch(), SessionEnd);
  EXPECT_EQ(form->Closes, 0);
  EXPECT_TRUE(desktop.WidgetOf(*form)->isVisible());
}

} // namespace

namespace {

TEST_F(QtDesktopTest, ALinkWithoutItsOpenerSaysSoOnStandardError) {
  // An unset PATH is kept as an empty string and restored as such.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", "/nonexistent", 1);
  ::testing::internal::CaptureStderr();
  // With PATH pointing nowhere, xdg-open cannot start, and the failure must be written to standard
  // error with the link.
  desktop.OpenLink("mailto:someone@example.org");
  const std::string said = ::testing::internal::GetCapturedStderr();
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(said,
            "velmora: cannot open mailto:someone@example.org: xdg-open could not be started\n");
}

} // namespace
