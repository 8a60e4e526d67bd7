/*
 * Keeps a slider's range and position consistent and turns user input into moves. The setters
 * clamp through Limited and report Changed: Value for range and position, Options for steps,
 * orientation and ticks. User moves go through UserMoves, which also runs OnChange, while
 * SetPosition from the program never runs it.
 */
#include "ui/TrackBar.h"

#include <algorithm>

TTrackBar::TTrackBar(TComponent* owner) : TControl(owner) {}

// Takes long long so that a step past the int range clamps instead of overflowing, e.g. Position
// 10 plus PageSize 2 gives 12 and clamps to Max 10; the upper bound is max(FMin, FMax) so clamp
// always gets low <= high.
int TTrackBar::Limited(long long value) const {
  return static_cast<int>(std::clamp<long long>(value, FMin, std::max(FMin, FMax)));
}

void TTrackBar::SetMin(int value) {
  if (value == FMin) return;
  FMin = value;
  // A new Min above Max drags Max up with it: Min 20 on 0..10 gives 20..20 and Position 20.
  if (FMax < FMin) FMax = FMin;
  FPosition = Limited(FPosition);
  Changed(Change::Value);
}

void TTrackBar::SetMax(int value) {
  if (value == FMax) return;
  FMax = value;
  if (FMin > FMax) FMin = FMax;
  FPosition = Limited(FPosition);
  Changed(Change::Value);
}

void TTrackBar::SetPosition(int value) {
  // Clamping before the comparison means an out-of-range value that clamps to the current position
  // changes nothing and reports nothing.
  value = Limited(value);
  if (value == FPosition) return;
  FPosition = value;
  Changed(Change::Value);
}

void TTrackBar::SetLineSize(int value) {
  if (value == FLineSize) return;
  FLineSize = value;
  Changed(Change::Options);
}

void TTrackBar::SetPageSize(int value) {
  if (value == FPageSize) return;
  FPageSize = value;
  Changed(Change::Options);
}

void TTrackBar::SetOrientation(TTrackBarOrientation value) {
  if (value == FOrientation) return;
  FOrientation = value;
  Changed(Change::Options);
}

void TTrackBar::SetTickMarks(TTickMark value) {
  if (value == FTickMarks) return;
  FTickMarks = value;
  Changed(Change::Options);
}

void TTrackBar::SetTickStyle(TTickStyle value) {
  if (value == FTickStyle) return;
  FTickStyle = value;
  Changed(Change::Options);
}

void TTrackBar::UserMoves(long long value) {
  SetPosition(Limited(value));
  // The platform's slider reports the end of every move, also one that hit an end.
  if (OnChange) OnChange(this);
}

bool TTrackBar::UserInput(const TUserInput& input) {
  // The step starts from the position before the move, held as long long so that at - FLineSize
  // cannot overflow int.
  const long long at = FPosition;
  switch (input.kind) {
  case TUserInput::Kind::Position:
    UserMoves(input.value);
    return true;
  case TUserInput::Kind::Click:
    // A click is consumed without moving the slider; moves arrive as Position input.
    return true;
  case TUserInput::Kind::Key:
    switch (input.key) {
    case TKey::Left:
    case TKey::Up:
      UserMoves(at - FLineSize);
      return true;
    case TKey::Right:
    case TKey::Down:
      UserMoves(at + FLineSize);
      return true;
    case TKey::PageUp:
      UserMoves(at - FPageSize);
      return true;
    case TKey::PageDown:
      UserMoves(at + FPageSize);
      return true;
    case TKey::Home:
      UserMoves(FMin);
      return true;
    case TKey::End:
      UserMoves(FMax);
      return true;
    default:
      return false;
    }
  default:
    return false;
  }
}

std::optional<std::string> TTrackBar::GetPropertyText(const std::string& name) const {
  if (name == "Min") return std::to_string(FMin);
  if (name == "Max") return std::to_string(FMax);
  if (name == "Position") return std::to_string(FPosition);
  if (name == "LineSize") return std::to_string(FLineSize);
  if (name == "PageSize") return std::to_string(FPageSize);
  if (name == "Orientation")
    return FOrientation == TTrackBarOrientation::trHorizontal ? "trHorizontal" : "trVertical";
  if (name == "Frequency") return std::to_string(FFrequency);
  if (name == "TickMarks") return ToString(FTickMarks);
  if (name == "TickStyle") return ToString(FTickStyle);
  return TControl::GetPropertyText(name);
}
