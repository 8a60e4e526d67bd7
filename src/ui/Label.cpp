/*
 * Strips and finds caption accelerators and sizes auto-size labels to their text. Measuring needs
 * a peer, so a label without one marks its size pending and measures when the size is next
 * settled.
 */
#include "ui/Label.h"

#include <cctype>

// "&&" gives "&", and "&" before another character drops the "&": "Save && &Quit" gives "Save &
// Quit". A final lone "&" is dropped.
std::string StripAccelerator(const std::string& caption) {
  std::string text;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') text += '&';
      ++i;
      if (i < caption.size() && caption[i] != '&') text += caption[i];
      continue;
    }
    text += caption[i];
  }
  return text;
}

char AcceleratorOf(const std::string& caption) {
  // Doubled "&" pairs are skipped: "&&x&File" gives 'f'. A non-ASCII byte after "&", or a final
  // "&", gives 0.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    unsigned char c = static_cast<unsigned char>(caption[i + 1]);
    return c < 0x80 ? static_cast<char>(std::tolower(c)) : 0;
  }
  return 0;
}

TLabel::TLabel(TComponent* owner) : TControl(owner) {}

void TLabel::SetAutoSize(bool value) {
  if (value == FAutoSize) return;
  // A pending measurement is applied first, so switching AutoSize off keeps the size for the
  // current caption.
  SettleSize();
  FAutoSize = value;
  AdjustBounds();
}

std::string TLabel::DisplayText() const {
  return StripAccelerator(Caption());
}
char TLabel::Accelerator() const {
  return AcceleratorOf(Caption());
}

void TLabel::Loaded() {
  TControl::Loaded();
  AdjustBounds();
}

void TLabel::TextChanged() {
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  // Nothing is measured before loading finishes; Loaded calls this again.
  if (!FAutoSize || !IsLoaded()) return;
  if (HasPeer())
    Measure();
  else
    FSizePending = true;
}

void TLabel::SettleSize() const {
  // The bounds a reader sees are the measured ones; only when they are first read are they
  // stored, hence the one cast.
  if (FSizePending) const_cast<TLabel*>(this)->Measure();
}

void TLabel::Measure() {
  FSizePending = false;
  Desktop& desktop = TheDesktop();
  SetBounds(FLeft, FTop, desktop.TextWidth(Font(), DisplayText()), desktop.TextHeight(Font()));
}
