/*
 * A TSettingsHolder that keeps each setting in a public field and appends one "Name value" entry
 * to Calls per setter call, and a bare name per apply, so tests can compare the exact order. Tests
 * may set the fields directly beforehand, which records nothing.
 */
#pragma once

#include "settings/SettingsHolder.h"

#include <cstdint>
#include <string>
#include <vector>

// A main window that writes down every setting it is given and every apply, in order.
class RecordingHolder : public TSettingsHolder {
public:
  std::vector<std::string> Calls;
  bool front = false;
  std::int32_t pcolor = 0, serch = 0, align = 3;
  std::uint32_t time = 100;

  bool Front() const override { return front; }
  void SetFront(bool value) override { Record("Front", front = value); }
  std::int32_t PColor() const override { return pcolor; }
  void SetPColor(std::int32_t value) override { Record("PColor", pcolor = value); }
  std::int32_t Serch() const override { return serch; }
  void SetSerch(std::int32_t value) override { Record("Serch", serch = value); }
  std::int32_t Align() const override { return align; }
  void SetAlign(std::int32_t value) override { Record("Align", align = value); }
  std::uint32_t Time() const override { return time; }
  void SetTime(std::uint32_t value) override {
    // Record takes a signed 64-bit value, so the unsigned time prints as positive even above
    // INT32_MAX, and Front's bool prints as 1 or 0.
    Record("Time", static_cast<std::int64_t>(time = value));
  }
  void ApplyScheme() override { Calls.push_back("ApplyScheme"); }
  void ApplyCorner() override { Calls.push_back("ApplyCorner"); }

private:
  void Record(const char* name, std::int64_t value) {
    Calls.push_back(std::string(name) + " " + std::to_string(value));
  }
};
