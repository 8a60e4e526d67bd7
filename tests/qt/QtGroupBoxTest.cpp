// Group boxes as the designs draw them: the caption whole, the children inside the frame.

#include "QtControlsForm.h"
#include "about/info.h"
#include "qt/QtGroupFrame.h"
#include "sysinfo/About.h"

#include <QFontMetrics>
#include <QGroupBox>

namespace {

// The first row, from the top, where the box paints its frame: a dark pixel near its right
// edge, where no caption is.
int TopLine(QWidget& box) {
  box.show();
  const QImage image = box.grab().toImage();
  const int background = box.palette().color(QPalette::Window).lightness();
  const int x = image.width() - 4;
  for (int y = 0; y < image.height(); ++y)
    if (image.pixelColor(x, y).lightness() < background - 40) return y;
  return image.height();
}

class QtGroupBoxTest : public QtControlsFixture {
protected:
  void TearDown() override {
    Form2 = nullptr;
    Form3 = nullptr;
  }
  QGroupBox* Box(const TControl& control) {
    return qobject_cast<QGroupBox*>(desktop.WidgetOf(control));
  }
};

TEST_F(QtGroupBoxTest, CaptionWiderThanItsBoxIsCondensedToFitWhole) {
  app.CreateForm(Form2);
  Form2->CreatePeers();
  QGroupBox* box = Box(*Form2->GroupBox1);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title(), "Internet Address (Click and Link!!) ");
  const QFontMetrics plain(box->font());
  const QFontMetrics condensed(GroupFrame::TitleFont(*box));
  const int room = box->width() - GroupFrame::TitleIndent - 2 * GroupFrame::TitleGap;
  ASSERT_GT(plain.horizontalAdvance(box->title()), room) << "this caption needs condensing";
  EXPECT_LE(condensed.horizontalAdvance(box->title()), room);
  // No more than needed.
  EXPECT_GE(condensed.horizontalAdvance(box->title()), room * 9 / 10);
}

TEST_F(QtGroupBoxTest, InformationValuesStandInsideTheirFrames) {
  app.CreateForm(Form3);
  Form3->CreatePeers();
  for (const auto& [group, value] :
       {std::pair{Form3->GroupBox1, Form3->Label1}, std::pair{Form3->GroupBox2, Form3->Label2},
        std::pair{Form3->GroupBox3, Form3->Label3}, std::pair{Form3->GroupBox4, Form3->Label4}}) {
    QGroupBox* box = Box(*group);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GroupFrame::TitleFont(*box), box->font()) << "a caption that fits is left as it is";
    // Below the frame's top line as drawn, with a pixel to spare, above its bottom line.
    const QRect label = desktop.WidgetOf(*value)->geometry();
    const int line = TopLine(*box);
    EXPECT_GT(label.top(), line + 1) << group->Name();
    EXPECT_LT(label.bottom(), box->height() - 1) << group->Name();
  }
}

} // namespace

namespace {

TEST_F(QtGroupBoxTest, RadioGroupIsFramedAsAGroupBoxIs) {
  form->Show();
  for (int page : {0, 1}) {
    form->PageControl1->SetActivePageIndex(page);
    QGroupBox* box = Box(page == 0 ? static_cast<TControl&>(*form->GroupBox1)
                                   : static_cast<TControl&>(*form->RadioGroup1));
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(TopLine(*box), GroupFrame::Top(*box), 1) << box->title().toStdString();
  }
}

} // namespace
