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
  void SettleSize() const override;

private:
  void AdjustBounds();
  void Measure();
  bool FAutoSize = true;
  // Sized to a text not measured yet: measuring loads the font, which a window that was never
  // shown does not pay for until its size is asked for or it gets its peers.
  mutable bool FSizePending = false;
};

// Caption text with "&" accelerator marks removed ("&&" gives "&").
std::string StripAccelerator(const std::string& caption);
// The accelerator character of a caption (lower-case ASCII), or 0.
char AcceleratorOf(const std::string& caption);
