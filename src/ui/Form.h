#pragma once

#include "ui/Control.h"

#include <functional>
#include <vector>

class TMainMenu;

// A top-level window. Left, Top, Width and Height are its outer bounds (frame, caption and menu
// bar included); ClientWidth and ClientHeight the area inside.
class TForm : public TControl {
public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons value);
  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle value);
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition value) { FPosition = value; }
  TMainMenu* Menu() const { return FMenu; }
  void SetMenu(TMainMenu* menu);

  // The size is kept as the client size; the outer size follows from the frame that the
  // desktop draws for the border style and the menu bar.
  int ClientWidth() const { return FWidth; }
  int ClientHeight() const { return FHeight; }
  void SetClientWidth(int value);
  void SetClientHeight(int value);
  void SetClientSize(int width, int height);
  int Width() const override;
  int Height() const override;
  void SetWidth(int value) override;
  void SetHeight(int value) override;
  // Outer place and size.
  void SetBounds(int left, int top, int width, int height) override;

  // The control that has the focus in this window, or nullptr.
  TControl* ActiveControl() const { return FActiveControl; }
  void SetActiveControl(TControl* control);
  // The controls that take the focus, in tab order (the order they were placed, depth first).
  std::vector<TControl*> TabOrder() const;
  // Moves the focus to the next (or previous) control that can take it, as Tab (Shift+Tab)
  // does.
  void SelectNext(bool forward);
  // A key from the user: the focused control first, then the window's own keys.
  void KeyPressed(TKey key);
  // The button that Enter presses (Default) and the one Escape presses (Cancel), if shown.
  TControl* DefaultButton() const;
  TControl* CancelButton() const;

  // On top of other windows now: always-on-top style, unless the application is minimised.
  bool Topmost() const;

  void Show();
  void Hide();
  // Closes the window: a modal one ends its modal loop with mrCancel; otherwise OnClose decides,
  // and closing the main window ends the application.
  void Close();
  // Shows the window modally and returns its ModalResult once it is set.
  TModalResult ShowModal();
  bool Modal() const { return FModal; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }
  // The window is where the user put it: the model follows without telling the desktop, so a
  // later move to any other place (a corner re-applied) moves it again.
  void MovedByUser(int left, int top) {
    FLeft = left;
    FTop = top;
  }
  // Brings a shown window to the front.
  void BringToFront();
  // Places the window's outer bounds in the middle of the whole screen (halves truncated
  // toward zero, so a window larger than the screen sticks out on both sides).
  void CenterOnScreen();

  // Shown as soon as it is created, as the design says.
  bool DesignVisible = false;

  TNotifyEvent OnCreate;
  std::function<void(TObject* sender, TCloseAction& action)> OnClose;

  // Completes creation: OnCreate runs under the exception guard. The window gets its peers
  // when it is first shown, as the class library makes a window's handle only when needed:
  // a window that is never shown costs the desktop nothing.
  void Loaded() override;

  std::optional<std::string> GetPropertyText(const std::string& name) const override;

protected:
  void BeforeShow() override;

private:
  FrameExtents Frame() const;
  // Gives the focus to a control and tells it how it came.
  void MoveFocus(TControl* control, bool byTab);
  // The focus on showing: the active control when it can take it, else the first in tab order.
  void FocusFirst();

  TBorderStyle FBorderStyle = TBorderStyle::bsSizeable;
  TBorderIcons FBorderIcons = biSystemMenu | biMinimize | biMaximize;
  TFormStyle FFormStyle = TFormStyle::fsNormal;
  TPosition FPosition = TPosition::poDesigned;
  TMainMenu* FMenu = nullptr;
  bool FModal = false;
  bool FCentered = false;
  TModalResult FModalResult = mrNone;
  TControl* FActiveControl = nullptr;
};
