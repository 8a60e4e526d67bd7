/*
 * Tests that each control kind of the model layer gets a Qt widget peer, found through
 * desktop.WidgetOf, that carries the control's name, font, colours and values. Changes the program
 * makes must reach the widgets without coming back as user input: handlers that ran are read from
 * form->Events, and queued input from the fixture's Drain. Some tests grab widget images to judge
 * painting, such as a pressed toggle and tick marks clear of the bottom edge. Others drive the
 * memo with keys, its scroll bar and the wheel, so that the user's scrolling moves TopLine.
 */
#include "QtControlsForm.h"
#include "qt/QtConvert.h"
#include "qt/QtTrackBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

#include <stdexcept>

namespace {

using QtControlsTest = QtControlsFixture;

// The widget must carry the control's Name as its objectName. It must also be of the expected
// class, matched either by Qt's meta-object inherits or by the class name appearing in the typeid
// name, which covers peer classes whose meta-object reports only a Qt base class.
TEST_F(QtControlsTest, EveryControlKindOfTheLayerHasItsOwnPeer) {
  struct Case {
    TControl* control;
    const char* widget;
  };
  // CheckBox2 and RadioButton3 are expected as QPushButton rather than as check or radio buttons,
  // and Edit1 and Edit2 share the QLineEdit kind; the last two controls belong to main.
  const Case cases[] = {
      {form, "QtFormWindow"},
      {form->Panel1, "QtPanel"},
      {form->PageControl1, "QtPageControl"},
      {form->TabSheet1, "QtTabSheet"},
      {form->GroupBox1, "QGroupBox"},
      {form->TrackBar1, "QSlider"},
      {form->Edit1, "QLineEdit"},
      {form->UpDown1, "QtUpDown"},
      {form->Edit2, "QLineEdit"},
      {form->CheckBox1, "QCheckBox"},
      {form->CheckBox2, "QPushButton"},
      {form->RadioButton1, "QRadioButton"},
      {form->RadioButton3, "QPushButton"},
      {form->RadioGroup1, "QGroupBox"},
      {form->ComboBox1, "QComboBox"},
      {form->Memo1, "QPlainTextEdit"},
      {form->Label1, "QLabel"},
      {form->OkButton, "QPushButton"},
      {main->Gauge1, "QtGaugeWidget"},
      {main->ProgressBar1, "QProgressBar"},
  };
  for (const Case& c : cases) {
    QWidget* widget = desktop.WidgetOf(*c.control);
    ASSERT_NE(widget, nullptr) << c.control->Name();
    EXPECT_EQ(widget->objectName().toStdString(), c.control->Name());
    // The typeid name is implementation-defined, often mangled, but it contains the class name as
    // a substring, which is all the find below relies on.
    const char* kind = typeid(*widget).name();
    EXPECT_TRUE(widget->inherits(c.widget) || std::string(kind).find(c.widget) != std::string::npos)
        << c.control->Name() << " is a " << widget->metaObject()->className();
  }
}

// Every property of a control's model reaches its widget: the font (face size, weight and
// colour, in the palette role the widget draws its text with), and the background colour where
// the kind paints one. A peer that skips one fails here.
TEST_F(QtControlsTest, EachPeerAppliesTheFontAndColourOfItsModel) {
  struct Case {
    TControl* control;
    QPalette::ColorRole text;
    // -1 where the kind paints no background of its own.
    int background;
  };
  const Case cases[] = {
      {form->OkButton, QPalette::ButtonText, -1},
      {form->PageControl1, QPalette::WindowText, -1},
      {form->Label1, QPalette::WindowText, QPalette::Window},
      {form->Panel1, QPalette::WindowText, QPalette::Window},
      {form->Edit2, QPalette::Text, QPalette::Base},
      {form->Memo1, QPalette::Text, QPalette::Base},
      {form->CheckBox1, QPalette::WindowText, -1},
      {form->CheckBox2, QPalette::ButtonText, -1},
      {form->RadioButton1, QPalette::WindowText, -1},
      {form->GroupBox1, QPalette::WindowText, -1},
      {form->RadioGroup1, QPalette::WindowText, -1},
      {form->ComboBox1, QPalette::Text, -1},
  };
  // The reference colours are converted once, with a default palette, and each widget's palette
  // roles are compared against them.
  const QColor red = ToQColor(clRed, QPalette()), navy = ToQColor(clNavy, QPalette());
  for (const Case& c : cases) {
    const std::string name = c.control->Name();
    // The pixel and point sizes are compared with what ToQFont makes of the same font, not with
    // fixed numbers. Checking both catches a peer that set the size in the other unit, since Qt
    // reports -1 for the unit that was not set.
    c.control->SetFont(TFont{.Height = 17, .Bold = true, .Color = clRed});
    QWidget* widget = desktop.WidgetOf(*c.control);
    ASSERT_NE(widget, nullptr) << name;
    // The page control's font is its tabs'.
    if (c.control == form->PageControl1) widget = widget->findChild<QTabBar*>();
    ASSERT_NE(widget, nullptr) << name;
    EXPECT_TRUE(widget->font().bold()) << name;
    const QFont asked = ToQFont(c.control->Font());
    EXPECT_EQ(widget->font().pixelSize(), asked.pixelSize()) << name;
    EXPECT_EQ(widget->font().pointSize(), asked.pointSize()) << name;
    EXPECT_EQ(widget->palette().color(c.text), red) << name;
    // Kinds whose background entry is -1 are checked for the font only.
    if (c.background < 0) continue;
    c.control->SetColor(clNavy);
    EXPECT_EQ(widget->palette().color(static_cast<QPalette::ColorRole>(c.background)), navy)
        << name;
    // Setting the background must not reset the text role that the font set earlier.
    EXPECT_EQ(widget->palette().color(c.text), red) << name << ": the colour kept the font's";
  }
}

// A TControl subclass with no registered peer must make SetParent throw std::logic_error instead
// of leaving it without a widget.
TEST_F(QtControlsTest, KindWithoutAPeerFailsLoudly) {
  class TStranger : public TControl {
  public:
    using TControl::TControl;
  };
  auto* stranger = new TStranger(form);
  stranger->SetName("Stranger1");
  EXPECT_THROW(stranger->SetParent(form->Panel1), std::logic_error);
  delete stranger;
}

TEST_F(QtControlsTest, WidgetsShowTheModelsValues) {
  auto* edit = WidgetOf<QLineEdit>(*form->Edit1);
  // Edit1 shows 5 before anything is shown because UpDown1 writes its position into it.
  EXPECT_EQ(edit->text(), "5") << "the up-down wrote its position";
  EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
  EXPECT_TRUE(WidgetOf<QPushButton>(*form->CheckBox2)->isCheckable());
  EXPECT_TRUE(WidgetOf<QPushButton>(*form->OkButton)->isDefault());
  // Clearing Default on the model must reach the live button.
  form->OkButton->SetDefault(false);
  EXPECT_FALSE(WidgetOf<QPushButton>(*form->OkButton)->isDefault());

  auto* tabs = desktop.WidgetOf(*form->PageControl1)->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1), "Second");
  EXPECT_EQ(tabs->currentIndex(), 0);
  // isVisibleTo the window holds even for a hidden form, so this shows that only the current page,
  // index 0, is marked visible.
  EXPECT_FALSE(desktop.WidgetOf(*form->TabSheet2)->isVisibleTo(desktop.WidgetOf(*form)));

  auto* memo = WidgetOf<QPlainTextEdit>(*form->Memo1);
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  // The memo's Base colour stays the application palette's, because the model gives it no colour
  // of its own.
  EXPECT_EQ(memo->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

  auto* group = WidgetOf<QGroupBox>(*form->RadioGroup1);
  // One QRadioButton per item of RadioGroup1, three in all.
  EXPECT_EQ(group->findChildren<QRadioButton*>().size(), 3);
}

