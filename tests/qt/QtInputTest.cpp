// Real mouse and key events on the controls' widgets reach the model only through the loop,
// and the model decides what they do.

#include "QtControlsForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

class QtInputTest : public QtControlsFixture {
protected:
  void SetUp() override {
    QtControlsFixture::SetUp();
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(desktop.WidgetOf(*form)));
    form->Events.clear();
  }

  // A user's action arrives while our loop lets Qt run, never in the middle of our own code.
  template <class Action> static void Later(Action action) {
    QMetaObject::invokeMethod(qApp, action, Qt::QueuedConnection);
  }

  // The key pressed where the real focus is, as a keyboard does.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Later([key, modifiers] { QTest::keyClick(QApplication::focusWidget(), key, modifiers); });
  }

  // Characters typed where the focus is, as a keyboard with any layout types them.
  static void Type(const QString& text) {
    Later([text] {
      for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
      }
    });
  }

  // Near the left edge, where a check box has its box and a radio button its circle.
  void Click(const TControl& control) {
    QWidget* widget = desktop.WidgetOf(control);
    Click(widget, QPoint(std::min(8, widget->width() / 2), widget->height() / 2));
  }
  static void Click(QWidget* widget, QPoint at) {
    Later([widget, at] { QTest::mouseClick(widget, Qt::LeftButton, {}, at); });
  }
};

TEST_F(QtInputTest, ClicksToggleAndCheckAsTheModelDecides) {
  Click(*form->CheckBox1);
  Drain();
  EXPECT_TRUE(form->CheckBox1->Checked());
  EXPECT_EQ(WidgetOf<QCheckBox>(*form->CheckBox1)->checkState(), Qt::Checked);
  EXPECT_EQ(form->ActiveControl(), form->CheckBox1) << "a click takes the focus";

  Click(*form->CheckBox2);
  Click(*form->RadioButton1);
  Click(*form->RadioButton3);
  Drain();
  EXPECT_TRUE(form->CheckBox2->Checked());
  EXPECT_TRUE(WidgetOf<QPushButton>(*form->CheckBox2)->isChecked()) << "pressed look";
  EXPECT_FALSE(form->RadioButton1->Checked()) << "a sibling was checked after it";
  EXPECT_FALSE(WidgetOf<QRadioButton>(*form->RadioButton1)->isChecked());
  EXPECT_TRUE(form->RadioButton3->Checked());
  EXPECT_EQ(form->Events,
            (std::vector<std::string>{"CheckBox1", "CheckBox2", "RadioButton1", "RadioButton3"}));

  // Space on the focused box is a click, too.
  Press(Qt::Key_Space);
  Drain();
  EXPECT_TRUE(form->RadioButton3->Checked());
  form->SetActiveControl(form->CheckBox1);
  Press(Qt::Key_Space);
  Drain();
  EXPECT_FALSE(form->CheckBox1->Checked());
}

TEST_F(QtInputTest, UpDownArrowsAndArrowKeysStepTheBoundEdit) {
  auto* up = desktop.WidgetOf(*form->UpDown1)->findChild<QToolButton*>("up");
  auto* down = desktop.WidgetOf(*form->UpDown1)->findChild<QToolButton*>("down");
  Click(up, up->rect().center());
  Drain();
  EXPECT_EQ(form->UpDown1->Position(), 6);
  EXPECT_EQ(WidgetOf<QLineEdit>(*form->Edit1)->text(), "6");

  // Refused by the changing event: nothing moves.
  form->UpDown1->OnChanging = [](TObject*, bool& allow) { allow = false; };
  Click(down, down->rect().center());
  Drain();
  EXPECT_EQ(form->UpDown1->Position(), 6);
  form->UpDown1->OnChanging = nullptr;

  form->SetActiveControl(form->Edit1);
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  Press(Qt::Key_Down);
  Drain();
  EXPECT_EQ(form->UpDown1->Position(), 7);
  EXPECT_EQ(WidgetOf<QLineEdit>(*form->Edit1)->text(), "7");
  EXPECT_EQ(std::count(form->Events.begin(), form->Events.end(), "UpDown1"), 4);
}

TEST_F(QtInputTest, TypedTextReachesTheModelAndTheCursorStays) {
  Click(*form->Edit2);
  Type(QStringLiteral("héllo"));
  Press(Qt::Key_Left);
  Press(Qt::Key_Left);
  Type(QStringLiteral("X"));
  Drain();
  EXPECT_EQ(form->Edit2->Text(), "hélXlo");
  auto* edit = WidgetOf<QLineEdit>(*form->Edit2);
  EXPECT_EQ(edit->text(), "hélXlo");
  EXPECT_EQ(edit->cursorPosition(), 4) << "the model's echo left the cursor alone";
  EXPECT_EQ(std::count(form->Events.begin(), form->Events.end(), "Edit2"), 6);
}

