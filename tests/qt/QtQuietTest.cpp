// A window at rest costs nothing: once shown and settled, no window or box of the program
// paints, lays itself out or changes its size again while nothing it shows changes.

#include "../settings/RecordingHolder.h"
#include "ProgramBoxes.h"
#include "QtControlsForm.h"
#include "about/help.h"
#include "about/info.h"
#include "settings/SetForm.h"
#include "sysinfo/About.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include <functional>
#include <string>
#include <vector>

namespace {

// Writes down every paint, layout request and size change that reaches a widget.
class WorkWatch : public QObject {
public:
  WorkWatch() { qApp->installEventFilter(this); }
  ~WorkWatch() override { qApp->removeEventFilter(this); }
  std::vector<std::string> Work;

  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (object->isWidgetType() && (type == QEvent::Paint || type == QEvent::LayoutRequest ||
                                   type == QEvent::Resize || type == QEvent::UpdateRequest)) {
      Work.push_back(std::string(object->metaObject()->className()) + " " +
                     object->objectName().toStdString() + ": " + TypeName(type));
    }
    return false;
  }

private:
  static const char* TypeName(QEvent::Type type) {
    switch (type) {
    case QEvent::Paint:
      return "paint";
    case QEvent::LayoutRequest:
      return "layout request";
    case QEvent::Resize:
      return "resize";
    default:
      return "update request";
    }
  }
};

// What the event loop does by itself in that many passes, with nothing posted from outside.
std::vector<std::string> WorkIn(int passes) {
  WorkWatch watch;
  for (int pass = 0; pass < passes; ++pass) {
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
  }
  return watch.Work;
}

// Lets what was just shown settle: paints and layouts run until a pass does none, for as many
// passes as a window could need to show. A loop never settles; the watch then sees it.
void Settle() {
  for (int pass = 0; pass < 50; ++pass)
    if (WorkIn(1).empty()) return;
}

// The first few pieces of work, to tell who did them.
std::string Listed(const std::vector<std::string>& work) {
  std::string text = std::to_string(work.size()) + " pieces of work:";
  for (std::size_t i = 0; i < work.size() && i < 8; ++i)
    text += "\n  " + work[i];
  return text;
}

const QLabel* OpenLabel() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
      return box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  return nullptr;
}

class QtQuietTest : public QtControlsFixture {
protected:
  void SetUp() override {
    SettingsHolder = &holder;
    QtControlsFixture::SetUp();
    app.CreateForm(Form2);
    app.CreateForm(Form3);
    app.CreateForm(Form4);
    app.CreateForm(SetDialog);
    main->Show();
  }
  void TearDown() override {
    SettingsHolder = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    SetDialog = nullptr;
  }

  RecordingHolder holder;
};

TEST_F(QtQuietTest, EveryWindowAtRestDoesNothing) {
  const std::vector<TForm*> windows = {main, form, Form2, Form3, Form4, SetDialog};
  for (TForm* window : windows) {
    SCOPED_TRACE(window->Name());
    window->Show();
    Settle();
    const auto work = WorkIn(20);
    EXPECT_TRUE(work.empty()) << Listed(work);
    if (window != main) window->Hide();
  }
}

TEST_F(QtQuietTest, EveryWaitingBoxDoesNothing) {
  for (const auto& [text, caption] : ProgramBoxes()) {
    SCOPED_TRACE(text);
    const int box = desktop.OpenBox(text, caption, MB_OK | MB_ICONEXCLAMATION);
    Settle();
    const auto work = WorkIn(20);
    EXPECT_TRUE(work.empty()) << Listed(work);
    // Still sized by its lines as broken for it, not wrapped again by Qt's rule.
    const auto* label = OpenLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->wordWrap());
    desktop.CloseBox(box);
  }
}

} // namespace