// Every value the program sets shows on the screen and none comes back as the user's input:
// the handlers see only the program's own changes.
TEST_F(QtControlsTest, ValuesTheProgramSetsDoNotComeBackAsInput) {
  // Showing the form first makes the visibility checks meaningful, and clearing Events leaves only
  // the handlers run by the changes below.
  form->Show();
  form->Events.clear();
  form->TrackBar1->SetPosition(7);
  form->Edit2->SetText("typed by the program");
  form->UpDown1->SetPosition(9);
  form->RadioGroup1->SetItemIndex(2);
  form->ComboBox1->SetItemIndex(1);
  form->PageControl1->SetActivePageIndex(1);
  form->Memo1->SetLines({"one",     "two",       "three",    "four",     "five",
                         "six",     "seven",     "eight",    "nine",     "ten",
                         "eleven",  "twelve",    "thirteen", "fourteen", "fifteen",
                         "sixteen", "seventeen", "eighteen", "nineteen", "twenty"});
  // TopLine counts from 0, so 5 puts "six" at the top of the view.
  form->Memo1->SetTopLine(5);
  // Snapshot of the handlers run so far. The three check changes below are judged only by Drain,
  // which must return no queued input for any of them.
  const std::vector<std::string> handled = form->Events;
  form->CheckBox1->SetChecked(true);
  form->CheckBox2->SetChecked(true);
  form->RadioButton2->SetChecked(true);

  EXPECT_EQ(WidgetOf<QSlider>(*form->TrackBar1)->value(), 7);
  EXPECT_EQ(WidgetOf<QLineEdit>(*form->Edit2)->text(), "typed by the program");
  EXPECT_EQ(WidgetOf<QLineEdit>(*form->Edit1)->text(), "9");
  auto buttons = WidgetOf<QGroupBox>(*form->RadioGroup1)->findChildren<QRadioButton*>();
  // The buttons are indexed in child order, so ItemIndex 2 is the third button, and the first one
  // must have lost its check.
  EXPECT_TRUE(buttons[2]->isChecked());
  EXPECT_FALSE(buttons[0]->isChecked());
  EXPECT_EQ(WidgetOf<QComboBox>(*form->ComboBox1)->currentIndex(), 1);
  EXPECT_EQ(desktop.WidgetOf(*form->PageControl1)->findChild<QTabBar*>()->currentIndex(), 1);
  EXPECT_TRUE(desktop.WidgetOf(*form->TabSheet2)->isVisible());
  EXPECT_FALSE(desktop.WidgetOf(*form->TabSheet1)->isVisible());
  EXPECT_EQ(WidgetOf<QCheckBox>(*form->CheckBox1)->checkState(), Qt::Checked);
  EXPECT_TRUE(WidgetOf<QPushButton>(*form->CheckBox2)->isChecked());
  EXPECT_TRUE(WidgetOf<QRadioButton>(*form->RadioButton2)->isChecked());
  auto* memo = WidgetOf<QPlainTextEdit>(*form->Memo1);
  EXPECT_EQ(memo->document()->blockCount(), 20);
  // The point (2, 2) lies in the first visible line, so the block under it is the top line of the
  // view.
  EXPECT_EQ(memo->cursorForPosition({2, 2}).block().text(), "six") << "TopLine in view";

  // The edits report every change, as the platform's do; the rest report none of the program's.
  EXPECT_EQ(handled, (std::vector<std::string>{"Edit2", "Edit1"}));
  EXPECT_EQ(Drain(), std::vector<std::string>{});
}

