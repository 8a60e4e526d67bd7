#include "qt/QtMessageBox.h"

#include "qt/QtOwner.h"
#include "qt/QtPhraseWrap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>

#include <algorithm>

QtMessageBox::QtMessageBox(const QString& text, const QString& caption, Icon icon, bool onTop)
    : QMessageBox(icon, caption, QString(), Ok) {
  setTextFormat(Qt::PlainText);
  // No other button of the program carries an icon, whatever the desktop's theme gives.
  if (QAbstractButton* ok = button(Ok)) {
    ok->setIcon(QIcon());
    // The one answer has the focus as the box opens, its frame shown.
    ok->setFocus();
    setAttribute(Qt::WA_KeyboardFocusChange);
  }
  // The whole text for a screen reader, which announces it as the box opens.
  setAccessibleDescription(text);
  const QScreen* screen = QGuiApplication::primaryScreen();
  setText(WrapAtPhrases(text, fontMetrics(), TextLimit(screen ? screen->size().width() : 1024)));
  // The windowing layer disables the other windows while a box is open (no Qt modal loop);
  // the window modality tells the window manager, which then keeps the focus on the box.
  setModal(false);
  setWindowModality(Qt::WindowModal);
  // After the modality, which sets the flags of a plain dialog again.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (onTop || OursOnTop(this)) flags |= Qt::WindowStaysOnTopHint;
  setWindowFlags(flags);
  SetOwner(*this, OwnerWindow(this));
  // Sized and placed before it shows: in the middle of the screen, as the program's boxes have
  // no owner window to centre on, and not over the readings of the main window it belongs to.
  Fit();
  if (screen) {
    const QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
}

int QtMessageBox::TextLimit(int screenWidth) {
  return screenWidth * 3 / 4;
}

int QtMessageBox::CaptionWidth(const QString& caption) {
  // The window manager's title font is not ours to know: a bold application font, with room
  // for the window icon, the close button and the frame.
  QFont title = QApplication::font();
  title.setBold(true);
  return QFontMetrics(title).horizontalAdvance(caption) + 120;
}

void QtMessageBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  QMessageBox::changeEvent(event);
}

bool QtMessageBox::event(QEvent* event) {
  switch (event->type()) {
  case QEvent::LayoutRequest:
    // QMessageBox sizes itself again on every layout request, by its own rule, and undoing
    // that would ask for the next one: a loop for as long as the box waits. The layout still
    // runs; the size stays the one fitted to the text and caption.
    return QDialog::event(event);
  case QEvent::WindowTitleChange: {
    const bool handled = QMessageBox::event(event);
    Fit();
    return handled;
  }
  default:
    return QMessageBox::event(event);
  }
}

void QtMessageBox::showEvent(QShowEvent* event) {
  // QMessageBox sizes itself once more as it shows.
  QMessageBox::showEvent(event);
  Fit();
}

void QtMessageBox::Fit() {
  ensurePolished();
  if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      label && label->wordWrap())
    label->setWordWrap(false);
  layout()->activate();
  const QSize need = layout()->totalMinimumSize();
  const QScreen* screen = this->screen();
  const int most = screen ? screen->availableGeometry().width() : need.width();
  setFixedSize(std::max(need.width(), std::min(CaptionWidth(windowTitle()), most)), need.height());
}
