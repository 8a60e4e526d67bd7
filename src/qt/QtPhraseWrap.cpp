#include "qt/QtPhraseWrap.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

bool EndsPhrase(QChar c) {
  return c.isSpace() || QStringLiteral("。、！？，．").contains(c);
}

// The pieces of a paragraph, each ending with the character that ends its phrase.
QStringList Phrases(const QString& paragraph) {
  QStringList phrases;
  qsizetype start = 0;
  for (qsizetype i = 0; i < paragraph.size(); ++i)
    if (EndsPhrase(paragraph[i]) && (i + 1 == paragraph.size() || !EndsPhrase(paragraph[i + 1]))) {
      phrases.append(paragraph.mid(start, i + 1 - start));
      start = i + 1;
    }
  if (start < paragraph.size()) phrases.append(paragraph.mid(start));
  return phrases;
}

// The longest start of a line that fits, cut where a line may break; at least one character.
qsizetype FittingStart(const QString& line, const QFontMetrics& metrics, int limit) {
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
  qsizetype best = 0;
  for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
    if (metrics.horizontalAdvance(line.left(at)) > limit) break;
    best = at;
  }
  if (best > 0) return best;
  // No break fits: as many characters as fit.
  qsizetype count = 1;
  while (count < line.size() && metrics.horizontalAdvance(line.left(count + 1)) <= limit)
    ++count;
  return count;
}

} // namespace

QString WrapAtPhrases(const QString& text, const QFontMetrics& metrics, int limit) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line;
    for (const QString& phrase : Phrases(paragraph)) {
      if (!line.isEmpty() && metrics.horizontalAdvance(line + phrase) > limit) {
        lines.append(line.trimmed());
        line.clear();
      }
      line += phrase;
      while (metrics.horizontalAdvance(line.trimmed()) > limit) {
        const qsizetype cut = FittingStart(line, metrics, limit);
        lines.append(line.left(cut).trimmed());
        line = line.mid(cut);
      }
    }
    lines.append(line.trimmed());
  }
  return lines.join(QLatin1Char('\n'));
}
