/*
 * Checks how the dialog's controls answer user input, compared with the same values set by program
 * calls. The fixture builds a main form and a dialog that stays unshown until a test shows it or
 * runs it modally. Input and Key queue user actions as steps on the headless desktop. Steps queued
 * before ShowModal run inside its loop; otherwise Pump runs them. A step that a window refuses
 * leaves a trace line starting with "0 dropped" and its label, which TakeTrace collects.
 */
#include "UiFixture.h"

#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"
#include "ui/RadioButton.h"
#include "ui/RadioGroup.h"
#include "ui/TrackBar.h"
#include "ui/UpDown.h"

using ::testing::ElementsAre;

namespace {

// A dialog with two pages: a track bar, an edit with its up-down and a check box on the first,
// a radio group and a group of radio buttons on the second; OK and Cancel below.
class InputTest : public UiTest {
protected:
  void SetUp() override {
    main = MakeForm("MainForm");
    dialog = MakeForm("Dialog", false, [this](TTestForm& f) { Build(f); });
    // Clears the trace lines written while the forms were built, so each test's trace expectations
    // start empty.
    TakeTrace();
  }

  // The form owns the control, while its parent may be a page or a group box. That lets a control
  // sit on a hidden page yet still belong to the dialog.
  template <typename T> T* Put(TTestForm& form, TControl* parent, const char* name) {
    auto* control = new T(&form);
    control->SetName(name);
    control->SetParent(parent);
    return control;
  }

  void Build(TTestForm& f) {
    // Hidden, so it is not a tab stop; the tab-order test expects only the controls built here.
    f.Button1->SetVisible(false);
    pages = Put<TPageControl>(f, &f, "Pages");
    first = new TTabSheet(&f);
    first->SetName("First");
    first->SetPageControl(pages);
    second = new TTabSheet(&f);
    second->SetName("Second");
    second->SetPageControl(pages);
    track = Put<TTrackBar>(f, first, "Track");
    // Range 100..1000 with a line step of 100 and a page step of 300, which the track-bar key test
    // traces.
    track->SetMax(1000);
    track->SetMin(100);
    track->SetLineSize(100);
    track->SetPageSize(300);
    edit = Put<TEditRight>(f, first, "Edit");
    updown = Put<TUpDown>(f, first, "UpDown");
    updown->SetMin(100);
    updown->SetMax(1000);
    updown->SetIncrement(100);
    // With thousands separators off, the edit shows "800" rather than a grouped number, as
    // UpDownStepsFromAValidTypedNumber expects.
    updown->SetThousands(false);
    updown->SetAssociate(edit);
    updown->SetPosition(100);
    check = Put<TCheckBox>(f, first, "Check");
    radios = Put<TRadioGroup>(f, second, "Radios");
    radios->SetItems({"a", "b", "c"});
    corners = Put<TGroupBox>(f, second, "Corners");
    for (const char* name : {"R0", "R1", "R2"})
      corner.push_back(Put<TRadioButton>(f, corners, name));
    ok = Put<TButton>(f, &f, "OK");
    // OK is the default button for Enter and Cancel is the cancel button for Escape. Their modal
    // results end ShowModal with mrOk or mrCancel.
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    cancel = Put<TButton>(f, &f, "Cancel");
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
  }

  // The step runs on the desktop when the loop or Pump reaches it. What labels the trace line if
  // the input is dropped.
  void Input(TControl& control, TUserInput in, const std::string& what = "input") {
    Step([&control, in, what](HeadlessDesktop& d) { d.UserInput(control, in, what); });
  }
  // A null control sends the key to the form itself, with no control receiving it.
  void Key(TForm& form, TControl* control, TKey key) {
    Step([&form, control, key](HeadlessDesktop& d) { d.UserKey(form, control, key, "key"); });
  }

