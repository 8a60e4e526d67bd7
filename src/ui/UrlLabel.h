#pragma once

#include "ui/Label.h"

#include <string>

// A label that opens a link when clicked: its URL, or its caption when the URL is blank. The
// pointer over it is the program's pointing hand.
class TUrlLabel : public TLabel {
public:
  explicit TUrlLabel(TComponent* owner);

  const std::string& URL() const { return FURL; }
  void SetURL(const std::string& value) { FURL = value; }
  // What a click opens: the URL unless it is blank, else the caption unless it is blank, else
  // nothing (an empty text). Blank is nothing but characters with codes up to 32; a target that
  // is not blank is given untrimmed.
  std::string Target() const;

  // Runs OnClick, then hands the target to the system's opener.
  void Click() override;
  // Reached with Tab like a button, so that a keyboard opens the link too.
  bool TabStop() const override { return true; }
  // Enter on the focused link opens it.
  bool UserInput(const TUserInput& input) override;
  std::optional<std::string> GetPropertyText(const std::string& name) const override;

private:
  std::string FURL;
};

// Nothing but characters with codes up to 32 (spaces and control characters), or empty.
bool IsBlank(const std::string& text);
