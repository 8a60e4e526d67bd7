#include "qt/QtGroupBox.h"

#include "qt/QtConvert.h"
#include "ui/GroupBox.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace {

int TextWidth(const QFont& font, const QString& text) {
  return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width();
}

} // namespace

QtGroupBox::QtGroupBox(TGroupBox& box, QWidget* parent, QtPeerContext&)
    : QGroupBox(parent), FBox(box), FDefaultPalette(palette()) {}

void QtGroupBox::Apply(Change what) {
  if (what == Change::Created || what == Change::Caption) setTitle(ToQString(FBox.Caption()));
  ApplyFont(*this, FBox, what, FDefaultPalette, QPalette::WindowText);
  ApplyCommon(*this, FBox, what);
}

QFont QtGroupBox::TitleFont() const {
  QFont font = this->font();
  const int room = width() - TitleIndent - 2 * TitleGap;
  const int need = TextWidth(font, title());
  if (need <= room || room <= 0) return font;
  // Qt condenses a font without a narrow face itself; the first guess is corrected by the
  // widths it gives.
  for (int stretch = std::max(50, 100 * room / need); stretch >= 50; --stretch) {
    font.setStretch(stretch);
    if (TextWidth(font, title()) <= room) break;
  }
  return font;
}

int QtGroupBox::FrameTop() const {
  return title().isEmpty() ? 0 : QFontMetrics(TitleFont()).height() / 2;
}

void QtGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Etched; the style's group box frame keeps below a caption row of its own.
  qDrawShadeRect(&painter, rect().adjusted(0, FrameTop(), 0, 0), palette(), true, 1, 0);
  if (title().isEmpty()) return;
  const QFont font = TitleFont();
  const QRect caption(TitleIndent, 0, TextWidth(font, title()) + 2 * TitleGap,
                      QFontMetrics(font).height());
  // The frame's line is broken where the caption stands.
  painter.fillRect(caption, palette().window());
  painter.setFont(font);
  style()->drawItemText(&painter, caption.adjusted(TitleGap, 0, -TitleGap, 0),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                        isEnabled(), title(), QPalette::WindowText);
}
