/*
 * Tests of the application object on a headless desktop: CreateForm's global reference and main
 * form, which closes end Run, an OnCreate failure, a refused tray icon, and Minimize and Restore.
 * The fixture UiTest supplies app, desktop, input and the trace; Step and Wait queue user actions
 * and time that Run plays back, and TakeTrace returns what the desktop recorded and empties it, so
 * a call before the steps discards the setup's events.
 */
#include "UiFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The program's windows are reached through global references, as these are.
TTestForm* Form1 = nullptr;
TTestForm* Form2 = nullptr;

namespace {

class ApplicationTest : public UiTest {
protected:
  // CreateForm writes through these globals, so each test must start with them null.
  ~ApplicationTest() override { Form1 = Form2 = nullptr; }
};

TEST_F(ApplicationTest, CreateFormSetsTheReferenceBeforeOnCreateAndTheFirstFormIsMain) {
  std::vector<bool> referenceSet;
  TTestForm::Design = [&](TTestForm& f) {
    // Comparing Form1 with sender inside OnCreate shows the reference was assigned before OnCreate
    // ran; a false here would mean it was set only afterwards.
    f.OnCreate = [&](TObject* sender) { referenceSet.push_back(Form1 == sender); };
  };
  app.CreateForm(Form1);
  TTestForm::Design = [&](TTestForm& f) {
    f.OnCreate = [&](TObject* sender) { referenceSet.push_back(Form2 == sender); };
  };
  app.CreateForm(Form2);
  EXPECT_THAT(referenceSet, ElementsAre(true, true));
  EXPECT_EQ(app.MainForm(), Form1);
  EXPECT_THAT(app.Forms(), ElementsAre(Form1, Form2));
}

TEST_F(ApplicationTest, ClosingTheMainFormEndsRunButClosingAnotherOnlyHidesIt) {
  TTestForm* main = MakeForm("MainForm");
  TTestForm* other = MakeForm("Other");
  TakeTrace();
  Wait(100);
  Step([other](HeadlessDesktop& d) { d.UserClose(*other, "close Other"); });
  Step([main](HeadlessDesktop& d) { d.UserClose(*main, "close MainForm"); });
  Wait(100); // never reached: the loop has ended

  EXPECT_EQ(app.Run(), 0);

  // The Wait still left in the input queue shows Run returned at the main form's close and not
  // when the queue ran dry; the other form's close only hid it at time 100.
  EXPECT_FALSE(input.Empty());
  EXPECT_FALSE(app.SessionEnded());
  EXPECT_THAT(TakeTrace(), ElementsAre("100 hide Other"));
}

TEST_F(ApplicationTest, AFailureInOnCreateShowsTheErrorBoxAndTheFormIsStillCreatedAndShown) {
  bool afterFailure = false;
  TTestForm::Design = [&](TTestForm& f) {
    f.SetName("MainForm");
    f.DesignVisible = true;
    f.OnCreate = [&](TObject*) {
      throw Exception("No settings");
      afterFailure = true;
    };
  };
  Ok();
  app.CreateForm(Form1);
  ASSERT_NE(Form1, nullptr);
  EXPECT_FALSE(afterFailure);
  EXPECT_EQ(app.MainForm(), Form1);
  EXPECT_TRUE(Form1->Visible());
  // The error box appears and is closed at time 0, and creation then goes on: the form is shown
  // and its taskbar entry appears.
  EXPECT_THAT(TakeTrace(), ElementsAre(ErrorBox(0, "No settings."), "0 box closed",
                                       "0 show MainForm", "0 taskbar show"));
}

TEST_F(ApplicationTest, ATrayIconTheDesktopRefusesFailsTheCreationOfItsForm) {
  desktop.RefuseTray(true);
  TTestForm::Design = [](TTestForm& f) { new TTrayIcon(&f); };
  try {
    app.CreateForm(Form1);
    ADD_FAILURE() << "CreateForm returned";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Cannot create shell notification icon");
  }
  // A failed creation leaves the global null, the application with no forms and no main form, and
  // no tray icon on the desktop.
  EXPECT_EQ(Form1, nullptr);
  EXPECT_THAT(app.Forms(), IsEmpty());
  EXPECT_EQ(app.MainForm(), nullptr);
  EXPECT_FALSE(desktop.TrayPresent());
}

class MinimizeTest : public UiTest {
protected:
  void SetUp() override {
    // The main form has a tray icon, the tool stays on top, and the hidden form is never shown, so
    // Minimize has something to skip.
    main = MakeForm("MainForm", true, [](TTestForm& f) { new TTrayIcon(&f); });
    tool = MakeForm("Tool", true, [](TTestForm& f) { f.SetFormStyle(TFormStyle::fsStayOnTop); });
    hidden = MakeForm("Hidden", false);
    TakeTrace();
  }
  TTestForm* main = nullptr;
  TTestForm* tool = nullptr;
  TTestForm* hidden = nullptr;
};

TEST_F(MinimizeTest, MinimizeHidesTheShownFormsAndTheTaskbarEntryAndRestoreBringsExactlyThemBack) {
  app.Minimize();
  EXPECT_THAT(TakeTrace(), ElementsAre("0 hide MainForm", "0 hide Tool", "0 taskbar hide"));
  EXPECT_TRUE(app.Minimized());
  EXPECT_EQ(tool->FormStyle(), TFormStyle::fsStayOnTop);
  // While minimised the tool keeps its fsStayOnTop style but is not topmost; Restore makes it
  // topmost again.
  EXPECT_FALSE(tool->Topmost());

  app.Restore();
  EXPECT_THAT(TakeTrace(), ElementsAre("0 show MainForm", "0 show Tool", "0 taskbar show"));
  EXPECT_FALSE(app.Minimized());
  // Restore shows only the forms Minimize hid.
  EXPECT_FALSE(hidden->Visible());
  EXPECT_EQ(tool->FormStyle(), TFormStyle::fsStayOnTop);
  EXPECT_TRUE(tool->Topmost());
}

TEST_F(MinimizeTest, RestoreWhenNotMinimisedDoesNothing) {
  const auto expectRestoreDoesNothing = [this] {
    TakeTrace();
    // ChangeCount proves Restore made no desktop change at all, including untraced ones.
    int before = desktop.ChangeCount();
    app.Restore();
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_EQ(desktop.ChangeCount(), before);
    EXPECT_TRUE(desktop.TaskbarShown());
  };
  expectRestoreDoesNothing();
  app.Minimize();
  app.Restore();
  expectRestoreDoesNothing();
}

// A window the program destroys leaves no trace in the application's lists: minimising and
// restoring afterwards touches only living windows (the sanitizer build and valgrind see a
// read of the freed one).
TEST_F(MinimizeTest, ADestroyedWindowIsForgottenByEveryListOfTheApplication) {
  TTestForm* second = MakeForm("Second", true);
  app.Minimize();
  delete second;
  delete tool;
  // The deleted forms leave Forms() and the minimised list, so Restore shows only MainForm.
  EXPECT_THAT(app.Forms(), ElementsAre(main, hidden));
  TakeTrace();
  app.Restore();
  EXPECT_THAT(TakeTrace(), ElementsAre("0 show MainForm", "0 taskbar show"));
  app.Minimize();
  app.Restore();
  // With the main form deleted MainForm is null, and Minimize and Restore must still run.
  delete main;
  EXPECT_EQ(app.MainForm(), nullptr);
  app.Minimize();
  app.Restore();
}

TEST_F(MinimizeTest, TheUsersMinimiseBoxMinimisesTheApplication) {
  Step([this](HeadlessDesktop& d) { d.UserMinimize(main); });
  Pump();
  // The user's minimise box reaches the application only once Pump delivers it.
  EXPECT_TRUE(app.Minimized());
  EXPECT_FALSE(main->Visible());
  EXPECT_FALSE(desktop.TaskbarShown());
}

} // namespace
