#pragma once

#include <QFontMetrics>
#include <QString>

// Breaks a text into lines no wider than `limit` pixels. A line ends after a phrase (a space,
// a Japanese full stop or comma, a full-width ! or ?) where one fits; only a phrase wider than
// the limit on its own is broken inside, where the line-breaking rules allow. Line breaks in
// the text are kept.
QString WrapAtPhrases(const QString& text, const QFontMetrics& metrics, int limit);
