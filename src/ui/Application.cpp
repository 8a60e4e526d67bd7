/*
 * Runs the program's message loop over a Desktop and answers that desktop's callbacks about user
 * actions. It keeps the forms, the main form, the open message boxes and the open popup menu. Each
 * user callback first checks that the user may reach the target, then closes the popup through
 * Granted and runs the handler inside Guarded. Minimize hides the visible forms and remembers
 * them, and Restore shows them again. MessageBox disables the visible forms and keeps handling
 * messages until the desktop reports the box closed or the program terminates.
 */
#include "ui/Application.h"
#include "ui/MainMenu.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"
#include "ui/Timer.h"
#include "ui/TrayIcon.h"
#include "ui/WindowRules.h"

#include <algorithm>

// Set by the constructor and cleared by the destructor of that same instance. GetSystemMetrics and
// ShowRunTimeError dereference it, so they need a live TApplication.
TApplication* Application = nullptr;

namespace {
// The message as a sentence: a full stop is added unless it already ends in punctuation.
std::string WithFullStop(const std::string& message) {
  // A full stop is appended when the last byte compares above '.', which covers letters, digits
  // and any byte of a multibyte character. An empty message stays empty.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
  return message;
}
} // namespace

// Only the screen's width and height are answered; every other index gives 0.
int GetSystemMetrics(int index) {
  Desktop& desktop = Application->TheDesktop();
  return index == SM_CXSCREEN   ? desktop.ScreenWidth()
         : index == SM_CYSCREEN ? desktop.ScreenHeight()
                                : 0;
}

