#pragma once

#include "ui/Component.h"
#include "ui/Desktop.h"
#include "ui/Font.h"
#include "ui/Input.h"
#include "ui/Types.h"

#include <string>
#include <vector>

class TForm;

// A visible control: place, size, caption, font, visibility, and its parent.
// The control keeps every value itself and reports a real change to the desktop, once it has
// a peer there.
class TControl : public TComponent {
public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TControl* Parent() const { return FParent; }
  void SetParent(TControl* parent);
  const std::vector<TControl*>& Controls() const { return FControls; }

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  virtual int Width() const {
    SettleSize();
    return FWidth;
  }
  virtual int Height() const {
    SettleSize();
    return FHeight;
  }
  virtual void SetLeft(int value);
  virtual void SetTop(int value);
  virtual void SetWidth(int value);
  virtual void SetHeight(int value);
  // Place and size at once; for a form the outer size, frame included.
  virtual void SetBounds(int left, int top, int width, int height);

  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& value);
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& value);
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor value);
  // The background colour; ParentColor takes the parent's instead.
  TColor Color() const;
  void SetColor(TColor value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool value);

  // The form this control lies on (itself for a form).
  TForm* ParentForm();
  // Visible here and in every parent.
  bool Showing() const;
  // Enabled here and in every parent.
  bool EnabledInTree() const;

  TNotifyEvent OnClick;
  // Runs OnClick; a push button or a click from the user ends up here.
  virtual void Click();

  // Takes the focus when the user clicks it or tabs to it.
  virtual bool TabStop() const { return false; }
  // The control that takes the focus when the user clicks this one or gives it a key.
  virtual TControl& FocusTarget() { return *this; }
  // Can have the focus now: a tab stop, shown and enabled.
  bool CanFocus() const;
  // The focus came to this control, by Tab or Shift+Tab when byTab.
  virtual void FocusCame(bool /*byTab*/) {}
  // Input from the user, as the control's class understands it; true when the control used
  // it. A click runs Click; other kinds are for the classes that take them.
  virtual bool UserInput(const TUserInput& input);

  bool HasPeer() const { return FHasPeer; }
  // Gives this control and its children a peer on the desktop (for a form: when it is first
  // shown).
  void CreatePeers();

  std::optional<std::string> GetPropertyText(const std::string& name) const override;

protected:
  // Reports a change to the desktop when there is a peer.
  void Changed(Change what);
  // Stores place and size as given (a form's width and height are its client size here).
  void SetBoundsRaw(int left, int top, int width, int height);
  // Called after the caption or the font changed; labels size themselves here.
  virtual void TextChanged() {}
  // Works out a size the control left for later (a label's text extent while its window has
  // never been shown): before the size is read or set, and before the control gets a peer.
  virtual void SettleSize() const {}
  // Called when the control is about to become visible, before the desktop hears of it.
  virtual void BeforeShow() {}
  static Desktop& TheDesktop();

  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;

private:
  void MarkPeers(bool value);

  TControl* FParent = nullptr;
  std::vector<TControl*> FControls;
  bool FVisible = true;
  bool FEnabled = true;
  std::string FCaption;
  TFont FFont;
  TCursor FCursor = TCursor::crDefault;
  TColor FColor = clBtnFace;
  bool FParentColor = true;
  bool FHasPeer = false;
};
