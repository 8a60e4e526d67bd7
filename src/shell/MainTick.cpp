#include "shell/Main.h"

#include "monitor/FreeRes.h"
#include "monitor/Monitor.h"
#include "monitor/Warnings.h"

#include <string>

// The monitor tick: read the three percentages, show them in four places, then warn on the
// system reading at 50, 30 and 10 percent.

namespace {

std::string Percent(std::int32_t value) {
  return std::to_string(value) + "%";
}

} // namespace

void TMainForm::TakeSample() {
  // Each field is stored as soon as its reading returns: a failing later reading leaves the
  // earlier ones new.
  ResourceSample.SysFree = FreeResourcePercent(0);
  ResourceSample.GdiFree = FreeResourcePercent(1);
  ResourceSample.UserFree = FreeResourcePercent(2);
}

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
  sys->SetCaption(Percent(s.SysFree));
  GDI->SetCaption(Percent(s.GdiFree));
  USER->SetCaption(Percent(s.UserFree));
}

void TMainForm::Button1Click(TObject*) {
  if (Application->BoxOpen()) {
    // A tick nested in an open box: a failing reading would stack an error box on it; the
    // first tick after the box is closed reports the failure if it persists.
    try {
      TakeSample();
    } catch (const Exception&) {
      return;
    }
  } else {
    TakeSample();
  }
  ShowSample();
  const TResourceSample& s = ResourceSample;
  sys1->SetCaption("システムリソース残り " + Percent(s.SysFree));
  GDI1->SetCaption("GDIリソース残り " + Percent(s.GdiFree));
  USER1->SetCaption("USERリソース残り " + Percent(s.UserFree));
  TrayIcon1->SetHint("Sys:" + Percent(s.SysFree) + " GDI:" + Percent(s.GdiFree) +
                     " USER:" + Percent(s.UserFree));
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
