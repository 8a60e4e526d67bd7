// Boxes and modal windows on the Qt desktop stay where the user can see and answer them.

#include "ProgramBoxes.h"
#include "QtControlsForm.h"
#include "base/Exception.h"
#include "qt/QtConvert.h"
#include "qt/QtMessageBox.h"
#include "qt/QtPhraseWrap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWindow>

namespace {

// Returns the first visible QMessageBox among the top-level widgets, or null when none shows. The
// tests call it right after OpenBox, and they accept and drain each box before opening the next,
// so an earlier box still visible cannot be picked up by mistake.
QMessageBox* OpenMessageBox() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
  return nullptr;
}

// The two hints are masked together, so a window offering only one of the two buttons still
// counts.
bool OffersMinimiseOrMaximise(const QWidget& window) {
  return window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

using QtBoxTest = QtControlsFixture;

TEST_F(QtBoxTest, ProgramsTextsStayOnOneLineOnASmallScreen) {
  const auto boxes = ProgramBoxes();
  // The three warning readings give at least one box each, and six error texts follow, so fewer
  // than nine means a source of boxes produced nothing.
  ASSERT_GE(boxes.size(), 3u + 6u) << "a warning box for each level";
  const QFontMetrics metrics(QApplication::font());
  for (const auto& [text, caption] : boxes) {
    // Each text is wrapped at the limit QtMessageBox::TextLimit gives for 1024; any newline in the
    // result means the box would show that text on more than one line.
    const QString lines = WrapAtPhrases(ToQString(text), metrics, QtMessageBox::TextLimit(1024));
    EXPECT_FALSE(lines.contains('\n')) << text << " breaks as\n" << lines.toStdString();
  }
}

// In each case the limit is the pixel width of `widest` in the application font. In the second
// case that width fits only the longer second sentence, so the break falls after the first full
// stop, where the phrase ends, rather than at the last character that fits.
TEST(QtPhraseWrapTest, LongTextsBreakAfterPhrasesNeverInsideOne) {
  const QFontMetrics metrics(QApplication::font());
  struct Case {
    const char* text;
    const char* widest; // the limit is this text's width
    const char* lines;
  };
  const Case cases[] = {
      {"短い文。", "短い文。", "短い文。"},
      // The break goes after the full stop, not where the width runs out.
      {"残りが少なくなりました。アプリケーションを減らしましょう。",
       "アプリケーションを減らしましょう。",
       "残りが少なくなりました。\nアプリケーションを減らしましょう。"},
      {"一つ目、二つ目、三つ目", "一つ目、二つ目、三つ", "一つ目、二つ目、\n三つ目"},
      {"Cannot load the module, try again", "Cannot load the module, t",
       "Cannot load the module,\ntry again"},
      // A phrase wider than the limit alone breaks inside, where lines may break.
      {"あいうえおかきくけこ", "あいうえ", "あいうえ\nおかきく\nけこ"},
      {"一行目\n二行目", "一行目二行目", "一行目\n二行目"},
  };
  // Measuring the limit from a sample text keeps every case valid whatever font the platform
  // supplies.
  for (const Case& c : cases)
    EXPECT_EQ(WrapAtPhrases(QString::fromUtf8(c.text), metrics,
                            metrics.horizontalAdvance(QString::fromUtf8(c.widest))),
              QString::fromUtf8(c.lines))
        << c.text;
}

TEST_F(QtBoxTest, BoxBelongsToTheProgramsWindowAndOffersNoMinimise) {
  main->Show();
  QWidget* window = desktop.WidgetOf(*main);
  const std::string caption = "Velmora — a caption much longer than the text";
  desktop.OpenBox(ERangeError().Message(), caption, MB_OK | MB_ICONSTOP);
  QMessageBox* box = OpenMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(OffersMinimiseOrMaximise(*box));
  EXPECT_TRUE(box->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(box->windowHandle()->transientParent(), window->windowHandle());
  // The box must be at least as wide as its caption needs, here a caption longer than the text, so
  // the title bar does not cut it off.
  EXPECT_GE(box->width(), QtMessageBox::CaptionWidth(ToQString(caption)));
  EXPECT_FALSE(box->windowFlags() & Qt::WindowStaysOnTopHint);
  // Closing the box and draining the events keeps it from being found by the next OpenMessageBox
  // call.
  box->accept();
  Drain();

  // While the program's window stays on top, so does every box, whatever its own flags say.
  main->SetFormStyle(TFormStyle::fsStayOnTop);
  // The box flags ask for nothing about staying on top, so the hint checked below can only come
  // from the main window's form style.
  desktop.OpenBox("Text", "Caption", MB_OK | MB_ICONSTOP);
  box = OpenMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
  box->accept();
  Drain();
}

TEST_F(QtBoxTest, DisabledWindowThatGetsTheFocusHandsItBackToTheBox) {
  main->Show();
  QWidget* window = desktop.WidgetOf(*main);
  desktop.OpenBox("Text", "Caption", MB_OK | MB_ICONSTOP);
  QMessageBox* box = OpenMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowModality(), Qt::WindowModal);
  // As the box's loop does; then the window manager gives the main window the focus.
  main->SetEnabled(false);
  window->activateWindow();
  // The loop allows at most 20 rounds of event processing for the focus to return to the box, so
  // the check below fails instead of hanging if it never returns.
  for (int pass = 0; pass < 20 && QApplication::activeWindow() != box; ++pass)
    QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), box);
  // The main window is enabled again before the box closes, so it is not left disabled for the
  // rest of the test.
  main->SetEnabled(true);
  box->accept();
  Drain();
}

