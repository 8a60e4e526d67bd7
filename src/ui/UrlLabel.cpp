/*
 * Resolves a link label's target from its URL or caption, opens it on click or Enter, and sets the
 * pointing-hand cursor at construction.
 */
#include "ui/UrlLabel.h"

#include <algorithm>

bool IsBlank(const std::string& text) {
  // Bytes are compared unsigned, so UTF-8 bytes above 127 count as text, not blank.
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

TUrlLabel::TUrlLabel(TComponent* owner) : TLabel(owner) {
  SetCursor(TCursor::crPoint);
}

std::string TUrlLabel::Target() const {
  // A URL of spaces only falls back to the caption.
  if (!IsBlank(FURL)) return FURL;
  if (!IsBlank(Caption())) return Caption();
  return {};
}

void TUrlLabel::Click() {
  TLabel::Click();
  // Whether anything could open it is not our concern: the opener's answer is ignored.
  if (std::string target = Target(); !target.empty()) TheDesktop().OpenLink(target);
}

bool TUrlLabel::UserInput(const TUserInput& input) {
  if (input.kind == TUserInput::Kind::Key && input.key == TKey::Enter) {
    Click();
    return true;
  }
  return TLabel::UserInput(input);
}

std::optional<std::string> TUrlLabel::GetPropertyText(const std::string& name) const {
  if (name == "URL") return FURL;
  return TLabel::GetPropertyText(name);
}
