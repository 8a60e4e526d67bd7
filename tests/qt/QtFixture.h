#pragma once

// A small window on the Qt desktop, built the way the program builds its own: a label, a gauge,
// a progress bar, a button, a menu bar and a popup menu, with handlers that record what reached
// them. Every event the sink receives is also written down by name.

#include "qt/QtDesktop.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Gauge.h"
#include "ui/Label.h"
#include "ui/MainMenu.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"
#include "ui/ProgressBar.h"
#include "ui/Timer.h"
#include "ui/TrayIcon.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class TTestForm : public TForm {
public:
  TLabel* Label1;
  TGauge* Gauge1;
  TProgressBar* ProgressBar1;
  TButton* Button1;
  TMainMenu* MainMenu1;
  TMenuItem *File1, *Open1, *N1, *Radio1, *Check1;
  TPopupMenu* PopupMenu1;
  TMenuItem *Alpha1, *Beta1;

  int Clicks = 0;
  int Closes = 0;
  std::vector<std::string> Chosen;

  explicit TTestForm(TComponent* owner) : TForm(owner) {
    SetName("TestForm");
    SetCaption("Test window");
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    TControl::SetBounds(120, 90, 310, 162);

    Label1 = Place(new TLabel(this), "Label1", 4, 2, 0, 0);
    Label1->SetCaption("Free &resources");
    Label1->SetFont(TFont{.Height = 20, .Bold = true});
    Gauge1 = Place(new TGauge(this), "Gauge1", 10, 24, 289, 17);
    ProgressBar1 = Place(new TProgressBar(this), "ProgressBar1", 8, 48, 289, 16);
    Button1 = Place(new TButton(this), "Button1", 232, 112, 75, 25);
    Button1->SetCaption("&Go");
    Button1->OnClick = [this](TObject*) { ++Clicks; };
    OnClose = [this](TObject*, TCloseAction&) { ++Closes; };

    MainMenu1 = new TMainMenu(this);
    MainMenu1->SetName("MainMenu1");
    File1 = Item(MainMenu1->Items(), "File1", "&File");
    Open1 = Item(*File1, "Open1", "&Open");
    N1 = Item(*File1, "N1", "-");
    Radio1 = Item(*File1, "Radio1", "&Radio");
    Radio1->SetRadioItem(true);
    Radio1->SetChecked(true);
    Check1 = Item(*File1, "Check1", "&Check");
    Check1->SetChecked(true);
    SetMenu(MainMenu1);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    Alpha1 = Item(PopupMenu1->Items(), "Alpha1", "Alpha");
    Beta1 = Item(PopupMenu1->Items(), "Beta1", "Beta");
  }

private:
  template <class T>
  T* Place(T* control, const char* name, int left, int top, int width, int height) {
    control->SetName(name);
    control->SetParent(this);
    control->SetBounds(left, top, width, height);
    return control;
  }

  TMenuItem* Item(TMenuItem& parent, const char* name, const char* caption) {
    auto* item = new TMenuItem(this);
    item->SetName(name);
    item->SetCaption(caption);
    item->OnClick = [this, item](TObject*) { Chosen.push_back(item->Name()); };
    parent.Add(item);
    return item;
  }
};

// Writes down each event by kind and name, then hands it to the application.
class RecordingSink : public DesktopSink {
public:
  explicit RecordingSink(DesktopSink& next) : FNext(next) {}
  std::vector<std::string> Events;

  void TimerFired(TTimer& timer) override {
    Events.push_back("timer");
    FNext.TimerFired(timer);
  }
  // The button DrainEvents clicks to know the queue was worked off: noted here, not passed on,
  // so that it counts whether or not a user could reach it.
  const TControl* Marker = nullptr;
  int MarkersSeen = 0;

