#pragma once

#include "ui/Control.h"

#include <string>
#include <vector>

// A multi-line text box. Lines are the text's lines, not the wrapped lines on screen; TopLine
// is the first line scrolled into view, kept while the memo is hidden.
class TMemo : public TControl {
public:
  explicit TMemo(TComponent* owner);

  const std::vector<std::string>& Lines() const { return FLines; }
  void SetLines(std::vector<std::string> lines);
  // The whole text, lines separated by "\n".
  std::string Text() const;
  void SetText(const std::string& text);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  // A sunken three-dimensional border.
  bool Ctl3D() const { return FCtl3D; }
  int TopLine() const { return FTopLine; }
  void SetTopLine(int value);

  TNotifyEvent OnChange;

  bool TabStop() const override { return true; }
  // Text replaces the text (not in a read-only memo); the arrow and page keys scroll, and so
  // does a Position, the line the user scrolled to the top.
  bool UserInput(const TUserInput& input) override;
  std::optional<std::string> GetPropertyText(const std::string& name) const override;

private:
  // Lines that one page of the memo shows, for the page keys.
  int PageLines() const;

  std::vector<std::string> FLines;
  bool FReadOnly = false;
  TScrollStyle FScrollBars = TScrollStyle::ssNone;
  bool FWordWrap = true;
  bool FCtl3D = true;
  int FTopLine = 0;
};
