#pragma once

// The window manager's rules and the window keys as one table, which each desktop's tests run
// against that desktop's own answers: a desktop that drifts from the rulebook fails there.

#include "ui/Input.h"
#include "ui/Types.h"

#include <ostream>
#include <string>
#include <vector>

struct BoxRule {
  std::string name;
  TBorderStyle style;
  TBorderIcons icons;
  bool close, minimize;
};

// The program's own windows first (main window, about window, settings dialog, help window),
// then the edges of the rule.
inline const std::vector<BoxRule>& BoxRules() {
  static const std::vector<BoxRule> rules = {
      {"main", TBorderStyle::bsSingle, biSystemMenu | biMinimize | biHelp, true, true},
      {"about_borderless", TBorderStyle::bsNone, biSystemMenu | biMinimize | biMaximize, false,
       false},
      {"settings_dialog", TBorderStyle::bsDialog, biHelp, false, false},
      {"help_dialog", TBorderStyle::bsDialog, biSystemMenu, true, false},
      {"dialog_asks_minimize", TBorderStyle::bsDialog, biSystemMenu | biMinimize, true, false},
      {"no_system_menu", TBorderStyle::bsSizeable, biMinimize | biMaximize, false, false},
      {"sizeable_default", TBorderStyle::bsSizeable, biSystemMenu | biMinimize | biMaximize, true,
       true},
  };
  return rules;
}

inline std::string CaseName(const BoxRule& rule) {
  return rule.name;
}

// What a key does in a window with a page control whose focused control is an edit on a page:
// the page step, whether the edit keeps the key, and which button it presses; and whether a
// writable memo keeps it (all but the keys that leave it).
struct KeyRule {
  TKey key;
  int pageStep;
  bool editKeeps;
  enum class Button { None, Default, Cancel } presses;
  bool memoKeeps;
};

inline const std::vector<KeyRule>& KeyRules() {
  using B = KeyRule::Button;
  static const std::vector<KeyRule> rules = {
      {TKey::CtrlTab, 1, false, B::None, false},
      {TKey::CtrlPageDown, 1, false, B::None, false},
      {TKey::CtrlBackTab, -1, false, B::None, false},
      {TKey::CtrlPageUp, -1, false, B::None, false},
      {TKey::Enter, 0, false, B::Default, true},
      {TKey::Escape, 0, false, B::Cancel, false},
      {TKey::Left, 0, true, B::None, true},
      {TKey::Home, 0, true, B::None, true},
      {TKey::Space, 0, true, B::None, true},
      {TKey::PageDown, 0, false, B::None, true},
      {TKey::Tab, 0, false, B::None, false},
  };
  return rules;
}

inline std::string CaseName(const KeyRule& rule) {
  std::string name = ToString(rule.key);
  std::erase(name, '+');
  return name;
}

// gtest names a failing case by these.
inline void PrintTo(const BoxRule& rule, std::ostream* out) {
  *out << rule.name;
}
inline void PrintTo(const KeyRule& rule, std::ostream* out) {
  *out << CaseName(rule);
}
