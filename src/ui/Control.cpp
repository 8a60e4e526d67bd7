/*
 * Implements the control tree and its mirror on the desktop. Each setter stores the value, skips a
 * call that changes nothing, and reports through Changed only once FHasPeer is set. CreatePeers
 * gives a whole subtree its peers at once, and reparenting or destruction takes them away.
 * SettleSize runs before a size is read or set and before a peer is made. SetParent and the
 * destructor keep the parent's FControls and each child's FParent in step.
 */
#include "ui/Control.h"
#include "ui/Application.h"
#include "ui/Form.h"

#include <algorithm>

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
  // A form being destroyed is no longer a form here, so only a living form is told.
  if (TForm* form = ParentForm(); form && form != this && form->ActiveControl() == this)
    form->SetActiveControl(nullptr);
  // Children first, so that the desktop never sees a child outlive its parent's peer.
  DestroyComponents();
  // Children not destroyed above are only detached. A copy is walked because each
  // SetParent(nullptr) erases that child from FControls during the loop.
  for (TControl* child : std::vector<TControl*>(FControls))
    child->SetParent(nullptr);
  // Each child with a peer has already reported its own Destroyed while being detached, so this
  // one comes last.
  if (FHasPeer) TheDesktop().ControlChanged(*this, Change::Destroyed);
  if (FParent) {
    auto& siblings = FParent->FControls;
    // The parent's list must drop this control, or the parent would later walk a freed pointer.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

Desktop& TControl::TheDesktop() {
  return Application->TheDesktop();
}

void TControl::Changed(Change what) {
  if (FHasPeer) TheDesktop().ControlChanged(*this, what);
}

void TControl::SetParent(TControl* parent) {
  if (parent == FParent) return;
  if (FParent) {
    auto& siblings = FParent->FControls;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Leaving a parent takes away the peers of the whole subtree. They are made again below only
    // if the new parent already has a peer.
    if (FHasPeer) {
      TheDesktop().ControlChanged(*this, Change::Destroyed);
      MarkPeers(false);
    }
  }
  FParent = parent;
  if (FParent) {
    FParent->FControls.push_back(this);
    // Reparenting under a parent with no peer leaves this subtree without peers until that parent
    // gets one.
    if (FParent->FHasPeer) CreatePeers();
  }
}

void TControl::MarkPeers(bool value) {
  // Sizes are settled before the flag is set, so the Created report sees final sizes. Unmarking
  // does not settle.
  if (value) SettleSize();
  FHasPeer = value;
  for (TControl* child : FControls)
    child->MarkPeers(value);
}

void TControl::CreatePeers() {
  // A control that already has a peer is never reported as Created twice.
  if (FHasPeer) return;
  MarkPeers(true);
  // Created is reported once, for the subtree's root only; the children are marked, and the report
  // carries them.
  TheDesktop().ControlChanged(*this, Change::Created);
}

void TControl::SetLeft(int value) {
  SetBoundsRaw(value, FTop, FWidth, FHeight);
}
void TControl::SetTop(int value) {
  SetBoundsRaw(FLeft, value, FWidth, FHeight);
}
void TControl::SetWidth(int value) {
  // The pending size is worked out first, so it cannot later overwrite the width given here.
  SettleSize();
  SetBoundsRaw(FLeft, FTop, value, FHeight);
}
void TControl::SetHeight(int value) {
  SettleSize();
  SetBoundsRaw(FLeft, FTop, FWidth, value);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  SettleSize();
  SetBoundsRaw(left, top, width, height);
}

void TControl::SetBoundsRaw(int left, int top, int width, int height) {
  // An unchanged rectangle reports nothing. Any difference in the four values reports Bounds once.
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  Changed(Change::Bounds);
}

void TControl::SetVisible(bool value) {
  if (value == FVisible) return;
  // BeforeShow runs while the control still counts as hidden, before the desktop hears Visible.
  if (value) BeforeShow();
  FVisible = value;
  Changed(Change::Visible);
}

void TControl::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  Changed(Change::Enabled);
}

void TControl::SetCaption(const std::string& value) {
  if (value == FCaption) return;
  FCaption = value;
  // TextChanged runs before the Caption report, so a control that resizes itself there reports its
  // new Bounds first.
  TextChanged();
  Changed(Change::Caption);
}

void TControl::SetFont(const TFont& value) {
  if (value == FFont) return;
  FFont = value;
  TextChanged();
  Changed(Change::Font);
}

void TControl::SetCursor(TCursor value) {
  if (value == FCursor) return;
  FCursor = value;
  Changed(Change::Cursor);
}

TColor TControl::Color() const {
  // The chain is followed upward while ParentColor is set. A control with no parent uses its own
  // FColor.
  if (FParentColor && FParent) return FParent->Color();
  return FColor;
}

void TControl::SetColor(TColor value) {
  // Setting a colour always ends ParentColor. Setting the stored value again on a control that
  // follows its parent still reports Color, because the control stops following.
  if (value == FColor && !FParentColor) return;
  FColor = value;
  FParentColor = false;
  Changed(Change::Color);
}

void TControl::SetParentColor(bool value) {
  if (value == FParentColor) return;
  FParentColor = value;
  Changed(Change::Color);
}

TForm* TControl::ParentForm() {
  TControl* control = this;
  while (control->FParent)
    control = control->FParent;
  // The root of the chain is returned only if it is a form. A control whose top parent is not a
  // form gives null.
  return dynamic_cast<TForm*>(control);
}

bool TControl::Showing() const {
  // Only the FVisible flags are checked, whether or not a peer exists.
  for (const TControl* c = this; c; c = c->FParent)
    if (!c->FVisible) return false;
  return true;
}

bool TControl::EnabledInTree() const {
  for (const TControl* c = this; c; c = c->FParent)
    if (!c->FEnabled) return false;
  return true;
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

bool TControl::CanFocus() const {
  // All three conditions are needed; a visible, enabled control that is no tab stop never takes
  // the focus.
  return TabStop() && Showing() && EnabledInTree();
}

bool TControl::UserInput(const TUserInput& input) {
  if (input.kind != TUserInput::Kind::Click) return false;
  Click();
  return true;
}

std::optional<std::string> TControl::GetPropertyText(const std::string& name) const {
  if (name == "Left") return std::to_string(FLeft);
  if (name == "Top") return std::to_string(FTop);
  // Width and Height go through the virtual getters so that a deferred size is settled; Left and
  // Top are read as stored.
  if (name == "Width") return std::to_string(Width());
  if (name == "Height") return std::to_string(Height());
  if (name == "Visible") return BoolText(FVisible);
  if (name == "Enabled") return BoolText(FEnabled);
  if (name == "Caption") return FCaption;
  if (name == "Font.Name") return FFont.Name;
  if (name == "Font.Height") return std::to_string(FFont.Height);
  if (name == "Font.Bold") return BoolText(FFont.Bold);
  if (name == "Font.Italic") return BoolText(FFont.Italic);
  if (name == "Font.Underline") return BoolText(FFont.Underline);
  if (name == "Font.Size") return std::to_string(FFont.Height);
  // The colour is the effective one, taken from the parent while ParentColor is set.
  if (name == "Color") return ColorText(Color());
  if (name == "ParentColor") return BoolText(FParentColor);
  if (name == "TabStop") return BoolText(TabStop());
  // A control without a parent gives empty text.
  if (name == "Parent") return FParent ? FParent->Name() : "";
  if (name == "Font.Color") return ColorText(FFont.Color);
  if (name == "Cursor") return ToString(FCursor);
  return TComponent::GetPropertyText(name);
}
