#pragma once

#include "ui/Control.h"

#include <vector>

class TTabSheet;

// A page control: tabs along the top and one page (a tab sheet) shown below them. Only the
// active page is visible. OnChange runs when the user picks another page, never for a page
// the program sets.
class TPageControl : public TControl {
public:
  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;

  const std::vector<TTabSheet*>& Pages() const { return FPages; }
  int PageCount() const { return static_cast<int>(FPages.size()); }
  TTabSheet* ActivePage() const { return FActivePage; }
  void SetActivePage(TTabSheet* page);
  // -1 without pages.
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);

  TNotifyEvent OnChange;

  bool TabStop() const override { return true; }
  // Page picks a page by index; Left and Right step through the tabs.
  bool UserInput(const TUserInput& input) override;
  std::optional<std::string> GetPropertyText(const std::string& name) const override;

private:
  friend class TTabSheet;
  void AddPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  void UserPicks(int index);

  std::vector<TTabSheet*> FPages;
  TTabSheet* FActivePage = nullptr;
};

// One page of a page control; its caption is the tab's text.
class TTabSheet : public TControl {
public:
  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;

  TPageControl* PageControl() const { return FPageControl; }
  // Puts the sheet on a page control as its last page (and its parent).
  void SetPageControl(TPageControl* control);
  int PageIndex() const;

  std::optional<std::string> GetPropertyText(const std::string& name) const override;

private:
  friend class TPageControl;
  TPageControl* FPageControl = nullptr;
};
