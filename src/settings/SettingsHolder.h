#pragma once

#include <cstdint>

// Where the five settings live while the program runs: the main window keeps them in its own
// properties (the timer's interval, its style with the menu mark, three labels' tags). The
// settings dialog reads and applies them through this, without knowing the main window.
class TSettingsHolder {
public:
  virtual ~TSettingsHolder() = default;

  // Always on top: the window style and the check mark of its menu item together.
  virtual bool Front() const = 0;
  virtual void SetFront(bool front) = 0;
  // The display scheme, the strict check and the corner, as stored (any value).
  virtual std::int32_t PColor() const = 0;
  virtual void SetPColor(std::int32_t value) = 0;
  virtual std::int32_t Serch() const = 0;
  virtual void SetSerch(std::int32_t value) = 0;
  virtual std::int32_t Align() const = 0;
  virtual void SetAlign(std::int32_t value) = 0;
  // The monitor's interval in milliseconds; a new value restarts the tick's period, the same
  // value changes nothing.
  virtual std::uint32_t Time() const = 0;
  virtual void SetTime(std::uint32_t value) = 0;
  // Shows PColor and Align on the screen.
  virtual void ApplyScheme() = 0;
  virtual void ApplyCorner() = 0;
};

// The holder of the running program (its main window), once it is created.
extern TSettingsHolder* SettingsHolder;
