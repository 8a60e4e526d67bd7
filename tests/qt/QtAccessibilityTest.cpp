// What a screen reader is told of the program's windows and controls, and when.

#include "QtFixture.h"
#include "qt/QtAccessibleEvents.h"
#include "ui/CheckBox.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"
#include "ui/RadioButton.h"
#include "ui/RadioGroup.h"
#include "ui/UrlLabel.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <vector>

namespace {

struct Told {
  QObject* object;
  QAccessible::Event type;
  QVariant value;
};

std::vector<Told>& Events() {
  static std::vector<Told> events;
  return events;
}

void Record(const QAccessibleEvent& event) {
  QVariant value;
  if (event.type() == QAccessible::ValueChanged)
    value = static_cast<const QAccessibleValueChangeEvent&>(event).value();
  Events().push_back({event.object(), event.type(), value});
}

// The events the accessibility bus would hear, written down.
class QtAccessibilityTest : public QtFixture {
protected:
  void SetUp() override {
    QtFixture::SetUp();
    WatchAccessibility(Record);
    Events().clear();
  }
  void TearDown() override { WatchAccessibility({}); }

  static QAccessibleInterface* Of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }
  QAccessibleInterface* Of(const TControl& control) { return Of(desktop.WidgetOf(control)); }
  static bool Heard(QObject* object, QAccessible::Event type, const QVariant& value = {}) {
    for (const auto& event : Events())
      if (event.object == object && event.type == type &&
          (!value.isValid() || event.value == value))
        return true;
    return false;
  }
  // Every object a screen reader reaches from the interface down.
  static void Walk(QAccessibleInterface* from, std::vector<QObject*>& into) {
    into.push_back(from->object());
    for (int i = 0; i < from->childCount(); ++i)
      if (QAccessibleInterface* child = from->child(i)) Walk(child, into);
  }
};

// A gauge and a progress bar read alike: a progress bar named by the label above it, whose
// value is the reading shown, and a change of the reading is told.
TEST_F(QtAccessibilityTest, BarsAreProgressBarsNamedByTheLabelAboveWithTheirReading) {
  form->Show();
  struct Case {
    const char* bar;
    TControl* control;
    std::function<void(int)> set;
    bool toldByUs; // Qt's own progress bar tells the bus itself
  };
  const Case cases[] = {
      {"gauge", form->Gauge1, [&](int v) { form->Gauge1->SetProgress(v); }, true},
      {"progress bar", form->ProgressBar1, [&](int v) { form->ProgressBar1->SetPosition(v); },
       false},
  };
  for (const Case& c : cases) {
    c.set(37);
    QAccessibleInterface* bar = Of(*c.control);
    ASSERT_NE(bar, nullptr) << c.bar;
    EXPECT_EQ(bar->role(), QAccessible::ProgressBar) << c.bar;
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Free resources")) << c.bar;
    QAccessibleValueInterface* value = bar->valueInterface();
    ASSERT_NE(value, nullptr) << c.bar;
    EXPECT_EQ(value->currentValue().toInt(), 37) << c.bar;
    EXPECT_EQ(value->minimumValue().toInt(), 0) << c.bar;
    EXPECT_EQ(value->maximumValue().toInt(), 100) << c.bar;
    EXPECT_EQ(bar->text(QAccessible::Value).toStdString(), "37%") << c.bar;

    Events().clear();
    c.set(59);
    EXPECT_EQ(value->currentValue().toInt(), 59) << c.bar;
    if (c.toldByUs) {
      EXPECT_TRUE(Heard(bar->object(), QAccessible::ValueChanged, 59)) << c.bar;
    }
  }
}

// The window is a frame, or a dialog when framed as one, named by its caption; a hidden control
// is not in its tree until it shows.
TEST_F(QtAccessibilityTest, WindowIsAFrameOrDialogByCaptionWithoutItsHiddenControls) {
  form->Show();
  QAccessibleInterface* window = Of(*form);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Test window"));
  form->SetBorderStyle(TBorderStyle::bsDialog);
  EXPECT_EQ(window->role(), QAccessible::Dialog);

  QWidget* button = desktop.WidgetOf(*form->Button1);
  auto reached = [&] {
    std::vector<QObject*> objects;
    Walk(window, objects);
    return std::find(objects.begin(), objects.end(), button) != objects.end();
  };
  EXPECT_TRUE(reached());
  form->Button1->SetVisible(false);
  EXPECT_FALSE(reached());
  form->Button1->SetVisible(true);
  EXPECT_TRUE(reached());
}

// A box is an alert named by its caption that carries its text, with the focus on OK (Qt tells
// the bus of the alert as it shows).
TEST_F(QtAccessibilityTest, BoxIsAnAlertToldAsItOpensWithOkFocused) {
  form->Show();
  desktop.OpenBox("Resources are low.", "Warning", MB_OK | MB_ICONEXCLAMATION);
  QMessageBox* box = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* shown = qobject_cast<QMessageBox*>(widget); shown && shown->isVisible()) box = shown;
  ASSERT_NE(box, nullptr);
  QAccessibleInterface* alert = Of(box);
  EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
  EXPECT_EQ(alert->text(QAccessible::Name), QStringLiteral("Warning"));
  EXPECT_EQ(alert->text(QAccessible::Description), QStringLiteral("Resources are low."));
  EXPECT_EQ(box->focusWidget(), box->button(QMessageBox::Ok));
}

