#include "../settings/RecordingHolder.h"
#include "QtFixture.h"
#include "settings/SetForm.h"

#include <QAbstractButton>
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

} // namespace
