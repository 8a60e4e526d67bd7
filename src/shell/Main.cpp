#include "shell/Main.h"

#include "about/help.h"
#include "about/info.h"
#include "base/Checked.h"
#include "monitor/FreeRes.h"
#include "monitor/Monitor.h"
#include "monitor/ReadingText.h"
#include "monitor/Warnings.h"
#include "settings/Scheme.h"
#include "settings/SetForm.h"
#include "sysinfo/About.h"
#include "system/Environment.h"

#include <string>

// Every handler of the main window, and the setters behind its settings; its controls and
// menus are made in MainDesign.cpp.

// Start-up, the one-shot tray step and the close path.

void TMainForm::FormCreate(TObject*) {
  StartArgument = sys::ParamStr(1);
  LoadSettings();
  ApplyScheme();
  StartMinimised = false;
  // Bottom-right first, whatever corner comes later, so the window never shows at its
  // designed place.
  SetLeft(CheckedSub(GetSystemMetrics(SM_CXSCREEN), Width()));
  SetTop(CheckedSub(GetSystemMetrics(SM_CYSCREEN), Height()));
  TakeSample(ResourceSample);
  ShowSample();
  ResetWarningState();
  ApplyScheme();
  ApplyCorner();
  if (StartArgument == "/m") StartMinimised = true;
}

void TMainForm::Timer3Timer(TObject*) {
  if (StartMinimised) Application->Minimize();
  Timer3->SetEnabled(false);
}

void TMainForm::FormClose(TObject*, TCloseAction&) {
  SaveSettings();
}

// The monitor tick: read the three percentages, show them in four places, then warn on the
// system reading at 50, 30 and 10 percent.

void TMainForm::ShowSample() {
  const TResourceSample& s = ResourceSample;
  if (PColor() == 5) {
    ProgressBar1->SetPosition(s.SysFree);
    ProgressBar2->SetPosition(s.GdiFree);
    ProgressBar3->SetPosition(s.UserFree);
  } else {
    Gauge1->SetProgress(s.SysFree);
    Gauge2->SetProgress(s.GdiFree);
    Gauge3->SetProgress(s.UserFree);
  }
  sys->SetCaption(PercentText(s.SysFree));
  GDI->SetCaption(PercentText(s.GdiFree));
  USER->SetCaption(PercentText(s.UserFree));
}

void TMainForm::Button1Click(TObject*) {
  if (Application->BoxOpen()) {
    // A tick nested in an open box: a failing reading would stack an error box on it; the
    // first tick after the box is closed reports the failure if it persists.
    try {
      TakeSample(ResourceSample);
    } catch (const Exception&) {
      return;
    }
  } else {
    TakeSample(ResourceSample);
  }
  ShowSample();
  const TResourceSample& s = ResourceSample;
  const auto items = ReadingItems(s);
  sys1->SetCaption(items[0]);
  GDI1->SetCaption(items[1]);
  USER1->SetCaption(items[2]);
  TrayIcon1->SetHint(ReadingTip(s));
  WarningStep(
      WarningState, ResourceSample, Serch(),
      [](const char* text, const char* caption, unsigned flags) {
        Application->MessageBox(text, caption, flags);
      },
      Application->BoxOpen());
}

void TMainForm::Timer2Timer(TObject*) {
  WarningState.AllowWarnings = true;
}

// Tray icon and menu commands.

void TMainForm::K1Click(TObject*) {
  Application->Restore();
}

void TMainForm::TrayIcon1Click(TObject*) {
  Application->Restore();
}

void TMainForm::Exit1Click(TObject*) {
  Close();
}

void TMainForm::Exit2Click(TObject*) {
  Close();
}

void TMainForm::K5Click(TObject*) {
  SetFront(!K5->Checked());
}

// The other windows are created after the main window: a command chosen while start-up is
// still held up (an error box inside the main window's creation) finds no window yet and does
// nothing.

void TMainForm::K6Click(TObject*) {
  if (SetDialog) SetDialog->ShowModal();
}

void TMainForm::KA1Click(TObject*) {
  if (Form2) Form2->ShowModal();
}

void TMainForm::Contents1Click(TObject*) {
  if (Form4) Form4->Show();
}

