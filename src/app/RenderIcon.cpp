// velmora-render-icon DIR: writes the program's icon into DIR as the icon theme lays it out,
// DIR/32x32/apps/velmora.png (the image as drawn) and DIR/128x128/apps/velmora.png (each
// pixel a 4 by 4 block, so the small image stays sharp). Runs on any Qt platform, offscreen
// included.

#include "qt/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora-render-icon DIR\n");
    return 2;
  }
  const QImage image =
      ProgramIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
  if (image.size() != QSize(32, 32)) {
    std::fprintf(stderr, "velmora-render-icon: the icon is not 32 by 32\n");
    return 1;
  }
  for (const int size : {32, 128}) {
    const QString dir =
        QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    const QString file = dir + QStringLiteral("/velmora.png");
    const QImage scaled = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!QDir().mkpath(dir) || !scaled.save(file, "PNG")) {
      std::fprintf(stderr, "velmora-render-icon: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
