#pragma once

#include <optional>
#include <string>

// The keys a user presses in the program's windows; BackTab is Shift+Tab, CtrlBackTab
// Ctrl+Shift+Tab.
enum class TKey {
  Up,
  Down,
  Left,
  Right,
  PageUp,
  PageDown,
  Home,
  End,
  Enter,
  Escape,
  Tab,
  BackTab,
  Space,
  CtrlTab,
  CtrlBackTab,
  CtrlPageUp,
  CtrlPageDown
};

// The key's name ("PageUp"), and back; nothing for a name that is not a key.
const char* ToString(TKey key);
std::optional<TKey> KeyFromName(const std::string& name);

// One piece of user input into a control. The control's class decides what it means; a kind
// the class does not take is ignored.
struct TUserInput {
  enum class Kind {
    Click,    // a press of the mouse on the control (a button pressed, a box toggled)
    Key,      // a key while the control has the focus
    Text,     // the whole text replaced by what the user typed
    Position, // a slider moved to `value`
    Select,   // item `value` of a list chosen
    Page,     // page `value` of a page control chosen
    Step,     // an arrow button of an up-down pressed: `value` +1 up, -1 down
    Type,     // `text` typed at the end of the text (`value` 1: in place of the whole text)
    Erase,    // the last character deleted (Backspace)
  };
  Kind kind = Kind::Click;
  TKey key = TKey::Enter;
  int value = 0;
  std::string text;

  static TUserInput Click() { return {}; }
  static TUserInput Key(TKey key) { return {Kind::Key, key, 0, {}}; }
  static TUserInput Text(std::string text) { return {Kind::Text, TKey::Enter, 0, std::move(text)}; }
  static TUserInput Position(int value) { return {Kind::Position, TKey::Enter, value, {}}; }
  static TUserInput Select(int value) { return {Kind::Select, TKey::Enter, value, {}}; }
  static TUserInput Page(int value) { return {Kind::Page, TKey::Enter, value, {}}; }
  static TUserInput Step(int direction) { return {Kind::Step, TKey::Enter, direction, {}}; }
  static TUserInput Type(std::string text, bool replace = false) {
    return {Kind::Type, TKey::Enter, replace ? 1 : 0, std::move(text)};
  }
  static TUserInput Erase() { return {Kind::Erase, TKey::Enter, 0, {}}; }
};
