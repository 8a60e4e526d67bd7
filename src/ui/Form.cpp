/*
 * Implements a top-level window over TControl: its size is stored as the client size, and the
 * outer size adds the frame the desktop reports. Focus moves through MoveFocus, which tells the
 * control whether it came by Tab; Show, SelectNext and KeyPressed all lead there. Keys go to the
 * focused control first and only then to Enter, Escape, Tab and the page keys. ShowModal disables
 * the other windows and runs HandleMessage until Close, SetModalResult or termination ends its
 * loop, with OnClose able to veto.
 */
#include "ui/Form.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/MainMenu.h"
#include "ui/PageControl.h"
#include "ui/WindowRules.h"

#include <algorithm>

// A form starts hidden; Show or ShowModal makes it visible.
TForm::TForm(TComponent* owner) : TControl(owner) {
  SetVisible(false);
}

TForm::~TForm() {
  // Application is checked because a form may be destroyed when there is no application.
  if (Application) Application->FormDestroyed(*this);
}

void TForm::SetBorderStyle(TBorderStyle value) {
  if (value == FBorderStyle) return;
  FBorderStyle = value;
  Changed(Change::Style);
}

void TForm::SetBorderIcons(TBorderIcons value) {
  if (value == FBorderIcons) return;
  FBorderIcons = value;
  Changed(Change::Style);
}

void TForm::SetFormStyle(TFormStyle value) {
  if (value == FFormStyle) return;
  FFormStyle = value;
  Changed(Change::Style);
}

void TForm::SetMenu(TMainMenu* menu) {
  if (menu == FMenu) return;
  FMenu = menu;
  Changed(Change::Menu);
}

FrameExtents TForm::Frame() const {
  return TheDesktop().FrameOf(*this);
}

void TForm::SetClientWidth(int value) {
  // The client size is stored directly; only the outer setters go through the frame.
  SetBoundsRaw(FLeft, FTop, value, FHeight);
}
void TForm::SetClientHeight(int value) {
  SetBoundsRaw(FLeft, FTop, FWidth, value);
}
void TForm::SetClientSize(int width, int height) {
  SetBoundsRaw(FLeft, FTop, width, height);
}

void TForm::SetBounds(int left, int top, int width, int height) {
  // Outer to client: with a frame of 4 left, 4 right, 30 top and 4 bottom, an outer 300 by 200
  // stores a client area of 292 by 166.
  FrameExtents f = Frame();
  SetBoundsRaw(left, top, width - f.left - f.right, height - f.top - f.bottom);
}

int TForm::Width() const {
  FrameExtents f = Frame();
  return FWidth + f.left + f.right;
}

int TForm::Height() const {
  FrameExtents f = Frame();
  return FHeight + f.top + f.bottom;
}

void TForm::SetWidth(int value) {
  FrameExtents f = Frame();
  SetClientWidth(value - f.left - f.right);
}

void TForm::SetHeight(int value) {
  FrameExtents f = Frame();
  SetClientHeight(value - f.top - f.bottom);
}

bool TForm::Topmost() const {
  // A minimised program keeps no window above the others: its stay-on-top windows count as
  // normal ones until it is restored.
  return FFormStyle == TFormStyle::fsStayOnTop && !Application->Minimized();
}

void TForm::CenterOnScreen() {
  Desktop& desktop = TheDesktop();
  // With a 1024-pixel screen and a 1200-pixel window, left is (1024 - 1200) / 2 = -88.
  SetBoundsRaw((desktop.ScreenWidth() - Width()) / 2, (desktop.ScreenHeight() - Height()) / 2,
               FWidth, FHeight);
}

void TForm::Show() {
  // Centring happens on the first Show only, so a window the user moved stays put when shown
  // again.
  if (FPosition == TPosition::poScreenCenter && !FCentered) {
    FCentered = true;
    CenterOnScreen();
  }
  // Visible first: BringToFront acts only on a visible window.
  SetVisible(true);
  FocusFirst();
  BringToFront();
}

void TForm::BeforeShow() {
  if (IsLoaded()) CreatePeers();
}

void TForm::SetActiveControl(TControl* control) {
  MoveFocus(control, false);
}

void TForm::MoveFocus(TControl* control, bool byTab) {
  // Setting the same control again does nothing, so FocusCame does not run twice and a Tab
  // selection is kept.
  if (control == FActiveControl) return;
  FActiveControl = control;
  if (control) control->FocusCame(byTab);
  Changed(Change::Focus);
}

namespace {
// Depth first: a container's own stop comes before those of its children.
void CollectTabStops(const TControl& parent, std::vector<TControl*>& out) {
  for (TControl* child : parent.Controls()) {
    if (child->TabStop()) out.push_back(child);
    CollectTabStops(*child, out);
  }
}
} // namespace

std::vector<TControl*> TForm::TabOrder() const {
  std::vector<TControl*> order;
  CollectTabStops(*this, order);
  return order;
}

void TForm::FocusFirst() {
  if (FActiveControl && FActiveControl->CanFocus()) return;
  for (TControl* control : TabOrder())
    if (control->CanFocus()) return SetActiveControl(control);
  SetActiveControl(nullptr);
}

