#include "QtFixture.h"

#include "qt/PointCursor.h"
#include "ui/UrlLabel.h"

#include <QBitmap>
#include <QImage>
#include <QLabel>
#include <QTest>

namespace {

class QtUrlLabelTest : public QtFixture {
protected:
  void SetUp() override {
    QtFixture::SetUp();
    // Caption and URL blank: a click that gets through opens nothing on the test machine.
    link = new TUrlLabel(form);
    link->SetName("Link1");
    link->SetAutoSize(false);
    link->SetBounds(8, 70, 150, 20);
    link->SetCaption(" ");
    link->SetParent(form);
    form->Show();
  }
  TUrlLabel* link = nullptr;
};

TEST_F(QtUrlLabelTest, TheHotSpotIsTheFingertipAtTheTopOfTheHand) {
  QCursor cursor = PointCursor();
  EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.hotSpot(), QPoint(5, 1));
  QImage bits = cursor.bitmap().toImage().convertToFormat(QImage::Format_Mono);
  QImage mask = cursor.mask().toImage().convertToFormat(QImage::Format_Mono);
  ASSERT_EQ(mask.size(), QSize(32, 32));
  // Set in the mask is drawn: black where the bitmap is set too, white elsewhere.
  auto drawn = [&](int x, int y) { return mask.pixelColor(x, y) == QColor(Qt::black); };
  auto black = [&](int x, int y) {
    return drawn(x, y) && bits.pixelColor(x, y) == QColor(Qt::black);
  };
  EXPECT_TRUE(black(5, 1)) << "the outline at the fingertip";
  EXPECT_TRUE(drawn(5, 2) && !black(5, 2)) << "the white finger below it";
  // Nothing above the fingertip, and the tip is the top: three pixels round the hot spot.
  for (int x = 0; x < 32; ++x) {
    EXPECT_FALSE(drawn(x, 0)) << x;
    EXPECT_EQ(drawn(x, 1), x >= 4 && x <= 6) << x;
  }
}

TEST_F(QtUrlLabelTest, TheLinkShowsTheHandAndAClickOnItReachesTheLoop) {
  auto* label = WidgetOf<QLabel>(*link);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(label->cursor().hotSpot(), QPoint(5, 1));

  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(Drain(), std::vector<std::string>{"click Link1"});

  // Pressed on the link and let go beside it: no click, as with any label.
  QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(200, 10));
  QTest::mouseClick(label, Qt::RightButton, {}, QPoint(10, 10));
  EXPECT_EQ(Drain(), std::vector<std::string>{});
}

} // namespace