// A TopLine set before the first show is applied when the form shows, and one changed while the
// form is hidden is applied on the next show.
TEST_F(QtControlsTest, MemoKeepsItsTopLineWhileHidden) {
  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i)
    lines.push_back("line " + std::to_string(i));
  form->Memo1->SetLines(lines);
  form->Memo1->SetTopLine(9);
  form->Show();
  auto* memo = WidgetOf<QPlainTextEdit>(*form->Memo1);
  EXPECT_EQ(memo->cursorForPosition({2, 2}).block().text(), "line 9");
  form->Hide();
  form->Memo1->SetTopLine(3);
  form->Show();
  EXPECT_EQ(memo->cursorForPosition({2, 2}).block().text(), "line 3");
}

// The user's scrolling moves TopLine, so that the model's next change keeps the user's place
// instead of jumping back to where the program last scrolled.
// The mean lightness (0 to 255) of a widget as it paints itself.
int Lightness(QWidget& widget) {
  // grab renders the widget off screen. The result is the mean HSL lightness over every pixel, so
  // a large dark area lowers it more than a thin line.
  const QImage image = widget.grab().toImage();
  // A sum of up to 255 per pixel can exceed an int on a large widget.
  long long sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      sum += image.pixelColor(x, y).lightness();
  // std::max guards against dividing by zero when the grab is empty.
  return static_cast<int>(sum / std::max(1, image.width() * image.height()));
}

// A checked push-like toggle must be at least 40 darker on the 0 to 255 mean, and unchecking must
// give back exactly the lightness it had before.
TEST_F(QtControlsTest, PushLikeToggleLooksPressedAtAGlance) {
  form->Show();
  auto* toggle = WidgetOf<QPushButton>(*form->CheckBox2);
  const int up = Lightness(*toggle);
  form->CheckBox2->SetChecked(true);
  const int down = Lightness(*toggle);
  EXPECT_GE(up - down, 40) << "up " << up << ", down " << down;
  form->CheckBox2->SetChecked(false);
  EXPECT_EQ(Lightness(*toggle), up);
}

