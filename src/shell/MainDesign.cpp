/*
 * Builds the main window in code: the constructor lays out three reading rows, a hidden button,
 * three timers, both menus, the tray icon and the information collector, then ties each event to a
 * TMainForm member through a lambda that captures this. The helpers in the anonymous namespace fix
 * each control kind's size and defaults, so the rows differ only in name, top and colour.
 * SettingsHolder points at a window only once its constructor has finished, and the destructor
 * clears it only for that window.
 */
#include "shell/Main.h"

// The main window as designed: its controls with their places, sizes, captions and fonts, its
// timers, tray icon and both menus. The handlers they name are in Main.cpp.

TMainForm* MainForm = nullptr;

namespace {

// Height 20 and bold, shared by every label MakeLabel makes.
TFont CaptionFont() {
  TFont font;
  font.Height = 20;
  font.Bold = true;
  return font;
}

// The height is fixed at 20 to match the caption font, so callers pass only left, top and width.
TLabel* MakeLabel(TMainForm* form, const char* name, int left, int top, int width,
                  const char* caption) {
  auto* label = new TLabel(form);
  label->SetName(name);
  label->SetParent(form);
  label->SetBounds(left, top, width, 20);
  label->SetFont(CaptionFont());
  label->SetCaption(caption);
  return label;
}

// Every gauge spans left 10 and width 289; it shows 50 until the first tick writes a real reading.
TGauge* MakeGauge(TMainForm* form, const char* name, int top, TColor color) {
  auto* gauge = new TGauge(form);
  gauge->SetName(name);
  gauge->SetParent(form);
  gauge->SetBounds(10, top, 289, 17);
  gauge->SetForeColor(color);
  gauge->SetProgress(50);
  return gauge;
}

// Sits on the same top as its gauge and starts hidden; the range 0 to 100 takes a percentage as it
// is, and ShowSample writes the bars instead of the gauges when PColor is 5.
TProgressBar* MakeProgressBar(TMainForm* form, const char* name, int top) {
  auto* bar = new TProgressBar(form);
  bar->SetName(name);
  bar->SetParent(form);
  bar->SetBounds(8, top, 289, 16);
  bar->SetRange(0, 100);
  bar->SetVisible(false);
  return bar;
}

// Only the name is set here: each caller sets the interval and the handler.
TTimer* MakeTimer(TMainForm* form, const char* name) {
  auto* timer = new TTimer(form);
  timer->SetName(name);
  return timer;
}

// Each item is owned by the form and added under parent; without a handler it gets no OnClick, as
// for submenu headers, "-" separators and the three popup reading items.
TMenuItem* MakeItem(TMainForm* form, TMenuItem& parent, const char* name, const char* caption,
                    void (TMainForm::*handler)(TObject*) = nullptr) {
  auto* item = new TMenuItem(form);
  item->SetName(name);
  item->SetCaption(caption);
  // The lambda copies the form pointer and the member pointer, so the item always calls the
  // handler on that form.
  if (handler) item->OnClick = [form, handler](TObject* sender) { (form->*handler)(sender); };
  parent.Add(item);
  return item;
}

} // namespace

// Clears the holder only when it is this window, so a window that never finished its constructor
// leaves the holder alone.
TMainForm::~TMainForm() {
  if (SettingsHolder == this) SettingsHolder = nullptr;
}

