#include "../settings/RecordingHolder.h"
#include "QtFixture.h"
#include "settings/SetForm.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// The settings dialog on the Qt desktop, driven by real mouse and key events on its widgets,
// in front of a main window that writes down what OK gives it.
class QtSetDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    SettingsHolder = &holder;
    app.CreateForm(main);
    app.CreateForm(SetDialog);
    // The main window stays hidden; its marker button is reached all the same.
    main->CreatePeers();
    desktop.SetSink(&sink);
    dialog = SetDialog;
    dialog->Show();
  }
  void TearDown() override {
    SettingsHolder = nullptr;
    SetDialog = nullptr;
  }

  template <class W> W* WidgetOf(const TControl& control) {
    return qobject_cast<W*>(desktop.WidgetOf(control));
  }
  // Dispatches what the events so far have queued.
  void Drain() { DrainEvents(desktop, sink, *main->Button1); }
  void Click(QWidget* widget, QPoint at = {}) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    Drain();
  }
  QToolButton* UpArrow() {
    return desktop.WidgetOf(*dialog->UpDown1)->findChild<QToolButton*>(QStringLiteral("up"));
  }
  // What the three interval controls show: the edit, the up-down and the track bar.
  std::vector<std::string> Interval() {
    return {WidgetOf<QLineEdit>(*dialog->EditRight1)->text().toStdString(),
            std::to_string(dialog->UpDown1->Position()),
            std::to_string(WidgetOf<QSlider>(*dialog->TrackBar1)->value())};
  }

  RecordingHolder holder;
  QtDesktop desktop;
  TApplication app{desktop};
  RecordingSink sink{app};
  TTestForm* main = nullptr;
  TSetDialog* dialog = nullptr;
};

using Shown = std::vector<std::string>;

TEST_F(QtSetDialogTest, ArrowClicksAndTypedTextKeepTheIntervalControlsInStep) {
  Click(UpArrow());
  EXPECT_EQ(Interval(), (Shown{"200", "200", "200"}));

  auto* edit = WidgetOf<QLineEdit>(*dialog->EditRight1);
  edit->selectAll();
  QTest::keyClicks(edit, "700");
  Drain();
  // Typed text alone reaches neither the up-down nor the track bar.
  EXPECT_EQ(Interval(), (Shown{"700", "200", "200"}));
  Click(UpArrow());
  EXPECT_EQ(Interval(), (Shown{"800", "800", "800"}));

  auto* slider = WidgetOf<QSlider>(*dialog->TrackBar1);
  // The focus as the user would move it; keys go to the form's focused control.
  dialog->SetActiveControl(dialog->TrackBar1);
  Drain();
  QTest::keyClick(slider, Qt::Key_End);
  Drain();
  EXPECT_EQ(Interval(), (Shown{"10000", "10000", "10000"}));
  Click(UpArrow());
  EXPECT_EQ(Interval(), (Shown{"10000", "10000", "10000"}));
}

TEST_F(QtSetDialogTest, ChoicesOnTheSecondPageReachTheMainWindowOnOk) {
  auto* tabs = desktop.WidgetOf(*dialog->PageControl1)->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  Click(tabs, tabs->tabRect(1).center());
  EXPECT_EQ(dialog->PageControl1->ActivePage(), dialog->TabSheet2);

  auto items = WidgetOf<QGroupBox>(*dialog->RadioGroup1)->findChildren<QRadioButton*>();
  ASSERT_EQ(items.size(), 6);
  // On its round mark: a radio button takes clicks on its mark and its text only.
  Click(items[5], {8, items[5]->height() / 2});
  Click(WidgetOf<QPushButton>(*dialog->RadioButton951));
  Click(WidgetOf<QPushButton>(*dialog->RadioButton953));
  Click(WidgetOf<QPushButton>(*dialog->CheckBox951));
  // The push-button look: the checked ones stay pressed, one corner at a time.
  EXPECT_FALSE(WidgetOf<QPushButton>(*dialog->RadioButton951)->isChecked());
  EXPECT_TRUE(WidgetOf<QPushButton>(*dialog->RadioButton953)->isChecked());
  EXPECT_TRUE(WidgetOf<QPushButton>(*dialog->CheckBox951)->isChecked());

  Click(WidgetOf<QPushButton>(*dialog->Button1));
  EXPECT_EQ(dialog->ModalResult(), mrOk);
  EXPECT_EQ(holder.Calls, (Shown{"Align 2", "ApplyCorner", "Serch 0", "Time 100", "PColor 5",
                                 "ApplyScheme", "Front 1"}));
}

