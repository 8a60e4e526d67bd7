#pragma once

#include "ui/Control.h"

enum class TTrackBarOrientation { trHorizontal, trVertical };

// A slider over Min..Max. Position is always within the range; a value the program sets moves
// the slider without OnChange, which runs after each move of the user's (mouse or key) with
// Position already holding the new value.
class TTrackBar : public TControl {
public:
  explicit TTrackBar(TComponent* owner);

  int Min() const { return FMin; }
  int Max() const { return FMax; }
  void SetMin(int value);
  void SetMax(int value);
  int Position() const { return FPosition; }
  void SetPosition(int value);
  // One step of the arrow keys, and of the page keys.
  int LineSize() const { return FLineSize; }
  void SetLineSize(int value);
  int PageSize() const { return FPageSize; }
  void SetPageSize(int value);
  TTrackBarOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TTrackBarOrientation value);
  TTickMark TickMarks() const { return FTickMarks; }
  void SetTickMarks(TTickMark value);
  // tsManual draws only the end ticks and those added by hand (this program adds none).
  TTickStyle TickStyle() const { return FTickStyle; }
  void SetTickStyle(TTickStyle value);
  int Frequency() const { return FFrequency; }

  TNotifyEvent OnChange;

  bool TabStop() const override { return true; }
  // Position moves the slider to a value; the arrow, page, Home and End keys step it.
  bool UserInput(const TUserInput& input) override;
  std::optional<std::string> GetPropertyText(const std::string& name) const override;

private:
  int Limited(long long value) const;
  void UserMoves(long long value);

  int FMin = 0;
  int FMax = 10;
  int FPosition = 0;
  int FLineSize = 1;
  int FPageSize = 2;
  int FFrequency = 1;
  TTrackBarOrientation FOrientation = TTrackBarOrientation::trHorizontal;
  TTickMark FTickMarks = TTickMark::tmBottomRight;
  TTickStyle FTickStyle = TTickStyle::tsAuto;
};
