/*
 * Builds the settings dialog in its constructor. Each control is created by the helpers with the
 * dialog as its owner, then named, given its parent, placed, and given the dialog's font. After
 * that the constructor sets the control's range, items or state. Events are wired to TSetDialog's
 * handlers. OnCreate is assigned last, so FormCreate can load the main window's settings over
 * these designed values.
 */
#include "settings/SetForm.h"

// The settings dialog as designed: two pages of controls with their places, captions and
// settings, and OK and Cancel over the page area.

namespace {

// Only the height and colour are set; every other font field keeps TFont's defaults.
TFont DialogFont(int height) {
  TFont font;
  font.Height = height;
  font.Color = clBlack;
  return font;
}

// A control of the dialog, named and placed on its parent in the dialog's font.
template <typename T>
T* Place(TSetDialog* dialog, TControl* parent, const char* name, int left, int top, int width = 0,
         int height = 0) {
  // The owner is always the dialog, while the parent may be a page or a group box.
  auto* control = new T(dialog);
  control->SetName(name);
  control->SetParent(parent);
  // Labels pass 0 for width and height, since they are given no size here.
  control->SetBounds(left, top, width, height);
  control->SetFont(DialogFont(12));
  return control;
}

template <typename T>
T* PlaceCaptioned(TSetDialog* dialog, TControl* parent, const char* name, int left, int top,
                  int width, int height, const char* caption) {
  T* control = Place<T>(dialog, parent, name, left, top, width, height);
  control->SetCaption(caption);
  return control;
}

TLabel* PlaceLabel(TSetDialog* dialog, TControl* parent, const char* name, int left, int top,
                   const char* caption) {
  return PlaceCaptioned<TLabel>(dialog, parent, name, left, top, 0, 0, caption);
}

TTabSheet* PlacePage(TSetDialog* dialog, TPageControl* pages, const char* name,
                     const char* caption) {
  // A page is attached through SetPageControl and gets no bounds of its own.
  auto* page = new TTabSheet(dialog);
  page->SetName(name);
  page->SetPageControl(pages);
  page->SetFont(DialogFont(12));
  page->SetCaption(caption);
  return page;
}

// The push-button look of the corner buttons and the always-on-top box comes with their kind.
TRadioButton95* PlaceCorner(TSetDialog* dialog, TControl* parent, const char* name, int left,
                            int top, const char* caption) {
  return PlaceCaptioned<TRadioButton95>(dialog, parent, name, left, top, 49, 17, caption);
}

TButton* PlaceButton(TSetDialog* dialog, const char* name, int left, const char* caption,
                     TModalResult result) {
  // Both buttons are children of the dialog itself, at top 188 and 75 by 25, so they sit over the
  // page area, which covers the whole 394 by 225 client area.
  auto* button = PlaceCaptioned<TButton>(dialog, dialog, name, left, 188, 75, 25, caption);
  button->SetModalResult(result);
  return button;
}

} // namespace

