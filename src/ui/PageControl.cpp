/*
 * A page control keeps its tab sheets in FPages, along with one active page. Sheets join and leave
 * through SetPageControl and their destructors, which call the private AddPage and RemovePage.
 * Program calls (SetActivePage, SetActivePageIndex) change the page without running OnChange. User
 * input goes through UserPicks, which also moves the focus off a page that hides and then runs
 * OnChange. The control and its sheets hold raw pointers to each other, and each destructor clears
 * or removes its link on the other side.
 */
#include "ui/PageControl.h"

#include "ui/Form.h"
#include "ui/WindowRules.h"

#include <algorithm>

TPageControl::TPageControl(TComponent* owner) : TControl(owner) {}

TPageControl::~TPageControl() {
  // Sheets that outlive the control lose their link, so their destructors do not call RemovePage
  // on it.
  for (TTabSheet* page : FPages)
    page->FPageControl = nullptr;
}

void TPageControl::AddPage(TTabSheet* page) {
  FPages.push_back(page);
  // Every page starts hidden; the first one added becomes active and is shown.
  page->SetVisible(false);
  if (!FActivePage) SetActivePage(page);
  Changed(Change::Items);
}

void TPageControl::RemovePage(TTabSheet* page) {
  FPages.erase(std::remove(FPages.begin(), FPages.end(), page), FPages.end());
  if (FActivePage == page) {
    // Clearing FActivePage first means SetActivePage neither treats the removed page as current
    // nor hides it. The first remaining page, or none, becomes active.
    FActivePage = nullptr;
    SetActivePage(FPages.empty() ? nullptr : FPages.front());
  }
  Changed(Change::Items);
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // A page of another control is ignored; null is accepted and leaves no page active.
  if (page == FActivePage || (page && page->PageControl() != this)) return;
  // The new page shows before the old one hides, so the control is never without a page.
  if (page) page->SetVisible(true);
  if (FActivePage) FActivePage->SetVisible(false);
  FActivePage = page;
  Changed(Change::Value);
}

int TPageControl::ActivePageIndex() const {
  auto it = std::find(FPages.begin(), FPages.end(), FActivePage);
  return it == FPages.end() ? -1 : static_cast<int>(it - FPages.begin());
}

void TPageControl::SetActivePageIndex(int index) {
  // An index out of range leaves no page active.
  if (index < 0 || index >= PageCount()) return SetActivePage(nullptr);
  SetActivePage(FPages[static_cast<std::size_t>(index)]);
}

void TPageControl::UserPicks(int index) {
  // Out-of-range picks and the current page are ignored, so Left on the first tab does nothing and
  // OnChange runs only on a real change.
  if (index < 0 || index >= PageCount() || index == ActivePageIndex()) return;
  TTabSheet* old = FActivePage;
  SetActivePageIndex(index);
  // A focused control hides with its page; the focus goes to the tabs rather than nowhere.
  TForm* form = ParentForm();
  // Walks up from the focused control; if the old page is that control or one of its parents, the
  // focus moves to the page control.
  for (TControl* focus = form ? form->ActiveControl() : nullptr; focus; focus = focus->Parent())
    if (focus == old) {
      form->SetActiveControl(this);
      break;
    }
  if (OnChange) OnChange(this);
}

bool TPageControl::UserInput(const TUserInput& input) {
  switch (input.kind) {
  case TUserInput::Kind::Page:
  case TUserInput::Kind::Click:
    // A Click is consumed without changing the page.
    if (input.kind == TUserInput::Kind::Page) UserPicks(input.value);
    return true;
  case TUserInput::Kind::Key:
    if (input.key == TKey::Left || input.key == TKey::Right) {
      UserPicks(ActivePageIndex() + (input.key == TKey::Right ? 1 : -1));
      return true;
    }
    // The page keys go round: after the last page comes the first.
    if (const int step = PageStep(input.key); step != 0 && PageCount() > 0) {
      // Adding PageCount before the modulo wraps backwards: with 3 pages, page 0 and step -1 give
      // (0-1+3)%3 = 2.
      UserPicks((ActivePageIndex() + step + PageCount()) % PageCount());
      return true;
    }
    return false;
  default:
    return false;
  }
}

std::optional<std::string> TPageControl::GetPropertyText(const std::string& name) const {
  // Without an active page the name is an empty text.
  if (name == "ActivePage") return FActivePage ? FActivePage->Name() : "";
  if (name == "ActivePageIndex" || name == "TabIndex") return std::to_string(ActivePageIndex());
  if (name == "PageCount") return std::to_string(PageCount());
  return TControl::GetPropertyText(name);
}

TTabSheet::TTabSheet(TComponent* owner) : TControl(owner) {}

TTabSheet::~TTabSheet() {
  // A sheet that still belongs to a control takes itself out of its pages, which also picks a new
  // active page if it was active.
  if (FPageControl) FPageControl->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* control) {
  if (control == FPageControl) return;
  if (FPageControl) FPageControl->RemovePage(this);
  // FPageControl is set before AddPage because SetActivePage refuses a page whose PageControl() is
  // not that control.
  FPageControl = control;
  SetParent(control);
  if (FPageControl) FPageControl->AddPage(this);
}

int TTabSheet::PageIndex() const {
  if (!FPageControl) return -1;
  const auto& pages = FPageControl->Pages();
  // The sheet's position among its control's pages, or -1 without a control.
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

std::optional<std::string> TTabSheet::GetPropertyText(const std::string& name) const {
  if (name == "PageIndex") return std::to_string(PageIndex());
  // Every tab is reported as visible.
  if (name == "TabVisible") return BoolText(true);
  return TControl::GetPropertyText(name);
}
