#pragma once

#include <QFontMetrics>
#include <QString>

// The layer's phrase wrapping (ui/PhraseWrap.h) measured in pixels of these font metrics.
QString WrapAtPhrases(const QString& text, const QFontMetrics& metrics, int limit);
