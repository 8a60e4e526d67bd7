#include "RecordingHolder.h"
#include "headless/HeadlessDesktop.h"
#include "settings/SetForm.h"
#include "ui/Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

class SetDialogTest : public ::testing::Test {
protected:
  void SetUp() override { SettingsHolder = &holder; }
  void TearDown() override {
    SettingsHolder = nullptr;
    SetDialog = nullptr;
  }

  TSetDialog& Create() {
    app.CreateForm(SetDialog);
    return *SetDialog;
  }

  RecordingHolder holder;
  HeadlessDesktop desktop;
  TApplication app{desktop};
};

// The corner is stored before it is applied, and the scheme likewise; the scenarios see only
// the end state, so the order is held here.
TEST_F(SetDialogTest, OkStoresAndAppliesInItsOrder) {
  holder.align = 7;
  holder.front = true;
  TSetDialog& dialog = Create();
  dialog.Button1->Click();
  EXPECT_EQ(dialog.ModalResult(), mrOk);
  // No corner button is checked for 7: Align keeps its value and is not written.
  EXPECT_THAT(holder.Calls, ElementsAre("ApplyCorner", "Serch 0", "Time 100", "PColor 0",
                                        "ApplyScheme", "Front 1"));

  holder.Calls.clear();
  dialog.RadioButton953->SetChecked(true);
  dialog.CheckBox2->SetChecked(true);
  dialog.TrackBar1->SetPosition(4500);
  dialog.RadioGroup1->SetItemIndex(-1);
  dialog.CheckBox951->SetChecked(false);
  dialog.Button1->Click();
  EXPECT_THAT(holder.Calls, ElementsAre("Align 2", "ApplyCorner", "Serch 1", "Time 4500",
                                        "PColor -1", "ApplyScheme", "Front 0"));
}

} // namespace
