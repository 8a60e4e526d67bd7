// The rulebook's table against the rules themselves and the headless desktop's answers (the
// Qt and terminal desktops run the same table in their own tests).

#include "UiFixture.h"
#include "WindowRulesTable.h"

#include "ui/Edit.h"
#include "ui/PageControl.h"
#include "ui/WindowRules.h"

#include <algorithm>

namespace {

bool Dropped(const std::vector<std::string>& trace, const std::string& what) {
  return std::ranges::find(trace, "0 dropped " + what) != trace.end();
}

class BoxRulesTest : public UiTest, public ::testing::WithParamInterface<BoxRule> {};

TEST_P(BoxRulesTest, TheWindowManagerOffersTheBoxesTheRulesGive) {
  const BoxRule& rule = GetParam();
  EXPECT_EQ(HasCloseBox(rule.style, rule.icons), rule.close);
  EXPECT_EQ(HasMinimizeBox(rule.style, rule.icons), rule.minimize);
  TTestForm* form = MakeForm("MainForm", true, [&](TTestForm& f) {
    f.SetBorderStyle(rule.style);
    f.SetBorderIcons(rule.icons);
  });
  TakeTrace();
  desktop.UserClose(*form, "close");
  EXPECT_EQ(Dropped(TakeTrace(), "close"), !rule.close);
  desktop.UserMinimize(form, "minimize");
  EXPECT_EQ(Dropped(TakeTrace(), "minimize"), !rule.minimize);
}

INSTANTIATE_TEST_SUITE_P(Windows, BoxRulesTest, ::testing::ValuesIn(BoxRules()),
                         [](const auto& c) { return CaseName(c.param); });

// Three pages, the focus on an edit on the middle one; OK is the default button, Cancel the
// cancel button.
class KeyRulesTest : public UiTest, public ::testing::WithParamInterface<KeyRule> {
protected:
  void SetUp() override {
    form = MakeForm("MainForm", true, [this](TTestForm& f) {
      f.Button1->SetVisible(false);
      pages = new TPageControl(&f);
      pages->SetParent(&f);
      for (int i = 0; i < 3; ++i)
        (new TTabSheet(&f))->SetPageControl(pages);
      pages->SetActivePageIndex(1);
      edit = new TEdit(&f);
      edit->SetParent(pages->Pages()[1]);
      ok = Button(f, okPressed);
      ok->SetDefault(true);
      cancel = Button(f, cancelPressed);
      cancel->SetCancel(true);
    });
  }

  static TButton* Button(TTestForm& f, int& pressed) {
    auto* button = new TButton(&f);
    button->SetParent(&f);
    button->OnClick = [&pressed](TObject*) { ++pressed; };
    return button;
  }

  TTestForm* form = nullptr;
  TPageControl* pages = nullptr;
  TEdit* edit = nullptr;
  TButton *ok = nullptr, *cancel = nullptr;
  int okPressed = 0, cancelPressed = 0;
};

TEST_P(KeyRulesTest, AKeyInAnEditOnAPageDoesWhatTheRulesSay) {
  const KeyRule& rule = GetParam();
  EXPECT_EQ(PageStep(rule.key), rule.pageStep);
  EXPECT_EQ(EditKeeps(rule.key), rule.editKeeps);
  EXPECT_EQ(WritableMemoKeeps(rule.key), rule.memoKeeps);
  // The terminal hands every key to the model, which must keep the same ones.
  EXPECT_EQ(edit->UserInput(TUserInput::Key(rule.key)), rule.editKeeps);
  desktop.UserKey(*form, edit, rule.key, "key");
  EXPECT_EQ(pages->ActivePageIndex(), 1 + rule.pageStep);
  EXPECT_EQ(okPressed, rule.presses == KeyRule::Button::Default ? 1 : 0);
  EXPECT_EQ(cancelPressed, rule.presses == KeyRule::Button::Cancel ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyRulesTest, ::testing::ValuesIn(KeyRules()),
                         [](const auto& c) { return CaseName(c.param); });

} // namespace
