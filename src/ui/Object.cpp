/*
 * Gives the base property lookup, which answers nothing, and the helpers that the GetPropertyText
 * overrides share. These helpers parse indexed names such as "Lines[3]" and format values as text:
 * booleans as "true"/"false", colours as hex, and enumerations as their enumerator names.
 */
#include "ui/Object.h"
#include "ui/Types.h"

#include <charconv>
#include <cstdio>

std::optional<std::string> TObject::GetPropertyText(const std::string&) const {
  return std::nullopt;
}

std::optional<long> IndexOf(const std::string& name, const std::string& list) {
  // The shortest name accepted is "LIST[" plus one character plus "]", which needs list.size()+3
  // characters; so "Lines[]" is refused.
  if (name.size() < list.size() + 3 || name.compare(0, list.size(), list) != 0 ||
      name[list.size()] != '[' || name.back() != ']')
    return std::nullopt;
  long index = 0;
  const char* first = name.data() + list.size() + 1;
  const char* last = name.data() + name.size() - 1;
  auto [end, ec] = std::from_chars(first, last, index);
  // Every character between the brackets must be parsed: "Lines[3]" gives 3, "Lines[-1]" gives -1
  // for the caller to range-check, while "Lines[3x]", "Lines[ 3]" or a value beyond long give
  // nothing.
  if (ec != std::errc() || end != last) return std::nullopt;
  return index;
}

std::string BoolText(bool value) {
  return value ? "true" : "false";
}

std::string ColorText(unsigned value) {
  char text[16];
  // At least six upper-case hex digits: 0xFF gives "0x0000FF".
  std::snprintf(text, sizeof text, "0x%06X", value);
  return text;
}

const char* ToString(TFormStyle value) {
  return value == TFormStyle::fsStayOnTop ? "fsStayOnTop" : "fsNormal";
}

const char* ToString(TBorderStyle value) {
  switch (value) {
  case TBorderStyle::bsNone:
    return "bsNone";
  case TBorderStyle::bsSingle:
    return "bsSingle";
  case TBorderStyle::bsSizeable:
    return "bsSizeable";
  case TBorderStyle::bsDialog:
    return "bsDialog";
  }
  // Reached only for a value outside the listed enumerators.
  return "?";
}

const char* ToString(TAlignment value) {
  static const char* const names[] = {"taLeftJustify", "taRightJustify", "taCenter"};
  // The name at each index must match the enumerator's underlying value, so these arrays follow
  // the enums' declaration order.
  return names[static_cast<int>(value)];
}

const char* ToString(TBevelCut value) {
  static const char* const names[] = {"bvNone", "bvLowered", "bvRaised"};
  return names[static_cast<int>(value)];
}

const char* ToString(TScrollStyle value) {
  static const char* const names[] = {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};
  return names[static_cast<int>(value)];
}

const char* ToString(TCheckBoxState value) {
  static const char* const names[] = {"cbUnchecked", "cbChecked", "cbGrayed"};
  return names[static_cast<int>(value)];
}

const char* ToString(TTickMark value) {
  static const char* const names[] = {"tmBottomRight", "tmTopLeft", "tmBoth"};
  return names[static_cast<int>(value)];
}

const char* ToString(TTickStyle value) {
  static const char* const names[] = {"tsNone", "tsAuto", "tsManual"};
  return names[static_cast<int>(value)];
}

const char* ToString(TCursor value) {
  static const char* const names[] = {"crDefault", "crHandPoint", "crPoint"};
  return names[static_cast<int>(value)];
}
