/*
 * Keeps a 16-bit position within Min..Max and mirrors it into a bound edit. SetPosition clamps and
 * always rewrites the edit; Step, reached from UserInput, reads a starting number from the edit,
 * asks OnChanging, moves by Increment with wrapping or clamping, then runs OnClick. SetAssociate
 * keeps the edit's back pointer and this one pointing at each other.
 */
#include "ui/UpDown.h"

#include "ui/Edit.h"

#include <algorithm>
#include <charconv>

TUpDown::TUpDown(TComponent* owner) : TControl(owner) {}

TUpDown::~TUpDown() {
  SetAssociate(nullptr);
}

void TUpDown::SetMin(std::int16_t value) {
  if (value == FMin) return;
  FMin = value;
  Changed(Change::Value);
}

void TUpDown::SetMax(std::int16_t value) {
  if (value == FMax) return;
  FMax = value;
  Changed(Change::Value);
}

void TUpDown::SetPosition(std::int16_t value) {
  // Ordering the bounds keeps clamp valid when Min is above Max: Min 10, Max 0 clamps 50 to 10.
  const std::int16_t low = std::min(FMin, FMax), high = std::max(FMin, FMax);
  value = std::clamp(value, low, high);
  if (value != FPosition) {
    FPosition = value;
    Changed(Change::Value);
  }
  // Written even when the position is unchanged, so an edit holding other text is reset to the
  // position.
  WriteAssociate();
}

void TUpDown::SetIncrement(int value) {
  if (value == FIncrement) return;
  FIncrement = value;
  Changed(Change::Options);
}

void TUpDown::SetAssociate(TEdit* edit) {
  if (edit == FAssociate) return;
  if (FAssociate) FAssociate->FUpDown = nullptr;
  FAssociate = edit;
  if (FAssociate) {
    // An edit already bound to another up-down is taken from it, leaving that one unbound.
    if (FAssociate->FUpDown) FAssociate->FUpDown->FAssociate = nullptr;
    FAssociate->FUpDown = this;
  }
}

std::string TUpDown::PositionText() const {
  // Digits of the magnitude; with Thousands a comma goes before each digit that starts a group of
  // three from the right: 12345 gives 12,345 and -1000 gives -1,000.
  const std::string digits = std::to_string(FPosition < 0 ? -FPosition : FPosition);
  std::string text = FPosition < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (FThousands && i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

void TUpDown::WriteAssociate() {
  if (FAssociate) FAssociate->SetText(PositionText());
}

void TUpDown::Step(int direction) {
  // Where the step starts: the edit's number when it is a plain number in range, else the
  // last position.
  long long from = FPosition;
  if (FAssociate) {
    std::string text = FAssociate->Text();
    if (FThousands) text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    long long typed = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), typed);
    // from_chars must consume the whole text: 12a or an empty edit falls back to the position, as
    // does 150 with Max 100.
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty() && typed >= FMin &&
        typed <= FMax)
      from = typed;
  }
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  if (!allow) return;
  // With Min 0, Max 100, Increment 30 and Wrap on, 90 steps up to 120, past Max, and wraps to 0;
  // with Wrap off it stops at 100.
  long long next = from + static_cast<long long>(direction) * FIncrement;
  if (next > FMax) next = FWrap ? FMin : FMax;
  if (next < FMin) next = FWrap ? FMax : FMin;
  SetPosition(static_cast<std::int16_t>(next));
  if (OnClick) OnClick(this, direction > 0 ? TUDBtnType::btNext : TUDBtnType::btPrev);
}

TControl& TUpDown::FocusTarget() {
  if (FAssociate) return *FAssociate;
  return *this;
}

bool TUpDown::UserInput(const TUserInput& input) {
  switch (input.kind) {
  case TUserInput::Kind::Step:
    Step(input.value >= 0 ? 1 : -1);
    return true;
  case TUserInput::Kind::Click:
    Step(1);
    return true;
  case TUserInput::Kind::Key:
    if (input.key == TKey::Up || input.key == TKey::Down) {
      Step(input.key == TKey::Up ? 1 : -1);
      return true;
    }
    return false;
  default:
    return false;
  }
}

std::optional<std::string> TUpDown::GetPropertyText(const std::string& name) const {
  if (name == "Min") return std::to_string(FMin);
  if (name == "Max") return std::to_string(FMax);
  if (name == "Position") return std::to_string(FPosition);
  if (name == "Increment") return std::to_string(FIncrement);
  if (name == "Wrap") return BoolText(FWrap);
  if (name == "Thousands") return BoolText(FThousands);
  if (name == "ArrowKeys") return BoolText(FArrowKeys);
  if (name == "Associate") return FAssociate ? FAssociate->Name() : "";
  return TControl::GetPropertyText(name);
}