namespace {

// Shows the information window, then writes its four boxes in order, each box's caption
// before its value.
void ShowInformation(const std::string (&texts)[4][2]) {
  Form3->Show();
  TGroupBox* boxes[] = {Form3->GroupBox1, Form3->GroupBox2, Form3->GroupBox3, Form3->GroupBox4};
  TLabel* values[] = {Form3->Label1, Form3->Label2, Form3->Label3, Form3->Label4};
  for (int i = 0; i < 4; ++i) {
    boxes[i]->SetCaption(texts[i][0]);
    values[i]->SetCaption(texts[i][1]);
  }
}

} // namespace

void TMainForm::KS1Click(TObject*) {
  if (!Form3) return;
  ShowInformation({{"CPU", S->CPU()},
                   {"Main Memory", S->TotalMemory()},
                   {"Drive C", S->DriveC()},
                   {"Information of", "HardWere"}});
}

void TMainForm::KWindowsW1Click(TObject*) {
  if (!Form3) return;
  ShowInformation({{"O.S", S->OperatingSystem()},
                   {"Version", S->WinVersion() + " Build " + S->Build()},
                   {"Owner", S->Owner()},
                   {"Information of", "Windows"}});
}

// Display scheme and screen corner, from PColor and Align.

void TMainForm::ApplyScheme() {
  ApplyDisplayScheme(PColor(),
                     {{Gauge1, Gauge2, Gauge3}, {ProgressBar1, ProgressBar2, ProgressBar3}});
}

void TMainForm::ApplyCorner() {
  MoveToCorner(Align(), *this);
}

// The five settings between the settings file and the window's properties. The order of the
// reads and the writes is fixed: it decides which keys a failing step leaves untouched.

void TMainForm::LoadSettings() {
  SettingsFile = std::make_unique<TIniFile>(sys::CurrentDirectory() + "/gravlin.ini");
  FrontAtStart = SettingsFile->ReadBool("Indication", "Front", false);
  Label1->SetTag(SettingsFile->ReadInteger("Indication", "PColor", 0));
  SettingsInForce |= sbPColor;
  // The timer's interval is in force even when the stored one does not fit (it keeps its
  // designed 100), so Time is written back either way and a bad value is repaired.
  SettingsInForce |= sbTime;
  // A negative interval does not fit the timer: the range error ends start-up here.
  Timer1->SetInterval(
      CheckedRange<std::uint32_t>(SettingsFile->ReadInteger("Condition", "Time", 100)));
  Label6->SetTag(SettingsFile->ReadInteger("Condition", "Serch", 0));
  SettingsInForce |= sbSerch;
  Label5->SetTag(SettingsFile->ReadInteger("Indication", "Align", 3));
  SettingsInForce |= sbAlign;
  if (FrontAtStart)
    SetFront(true);
  else
    SetFormStyle(TFormStyle::fsNormal);
  SettingsInForce |= sbFront;
}

void TMainForm::SaveSettings() {
  if (!SettingsFile) return;
  if (SettingsInForce & sbFront) SettingsFile->WriteBool("Indication", "Front", Front());
  if (SettingsInForce & sbPColor) SettingsFile->WriteInteger("Indication", "PColor", PColor());
  if (SettingsInForce & sbTime)
    SettingsFile->WriteInteger("Condition", "Time", CheckedRange<std::int32_t>(Timer1->Interval()));
  if (SettingsInForce & sbSerch) SettingsFile->WriteInteger("Condition", "Serch", Serch());
  if (SettingsInForce & sbAlign) SettingsFile->WriteInteger("Indication", "Align", Align());
  SettingsFile.reset();
}

// Set during the run: the close writes each of them even after a start-up that never loaded it.

void TMainForm::SetFront(bool front) {
  // The mark first, then the style, so that the two always agree afterwards.
  K5->SetChecked(front);
  SetFormStyle(front ? TFormStyle::fsStayOnTop : TFormStyle::fsNormal);
  SettingsInForce |= sbFront;
}

void TMainForm::SetPColor(std::int32_t value) {
  Label1->SetTag(value);
  SettingsInForce |= sbPColor;
}

void TMainForm::SetSerch(std::int32_t value) {
  Label6->SetTag(value);
  SettingsInForce |= sbSerch;
}

void TMainForm::SetAlign(std::int32_t value) {
  Label5->SetTag(value);
  SettingsInForce |= sbAlign;
}

void TMainForm::SetTime(std::uint32_t value) {
  Timer1->SetInterval(value);
  SettingsInForce |= sbTime;
}
