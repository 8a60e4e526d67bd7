/*
 * Tests how QtDesktop mirrors the TTestForm menus from QtFixture as a QMenuBar and QMenus of
 * QActions. The mirrored actions show the items' marks and follow later changes in place.
 * Triggering an action only queues the choice, and Drain runs the desktop loop that hands it to
 * the recording sink and the item's handler. Popups report either one choice or one dismissal, and
 * nothing at all when the program closes them. Items destroyed or added at run time remove or add
 * actions. Deferred deletions run once a delivery is over.
 */
#include "QtFixture.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

namespace {

using QtMenuTest = QtFixture;

// The popup Qt shows now, or null when none is open or it is not a QMenu.
QMenu* OpenPopupWidget() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Matches the whole text, including any & marker, and returns the first match or null.
QAction* ActionNamed(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions())
    if (action->text() == text) return action;
  return nullptr;
}

TEST_F(QtMenuTest, MenuBarShowsTheItemsWithTheirMarks) {
  auto* bar = desktop.WidgetOf(*form)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  // One top-level "File" action, whose menu holds Open, the "-" item N1, Radio and Check.
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions()[0]->text(), "&File");
  QMenu* file = bar->actions()[0]->menu();
  ASSERT_NE(file, nullptr);
  QList<QAction*> items = file->actions();
  ASSERT_EQ(items.size(), 4);

  EXPECT_EQ(items[0]->text(), "&Open");
  EXPECT_FALSE(items[0]->isCheckable()) << "an unchecked item shows no empty box";
  EXPECT_TRUE(items[1]->isSeparator());
  // The caption "-" turns N1 into a separator.
  EXPECT_EQ(items[1]->text(), "") << "a separator with a text shows as a heading";
  EXPECT_TRUE(items[2]->isChecked());
  ASSERT_NE(items[2]->actionGroup(), nullptr) << "a radio item shows a bullet";
  EXPECT_TRUE(items[2]->actionGroup()->isExclusive());
  EXPECT_TRUE(items[3]->isChecked());
  EXPECT_EQ(items[3]->actionGroup(), nullptr) << "a plain check mark";
}

TEST_F(QtMenuTest, ItemChangesUpdateTheirActions) {
  // The actions are taken before the changes, so the checks below prove that the existing QActions
  // are updated rather than replaced.
  QMenu* file = desktop.WidgetOf(*form)->findChild<QMenuBar*>()->actions()[0]->menu();
  QList<QAction*> items = file->actions();
  form->Open1->SetCaption("&Open...");
  form->Open1->SetEnabled(false);
  form->Check1->SetChecked(false);
  form->Radio1->SetRadioItem(false);
  form->N1->SetVisible(false);

  EXPECT_EQ(items[0]->text(), "&Open...");
  EXPECT_FALSE(items[0]->isEnabled());
  EXPECT_FALSE(items[3]->isChecked());
  EXPECT_EQ(items[2]->actionGroup(), nullptr);
  // Losing its radio status removes only the group; the check mark stays.
  EXPECT_TRUE(items[2]->isChecked());
  EXPECT_FALSE(items[1]->isVisible());
}

TEST_F(QtMenuTest, ChosenItemReachesItsHandlerThroughTheLoopAndKeepsTheModelsMark) {
  form->Show();
  QMenu* file = desktop.WidgetOf(*form)->findChild<QMenuBar*>()->actions()[0]->menu();
  QAction* check = file->actions()[3];
  // trigger() runs at once inside Qt, but the choice is only queued: the handler has not run yet.
  check->trigger();
  EXPECT_TRUE(form->Chosen.empty());
  EXPECT_TRUE(check->isChecked()) << "Qt does not toggle what the model did not";

  // Drain runs the loop until its marker click arrives, by which time the queued choice has passed
  // through the sink to Check1's handler.
  EXPECT_EQ(Drain(), std::vector<std::string>{"menu Check1"});
  EXPECT_EQ(form->Chosen, std::vector<std::string>{"Check1"});
}

TEST_F(QtMenuTest, PopupChoiceIsReportedAndNotAlsoADismissal) {
  form->Show();
  form->PopupMenu1->Popup(40, 50);
  QMenu* menu = OpenPopupWidget();
  ASSERT_NE(menu, nullptr);
  // The coordinates given to Popup become the menu's position unchanged.
  EXPECT_EQ(menu->pos(), QPoint(40, 50));
  QAction* beta = ActionNamed(*menu, "Beta");
  ASSERT_NE(beta, nullptr);
  // Qt hides the menu before it triggers the action.
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(beta).center());
  EXPECT_FALSE(menu->isVisible());

  // The menu was hidden before the action fired, yet only the choice is reported, with no
  // dismissal.
  EXPECT_EQ(Drain(), std::vector<std::string>{"menu Beta1"});
  EXPECT_EQ(form->Chosen, std::vector<std::string>{"Beta1"});
  EXPECT_FALSE(form->PopupMenu1->IsOpen());
}

