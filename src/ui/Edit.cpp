/*
 * Implements the single-line edit. Its text is the control's caption, so every change passes
 * through SetCaption, and TextChanged then runs OnChange. UserInput turns the user's input into
 * edits: replacing all the text, typing, erasing one character, and Up/Down handed to an attached
 * up-down control. A selection set earlier makes the next typing or Backspace replace the whole
 * text.
 */
#include "ui/Edit.h"

#include "base/Utf8.h"
#include "ui/UpDown.h"
#include "ui/WindowRules.h"

#include <utility>

TEdit::TEdit(TComponent* owner) : TControl(owner) {
  SetColor(clWindow);
}

TEdit::~TEdit() {
  // The attached up-down loses its associate here, so it keeps no pointer to this edit.
  if (FUpDown) FUpDown->SetAssociate(nullptr);
}

void TEdit::SetText(const std::string& value) {
  SetCaption(value);
}

void TEdit::TextChanged() {
  // OnChange runs on a change made by the program as well as one from the user, and only when the
  // caption really changed.
  if (OnChange) OnChange(this);
}

void TEdit::SetAlignment(TAlignment value) {
  if (value == FAlignment) return;
  FAlignment = value;
  Changed(Change::Options);
}

void TEdit::SetReadOnly(bool value) {
  if (value == FReadOnly) return;
  FReadOnly = value;
  Changed(Change::Options);
}

bool TEdit::UserInput(const TUserInput& input) {
  // A click keeps the selection; any other input ends it, typing and Backspace in its place.
  const bool replace = std::exchange(FSelected, FSelected && input.kind == TUserInput::Kind::Click);
  switch (input.kind) {
  case TUserInput::Kind::Click:
    return true;
  case TUserInput::Kind::Text:
    if (!FReadOnly) SetText(input.text);
    return true;
  case TUserInput::Kind::Type:
    // input.value also asks for replacement. With "12" selected, typing "3" gives "3"; with no
    // selection it gives "123".
    if (!FReadOnly) SetText((input.value || replace ? std::string() : Text()) + input.text);
    return true;
  case TUserInput::Kind::Erase:
    if (!FReadOnly && replace) {
      SetText({});
    } else if (!FReadOnly) {
      // Decoding to code points removes the last whole character, not the last byte of a multibyte
      // sequence; empty text stays empty.
      std::u32string codes = DecodeUtf8(Text());
      if (!codes.empty()) codes.pop_back();
      std::string shorter;
      for (char32_t code : codes)
        AppendUtf8(shorter, code);
      SetText(shorter);
    }
    return true;
  case TUserInput::Kind::Key:
    if ((input.key == TKey::Up || input.key == TKey::Down) && FUpDown && FUpDown->ArrowKeys()) {
      FUpDown->UserInput(input);
      return true;
    }
    // Space is typed as " ", carrying the selection state already taken above, because FSelected
    // is now off.
    if (input.key == TKey::Space) return UserInput(TUserInput::Type(" ", replace));
    // EditKeeps decides whether this edit uses any other key; its answer is returned as whether
    // the input was used.
    return EditKeeps(input.key);
  default:
    return false;
  }
}

std::optional<std::string> TEdit::GetPropertyText(const std::string& name) const {
  if (name == "Text") return Text();
  if (name == "Alignment") return ToString(FAlignment);
  if (name == "ReadOnly") return BoolText(FReadOnly);
  return TControl::GetPropertyText(name);
}

TEditRight::TEditRight(TComponent* owner) : TEdit(owner) {
  SetAlignment(TAlignment::taRightJustify);
}
