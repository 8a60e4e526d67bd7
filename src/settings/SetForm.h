#pragma once

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/PageControl.h"
#include "ui/RadioButton.h"
#include "ui/RadioGroup.h"
#include "ui/TrackBar.h"
#include "ui/UpDown.h"

// The settings dialog: interval, strict check, display scheme, corner and always on top. It
// copies the main window's settings into its controls once, when it is created; OK writes all
// of them back at once, Cancel nothing. The controls keep their state between showings.
class TSetDialog : public TForm {
public:
  explicit TSetDialog(TComponent* owner);

  TPageControl* PageControl1;

  TTabSheet* TabSheet1;
  TGroupBox* GroupBox1;
  TTrackBar* TrackBar1;
  TLabel* Label4;
  TLabel* Label3;
  TEditRight* EditRight1;
  TUpDown* UpDown1;
  TLabel* Label1;
  TLabel* Label2;
  TGroupBox* GroupBox2;
  TCheckBox* CheckBox2;
  TLabel* Label5;
  TLabel* Label6;

  TTabSheet* TabSheet2;
  TRadioGroup* RadioGroup1;
  TGroupBox* GroupBox4;
  TRadioButton95* RadioButton951;
  TRadioButton95* RadioButton952;
  TRadioButton95* RadioButton953;
  TRadioButton95* RadioButton954;
  TGroupBox* GroupBox3;
  TCheckBox95* CheckBox951;

  TButton* Button1;
  TButton* Button2;

  void FormCreate(TObject* sender);
  void TrackBar1Change(TObject* sender);
  void UpDown1Changing(TObject* sender, bool& AllowChange);
  // After an allowed step: the up-down holds its new position only once the step is done, so
  // the track bar follows here rather than in UpDown1Changing.
  void UpDown1Click(TObject* sender, TUpDown::TUDBtnType button);
  void Button1Click(TObject* sender);

private:
  // The corner buttons by the Align value each stands for.
  TRadioButton95* CornerButton(int align) const;
};

extern TSetDialog* SetDialog;