TSetDialog::TSetDialog(TComponent* owner) : TForm(owner) {
  SetName("SetDialog");
  SetCaption("SetDialog");
  SetBorderStyle(TBorderStyle::bsDialog);
  SetBorderIcons(biHelp);
  SetPosition(TPosition::poScreenCenter);
  SetFont(DialogFont(12));
  SetClientSize(394, 225);

  PageControl1 = Place<TPageControl>(this, this, "PageControl1", 0, 0, 394, 225);

  TabSheet1 = PlacePage(this, PageControl1, "TabSheet1", "基本設定");
  GroupBox1 = PlaceCaptioned<TGroupBox>(this, TabSheet1, "GroupBox1", 8, 8, 369, 65,
                                        "リソース残量の調査間隔");
  TrackBar1 = Place<TTrackBar>(this, GroupBox1, "TrackBar1", 1, 16, 224, 33);
  TrackBar1->SetOrientation(TTrackBarOrientation::trHorizontal);
  // The range is 100 to 10000 milliseconds, matching the "0.1秒" and "10秒" labels.
  TrackBar1->SetMax(10000);
  TrackBar1->SetMin(100);
  TrackBar1->SetPosition(100);
  // Line and page size are 100, so keyboard steps move by 100 ms.
  TrackBar1->SetLineSize(100);
  TrackBar1->SetPageSize(100);
  TrackBar1->SetTickMarks(TTickMark::tmBottomRight);
  TrackBar1->SetTickStyle(TTickStyle::tsManual);
  // Assigned after the initial position, so setting 100 above does not reach TrackBar1Change.
  TrackBar1->OnChange = [this](TObject* sender) { TrackBar1Change(sender); };
  Label4 = PlaceLabel(this, GroupBox1, "Label4", 8, 48, "0.1秒");
  Label3 = PlaceLabel(this, GroupBox1, "Label3", 200, 48, "10秒");
  EditRight1 = Place<TEditRight>(this, GroupBox1, "EditRight1", 232, 16, 57, 24);
  // The edit box overrides Place's 12 with a larger font.
  EditRight1->SetFont(DialogFont(16));
  EditRight1->SetParentColor(true);
  // "100" matches the starting positions of the track bar and the up-down.
  EditRight1->SetText("100");
  UpDown1 = Place<TUpDown>(this, GroupBox1, "UpDown1", 289, 16, 15, 24);
  // The up-down uses the same range and step as the track bar. Wrap is off, so it stops at both
  // ends, and Thousands is off, so values show without a separator.
  UpDown1->SetMax(10000);
  UpDown1->SetMin(100);
  UpDown1->SetIncrement(100);
  UpDown1->SetThousands(false);
  UpDown1->SetWrap(false);
  UpDown1->SetArrowKeys(true);
  UpDown1->SetAssociate(EditRight1);
  UpDown1->SetPosition(100);
  // The handler always allows the change.
  UpDown1->OnChanging = [this](TObject* sender, bool& allow) { UpDown1Changing(sender, allow); };
  UpDown1->OnClick = [this](TObject* sender, TUpDown::TUDBtnType button) {
    UpDown1Click(sender, button);
  };
  Label1 = PlaceLabel(this, GroupBox1, "Label1", 312, 24, "単位 ");
  Label2 = PlaceLabel(this, GroupBox1, "Label2", 312, 40, "1/1000秒");
  GroupBox2 = PlaceCaptioned<TGroupBox>(this, TabSheet1, "GroupBox2", 8, 80, 369, 81, "その他");
  CheckBox2 = PlaceCaptioned<TCheckBox>(this, GroupBox2, "CheckBox2", 8, 16, 217, 17,
                                        "厳格なリソース残量チェック");
  Label5 = PlaceLabel(this, GroupBox2, "Label5", 8, 40,
                      "※ このチェックをオンにすると、警告が正確になりますが、");
  Label6 = PlaceLabel(this, GroupBox2, "Label6", 24, 56,
                      "ボーダーラインを行ったり来たりすると、二重に警告します");

  TabSheet2 = PlacePage(this, PageControl1, "TabSheet2", "表示設定");
  RadioGroup1 =
      PlaceCaptioned<TRadioGroup>(this, TabSheet2, "RadioGroup1", 8, 8, 217, 145, "表示色設定");
  // The item indexes 0 to 5 are the PColor values of ApplyDisplayScheme; index 5 shows the
  // progress bars.
  RadioGroup1->SetItems({"標準 (多色)", "パステル (多色)", "標準 (単色)", "ワインレッド (単色)",
                         "モノトーン (単色)", "プログレスバー"});
  GroupBox4 = PlaceCaptioned<TGroupBox>(this, TabSheet2, "GroupBox4", 232, 8, 137, 89, "表示場所");
  // The buttons are created in Align order 0 to 3: the left column top and bottom, then the right
  // column top and bottom, matching CornerButton.
  RadioButton951 = PlaceCorner(this, GroupBox4, "RadioButton951", 8, 16, "左上");
  RadioButton952 = PlaceCorner(this, GroupBox4, "RadioButton952", 8, 56, "左下");
  RadioButton953 = PlaceCorner(this, GroupBox4, "RadioButton953", 80, 16, "右上");
  RadioButton954 = PlaceCorner(this, GroupBox4, "RadioButton954", 80, 56, "右下");
  GroupBox3 = PlaceCaptioned<TGroupBox>(this, TabSheet2, "GroupBox3", 232, 104, 137, 49, "その他");
  CheckBox951 = PlaceCaptioned<TCheckBox95>(this, GroupBox3, "CheckBox951", 16, 20, 105, 17,
                                            "常に手前に表示");
  // The box stays grayed unless FormCreate finds a holder and sets it from Front.
  CheckBox951->SetState(TCheckBoxState::cbGrayed);

  PageControl1->SetActivePage(TabSheet1);

  // OK is the default button for Enter; it closes with mrOk after Button1Click has applied the
  // settings.
  Button1 = PlaceButton(this, "Button1", 223, "OK", mrOk);
  Button1->SetDefault(true);
  Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
  // Cancel answers Escape and closes with mrCancel; it has no handler, so nothing is written.
  Button2 = PlaceButton(this, "Button2", 303, "ｷｬﾝｾﾙ", mrCancel);
  Button2->SetCancel(true);

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}
