/*
 * Adapts the shared phrase wrapper to Qt: the text is passed as UTF-8, each piece is measured in
 * pixels with the given font, and the lines are joined with newlines.
 */
#include "qt/QtPhraseWrap.h"

#include "qt/QtConvert.h"
#include "ui/PhraseWrap.h"

#include <QStringList>

QString WrapAtPhrases(const QString& text, const QFontMetrics& metrics, int limit) {
  const auto pixels = [&](std::string_view piece) {
    return metrics.horizontalAdvance(
        QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())));
  };
  QStringList lines;
  for (const std::string& line : WrapPhrases(text.toStdString(), pixels, limit))
    lines.append(ToQString(line));
  return lines.join(QLatin1Char('\n'));
}
