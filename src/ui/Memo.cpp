/*
 * Keeps a memo's text as a vector of lines plus a top-line scroll position, and turns user input
 * into changes of them. SetText splits a string into lines and passes them to SetLines. Every
 * setter returns early when nothing changes and otherwise reports its kind of change through
 * Changed; only SetLines also runs OnChange. TopLine stays within 0..line count-1, or 0 when
 * empty, both when lines change and when it is set, so scroll keys and Position input may pass any
 * number.
 */
#include "ui/Memo.h"

#include <algorithm>

TMemo::TMemo(TComponent* owner) : TControl(owner) {
  SetColor(clWindow);
}

void TMemo::SetLines(std::vector<std::string> lines) {
  if (lines == FLines) return;
  FLines = std::move(lines);
  // The old top line is clamped to the new text: with top 8 and the lines cut down to 3, top
  // becomes 2; with no lines it becomes 0.
  FTopLine = std::clamp(FTopLine, 0, std::max(0, static_cast<int>(FLines.size()) - 1));
  Changed(Change::Items);
  if (OnChange) OnChange(this);
}

// Each line is followed by "\n", so ["a","b"] gives "a\nb\n" and an empty memo gives "".
std::string TMemo::Text() const {
  std::string text;
  for (const std::string& line : FLines)
    text += line + "\n";
  return text;
}

void TMemo::SetText(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A trailing "\n" adds no empty last line, so "a\nb\n" splits to ["a","b"], which Text() turns
  // back into the same string. A blank line inside stays, as in "a\n\nb" giving ["a","","b"].
  // Empty text gives no lines.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // A "\r" before the break is dropped, so CRLF text gives the same lines as LF text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  SetLines(std::move(lines));
}

void TMemo::SetReadOnly(bool value) {
  if (value == FReadOnly) return;
  FReadOnly = value;
  Changed(Change::Options);
}

void TMemo::SetScrollBars(TScrollStyle value) {
  if (value == FScrollBars) return;
  FScrollBars = value;
  Changed(Change::Options);
}

void TMemo::SetWordWrap(bool value) {
  if (value == FWordWrap) return;
  FWordWrap = value;
  Changed(Change::Options);
}

void TMemo::SetTopLine(int value) {
  value = std::clamp(value, 0, std::max(0, static_cast<int>(FLines.size()) - 1));
  if (value == FTopLine) return;
  FTopLine = value;
  Changed(Change::Value);
}

int TMemo::PageLines() const {
  // Each line is taken as the font height plus 3 pixels: a height of 120 with font height 13 gives
  // 120/16 = 7. Both the divisor and the result are at least 1, so a page key always moves at
  // least one line.
  return std::max(1, Height() / std::max(1, Font().Height + 3));
}

bool TMemo::UserInput(const TUserInput& input) {
  switch (input.kind) {
  case TUserInput::Kind::Click:
    return true;
  case TUserInput::Kind::Text:
    // Text input is consumed even in a read-only memo, where it changes nothing.
    if (!FReadOnly) SetText(input.text);
    return true;
  case TUserInput::Kind::Position:
    // The user scrolled (wheel or scroll bar): `value` is the first line now in view.
    SetTopLine(input.value);
    return true;
  case TUserInput::Kind::Key:
    switch (input.key) {
    case TKey::Up:
      SetTopLine(FTopLine - 1);
      return true;
    case TKey::Down:
      SetTopLine(FTopLine + 1);
      return true;
    case TKey::PageUp:
      SetTopLine(FTopLine - PageLines());
      return true;
    case TKey::PageDown:
      SetTopLine(FTopLine + PageLines());
      return true;
    case TKey::Home:
      SetTopLine(0);
      return true;
    case TKey::End:
      // The line count is one past the last index, and SetTopLine clamps it to the last line.
      SetTopLine(static_cast<int>(FLines.size()));
      return true;
    default:
      return false;
    }
  default:
    return false;
  }
}

std::optional<std::string> TMemo::GetPropertyText(const std::string& name) const {
  if (name == "Lines.Count") return std::to_string(FLines.size());
  if (auto index = IndexOf(name, "Lines")) {
    // An index outside the lines, negative included, gives no property rather than an empty text.
    if (*index < 0 || *index >= static_cast<long>(FLines.size())) return std::nullopt;
    return FLines[static_cast<std::size_t>(*index)];
  }
  if (name == "Text") return Text();
  if (name == "ReadOnly") return BoolText(FReadOnly);
  if (name == "ScrollBars") return ToString(FScrollBars);
  if (name == "WordWrap") return BoolText(FWordWrap);
  if (name == "TopLine") return std::to_string(FTopLine);
  return TControl::GetPropertyText(name);
}
