#pragma once

#include "ui/Control.h"

// A text label. With AutoSize its width and height follow the text; "&" marks the next
// character as the accelerator and "&&" shows a single "&".
class TLabel : public TControl {
public:
  explicit TLabel(TComponent* owner);

  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  // The caption as shown: accelerator marks removed.
  std::string DisplayText() const;
  // The accelerator character (lower-case ASCII), or 0.
  char Accelerator() const;

  void Loaded() override;

protected:
  void TextChanged() override;

private:
  void AdjustBounds();
  bool FAutoSize = true;
};

// Caption text with "&" accelerator marks removed ("&&" gives "&").
std::string StripAccelerator(const std::string& caption);
// The accelerator character of a caption (lower-case ASCII), or 0.
char AcceleratorOf(const std::string& caption);