  TTestForm* main = nullptr;
  TTestForm* dialog = nullptr;
  TPageControl* pages = nullptr;
  TTabSheet *first = nullptr, *second = nullptr;
  TTrackBar* track = nullptr;
  TEditRight* edit = nullptr;
  TUpDown* updown = nullptr;
  TCheckBox* check = nullptr;
  TRadioGroup* radios = nullptr;
  TGroupBox* corners = nullptr;
  std::vector<TRadioButton*> corner;
  TButton *ok = nullptr, *cancel = nullptr;
};

// Each key is queued before ShowModal and runs inside its loop. Enter with no control presses OK,
// giving mrOk. Escape presses Cancel. A focused Cancel takes Enter itself, so that run gives
// mrCancel, not mrOk.
TEST_F(InputTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButton) {
  Key(*dialog, nullptr, TKey::Enter);
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  Key(*dialog, nullptr, TKey::Escape);
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  // A focused button takes Enter itself.
  Key(*dialog, cancel, TKey::Enter);
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

// Starting from "10", ア and 5 are appended, and the two Erases take them back to "10". So one
// Erase removes the whole three-byte character, not a single byte.
TEST_F(InputTest, TypingAndBackspaceWorkAtTheEndOfAnEditThatIsNotReadOnly) {
  dialog->Show();
  edit->SetText("10");
  for (const TUserInput& in :
       {TUserInput::Type("ア"), TUserInput::Type("5"), TUserInput::Erase(), TUserInput::Erase()})
    edit->UserInput(in);
  EXPECT_EQ(edit->Text(), "10");
  edit->UserInput(TUserInput::Erase());
  EXPECT_EQ(edit->Text(), "1");
  // Typed over a selected text, in its place.
  edit->UserInput(TUserInput::Type("7", true));
  EXPECT_EQ(edit->Text(), "7");
  edit->SetReadOnly(true);
  edit->UserInput(TUserInput::Type("9"));
  edit->UserInput(TUserInput::Erase());
  EXPECT_EQ(edit->Text(), "7");
}

// Tab selects "100", so the first typed key replaces it and later keys append: 2 then 5 gives
// "25". A Left key first ends the selection, so 5 lands at the end: "1005".
TEST_F(InputTest, TabSelectsAnEditsTextSoThatTypingReplacesItUntilAnotherInput) {
  dialog->Show();
  struct Case {
    const char* name;
    bool byTab;
    std::vector<TUserInput> inputs;
    std::string text;
  };
  const TUserInput left = TUserInput::Key(TKey::Left);
  const std::vector<Case> cases = {
      {"typed", true, {TUserInput::Type("2"), TUserInput::Type("5")}, "25"},
      {"backspace", true, {TUserInput::Erase()}, ""},
      {"space", true, {TUserInput::Key(TKey::Space)}, " "},
      {"after a kept key", true, {left, TUserInput::Type("5")}, "1005"},
      {"focused otherwise", false, {TUserInput::Type("5")}, "1005"},
  };
  for (const Case& c : cases) {
    edit->SetText("100");
    // Focus starts on the track so that one Tab lands on the edit, which follows the track in the
    // tab order.
    dialog->SetActiveControl(track);
    if (c.byTab)
      dialog->KeyPressed(TKey::Tab);
    else
      dialog->SetActiveControl(edit);
    ASSERT_EQ(dialog->ActiveControl(), edit) << c.name;
    EXPECT_EQ(edit->TextSelected(), c.byTab) << c.name;
    for (const TUserInput& in : c.inputs)
      edit->UserInput(in);
    EXPECT_EQ(edit->Text(), c.text) << c.name;
  }
  // The focus leaving ends the selection, also when it comes back by a click.
  dialog->SetActiveControl(track);
  // The text is selected by Tab, then the focus leaves and comes back by SetActiveControl, which
  // is how a click sets it.
  dialog->KeyPressed(TKey::Tab);
  dialog->SetActiveControl(check);
  dialog->SetActiveControl(edit);
  EXPECT_FALSE(edit->TextSelected());
}

// The focus starts on Pages, the first tab stop. Six Tabs visit the first page's Track, Edit and
// Check, then OK and Cancel, and wrap back to Pages. The radios on the hidden second page, the
// hidden Button1 and the up-down are never visited.
TEST_F(InputTest, FocusStartsAtTheFirstTabStopAndTabSkipsHiddenPages) {
  dialog->Show();
  EXPECT_EQ(dialog->ActiveControl(), pages);
  std::vector<std::string> visited;
  for (int i = 0; i < 6; ++i) {
    dialog->KeyPressed(TKey::Tab);
    visited.push_back(dialog->ActiveControl()->Name());
  }
  EXPECT_THAT(visited, ElementsAre("Track", "Edit", "Check", "OK", "Cancel", "Pages"));
  // Shift+Tab goes back the same way.
  dialog->KeyPressed(TKey::BackTab);
  EXPECT_EQ(dialog->ActiveControl(), cancel);
  dialog->KeyPressed(TKey::BackTab);
  EXPECT_EQ(dialog->ActiveControl(), ok);
  EXPECT_TRUE(track->Showing());
  EXPECT_FALSE(radios->Showing());
}

// The three program calls fire none of the handlers. Each user input then fires its handler once.
// Position 5000 is clamped to Max 1000, and Page(0) returns to the first page from index 1.
TEST_F(InputTest, ProgramValuesFireNoUserEventsButTheUsersDo) {
  int changes = 0, pageChanges = 0, groupClicks = 0;
  track->OnChange = [&](TObject*) { ++changes; };
  pages->OnChange = [&](TObject*) { ++pageChanges; };
  radios->OnClick = [&](TObject*) { ++groupClicks; };
  track->SetPosition(450);
  pages->SetActivePageIndex(1);
  radios->SetItemIndex(2);
  EXPECT_EQ(changes + pageChanges + groupClicks, 0);

  dialog->Show();
  Input(*radios, TUserInput::Select(0));
  Input(*pages, TUserInput::Page(0));
  Input(*track, TUserInput::Position(5000));
  Pump();
  EXPECT_EQ(track->Position(), 1000);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(pageChanges, 1);
  EXPECT_EQ(groupClicks, 1);
  EXPECT_EQ(pages->ActivePage(), first);
}

// Traced from 100: Right gives 200, PageDown 500, End 1000, Right stays 1000, Left 900, Home 100,
// Left stays 100. OnChange fires even when a key at an end leaves the position unchanged.
TEST_F(InputTest, TrackBarKeysStepByLineAndPageWithinItsRange) {
  dialog->Show();
  std::vector<int> seen;
  track->OnChange = [&](TObject*) { seen.push_back(track->Position()); };
  for (TKey key :
       {TKey::Right, TKey::PageDown, TKey::End, TKey::Right, TKey::Left, TKey::Home, TKey::Left})
    Key(*dialog, track, key);
  Pump();
  EXPECT_THAT(seen, ElementsAre(200, 500, 1000, 1000, 900, 100, 100));
}

// OnChanging still sees the last position while OnClick sees the new one. "700" is valid, so Up
// steps from it to 800. "12x" is not a number and "5000" lies outside 100..1000, so those steps
// start from the last positions, 800 and 900.
TEST_F(InputTest, UpDownStepsFromAValidTypedNumberElseFromItsLastPosition) {
  dialog->Show();
  std::vector<std::string> order;
  updown->OnChanging = [&](TObject*, bool& allow) {
    order.push_back("changing " + std::to_string(updown->Position()));
    allow = true;
  };
  updown->OnClick = [&](TObject*, TUpDown::TUDBtnType) {
    order.push_back("click " + std::to_string(updown->Position()));
  };
  Input(*updown, TUserInput::Step(1));
  Input(*edit, TUserInput::Text("700"));
  Key(*dialog, edit, TKey::Up);
  Input(*edit, TUserInput::Text("12x"));
  Input(*updown, TUserInput::Step(1));
  Input(*edit, TUserInput::Text("5000"));
  Input(*updown, TUserInput::Step(-1));
  Pump();
  EXPECT_THAT(order, ElementsAre("changing 100", "click 200", "changing 200", "click 800",
                                 "changing 800", "click 900", "changing 900", "click 800"));
  EXPECT_EQ(edit->Text(), "800");
}

// Step gives 200 and moves the focus to the edit. The keys then go Up 300, Down 200, Up 300,
// ending at 300. The key sent to the up-down counts like one sent to the edit.
TEST_F(InputTest, AnUpDownHandsTheFocusToItsEditWhoseArrowKeysStepIt) {
  dialog->Show();
  Input(*updown, TUserInput::Step(1));
  Step([this](HeadlessDesktop&) { EXPECT_EQ(dialog->ActiveControl(), edit); });
  // A key given to the up-down lands in its edit, as the arrows never hold the focus.
  Key(*dialog, updown, TKey::Up);
  Key(*dialog, edit, TKey::Down);
  Key(*dialog, edit, TKey::Up);
  Pump();
  EXPECT_EQ(dialog->ActiveControl(), edit);
  EXPECT_EQ(updown->Position(), 300);
  EXPECT_EQ(edit->Text(), "300");
}

// At 100 a step down and at 1000 a step up leave the position as it is. An OnChanging that sets
// allow to false refuses the step, and the edit keeps the "1000" that SetPosition gave it.
TEST_F(InputTest, UpDownStopsAtItsEndsAndRefusedStepsChangeNothing) {
  dialog->Show();
  Input(*updown, TUserInput::Step(-1));
  Pump();
  EXPECT_EQ(updown->Position(), 100);
  updown->SetPosition(1000);
  Input(*updown, TUserInput::Step(1));
  Pump();
  EXPECT_EQ(updown->Position(), 1000);
  updown->OnChanging = [](TObject*, bool& allow) { allow = false; };
  Input(*updown, TUserInput::Step(-1));
  Pump();
  EXPECT_EQ(updown->Position(), 1000);
  EXPECT_EQ(edit->Text(), "1000");
}

// Grayed is set before showing, and the second page is made active, which hides the check box. Its
// three clicks are dropped. The radio buttons share the Corners box, so clicking R2 after R1
// leaves only R2 checked.
TEST_F(InputTest, CheckBoxClicksToggleAndRadioButtonsOfOneParentExclude) {
  check->SetState(TCheckBoxState::cbGrayed);
  dialog->Show();
  pages->SetActivePage(second);
  std::vector<std::string> states;
  for (int i = 0; i < 3; ++i) {
    Input(*check, TUserInput::Click());
    Step([&](HeadlessDesktop&) { states.push_back(ToString(check->State())); });
  }
  Input(*corner[1], TUserInput::Click());
  Input(*corner[2], TUserInput::Click());
  Pump();
  // The check box sits on the hidden page: the user cannot reach it.
  EXPECT_THAT(states, ElementsAre("cbGrayed", "cbGrayed", "cbGrayed"));
  EXPECT_THAT(TakeTrace(), ::testing::Contains("0 dropped input"));
  pages->SetActivePage(first);
  // Two user clicks take the check box from grayed to unchecked.
  Input(*check, TUserInput::Click());
  Input(*check, TUserInput::Click());
  Pump();
  EXPECT_EQ(check->State(), TCheckBoxState::cbUnchecked);
  EXPECT_FALSE(corner[0]->Checked());
  EXPECT_FALSE(corner[1]->Checked());
  EXPECT_TRUE(corner[2]->Checked());
}

// With three items, anything below -1 becomes -1 and anything above 2 becomes 2.
TEST_F(InputTest, RadioGroupLimitsItsIndexToTheItems) {
  for (auto [set, expected] : {std::pair{-3, -1}, {-1, -1}, {0, 0}, {2, 2}, {3, 2}, {9, 2}}) {
    radios->SetItemIndex(set);
    EXPECT_EQ(radios->ItemIndex(), expected) << set;
  }
}

TEST_F(InputTest, InputToAWindowBehindAModalOneIsDropped) {
  // Both main-window inputs run in one step inside the dialog's modal loop, so each is dropped and
  // traced under its label. The queued Escape then ends the loop.
  Step([this](HeadlessDesktop& d) {
    d.UserKey(*main, nullptr, TKey::Enter, "key MainForm Enter");
    d.UserInput(*main->Button1, TUserInput::Click(), "click MainForm.Button1");
  });
  Key(*dialog, nullptr, TKey::Escape);
  dialog->ShowModal();
  EXPECT_THAT(TakeTrace(), ElementsAre("0 show Dialog modal", "0 dropped key MainForm Enter",
                                       "0 dropped click MainForm.Button1", "0 hide Dialog"));
}

TEST_F(InputTest, MemoKeepsItsLinesAndScrollPosition) {
  auto* memo = new TMemo(dialog);
  memo->SetName("Memo");
  memo->SetParent(first);
  memo->SetReadOnly(true);
  memo->SetBounds(0, 0, 100, 45);
  // CRLF counts as one break and the trailing newline adds no fifth line, so the lines are one,
  // two, an empty line and four. Lines[4] is out of range and gives nullopt.
  memo->SetText("one\ntwo\r\n\nfour\n");
  EXPECT_EQ(memo->Lines().size(), 4u);
  EXPECT_EQ(memo->GetPropertyText("Lines[2]"), "");
  EXPECT_EQ(memo->GetPropertyText("Lines[3]"), "four");
  EXPECT_EQ(memo->GetPropertyText("Lines[4]"), std::nullopt);
  dialog->Show();
  Key(*dialog, memo, TKey::Down);
  // The memo is read-only, so the typed text leaves its four lines unchanged. The Down key
  // scrolled it to TopLine 1, which survives hiding and showing.
  Input(*memo, TUserInput::Text("typed"));
  Pump();
  dialog->Hide();
  dialog->Show();
  EXPECT_EQ(memo->TopLine(), 1);
  EXPECT_EQ(memo->Lines().size(), 4u);
  // Scrolled by the wheel or the scroll bar, no further than the last line.
  Input(*memo, TUserInput::Position(9));
  Pump();
  EXPECT_EQ(memo->TopLine(), 3);
}

TEST_F(InputTest, AWindowWithoutACloseBoxCannotBeClosedByTheUser) {
  // Help alone gives no close box, and the main window has no frame at all. Both close requests
  // are dropped and both windows stay visible.
  dialog->SetBorderIcons(biHelp);
  dialog->Show();
  main->SetBorderStyle(TBorderStyle::bsNone);
  Step([this](HeadlessDesktop& d) {
    d.UserClose(*dialog, "close Dialog");
    d.UserClose(*main, "close MainForm");
  });
  Pump();
  EXPECT_TRUE(dialog->Visible());
  EXPECT_TRUE(main->Visible());
  EXPECT_THAT(TakeTrace(),
              ElementsAre("0 show Dialog", "0 dropped close Dialog", "0 dropped close MainForm"));
}

} // namespace