// A link label is a link named by its text; Tab reaches it, and Enter or a screen reader's
// press opens it.
TEST_F(QtAccessibilityTest, LinkIsReachedByTabAndOpenedByEnterOrPress) {
  auto* link = new TUrlLabel(form);
  link->SetName("Link1");
  link->SetBounds(8, 70, 150, 20);
  // A blank URL: the caption is the target, which opens nothing on the test machine.
  link->SetCaption("Home page");
  link->SetURL(" ");
  link->SetParent(form);
  int opened = 0;
  link->OnClick = [&](TObject*) { ++opened; };
  form->Show();

  QAccessibleInterface* accessible = Of(*link);
  EXPECT_EQ(accessible->role(), QAccessible::Link);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Home page"));
  EXPECT_TRUE(accessible->state().linked);
  EXPECT_TRUE(accessible->state().focusable);

  form->SetActiveControl(form->Button1);
  // One event at a time: the fixture's marker click would take the focus back.
  QTest::keyClick(desktop.WidgetOf(*form->Button1), Qt::Key_Tab);
  desktop.WaitAndDispatch();
  EXPECT_EQ(form->ActiveControl(), link);
  EXPECT_EQ(desktop.WidgetOf(*link)->window()->focusWidget(), desktop.WidgetOf(*link));
  QTest::keyClick(desktop.WidgetOf(*link), Qt::Key_Return);
  desktop.WaitAndDispatch();
  EXPECT_EQ(opened, 1);

  accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  Drain();
  EXPECT_EQ(opened, 2);
}

// Buttons the model checks read in the role the user sees: a check box drawn as a push
// button is a button, pressed while checked, which a screen reader's press toggles through the
// model, the change told; radio buttons, alone or in a group, are radio buttons.
TEST_F(QtAccessibilityTest, CheckedButtonsReadInTheRoleTheUserSees) {
  auto* toggle = new TCheckBox95(form);
  toggle->SetName("Toggle1");
  toggle->SetBounds(8, 70, 80, 24);
  toggle->SetCaption("&Strict");
  toggle->SetParent(form);
  auto* radio = new TRadioButton(form);
  radio->SetName("Radio1");
  radio->SetBounds(100, 70, 80, 24);
  radio->SetCaption("Alone");
  radio->SetChecked(true);
  radio->SetParent(form);
  auto* group = new TRadioGroup(form);
  group->SetName("Group1");
  group->SetBounds(190, 60, 110, 50);
  group->SetItems({"One", "Two"});
  group->SetItemIndex(1);
  group->SetParent(form);
  form->Show();

  QAccessibleInterface* button = Of(*toggle);
  EXPECT_EQ(button->role(), QAccessible::Button);
  EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Strict"));
  EXPECT_FALSE(button->state().pressed);
  toggle->SetChecked(true);
  EXPECT_TRUE(button->state().pressed);
  EXPECT_TRUE(button->state().checked);
  EXPECT_TRUE(Heard(desktop.WidgetOf(*toggle), QAccessible::StateChanged));
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  Drain();
  EXPECT_FALSE(toggle->Checked());
  EXPECT_FALSE(button->state().pressed);

  EXPECT_EQ(Of(*radio)->role(), QAccessible::RadioButton);
  EXPECT_TRUE(Of(*radio)->state().checked);
  EXPECT_FALSE(Of(*radio)->state().pressed);
  const auto items = desktop.WidgetOf(*group)->findChildren<QRadioButton*>();
  ASSERT_EQ(items.size(), 2);
  for (QRadioButton* item : items) {
    EXPECT_EQ(Of(item)->role(), QAccessible::RadioButton);
    EXPECT_EQ(Of(item)->state().checked, Of(item)->text(QAccessible::Name) == "Two");
  }
}

// Page tabs are read as they are shown: without the accelerator mark, "&&" as one "&".
TEST_F(QtAccessibilityTest, PageTabsAreReadWithoutTheirAcceleratorMarks) {
  auto* pages = new TPageControl(form);
  pages->SetName("PageControl1");
  pages->SetBounds(8, 70, 200, 80);
  pages->SetParent(form);
  const std::pair<const char*, std::string> tabs[] = {{"&Basic", "Basic"},
                                                      {"Fish && chips", "Fish & chips"}};
  for (std::size_t i = 0; i < std::size(tabs); ++i) {
    auto* sheet = new TTabSheet(form);
    sheet->SetName("TabSheet" + std::to_string(i + 1));
    sheet->SetCaption(tabs[i].first);
    sheet->SetPageControl(pages);
  }
  form->Show();

  QAccessibleInterface* list = Of(desktop.WidgetOf(*pages)->findChild<QTabBar*>());
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->childCount(), 2);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(list->child(i)->text(QAccessible::Name).toStdString(), tabs[i].second);
}

// A memo is named by the label above it, and the help text, alone in its window, by the
// window's caption.
TEST_F(QtAccessibilityTest, MemoIsNamedByItsLabelElseByItsWindow) {
  auto* memo = new TMemo(form);
  memo->SetName("Memo1");
  memo->SetBounds(180, 70, 120, 40);
  memo->SetParent(form);
  form->Show();
  EXPECT_EQ(Of(*memo)->text(QAccessible::Name), QStringLiteral("Test window"));

  form->Hide();
  auto* label = new TLabel(form);
  label->SetName("Label9");
  label->SetBounds(180, 50, 100, 16);
  label->SetCaption("Notes");
  label->SetParent(form);
  form->Show();
  EXPECT_EQ(Of(*memo)->text(QAccessible::Name), QStringLiteral("Notes"));
}

} // namespace
