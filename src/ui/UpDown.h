#pragma once

#include "ui/Control.h"

#include <cstdint>
#include <functional>

class TEdit;

// An up-down: two arrow buttons that step a 16-bit Position within Min..Max by Increment,
// without wrapping. Bound to an edit (Associate), it writes each new position into the edit as
// plain digits, and the arrow keys in the edit step it. Before each step of the user's,
// OnChanging may refuse it; the step starts from the number in the edit when that is a valid
// number within the range, else from the last position. OnClick runs after the step.
class TUpDown : public TControl {
public:
  explicit TUpDown(TComponent* owner);
  ~TUpDown() override;

  std::int16_t Min() const { return FMin; }
  std::int16_t Max() const { return FMax; }
  void SetMin(std::int16_t value);
  void SetMax(std::int16_t value);
  std::int16_t Position() const { return FPosition; }
  // Limited to the range; writes the value into the bound edit.
  void SetPosition(std::int16_t value);
  int Increment() const { return FIncrement; }
  void SetIncrement(int value);
  bool Wrap() const { return FWrap; }
  void SetWrap(bool value) { FWrap = value; }
  bool Thousands() const { return FThousands; }
  void SetThousands(bool value) { FThousands = value; }
  bool ArrowKeys() const { return FArrowKeys; }
  void SetArrowKeys(bool value) { FArrowKeys = value; }
  TEdit* Associate() const { return FAssociate; }
  void SetAssociate(TEdit* edit);

  // The answer starts as true; the handler may set it to false to refuse the step.
  std::function<void(TObject* sender, bool& allowChange)> OnChanging;
  enum class TUDBtnType { btNext, btPrev };
  std::function<void(TObject* sender, TUDBtnType button)> OnClick;

  // Its arrows never take the focus: a click or a key sends it to the bound edit.
  TControl& FocusTarget() override;
  // Step +1 is the up arrow, -1 the down arrow; the Up and Down keys do the same.
  bool UserInput(const TUserInput& input) override;
  std::optional<std::string> GetPropertyText(const std::string& name) const override;

private:
  void Step(int direction);
  // The position as the bound edit's text.
  std::string PositionText() const;
  void WriteAssociate();

  std::int16_t FMin = 0;
  std::int16_t FMax = 100;
  std::int16_t FPosition = 0;
  int FIncrement = 1;
  bool FWrap = false;
  bool FThousands = true;
  bool FArrowKeys = true;
  TEdit* FAssociate = nullptr;
};