void TForm::SelectNext(bool forward) {
  std::vector<TControl*> order = TabOrder();
  if (order.empty()) return;
  const auto count = static_cast<std::ptrdiff_t>(order.size());
  // With no focused control in the order, at becomes -1 going forward or count going back, so the
  // first step lands on the first or the last stop.
  std::ptrdiff_t at = std::find(order.begin(), order.end(), FActiveControl) - order.begin();
  if (at == count) at = forward ? -1 : count;
  for (std::ptrdiff_t i = 1; i <= count; ++i) {
    // Wraps in both directions: with count 3, at 0 and going back, i = 1 gives (-1 % 3 + 3) % 3 =
    // 2. The loop reaches the current control last, at i = count.
    std::ptrdiff_t next = ((at + (forward ? i : -i)) % count + count) % count;
    if (order[static_cast<std::size_t>(next)]->CanFocus())
      return MoveFocus(order[static_cast<std::size_t>(next)], true);
  }
}

namespace {
// Depth first, and the first match wins; hidden or disabled buttons are skipped.
TControl* FindButton(const TControl& parent, bool (TButton::*flag)() const) {
  for (TControl* child : parent.Controls()) {
    if (auto* button = dynamic_cast<TButton*>(child);
        button && (button->*flag)() && button->Showing() && button->EnabledInTree())
      return button;
    if (TControl* found = FindButton(*child, flag)) return found;
  }
  return nullptr;
}
} // namespace

TControl* TForm::DefaultButton() const {
  return FindButton(*this, &TButton::Default);
}

TControl* TForm::CancelButton() const {
  return FindButton(*this, &TButton::Cancel);
}

void TForm::KeyPressed(TKey key) {
  // A key the focused control consumes never reaches the window's own keys below.
  if (FActiveControl && FActiveControl->CanFocus() &&
      FActiveControl->UserInput(TUserInput::Key(key)))
    return;
  switch (key) {
  case TKey::Enter:
    if (TControl* button = DefaultButton()) button->Click();
    break;
  case TKey::Escape:
    if (TControl* button = CancelButton()) button->Click();
    break;
  case TKey::Tab:
  case TKey::BackTab:
    SelectNext(key == TKey::Tab);
    break;
  default:
    // The page keys turn the pages of the page control the focus is in, from any control.
    if (TPageControl* pages = PageStep(key) ? PageControlAround(FActiveControl) : nullptr)
      pages->UserInput(TUserInput::Key(key));
    break;
  }
}

void TForm::Hide() {
  SetVisible(false);
}

void TForm::BringToFront() {
  // A hidden window is not activated.
  if (Visible()) Changed(Change::Activate);
}

void TForm::Close() {
  if (FModal) {
    // The modal loop in ShowModal sees the result and runs OnClose there.
    FModalResult = mrCancel;
    return;
  }
  // caHide unless OnClose says otherwise; caNone keeps the window open.
  TCloseAction action = TCloseAction::caHide;
  if (OnClose) OnClose(this, action);
  if (action == TCloseAction::caNone) return;
  if (Application->MainForm() == this)
    Application->Terminate();
  else
    Hide();
}

TModalResult TForm::ShowModal() {
  // A window that is visible, disabled or already modal cannot be made modal.
  if (Visible() || !Enabled() || FModal)
    throw EInvalidOperation("表示されているｳｨﾝﾄﾞｳをﾓｰﾀﾞﾙにすることはできません");
  FModal = true;
  FModalResult = mrNone;
  TApplication::DisabledWindows disabled = Application->DisableTaskWindows();
  auto endModal = [&] {
    Hide();
    Application->EnableTaskWindows(disabled);
    FModal = false;
  };
  Show();
  try {
    do {
      // One message per pass; termination ends the loop with mrCancel without asking OnClose,
      // while any other result asks OnClose, whose caNone resets it to mrNone and keeps the loop
      // going.
      Application->HandleMessage();
      if (Application->Terminated())
        FModalResult = mrCancel;
      else if (FModalResult != mrNone) {
        TCloseAction action = TCloseAction::caHide;
        if (OnClose) OnClose(this, action);
        if (action == TCloseAction::caNone) FModalResult = mrNone;
      }
    } while (FModalResult == mrNone);
  } catch (const SessionEnd&) {
    // On SessionEnd the other windows are left disabled and the form stays marked modal.
    throw; // the windows simply go away with the process
  } catch (...) {
    // Any other exception re-enables the windows and hides the form before it propagates.
    endModal();
    throw;
  }
  endModal();
  return FModalResult;
}

void TForm::Loaded() {
  // A copy of the list is walked, so the loop does not depend on the list staying unchanged while
  // components load.
  for (TComponent* component : std::vector<TComponent*>(Components()))
    component->Loaded();
  TControl::Loaded();
  // A form loaded as visible gets its peers now; others wait for BeforeShow.
  if (Visible()) CreatePeers();
  if (OnCreate) Application->Guarded([&] { OnCreate(this); });
}

std::optional<std::string> TForm::GetPropertyText(const std::string& name) const {
  if (name == "ClientWidth") return std::to_string(FWidth);
  if (name == "ClientHeight") return std::to_string(FHeight);
  if (name == "FormStyle") return ToString(FFormStyle);
  if (name == "BorderStyle") return ToString(FBorderStyle);
  if (name == "ModalResult") return std::to_string(FModalResult);
  if (name == "Modal") return BoolText(FModal);
  if (name == "ActiveControl") return FActiveControl ? FActiveControl->Name() : "";
  if (name == "BorderIcons") {
    std::string text;
    for (auto [bit, word] : {std::pair{biSystemMenu, "biSystemMenu"},
                             {biMinimize, "biMinimize"},
                             {biMaximize, "biMaximize"},
                             {biHelp, "biHelp"}})
      if (FBorderIcons & bit) text += (text.empty() ? "" : ",") + std::string(word);
    return "[" + text + "]";
  }
  if (name == "Position")
    return FPosition == TPosition::poScreenCenter ? "poScreenCenter" : "poDesigned";
  return TControl::GetPropertyText(name);
}