TEST_F(QtInputTest, TrackBarStepsTheModelsWayOnKeysAndFollowsTheMouse) {
  form->TrackBar1->SetLineSize(2);
  form->TrackBar1->SetPageSize(5);
  form->SetActiveControl(form->TrackBar1);
  Press(Qt::Key_Right);
  Press(Qt::Key_PageDown);
  Press(Qt::Key_Up);
  Drain();
  // Up moves towards the minimum here, as on the platform, where Qt's slider would go up.
  EXPECT_EQ(form->TrackBar1->Position(), 5);
  EXPECT_EQ(WidgetOf<QSlider>(*form->TrackBar1)->value(), 5);
  Press(Qt::Key_End);
  Drain();
  EXPECT_EQ(form->TrackBar1->Position(), 20);

  auto* slider = WidgetOf<QSlider>(*form->TrackBar1);
  // On the groove left of the handle: a page towards the click.
  QStyleOptionSlider look;
  look.initFrom(slider);
  look.orientation = slider->orientation();
  look.minimum = slider->minimum();
  look.maximum = slider->maximum();
  look.sliderPosition = look.sliderValue = slider->value();
  look.tickPosition = slider->tickPosition();
  look.tickInterval = slider->tickInterval();
  const QRect groove =
      slider->style()->subControlRect(QStyle::CC_Slider, &look, QStyle::SC_SliderGroove, slider);
  Click(slider, QPoint(groove.left() + groove.width() / 4, groove.center().y()));
  Drain();
  EXPECT_LT(form->TrackBar1->Position(), 20);
  EXPECT_EQ(slider->value(), form->TrackBar1->Position());
  EXPECT_EQ(std::count(form->Events.begin(), form->Events.end(), "TrackBar1"), 5);
}

TEST_F(QtInputTest, ChoicesOfPagesAndItemsGoThroughTheModel) {
  auto* tabs = desktop.WidgetOf(*form->PageControl1)->findChild<QTabBar*>();
  Click(tabs, tabs->tabRect(1).center());
  Drain();
  EXPECT_EQ(form->PageControl1->ActivePageIndex(), 1);
  EXPECT_TRUE(desktop.WidgetOf(*form->TabSheet2)->isVisible());
  EXPECT_FALSE(desktop.WidgetOf(*form->TabSheet1)->isVisible());

  auto items = WidgetOf<QGroupBox>(*form->RadioGroup1)->findChildren<QRadioButton*>();
  ASSERT_EQ(items.size(), 3);
  Click(items[1], QPoint(6, items[1]->height() / 2));
  Drain();
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
  EXPECT_TRUE(items[1]->isChecked());
  // The arrow keys move the choice as the model says, here down to the last item.
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  Drain();
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), 2);
  EXPECT_TRUE(items[2]->isChecked());
  EXPECT_FALSE(items[1]->isChecked());

  form->SetActiveControl(form->ComboBox1);
  Press(Qt::Key_Down);
  Drain();
  EXPECT_EQ(form->ComboBox1->ItemIndex(), 0);
  EXPECT_EQ(WidgetOf<QComboBox>(*form->ComboBox1)->currentText(), "Small");
  EXPECT_EQ(form->Events,
            (std::vector<std::string>{"PageControl1", "RadioGroup1", "RadioGroup1", "ComboBox1"}));
}

TEST_F(QtInputTest, TabAndShiftTabFollowTheModelsOrderAndTheRealFocusFollows) {
  form->SetActiveControl(form->Edit2);
  EXPECT_EQ(QApplication::focusWidget(), desktop.WidgetOf(*form->Edit2));
  Press(Qt::Key_Tab);
  Drain();
  EXPECT_EQ(form->ActiveControl(), form->CheckBox1);
  EXPECT_EQ(QApplication::focusWidget(), desktop.WidgetOf(*form->CheckBox1));
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  Drain();
  EXPECT_EQ(form->ActiveControl(), form->Edit1) << "the up-down takes no focus";
  EXPECT_EQ(QApplication::focusWidget(), desktop.WidgetOf(*form->Edit1));

  // A click moves the model's focus as well.
  Click(*form->Edit2);
  Drain();
  EXPECT_EQ(form->ActiveControl(), form->Edit2);
}

TEST_F(QtInputTest, EnterAndEscapeEndAModalFormWithItsButtons) {
  form->Hide();
  struct Case {
    Qt::Key key;
    TControl* focused;
    TModalResult result;
    const char* pressed;
  };
  const Case cases[] = {
      {Qt::Key_Return, form->Edit2, mrOk, "OkButton"},
      {Qt::Key_Escape, form->Edit2, mrCancel, "CancelButton"},
      {Qt::Key_Enter, form->CheckBox1, mrOk, "OkButton"},
      {Qt::Key_Return, form->CancelButton, mrCancel, "CancelButton"},
  };
  for (const Case& c : cases) {
    form->Events.clear();
    form->SetActiveControl(c.focused);
    QWidget* window = desktop.WidgetOf(*form);
    QMetaObject::invokeMethod(
        window,
        [window, key = c.key] {
          // Where the window's focus is, shown or not yet active.
          QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, key);
        },
        Qt::QueuedConnection);
    EXPECT_EQ(form->ShowModal(), c.result) << c.focused->Name();
    EXPECT_EQ(form->Events, std::vector<std::string>{c.pressed});
  }
}

} // namespace
