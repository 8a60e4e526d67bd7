/*
 * Checks ShowModal on the headless desktop. While a window is modal the others are disabled and
 * their input and taskbar commands are dropped, but timers still fire. ShowModal returns the
 * result of whatever ended it and re-enables the others. On an already shown window it raises
 * EInvalidOperation. Raised inside an event handler, that exception turns into an error box. Steps
 * queued before ShowModal run inside its loop, and Wait advances the clock the trace lines are
 * stamped with.
 */
#include "UiFixture.h"

using ::testing::ElementsAre;

namespace {

// The message EInvalidOperation carries. The error box shows it with a full stop added.
const std::string CannotShowModal = "表示されているｳｨﾝﾄﾞｳをﾓｰﾀﾞﾙにすることはできません";

class ModalTest : public UiTest {
protected:
  void SetUp() override {
    main = MakeForm("MainForm");
    dialog = MakeForm("Dialog", false);
    TakeTrace();
  }
  TTestForm* main = nullptr;
  TTestForm* dialog = nullptr;
};

TEST_F(ModalTest, AModalWindowDisablesTheOthersDropsTheirInputAndTimersGoOn) {
  int mainClicks = 0, ticks = 0;
  main->Button1->OnClick = [&](TObject*) { ++mainClicks; };
  main->Timer1->SetInterval(100);
  main->Timer1->SetOnTimer([&](TObject*) { ++ticks; });
  dialog->Button1->SetModalResult(mrOk);
  // The step after this wait runs at 250, so the 100 ms timer fires twice before it, giving ticks
  // of 2, and the trace lines carry 250.
  Wait(250);
  Step([this](HeadlessDesktop& d) {
    EXPECT_FALSE(main->Enabled());
    EXPECT_TRUE(dialog->Enabled());
    d.UserClick(*main->Button1, "click MainForm.Button1");
    // The taskbar entry answers no command while a modal window is up.
    d.UserTaskbar(HeadlessDesktop::TaskbarCommand::Close, "taskbar close");
  });
  // Queued after the step, this click ends the loop. Button1's modal result makes ShowModal return
  // mrOk.
  Click(*dialog->Button1, "click Dialog.Button1");

  EXPECT_EQ(dialog->ShowModal(), mrOk);

  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(mainClicks, 0);
  EXPECT_TRUE(main->Enabled());
  EXPECT_FALSE(dialog->Visible());
  EXPECT_THAT(TakeTrace(), ElementsAre("0 show Dialog modal", "250 dropped click MainForm.Button1",
                                       "250 dropped taskbar close", "250 hide Dialog"));
}

TEST_F(ModalTest, ShowModalReturnsTheResultOfWhatEndedIt) {
  struct Case {
    const char* name;
    std::function<void(TTestForm& dialog)> design;
    std::function<void(HeadlessDesktop& d, TTestForm& dialog)> input;
    TModalResult expected;
  };
  // In the close-box case the design is null. In the Close case Button1 has no modal result, so
  // both end with mrCancel.
  const Case cases[] = {
      {"a button with a modal result", [](TTestForm& f) { f.Button1->SetModalResult(mrOk); },
       [](HeadlessDesktop& d, TTestForm& f) { d.UserClick(*f.Button1, "click"); }, mrOk},
      {"the close box", nullptr,
       [](HeadlessDesktop& d, TTestForm& f) { d.UserClose(f, "close Dialog"); }, mrCancel},
      {"a handler calling Close",
       [](TTestForm& f) { f.Button1->OnClick = [&f](TObject*) { f.Close(); }; },
       [](HeadlessDesktop& d, TTestForm& f) { d.UserClick(*f.Button1, "click"); }, mrCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds a new unshown form named after the case, so one case's design cannot leak
    // into the next.
    TTestForm* form = MakeForm(c.name, false, c.design);
    Step([&](HeadlessDesktop& d) { c.input(d, *form); });
    EXPECT_EQ(form->ShowModal(), c.expected);
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(form->Modal());
    EXPECT_TRUE(main->Enabled());
  }
}

// The window is already visible, so ShowModal raises and leaves it shown, enabled and not modal.
TEST_F(ModalTest, ShowingAShownWindowModalRaises) {
  try {
    main->ShowModal();
    ADD_FAILURE() << "ShowModal on a shown window returned";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), CannotShowModal);
  }
  EXPECT_TRUE(main->Visible());
  EXPECT_TRUE(main->Enabled());
  EXPECT_FALSE(main->Modal());
}

TEST_F(ModalTest, ShowingAShownWindowModalFromAHandlerGivesTheErrorBoxAndItStaysOpen) {
  dialog->Show();
  main->Button1->OnClick = [this](TObject*) { dialog->ShowModal(); };
  TakeTrace();
  Click(*main->Button1, "click MainForm.Button1");
  Ok();
  Pump();
  // The exception from the handler is caught and shown as an error box. Ok closes it, and the
  // already shown dialog stays as it was, not modal.
  EXPECT_THAT(TakeTrace(), ElementsAre(ErrorBox(0, CannotShowModal + "."), "0 box closed"));
  EXPECT_TRUE(dialog->Visible());
  EXPECT_TRUE(dialog->Enabled());
  EXPECT_FALSE(dialog->Modal());
  EXPECT_TRUE(main->Enabled());
}

TEST_F(ModalTest, AModalWindowAskedToShowModalAgainStaysModalAfterTheErrorBox) {
  // The dialog is already modal when its own handler asks again. After the error box it stays
  // modal with the main window still disabled, and the close box then ends the first ShowModal
  // with mrCancel.
  dialog->Button1->OnClick = [this](TObject*) { dialog->ShowModal(); };
  Click(*dialog->Button1, "click Dialog.Button1");
  Ok();
  Step([this](HeadlessDesktop& d) {
    EXPECT_TRUE(dialog->Visible());
    EXPECT_TRUE(dialog->Enabled());
    EXPECT_FALSE(main->Enabled());
    d.UserClose(*dialog, "close Dialog");
  });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_THAT(TakeTrace(), ElementsAre("0 show Dialog modal", ErrorBox(0, CannotShowModal + "."),
                                       "0 box closed", "0 hide Dialog"));
}

} // namespace