TEST_F(QtMenuTest, PopupDismissedByTheUserIsReportedOnce) {
  form->Show();
  form->PopupMenu1->Popup(40, 50);
  QMenu* menu = OpenPopupWidget();
  ASSERT_NE(menu, nullptr);
  QTest::keyClick(menu, Qt::Key_Escape);
  EXPECT_FALSE(menu->isVisible());

  // Escape hides the menu, and the loop reports that exactly once.
  EXPECT_EQ(Drain(), std::vector<std::string>{"dismissed PopupMenu1"});
  EXPECT_FALSE(form->PopupMenu1->IsOpen());
  EXPECT_TRUE(form->Chosen.empty());
}

TEST_F(QtMenuTest, PopupClosedByTheProgramReportsNothing) {
  form->Show();
  desktop.OpenPopup(*form->PopupMenu1, 40, 50);
  QMenu* menu = OpenPopupWidget();
  ASSERT_NE(menu, nullptr);
  // The second close on a popup that is already closed adds nothing either, as the empty drain
  // shows.
  desktop.ClosePopup(*form->PopupMenu1);
  desktop.ClosePopup(*form->PopupMenu1);
  EXPECT_EQ(OpenPopupWidget(), nullptr);
  EXPECT_EQ(Drain(), std::vector<std::string>{});
}

TEST_F(QtMenuTest, OpenPopupFollowsItsItems) {
  form->Show();
  form->PopupMenu1->Popup(40, 50);
  QMenu* menu = OpenPopupWidget();
  ASSERT_NE(menu, nullptr);
  // Changes made while the popup is open show at once in its actions.
  form->Alpha1->SetCaption("Sys:42%");
  form->Beta1->SetEnabled(false);
  EXPECT_NE(ActionNamed(*menu, "Sys:42%"), nullptr);
  EXPECT_FALSE(ActionNamed(*menu, "Beta")->isEnabled());
  // Closes the popup so that it does not stay open after the test.
  desktop.ClosePopup(*form->PopupMenu1);
}

// The user chose an item, and the program destroyed it before the choice was delivered: the
// action goes from the open menu and the choice with it.
TEST_F(QtMenuTest, AnItemDestroyedWhileItsMenuShowsLeavesNoActionAndNoChoice) {
  form->Show();
  form->PopupMenu1->Popup(40, 50);
  QMenu* menu = OpenPopupWidget();
  ASSERT_NE(menu, nullptr);
  // The choice is queued here, and the item is destroyed before any loop delivers it.
  ActionNamed(*menu, "Beta")->trigger();
  delete form->Beta1;
  form->Beta1 = nullptr;
  EXPECT_EQ(ActionNamed(*menu, "Beta"), nullptr);
  EXPECT_NE(ActionNamed(*menu, "Alpha"), nullptr);
  // The pending choice went with the item: nothing reaches the sink or a handler.
  EXPECT_EQ(Drain(), std::vector<std::string>{});
  EXPECT_TRUE(form->Chosen.empty());
  desktop.ClosePopup(*form->PopupMenu1);
}

TEST_F(QtMenuTest, AnItemAddedWhileTheProgramRunsShowsAndIsChosen) {
  form->Show();
  // Owned by the form and added after the window shows, so the bar's menu must grow while it is
  // live.
  auto* gamma = new TMenuItem(form);
  gamma->SetName("Gamma1");
  gamma->SetCaption("&Gamma");
  form->File1->Add(gamma);
  QMenu* file = desktop.WidgetOf(*form)->findChild<QMenuBar*>()->actions()[0]->menu();
  QAction* action = ActionNamed(*file, "&Gamma");
  ASSERT_NE(action, nullptr);
  // The four original items plus Gamma.
  EXPECT_EQ(file->actions().size(), 5);
  action->trigger();
  EXPECT_EQ(Drain(), std::vector<std::string>{"menu Gamma1"});

  form->PopupMenu1->Popup(40, 50);
  QMenu* menu = OpenPopupWidget();
  ASSERT_NE(menu, nullptr);
  auto* delta = new TMenuItem(form);
  delta->SetCaption("Delta");
  form->PopupMenu1->Items().Add(delta);
  EXPECT_NE(ActionNamed(*menu, "Delta"), nullptr);
  // Alpha, Beta and the new Delta.
  EXPECT_EQ(menu->actions().size(), 3);
  desktop.ClosePopup(*form->PopupMenu1);
}

// No Qt loop runs after start-up: what a handler hands to deleteLater goes once its delivery
// is over.
TEST_F(QtMenuTest, ADeferredDeletionIsCarriedOutAfterTheDelivery) {
  // The QPointer turns null when the object is destroyed, which lets the test see that deleteLater
  // took effect.
  QPointer<QObject> doomed = new QObject;
  form->Button1->OnClick = [&](TObject*) { doomed->deleteLater(); };
  form->Show();
  // Cleared so that the loop below stops at the first event after the queued click.
  sink.Events.clear();
  QMetaObject::invokeMethod(
      WidgetOf<QAbstractButton>(*form->Button1),
      [this] { WidgetOf<QAbstractButton>(*form->Button1)->click(); }, Qt::QueuedConnection);
  // Drain is not used here: Button1 carries the test's own handler, so the loop runs until any
  // event reaches the sink.
  while (sink.Events.empty())
    desktop.WaitAndDispatch();
  EXPECT_TRUE(doomed.isNull());
}

} // namespace
