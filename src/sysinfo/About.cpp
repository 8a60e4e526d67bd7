/*
 * Builds the information dialog, four group boxes two by two at left 8 or 208 and top 8 or 64,
 * each holding one bold value label, and centres the window on the screen when it is created.
 */
#include "sysinfo/About.h"

#include "base/Checked.h"
#include "ui/Application.h"

TForm3* Form3 = nullptr;

namespace {

TFont DesignFont(int height, bool bold) {
  TFont font;
  font.Height = height;
  font.Bold = bold;
  return font;
}

TGroupBox* MakeBox(TForm3* form, const char* name, int left, int top) {
  auto* box = new TGroupBox(form);
  box->SetName(name);
  box->SetParent(form);
  box->SetBounds(left, top, 193, 49);
  box->SetFont(DesignFont(20, false));
  box->SetCaption("Grep");
  return box;
}

TLabel* MakeValue(TForm3* form, TGroupBox* box, const char* name) {
  auto* label = new TLabel(form);
  label->SetName(name);
  // Parented to the box, so its bounds 8, 24 are measured inside the box.
  label->SetParent(box);
  label->SetBounds(8, 24, 51, 16);
  label->SetFont(DesignFont(16, true));
  label->SetCaption("Label1");
  return label;
}

} // namespace

TForm3::TForm3(TComponent* owner) : TForm(owner) {
  SetName("Form3");
  SetCaption("Information");
  SetBorderStyle(TBorderStyle::bsDialog);
  SetBorderIcons(biSystemMenu);
  SetFont(DesignFont(12, false));
  SetClientSize(409, 121);

  GroupBox1 = MakeBox(this, "GroupBox1", 8, 8);
  Label1 = MakeValue(this, GroupBox1, "Label1");
  GroupBox2 = MakeBox(this, "GroupBox2", 208, 8);
  Label2 = MakeValue(this, GroupBox2, "Label2");
  GroupBox3 = MakeBox(this, "GroupBox3", 8, 64);
  Label3 = MakeValue(this, GroupBox3, "Label3");
  GroupBox4 = MakeBox(this, "GroupBox4", 208, 64);
  Label4 = MakeValue(this, GroupBox4, "Label4");

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

void TForm3::FormCreate(TObject*) {
  // Half the space left over: a screen 1024 wide and a window 424 wide give left 300.
  SetLeft(CheckedSub(GetSystemMetrics(SM_CXSCREEN), Width()) / 2);
  SetTop(CheckedSub(GetSystemMetrics(SM_CYSCREEN), Height()) / 2);
}
