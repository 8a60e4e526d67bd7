/*
 * Derives window-manager boxes from border style and icons, combines them with reachability
 * (visible and enabled) to decide what the user may do, and classifies keys for edits, memos and
 * page controls. The box checks chain: minimise and maximise need a close box, which needs a
 * caption.
 */
#include "ui/WindowRules.h"

#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"

bool HasCaption(TBorderStyle style) {
  return style != TBorderStyle::bsNone;
}

bool HasCloseBox(TBorderStyle style, TBorderIcons icons) {
  return HasCaption(style) && (icons & biSystemMenu) != 0;
}

bool HasMinimizeBox(TBorderStyle style, TBorderIcons icons) {
  // Example: bsDialog with biSystemMenu | biMinimize gives a close box but no minimise box.
  return HasCloseBox(style, icons) && style != TBorderStyle::bsDialog && (icons & biMinimize) != 0;
}

bool HasMaximizeBox(TBorderStyle style, TBorderIcons icons) {
  return HasCloseBox(style, icons) && style != TBorderStyle::bsDialog && (icons & biMaximize) != 0;
}

bool HasCloseBox(const TForm& form) {
  return HasCloseBox(form.BorderStyle(), form.BorderIcons());
}

bool HasMinimizeBox(const TForm& form) {
  return HasMinimizeBox(form.BorderStyle(), form.BorderIcons());
}

namespace {
bool Reachable(const TForm& form) {
  return form.Visible() && form.Enabled();
}
} // namespace

bool UserMayClose(const TForm& form) {
  return Reachable(form) && HasCloseBox(form);
}

bool UserMayMinimize(const TForm& form) {
  return Reachable(form) && HasMinimizeBox(form);
}

bool UserMayMove(const TForm& form) {
  return Reachable(form) && HasCaption(form.BorderStyle());
}

bool UserMayReach(TControl& control) {
  TForm* form = control.ParentForm();
  // A control without a parent form is never reachable.
  return form && Reachable(*form) && control.Showing() && control.EnabledInTree();
}

bool MenuItemChoosable(const TMenuItem& item) {
  if (item.IsSeparator()) return false;
  // Walks from the item up through every parent, so one hidden or disabled ancestor makes the
  // whole branch unchoosable.
  for (const TMenuItem* at = &item; at; at = at->Parent())
    if (!at->Enabled() || !at->Visible()) return false;
  return true;
}

bool EditKeeps(TKey key) {
  using enum TKey;
  return key == Left || key == Right || key == Home || key == End || key == Space;
}

bool WritableMemoKeeps(TKey key) {
  using enum TKey;
  // Ctrl+Tab and the other page keys leave the memo because PageStep gives them a nonzero step.
  return key != Tab && key != BackTab && key != Escape && PageStep(key) == 0;
}

int PageStep(TKey key) {
  switch (key) {
  case TKey::CtrlTab:
  case TKey::CtrlPageDown:
    return 1;
  case TKey::CtrlBackTab:
  case TKey::CtrlPageUp:
    return -1;
  default:
    return 0;
  }
}

TPageControl* PageControlAround(TControl* focus) {
  // The focus itself counts, so a focused page control returns itself; nullptr when none encloses
  // it.
  for (TControl* control = focus; control; control = control->Parent())
    if (auto* pages = dynamic_cast<TPageControl*>(control)) return pages;
  return nullptr;
}
