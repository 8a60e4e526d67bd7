#pragma once

#include "ui/Control.h"

class TUpDown;

// A one-line edit. It accepts any text. OnChange runs whenever the text changes, whoever
// changes it, as the platform's edit reports every change.
class TEdit : public TControl {
public:
  explicit TEdit(TComponent* owner);
  ~TEdit() override;

  const std::string& Text() const { return Caption(); }
  void SetText(const std::string& value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  // The up-down bound to this edit, if any (set by the up-down's Associate).
  TUpDown* UpDown() const { return FUpDown; }

  TNotifyEvent OnChange;

  bool TabStop() const override { return true; }
  // The whole text is selected, as the focus came by Tab: typing or Backspace replaces it, and
  // any other input ends the selection. It counts (and is drawn) while the edit has the focus;
  // the focus coming back another way selects nothing.
  bool TextSelected() const { return FSelected; }
  void FocusCame(bool byTab) override { FSelected = byTab; }

  // Text replaces the whole text, typing goes at its end (not in a read-only edit); Up and Down
  // step a bound up-down that takes the arrow keys; the edit keeps its cursor keys and types
  // Space (EditKeeps), so that the window never sees them.
  bool UserInput(const TUserInput& input) override;
  std::optional<std::string> GetPropertyText(const std::string& name) const override;

protected:
  void TextChanged() override;

private:
  friend class TUpDown;
  TAlignment FAlignment = TAlignment::taLeftJustify;
  bool FReadOnly = false;
  bool FSelected = false;
  TUpDown* FUpDown = nullptr;
};

// The right-aligned edit: an edit whose text keeps to its right edge.
class TEditRight : public TEdit {
public:
  explicit TEditRight(TComponent* owner);
};