TMainForm::TMainForm(TComponent* owner) : TForm(owner) {
  SetName("MainForm");
  SetCaption("Velmora Ver0.11");
  SetBorderStyle(TBorderStyle::bsSingle);
  SetBorderIcons(biSystemMenu | biMinimize | biHelp);
  TFont font;
  font.Height = 12;
  SetFont(font);
  SetLeft(318);
  SetTop(168);
  SetClientSize(310, 162);
  DesignVisible = true;

  // Each row is a label with its value to the right, then a gauge and a bar 24 below it, for
  // example GDI at 48 with its gauge and bar at 72.
  Label1 = MakeLabel(this, "Label1", 0, 0, 199, "システムリソース残り：");
  sys = MakeLabel(this, "sys", 200, 0, 32, "sys");
  Gauge1 = MakeGauge(this, "Gauge1", 24, clBlue);
  ProgressBar1 = MakeProgressBar(this, "ProgressBar1", 24);
  Label6 = MakeLabel(this, "Label6", 0, 48, 156, "GDIリソース残り：");
  GDI = MakeLabel(this, "GDI", 156, 48, 36, "GDI");
  Gauge2 = MakeGauge(this, "Gauge2", 72, clLime);
  ProgressBar2 = MakeProgressBar(this, "ProgressBar2", 72);
  Label5 = MakeLabel(this, "Label5", 0, 96, 174, "USERリソース残り：");
  USER = MakeLabel(this, "USER", 176, 96, 54, "USER");
  Gauge3 = MakeGauge(this, "Gauge3", 120, clRed);
  ProgressBar3 = MakeProgressBar(this, "ProgressBar3", 120);

  // The button stays hidden; its handler is the monitor tick, which Timer1 also runs.
  Button1 = new TButton(this);
  Button1->SetName("Button1");
  Button1->SetParent(this);
  Button1->SetBounds(232, 112, 75, 25);
  Button1->SetCaption("Button1");
  Button1->SetVisible(false);
  Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };

  Timer1 = MakeTimer(this, "Timer1");
  Timer1->SetInterval(100);
  // Runs the same tick as Button1 at interval 100 until LoadSettings sets the stored Time.
  Timer1->SetOnTimer([this](TObject* sender) { Button1Click(sender); });
  Timer2 = MakeTimer(this, "Timer2");
  Timer2->SetInterval(100000);
  Timer2->SetOnTimer([this](TObject* sender) { Timer2Timer(sender); });
  Timer3 = MakeTimer(this, "Timer3");
  Timer3->SetOnTimer([this](TObject* sender) { Timer3Timer(sender); });

  // Must come before the tray icon, which takes PopupMenu1 as its popup menu.
  CreateMenus();

  TrayIcon1 = new TTrayIcon(this);
  TrayIcon1->SetName("TrayIcon1");
  TrayIcon1->SetHint("Velmora");
  TrayIcon1->SetPopupMenu(PopupMenu1);
  // The click handlers are crossed in the design: the icon runs K1Click, the item K1 runs
  // TrayIcon1Click. Both restore the program.
  TrayIcon1->OnClick = [this](TObject* sender) { K1Click(sender); };

  // The collector gathers the live facts as it is made; a failure there ends the creation of
  // the window. The design's stored texts then reach the setters, which keep the live ones.
  S = new TSysInfo(this);
  S->SetName("S");
  S->SetOwner("Owner");
  S->SetCPU("Intel Pentium");
  S->SetOperatingSystem("Windows 95");
  S->SetWinVersion("4.0");
  S->SetBuild("950");
  S->SetTotalMemory("15436 KB");
  S->SetDriveC("1000 MB");

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  // Only a window that was made whole holds the settings.
  SettingsHolder = this;
}

// Both menus as designed.
void TMainForm::CreateMenus() {
  MainMenu1 = new TMainMenu(this);
  MainMenu1->SetName("MainMenu1");
  TMenuItem& bar = MainMenu1->Items();
  KF1 = MakeItem(this, bar, "KF1", "ファイル (&F)");
  Exit2 = MakeItem(this, *KF1, "Exit2", "終了 (&E)", &TMainForm::Exit2Click);
  K4 = MakeItem(this, bar, "K4", "設定 (&E)");
  K5 = MakeItem(this, *K4, "K5", "常に手前に表示 (&T)", &TMainForm::K5Click);
  // K5Click reads this item's check mark and SetFront flips it.
  K5->SetRadioItem(true);
  K6 = MakeItem(this, *K4, "K6", "環境設定 (&E)...", &TMainForm::K6Click);
  K2 = MakeItem(this, bar, "K2", "ほかの情報 (&O)");
  KS1 = MakeItem(this, *K2, "KS1", "ハード情報 (&S)...", &TMainForm::KS1Click);
  KWindowsW1 =
      MakeItem(this, *K2, "KWindowsW1", "Windows情報 (&W)...", &TMainForm::KWindowsW1Click);
  KH1 = MakeItem(this, bar, "KH1", "ヘルプ (&H)");
  Contents1 = MakeItem(this, *KH1, "Contents1", "目次 (&I)...", &TMainForm::Contents1Click);
  KA1 = MakeItem(this, *KH1, "KA1", "このプログラムについて (&A)...", &TMainForm::KA1Click);
  SetMenu(MainMenu1);

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  TMenuItem& popup = PopupMenu1->Items();
  // These three have no handler: each tick rewrites their captions with the current readings.
  sys1 = MakeItem(this, popup, "sys1", "sys");
  GDI1 = MakeItem(this, popup, "GDI1", "GDI");
  USER1 = MakeItem(this, popup, "USER1", "USER");
  N2 = MakeItem(this, popup, "N2", "-");
  // Reuses the main menu's handlers, so both menus open the same two information views.
  K3 = MakeItem(this, popup, "K3", "ハード情報 (&H)", &TMainForm::KS1Click);
  KWindowsW2 = MakeItem(this, popup, "KWindowsW2", "Windows情報 (&W)", &TMainForm::KWindowsW1Click);
  N3 = MakeItem(this, popup, "N3", "-");
  KA2 = MakeItem(this, popup, "KA2", "このプログラムについて (&A)", &TMainForm::KA1Click);
  N1 = MakeItem(this, popup, "N1", "-");
  K1 = MakeItem(this, popup, "K1", "元の大きさに戻す (&R)", &TMainForm::TrayIcon1Click);
  Exit1 = MakeItem(this, popup, "Exit1", "終了 (&E)", &TMainForm::Exit1Click);
}