  bool ControlClicked(TControl& control) override {
    if (&control == Marker) return ++MarkersSeen, true;
    return Judged("click " + control.Name(), [&] { return FNext.ControlClicked(control); });
  }
  bool ControlInput(TControl& control, const TUserInput& input) override {
    return Judged("input " + control.Name() + " " + std::to_string(static_cast<int>(input.kind)) +
                      " " + std::to_string(input.value) + " " + input.text,
                  [&] { return FNext.ControlInput(control, input); });
  }
  bool KeyPressed(TForm& form, TKey key) override {
    return Judged("key " + form.Name() + " " + ToString(key),
                  [&] { return FNext.KeyPressed(form, key); });
  }
  bool ControlFocused(TControl& control) override {
    return Judged("focus " + control.Name(), [&] { return FNext.ControlFocused(control); });
  }
  bool MenuItemChosen(TMenuItem& item, MenuPlace place) override {
    return Judged("menu " + item.Name(), [&] { return FNext.MenuItemChosen(item, place); });
  }
  void PopupDismissed(TPopupMenu& menu) override {
    Events.push_back("dismissed " + menu.Name());
    FNext.PopupDismissed(menu);
  }
  bool CloseRequested(TForm& form) override {
    return Judged("close " + form.Name(), [&] { return FNext.CloseRequested(form); });
  }
  bool FormMoved(TForm& form, int left, int top) override {
    return Judged("moved " + form.Name(), [&] { return FNext.FormMoved(form, left, top); });
  }
  // Where the window manager put a window is written down as a move, as the user's are.
  void FormPlaced(TForm& form, int left, int top) override {
    Events.push_back("moved " + form.Name());
    FNext.FormPlaced(form, left, top);
  }
  bool MinimizeRequested(TForm* form) override {
    return Judged("minimize", [&] { return FNext.MinimizeRequested(form); });
  }
  bool RestoreRequested() override {
    return Judged("restore", [&] { return FNext.RestoreRequested(); });
  }
  bool TaskbarCloseRequested() override {
    return Judged("taskbar close", [&] { return FNext.TaskbarCloseRequested(); });
  }
  void BoxClosed(int box) override {
    Events.push_back("box closed " + std::to_string(box));
    FNext.BoxClosed(box);
  }
  void TrayMouseEvent(TTrayIcon& icon, TrayMouse event, int x, int y) override {
    Events.push_back("tray");
    FNext.TrayMouseEvent(icon, event, x, y);
  }

private:
  // A request is written down in its place; one the application refused is taken out again,
  // as it never happened for the program.
  template <class F> bool Judged(std::string event, F&& next) {
    const auto at = static_cast<std::ptrdiff_t>(Events.size());
    Events.push_back(std::move(event));
    const bool granted = next();
    if (!granted) Events.erase(Events.begin() + at);
    return granted;
  }

  DesktopSink& FNext;
};

// Everything that reaches the sink from what has happened so far: a click on the button is
// posted to Qt behind it, and the events are dispatched until that click arrives.
inline std::vector<std::string> DrainEvents(QtDesktop& desktop, RecordingSink& sink,
                                            TButton& marker) {
  const std::size_t first = sink.Events.size();
  sink.Marker = &marker;
  const int seen = sink.MarkersSeen;
  auto* button = qobject_cast<QAbstractButton*>(desktop.WidgetOf(marker));
  QMetaObject::invokeMethod(
      button, [button] { button->click(); }, Qt::QueuedConnection);
  while (sink.MarkersSeen == seen)
    desktop.WaitAndDispatch();
  sink.Marker = nullptr;
  return {sink.Events.begin() + static_cast<std::ptrdiff_t>(first), sink.Events.end()};
}

class QtFixture : public ::testing::Test {
protected:
  void SetUp() override {
    app.CreateForm(form);
    // The tests reach the widgets before the window shows: its peers are made now, as when a
    // window's handle is asked for.
    form->CreatePeers();
    desktop.SetSink(&sink);
  }

  template <class W> W* WidgetOf(const TControl& control) {
    return qobject_cast<W*>(desktop.WidgetOf(control));
  }

  std::vector<std::string> Drain() { return DrainEvents(desktop, sink, *form->Button1); }

  QtDesktop desktop;
  TApplication app{desktop};
  RecordingSink sink{app};
  TTestForm* form = nullptr;
};
