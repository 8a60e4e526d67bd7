/*
 * Moves the settings between TSettingsHolder and the dialog's controls. FormCreate copies them in
 * once. The track bar, the up-down and the edit box then keep each other in step. Button1Click
 * writes every setting back and applies the corner and the scheme straight away.
 */
#include "settings/SetForm.h"

#include "base/Checked.h"
#include "settings/SettingsHolder.h"

#include <cstdint>
#include <limits>
#include <string>

// The dialog's behaviour: loading the controls from the main window, keeping the three interval
// controls in step, and applying everything on OK.

TSetDialog* SetDialog = nullptr;

TRadioButton95* TSetDialog::CornerButton(int align) const {
  TRadioButton95* const buttons[] = {RadioButton951, RadioButton952, RadioButton953,
                                     RadioButton954};
  return align >= 0 && align < 4 ? buttons[align] : nullptr;
}

void TSetDialog::FormCreate(TObject*) {
  // Without a main window there is nothing to load: the controls keep their design.
  TSettingsHolder* main = SettingsHolder;
  if (!main) return;
  // An Align outside 0 to 3 leaves the corner buttons as designed.
  if (TRadioButton95* corner = CornerButton(main->Align())) corner->SetChecked(true);
  RadioGroup1->SetItemIndex(main->PColor());
  CheckBox951->SetChecked(main->Front());
  // Only a Serch of exactly 1 checks the box, so any other value is written back as 0 on OK.
  CheckBox2->SetChecked(main->Serch() == 1);
  TrackBar1->SetPosition(CheckedRange<int>(main->Time()));
  // The up-down and the edit box copy the track bar's position rather than Time itself.
  UpDown1->SetPosition(CheckedRange<std::int16_t>(TrackBar1->Position()));
  EditRight1->SetText(std::to_string(TrackBar1->Position()));
}

void TSetDialog::TrackBar1Change(TObject*) {
  EditRight1->SetText(std::to_string(TrackBar1->Position()));
  UpDown1->SetPosition(CheckedRange<std::int16_t>(TrackBar1->Position()));
}

void TSetDialog::UpDown1Changing(TObject*, bool& AllowChange) {
  AllowChange = true;
}

void TSetDialog::UpDown1Click(TObject*, TUpDown::TUDBtnType) {
  TrackBar1->SetPosition(UpDown1->Position());
}

void TSetDialog::Button1Click(TObject*) {
  TSettingsHolder* main = SettingsHolder;
  if (!main) return;
  for (int align = 0; align < 4; ++align)
    if (CornerButton(align)->Checked()) main->SetAlign(align);
  // The corner is applied right after Align is stored, so the window moves when OK is pressed.
  main->ApplyCorner();
  main->SetSerch(CheckBox2->Checked() ? 1 : 0);
  main->SetTime(CheckedRange<std::uint32_t>(
      TrackBar1->Position(), 0u, std::uint32_t{std::numeric_limits<std::int32_t>::max()}));
  main->SetPColor(RadioGroup1->ItemIndex());
  // ApplyScheme runs after PColor is stored, so it shows the new scheme.
  main->ApplyScheme();
  main->SetFront(CheckBox951->Checked());
}