void ShowRunTimeError(const std::string& message) {
  Application->MessageBox(WithFullStop(message), "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ",
                          MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

TApplication::TApplication(Desktop& desktop) : TComponent(nullptr), FDesktop(desktop) {
  SetName("Application");
  Application = this;
  FDesktop.SetSink(this);
}

TApplication::~TApplication() {
  // The form lists are emptied before DestroyComponents, so no pointer in them outlives the form
  // it names while components are destroyed.
  FForms.clear();
  FMainForm = nullptr;
  DestroyComponents();
  // The sink is unset after the components are gone, so the desktop keeps no pointer to this
  // object once it ends.
  FDesktop.SetSink(nullptr);
  if (Application == this) Application = nullptr;
}

void TApplication::SetTitle(const std::string& title) {
  if (title == FTitle) return;
  FTitle = title;
  if (FTaskbarVisible) FDesktop.TaskbarEntry(true, FTitle);
}

void TApplication::AddForm(TForm* form) {
  FForms.push_back(form);
  if (!FMainForm) FMainForm = form;
  // If Loaded throws, the form is taken out of the list and off the main form, then deleted before
  // the exception goes on, so nothing keeps a pointer to it.
  try {
    form->Loaded();
  } catch (...) {
    FForms.pop_back();
    if (FMainForm == form) FMainForm = nullptr;
    delete form;
    throw;
  }
  if (form->DesignVisible) form->Show();
  // Only the main form, once visible, puts the program on the taskbar.
  if (form == FMainForm && form->Visible()) SetTaskbarVisible(true);
}

void TApplication::FormDestroyed(TForm& form) {
  std::erase(FForms, &form);
  std::erase(FHiddenByMinimize, &form);
  if (FMainForm == &form) FMainForm = nullptr;
}

int TApplication::Run() {
  while (!FTerminated)
    HandleMessage();
  return 0;
}

void TApplication::HandleMessage() {
  try {
    FDesktop.WaitAndDispatch();
  } catch (const SessionEnd&) {
    FSessionEnded = true;
    FTerminated = true;
    throw;
  }
}

void TApplication::Minimize() {
  if (FMinimized) return;
  FMinimized = true;
  // Stay-on-top forms that have peers are told their style changed once the minimized flag is set,
  // and again in Restore once it is cleared.
  for (TForm* form : FForms)
    if (form->FormStyle() == TFormStyle::fsStayOnTop && form->HasPeer())
      FDesktop.ControlChanged(*form, Change::Style);
  FHiddenByMinimize.clear();
  for (TForm* form : FForms)
    if (form->Visible()) {
      FHiddenByMinimize.push_back(form);
      form->Hide();
    }
  if (OnMinimize) OnMinimize(this);
}

void TApplication::Restore() {
  if (!FMinimized) return;
  FMinimized = false;
  std::vector<TForm*> windows;
  // Taking the list out of the member before SetVisible leaves FHiddenByMinimize empty while those
  // calls run.
  windows.swap(FHiddenByMinimize);
  for (TForm* form : windows)
    form->SetVisible(true);
  for (TForm* form : FForms)
    if (form->FormStyle() == TFormStyle::fsStayOnTop && form->HasPeer())
      FDesktop.ControlChanged(*form, Change::Style);
  if (!windows.empty()) windows.front()->BringToFront();
  if (OnRestore) OnRestore(this);
}

void TApplication::SetTaskbarVisible(bool shown) {
  if (shown == FTaskbarVisible) return;
  FTaskbarVisible = shown;
  FDesktop.TaskbarEntry(shown, FTitle);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  // Every visible, enabled form is disabled while the box is open and enabled again afterwards.
  // The result is always IDOK, whatever the flags.
  DisabledWindows disabled = DisableTaskWindows();
  int id = FDesktop.OpenBox(text, caption, flags);
  FOpenBoxes.push_back({id, text, caption});
  // Only a session end leaves this loop by an exception, and then nothing needs tidying.
  while (IsBoxOpen(id) && !FTerminated)
    HandleMessage();
  if (IsBoxOpen(id)) {
    // The application is terminating: the box goes away with it.
    BoxClosed(id);
    FDesktop.CloseBox(id);
  }
  EnableTaskWindows(disabled);
  return IDOK;
}

bool TApplication::IsBoxOpen(int id) const {
  return std::any_of(FOpenBoxes.begin(), FOpenBoxes.end(),
                     [&](const Box& b) { return b.id == id; });
}

void TApplication::ShowException(const std::string& message) {
  std::string text = WithFullStop(message);
  // An error box is never stacked on an identical one that is still open: a failure that
  // repeats at every tick would otherwise pile up boxes without limit.
  for (const Box& box : FOpenBoxes)
    if (box.text == text && box.caption == FTitle) return;
  MessageBox(text, FTitle, MB_OK | MB_ICONSTOP);
}

TApplication::DisabledWindows TApplication::DisableTaskWindows() {
  DisabledWindows windows;
  for (TForm* form : FForms)
    if (form->Visible() && form->Enabled()) {
      form->SetEnabled(false);
      windows.push_back(form);
    }
  return windows;
}

void TApplication::EnableTaskWindows(const DisabledWindows& windows) {
  // A window destroyed while the modal one was open is no longer in the list.
  for (TForm* form : windows)
    if (std::ranges::find(FForms, form) != FForms.end()) form->SetEnabled(true);
}

std::optional<std::string> TApplication::GetPropertyText(const std::string& name) const {
  if (name == "Title") return FTitle;
  if (name == "Terminated") return BoolText(FTerminated);
  if (name == "Minimized") return BoolText(FMinimized);
  // ShowMainForm and TaskbarVisible both read the same taskbar flag.
  if (name == "ShowMainForm" || name == "TaskbarVisible") return BoolText(FTaskbarVisible);
  return TComponent::GetPropertyText(name);
}

void TApplication::TimerFired(TTimer& timer) {
  Guarded([&] { timer.Fire(); });
}

void TApplication::Granted() {
  // The member is cleared before ClosePopup, so a PopupDismissed call that ClosePopup makes finds
  // nothing left to clear.
  if (!FOpenPopup) return;
  TPopupMenu* menu = FOpenPopup;
  FOpenPopup = nullptr;
  FDesktop.ClosePopup(*menu);
}

TForm* TApplication::MenuOwner(const TMenu* menu) const {
  for (TForm* form : FForms)
    if (form->Menu() == menu && form->Visible()) return form;
  return nullptr;
}

bool TApplication::MayChoose(const TMenuItem& item, MenuPlace place) const {
  if (!MenuItemChoosable(item)) return false;
  TMenu* menu = item.Menu();
  if (auto* popup = dynamic_cast<TPopupMenu*>(menu))
    // The tray host shows the tray's menu by itself while the program is in the tray.
    return popup == FOpenPopup || (place == MenuPlace::TrayHost && !FTaskbarVisible);
  // Any other menu can be chosen only while a visible, enabled form holds it as its menu.
  TForm* owner = MenuOwner(menu);
  return owner && owner->Enabled();
}

bool TApplication::MayUseTaskbar() const {
  // A box or a modal window keeps the taskbar's commands from the program.
  return FTaskbarVisible && FOpenBoxes.empty() &&
         std::ranges::none_of(FForms, [](const TForm* form) { return form->Modal(); });
}

bool TApplication::ControlClicked(TControl& control) {
  return ControlInput(control, TUserInput::Click());
}

bool TApplication::ControlInput(TControl& control, const TUserInput& input) {
  // Each user callback returns false and does nothing when the rules refuse the target. Otherwise
  // it closes the popup, runs the handler and returns true.
  if (!UserMayReach(control)) return false;
  Granted();
  Guarded([&] {
    Focus(control);
    control.UserInput(input);
  });
  return true;
}

bool TApplication::KeyPressed(TForm& form, TKey key) {
  if (!UserMayReach(form)) return false;
  Granted();
  Guarded([&] { form.KeyPressed(key); });
  return true;
}

bool TApplication::ControlFocused(TControl& control) {
  if (!UserMayReach(control)) return false;
  Granted();
  Focus(control);
  return true;
}

void TApplication::Focus(TControl& control) {
  TControl& target = control.FocusTarget();
  if (TForm* form = target.ParentForm(); form && target.CanFocus()) form->SetActiveControl(&target);
}

bool TApplication::MenuItemChosen(TMenuItem& item, MenuPlace place) {
  if (!MayChoose(item, place)) return false;
  Granted();
  Guarded([&] { item.Click(); });
  return true;
}

void TApplication::PopupDismissed(TPopupMenu& menu) {
  if (FOpenPopup == &menu) FOpenPopup = nullptr;
}

bool TApplication::CloseRequested(TForm& form) {
  if (!UserMayClose(form)) return false;
  Granted();
  Guarded([&] { form.Close(); });
  return true;
}

bool TApplication::FormMoved(TForm& form, int left, int top) {
  if (!UserMayMove(form)) return false;
  Granted();
  form.MovedByUser(left, top);
  return true;
}

// A placement made by the desktop itself is applied without the user checks that FormMoved makes.
void TApplication::FormPlaced(TForm& form, int left, int top) {
  form.MovedByUser(left, top);
}

bool TApplication::MinimizeRequested(TForm* form) {
  // With a form, that form's own rules decide; without one, the taskbar's rules decide.
  if (form ? !UserMayMinimize(*form) : !MayUseTaskbar()) return false;
  Granted();
  Guarded([&] { Minimize(); });
  return true;
}

bool TApplication::RestoreRequested() {
  if (!MayUseTaskbar()) return false;
  Granted();
  Guarded([&] { Restore(); });
  return true;
}

bool TApplication::TaskbarCloseRequested() {
  if (!MayUseTaskbar()) return false;
  Granted();
  Guarded([&] {
    if (FMainForm) FMainForm->Close();
  });
  return true;
}

void TApplication::BoxClosed(int box) {
  // Removes every record with that id; an unknown id changes nothing.
  FOpenBoxes.erase(std::remove_if(FOpenBoxes.begin(), FOpenBoxes.end(),
                                  [&](const Box& b) { return b.id == box; }),
                   FOpenBoxes.end());
}

// Tray events go straight to the icon, with no reachability check and without closing the popup.
void TApplication::TrayMouseEvent(TTrayIcon& icon, TrayMouse event, int x, int y) {
  Guarded([&] { icon.MouseEvent(event, x, y); });
}