// With manual ticks below the groove, the lowest row holding a pixel more than 40 darker than the
// window background must lie above the last TickMargin rows. If no pixel is that dark, lowest
// stays -1 and the test passes.
TEST_F(QtControlsTest, TrackBarTicksKeepClearOfTheLabelsBelow) {
  form->TrackBar1->SetTickMarks(TTickMark::tmBottomRight);
  form->TrackBar1->SetTickStyle(TTickStyle::tsManual);
  form->Show();
  auto* bar = WidgetOf<QSlider>(*form->TrackBar1);
  ASSERT_EQ(bar->tickPosition(), QSlider::TicksBelow);
  const QImage image = bar->grab().toImage();
  const int background = bar->palette().color(QPalette::Window).lightness();
  int lowest = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).lightness() < background - 40) lowest = y;
  EXPECT_LT(lowest, image.height() - QtTrackBar::TickMargin) << "a tick reaches the bottom edge";
}

// Even a read-only memo must answer Ctrl+End and Ctrl+Home by scrolling to the scroll bar's
// maximum and to 0. Each Drain delivers the resulting user scroll, so TopLine follows.
TEST_F(QtControlsTest, CtrlHomeAndCtrlEndReachTheEndsOfAReadOnlyMemo) {
  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i)
    lines.push_back("line " + std::to_string(i));
  form->Memo1->SetLines(lines);
  form->Show();
  auto* memo = WidgetOf<QPlainTextEdit>(*form->Memo1);
  ASSERT_TRUE(memo->isReadOnly());
  QScrollBar* bar = memo->verticalScrollBar();
  // This Drain empties what the show queued, so the next Drain holds only the key's effect.
  Drain();
  QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
  Drain();
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_GT(form->Memo1->TopLine(), 0);
  QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
  Drain();
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(form->Memo1->TopLine(), 0);
}

// The scroll bar counts visual lines, while TopLine counts text lines, so a first line that wraps
// makes the two differ.
TEST_F(QtControlsTest, MemoScrolledByTheUserMovesTopLine) {
  // The first line wraps over several lines of the view.
  std::vector<std::string> lines{"a long first line that wraps over several lines of the box"};
  for (int i = 1; i < 40; ++i)
    lines.push_back("line " + std::to_string(i));
  form->Memo1->SetLines(lines);
  form->Show();
  auto* memo = WidgetOf<QPlainTextEdit>(*form->Memo1);
  QScrollBar* bar = memo->verticalScrollBar();
  EXPECT_EQ(Drain(), std::vector<std::string>{}) << "laid out, not scrolled";
  // The wrapped first line must cover at least two visual lines, or the test would not tell the
  // two counts apart.
  const int wrapped = memo->document()->firstBlock().lineCount();
  ASSERT_GT(wrapped, 1);

  // Dragged down to line 9 of the text.
  bar->setValue(memo->document()->findBlockByNumber(9).firstLineNumber());
  EXPECT_EQ(Drain(), std::vector<std::string>{"input Memo1 3 9 "});
  EXPECT_EQ(form->Memo1->TopLine(), 9);

  // The wheel: three lines further down.
  QWheelEvent wheel({5, 5}, memo->viewport()->mapToGlobal(QPoint(5, 5)), {}, {0, -120},
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(memo->viewport(), &wheel);
  Drain();
  // One wheel notch, a delta of -120, scrolls three lines with Qt's default wheelScrollLines, so 9
  // becomes 12.
  EXPECT_EQ(form->Memo1->TopLine(), 12);

  // Within the wrapped first line the top line stays 0, and a later change leaves the view
  // where the user put it.
  bar->setValue(1);
  Drain();
  EXPECT_EQ(form->Memo1->TopLine(), 0);
  lines.push_back("added later");
  form->Memo1->SetLines(lines);
  // TopLine is 0 while the bar stays at 1, so SetLines must not scroll back to TopLine's position.
  EXPECT_EQ(bar->value(), 1);
  form->Memo1->SetTopLine(5);
  EXPECT_EQ(memo->cursorForPosition({2, 2}).block().text(), "line 5");
  // SetTopLine scrolls the view, but the program's own scrolling queues no input.
  EXPECT_EQ(Drain(), std::vector<std::string>{}) << "the program's own scrolling";
}

} // namespace
