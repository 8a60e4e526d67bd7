// The style's icons are made when first drawn: they draw as the wrapped style's own, and a menu
// bar, which holds one for its overflow button, reads no image file and loads no image plugin.

#include "qt/QtDeferredIcon.h"
#include "qt/QtFocusStyle.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstring>
#include <link.h>
#include <memory>

namespace {

bool ImagePluginLoaded() {
  auto found = [](dl_phdr_info* info, size_t, void*) -> int {
    return info->dlpi_name && std::strstr(info->dlpi_name, "/imageformats/") ? 1 : 0;
  };
  return dl_iterate_phdr(found, nullptr) != 0;
}

// What the icon paints into a square of that many pixels, and the pixmap it gives for it.
QImage Painted(const QIcon& icon, int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  icon.paint(&painter, image.rect());
  return image;
}

TEST(QtDeferredIcon, IsMadeOnceOnTheFirstQuestionNotWhenCopiedOrHeld) {
  QPixmap red(16, 16);
  red.fill(Qt::red);
  int made = 0;
  const QIcon icon = DeferredIcon([&] {
    ++made;
    return QIcon(red);
  });
  QToolButton button;
  button.setIcon(icon);
  const QIcon copy = button.icon();
  EXPECT_EQ(made, 0);

  EXPECT_EQ(copy.pixmap(16).toImage(), red.toImage());
  EXPECT_EQ(Painted(icon, 16), Painted(QIcon(red), 16));
  EXPECT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
  EXPECT_EQ(made, 1);
}

TEST(QtFocusStyle, IconsDrawAsTheWrappedStylesAndAMenuBarReadsNone) {
  QtFocusStyle::Install();
  auto* style = dynamic_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  if (ImagePluginLoaded()) GTEST_SKIP() << "an earlier test in this process read an image";
  {
    QMenuBar bar;
    bar.addMenu(QStringLiteral("&File"));
    (void)bar.sizeHint();
  }
  EXPECT_FALSE(ImagePluginLoaded());

  std::unique_ptr<QStyle> wrapped(QStyleFactory::create(style->baseStyle()->name()));
  ASSERT_NE(wrapped, nullptr);
  for (QStyle::StandardPixmap which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
        QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton, QStyle::SP_ArrowBack}) {
    const QIcon ours = style->standardIcon(which);
    const QIcon theirs = wrapped->standardIcon(which);
    for (int side : {16, 32}) {
      for (qreal scale : {1.0, 2.0})
        EXPECT_EQ(ours.pixmap(QSize(side, side), scale).toImage(),
                  theirs.pixmap(QSize(side, side), scale).toImage())
            << which << " " << side << " " << scale;
      EXPECT_EQ(Painted(ours, side), Painted(theirs, side)) << which << " " << side;
    }
    EXPECT_EQ(ours.availableSizes(), theirs.availableSizes()) << which;
  }
}

} // namespace
