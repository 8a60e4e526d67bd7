#include "headless/HeadlessDesktop.h"
#include "settings/SetForm.h"
#include "settings/SettingsHolder.h"
#include "ui/Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// A main window that writes down every setting it is given and every apply, in order.
class RecordingHolder : public TSettingsHolder {
public:
  std::vector<std::string> Calls;
  bool front = false;
  std::int32_t pcolor = 0, serch = 0, align = 3;
  std::uint32_t time = 100;

  bool Front() const override { return front; }
  void SetFront(bool value) override { Record("Front", front = value); }
  std::int32_t PColor() const override { return pcolor; }
  void SetPColor(std::int32_t value) override { Record("PColor", pcolor = value); }
  std::int32_t Serch() const override { return serch; }
  void SetSerch(std::int32_t value) override { Record("Serch", serch = value); }
  std::int32_t Align() const override { return align; }
  void SetAlign(std::int32_t value) override { Record("Align", align = value); }
  std::uint32_t Time() const override { return time; }
  void SetTime(std::uint32_t value) override {
    Record("Time", static_cast<std::int64_t>(time = value));
  }
  void ApplyScheme() override { Calls.push_back("ApplyScheme"); }
  void ApplyCorner() override { Calls.push_back("ApplyCorner"); }

private:
  void Record(const char* name, std::int64_t value) {
    Calls.push_back(std::string(name) + " " + std::to_string(value));
  }
};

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