// Each kind of control tells a screen reader its role, name, value and state: the dialog by its
// caption, the selected page, the track bar's and the edit's interval (named by their group),
// the check box's state, the push-button toggles (check boxes to Qt) checked while pressed.
TEST_F(QtSetDialogTest, ControlsTellAScreenReaderTheirRoleNameValueAndState) {
  dialog->CheckBox2->SetChecked(true);
  dialog->RadioButton953->SetChecked(true);
  auto of = [&](const TControl& control) {
    return QAccessible::queryAccessibleInterface(desktop.WidgetOf(control));
  };
  QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(
      desktop.WidgetOf(*dialog->PageControl1)->findChild<QTabBar*>());
  ASSERT_NE(tabs, nullptr);
  const QString interval = QStringLiteral("リソース残量の調査間隔");
  struct Case {
    const char* what;
    QAccessibleInterface* accessible;
    QAccessible::Role role;
    QString name;
    QString value; // empty: not looked at
    bool checked;
    bool selected;
  };
  const Case cases[] = {
      {"dialog", of(*dialog), QAccessible::Dialog, QStringLiteral("SetDialog"), {}, false, false},
      {"first page",
       tabs->child(0),
       QAccessible::PageTab,
       QStringLiteral("基本設定"),
       {},
       false,
       true},
      {"second page",
       tabs->child(1),
       QAccessible::PageTab,
       QStringLiteral("表示設定"),
       {},
       false,
       false},
      {"track bar", of(*dialog->TrackBar1), QAccessible::Slider, interval, QStringLiteral("100"),
       false, false},
      {"edit", of(*dialog->EditRight1), QAccessible::EditableText, interval, QStringLiteral("100"),
       false, false},
      {"check box",
       of(*dialog->CheckBox2),
       QAccessible::CheckBox,
       QStringLiteral("厳格なリソース残量チェック"),
       {},
       true,
       false},
      {"corner",
       of(*dialog->RadioButton953),
       QAccessible::Button,
       QStringLiteral("右上"),
       {},
       true,
       false},
      {"other corner",
       of(*dialog->RadioButton951),
       QAccessible::Button,
       QStringLiteral("左上"),
       {},
       false,
       false},
      {"OK", of(*dialog->Button1), QAccessible::Button, QStringLiteral("OK"), {}, false, false},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.accessible, nullptr) << c.what;
    EXPECT_EQ(c.accessible->role(), c.role) << c.what;
    EXPECT_EQ(c.accessible->text(QAccessible::Name), c.name) << c.what;
    if (!c.value.isEmpty()) {
      QAccessibleValueInterface* value = c.accessible->valueInterface();
      EXPECT_EQ(value ? value->currentValue().toString() : c.accessible->text(QAccessible::Value),
                c.value)
          << c.what;
    }
    EXPECT_EQ(c.accessible->state().checked, c.checked) << c.what;
    // A push-button-look corner reads pressed while chosen; a true check box never does.
    EXPECT_EQ(c.accessible->state().pressed, c.checked && c.role == QAccessible::Button) << c.what;
    EXPECT_EQ(c.accessible->state().selected, c.selected) << c.what;
  }
}

// The focus shows on every kind of control the keys reach, as the model moves it there: each
// looks different with the focus than without.
TEST_F(QtSetDialogTest, FocusShowsOnEveryKindOfControl) {
  QWidget* window = desktop.WidgetOf(*dialog);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(window->isActiveWindow());
  const std::pair<const char*, TControl*> controls[] = {
      {"page tabs", dialog->PageControl1},
      {"track bar", dialog->TrackBar1},
      {"edit", dialog->EditRight1},
      {"check box", dialog->CheckBox2},
      {"OK", dialog->Button1},
      {"Cancel", dialog->Button2},
  };
  for (const auto& [what, control] : controls) {
    QWidget* widget = desktop.WidgetOf(*control);
    TControl* elsewhere = control == dialog->Button2 ? dialog->Button1 : dialog->Button2;
    dialog->SetActiveControl(elsewhere);
    const QImage without = widget->grab().toImage();
    dialog->SetActiveControl(control);
    ASSERT_TRUE(widget->hasFocus() || widget->focusProxy()->hasFocus()) << what;
    EXPECT_NE(widget->grab().toImage(), without) << what;
  }
}

} // namespace
