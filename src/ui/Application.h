#pragma once

#include "base/Exception.h"
#include "ui/Component.h"
#include "ui/Desktop.h"
#include "ui/Form.h"

#include <exception>
#include <string>
#include <vector>

class TTrayIcon;
class TPopupMenu;
class TMenu;

// The application object: title, the windows in creation order, the message loop and its
// nested loops, minimise and restore, message boxes and the exception guard around every event.
class TApplication : public TComponent, public DesktopSink {
public:
  explicit TApplication(Desktop& desktop);
  ~TApplication() override;

  Desktop& TheDesktop() const { return FDesktop; }

  void Initialize() {}
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& title);

  // Creates a window owned by the application; reference is set before its OnCreate runs.
  // The first window created becomes the main window. A window whose creation fails is destroyed
  // and its reference cleared, so that no global is left dangling.
  template <typename T> void CreateForm(T*& reference) {
    T* form = new T(this);
    reference = form;
    try {
      AddForm(form);
    } catch (...) {
      reference = nullptr;
      throw;
    }
  }
  TForm* MainForm() const { return FMainForm; }
  const std::vector<TForm*>& Forms() const { return FForms; }
  // A form going away: every list here forgets it (the forms, the windows a minimise hid, the
  // main form), so that nothing later reaches freed memory through them.
  void FormDestroyed(TForm& form);

  // Runs the message loop until Terminate. Returns the exit code.
  int Run();
  void Terminate() { FTerminated = true; }
  bool Terminated() const { return FTerminated; }
  // Waits for one event and dispatches it.
  void HandleMessage();
  // True when the last loop ended because the desktop session ended.
  bool SessionEnded() const { return FSessionEnded; }

  void Minimize();
  void Restore();
  bool Minimized() const { return FMinimized; }
  // Run after Minimize and Restore. A tray icon takes both over once it is added (see
  // TTrayIcon::HideTaskbarEntryWhileMinimized).
  TNotifyEvent OnMinimize;
  TNotifyEvent OnRestore;

  // The program's taskbar entry.
  void SetTaskbarVisible(bool shown);
  bool TaskbarVisible() const { return FTaskbarVisible; }

  // A modal message box with an OK button; other windows take no input until it is closed,
  // while timers go on firing. Returns IDOK.
  int MessageBox(const std::string& text, const std::string& caption, unsigned flags);
  bool BoxOpen() const { return !FOpenBoxes.empty(); }

  // Runs f; a failure it raises is shown in the error box and the program goes on.
  template <typename F> void Guarded(F&& f) {
    try {
      f();
    } catch (const Exception& e) {
      ShowException(e.Message());
    } catch (const std::exception& e) {
      ShowException(e.what());
    }
  }
  // The error box: the message and a full stop, the title as caption, a stop icon, OK.
  void ShowException(const std::string& message);

  // Disables every shown, enabled window (before a modal window or box opens); returns them.
  using DisabledWindows = std::vector<TForm*>;
  DisabledWindows DisableTaskWindows();
  void EnableTaskWindows(const DisabledWindows& windows);

  // The popup menu that is open now, if any.
  TPopupMenu* OpenPopupMenu() const { return FOpenPopup; }
  void PopupOpened(TPopupMenu* menu) { FOpenPopup = menu; }

  std::optional<std::string> GetPropertyText(const std::string& name) const override;

  // The judge of every user request (WindowRules.h for the windows): what a user could reach
  // through the window manager and the taskbar now.
  bool MayChoose(const TMenuItem& item, MenuPlace place) const;
  bool MayUseTaskbar() const;

  // DesktopSink: each request judged here, once, for every desktop.
  void TimerFired(TTimer& timer) override;
  bool ControlClicked(TControl& control) override;
  bool ControlInput(TControl& control, const TUserInput& input) override;
  bool KeyPressed(TForm& form, TKey key) override;
  bool ControlFocused(TControl& control) override;
  bool MenuItemChosen(TMenuItem& item, MenuPlace place) override;
  void PopupDismissed(TPopupMenu& menu) override;
  bool CloseRequested(TForm& form) override;
  bool FormMoved(TForm& form, int left, int top) override;
  void FormPlaced(TForm& form, int left, int top) override;
  bool MinimizeRequested(TForm* form) override;
  bool RestoreRequested() override;
  bool TaskbarCloseRequested() override;
  void BoxClosed(int box) override;
  void TrayMouseEvent(TTrayIcon& icon, TrayMouse event, int x, int y) override;

private:
  struct Box {
    int id;
    std::string text, caption;
  };
  void AddForm(TForm* form);
  bool IsBoxOpen(int id) const;
  // A request was granted: an open popup menu closes first, as the click elsewhere that made
  // the request would close it.
  void Granted();
  // The form whose menu bar shows this menu, if one is shown.
  TForm* MenuOwner(const TMenu* menu) const;
  // The control (or the one it hands the focus to) takes the focus when it can.
  void Focus(TControl& control);

  Desktop& FDesktop;
  std::string FTitle;
  std::vector<TForm*> FForms;
  TForm* FMainForm = nullptr;
  bool FTerminated = false;
  bool FSessionEnded = false;
  bool FMinimized = false;
  bool FTaskbarVisible = false;
  std::vector<TForm*> FHiddenByMinimize;
  std::vector<Box> FOpenBoxes;
  TPopupMenu* FOpenPopup = nullptr;
};

// The one application object of the process.
extern TApplication* Application;

// The width and height in pixels of the screen that windows are placed on (the desktop's work
// area).
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
int GetSystemMetrics(int index);

// The run-time library's report of a failure that escaped start-up: a box captioned
// "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ" with the message; the caller then ends the process with exit code 1.
void ShowRunTimeError(const std::string& message);
