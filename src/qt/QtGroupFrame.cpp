#include "qt/QtGroupFrame.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

#include <algorithm>

namespace {

int TextWidth(const QFont& font, const QString& text) {
  return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width();
}

} // namespace

namespace GroupFrame {

QFont TitleFont(const QGroupBox& box) {
  QFont font = box.font();
  const int room = box.width() - TitleIndent - 2 * TitleGap;
  const int need = TextWidth(font, box.title());
  if (need <= room || room <= 0) return font;
  // Qt condenses a font without a narrow face itself; the first guess is corrected by the
  // widths it gives.
  for (int stretch = std::max(50, 100 * room / need); stretch >= 50; --stretch) {
    font.setStretch(stretch);
    if (TextWidth(font, box.title()) <= room) break;
  }
  return font;
}

int Top(const QGroupBox& box) {
  return box.title().isEmpty() ? 0 : QFontMetrics(TitleFont(box)).height() / 2;
}

void Paint(QGroupBox& box) {
  QPainter painter(&box);
  // Etched; the style's group box frame keeps below a caption row of its own.
  qDrawShadeRect(&painter, box.rect().adjusted(0, Top(box), 0, 0), box.palette(), true, 1, 0);
  if (box.title().isEmpty()) return;
  const QFont font = TitleFont(box);
  const QRect caption(TitleIndent, 0, TextWidth(font, box.title()) + 2 * TitleGap,
                      QFontMetrics(font).height());
  // The frame's line is broken where the caption stands.
  painter.fillRect(caption, box.palette().window());
  painter.setFont(font);
  box.style()->drawItemText(&painter, caption.adjusted(TitleGap, 0, -TitleGap, 0),
                            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box.palette(),
                            box.isEnabled(), box.title(), QPalette::WindowText);
}

} // namespace GroupFrame
