#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8, decoded and cut in one place for every layer: the desktops' texts and the settings
// file's values alike.

// The text's characters. Bytes that are not UTF-8 (overlong forms, surrogates, values beyond
// Unicode, a cut sequence) become U+FFFD one byte each, so hostile text never upsets a desktop.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t code);

// The length of the longest prefix of text that fits in limit bytes without splitting a UTF-8
// character, and that prefix.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t limit);
std::string Utf8Prefix(const std::string& text, std::size_t limit);