// A theme whose dialog buttons carry icons, as some desktops' do.
class ButtonIconsStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    // Only the button-icon hint is answered here; every other hint goes to the wrapped style.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

TEST_F(QtBoxTest, OkButtonCarriesNoIconWhateverTheTheme) {
  const QString style = QApplication::style()->name();
  // The proxy wraps a new instance of the current style, created by name, so only the icon hint
  // differs; the last line restores the style by that name.
  QApplication::setStyle(new ButtonIconsStyle(QStyleFactory::create(style)));
  desktop.OpenBox("Text", "Caption", MB_OK | MB_ICONEXCLAMATION);
  QMessageBox* box = OpenMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->button(QMessageBox::Ok)->icon().isNull());
  box->accept();
  Drain();
  QApplication::setStyle(style);
}

TEST_F(QtBoxTest, ModalWindowBelongsToTheProgramsWindowAndOffersNoMinimise) {
  main->SetFormStyle(TFormStyle::fsStayOnTop);
  main->Show();
  form->SetBorderStyle(TBorderStyle::bsSingle);
  form->SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
  QWidget* dialog = desktop.WidgetOf(*form);
  // The check is queued because ShowModal does not return until the dialog closes; the lambda runs
  // inside the modal loop, and Escape ends that loop with the result checked below.
  QMetaObject::invokeMethod(
      dialog,
      [&] {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(OffersMinimiseOrMaximise(*dialog));
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(dialog->windowHandle()->transientParent(),
                  desktop.WidgetOf(*main)->windowHandle());
        QTest::keyClick(dialog, Qt::Key_Escape);
      },
      Qt::QueuedConnection);
  EXPECT_EQ(form->ShowModal(), mrCancel);

  // Shown the plain way afterwards, it has its boxes back.
  form->Show();
  // Shown the plain way after the modal run, the window gets its minimise and maximise buttons
  // back and has no transient parent, so the modal settings do not stay with the window.
  EXPECT_TRUE(OffersMinimiseOrMaximise(*dialog));
  EXPECT_EQ(dialog->windowHandle()->transientParent(), nullptr);
}

} // namespace
