/*
 * Wraps text by decoding it from UTF-8 into code points and splitting it at "\n" into paragraphs,
 * then splitting each paragraph into phrases. Phrases are packed onto a line while the line's
 * measured width stays within the limit. A phrase too wide on its own is cut by FittingStart.
 * Widths always come from the caller's function, measuring the pieces encoded back into UTF-8.
 */
#include "ui/PhraseWrap.h"

#include "base/Utf8.h"

namespace {

bool Blank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\r' || c == U'\u3000';
}

bool EndsPhrase(char32_t c) {
  return Blank(c) || std::u32string_view(U"。、！？，．").find(c) != std::u32string_view::npos;
}

// East Asian text breaks between any two characters.
bool Wide(char32_t c) {
  // Any code point from U+2E80 up counts as wide, so a break may fall on either side of it.
  return c >= 0x2E80;
}

std::string Encode(std::u32string_view codes) {
  std::string out;
  for (char32_t code : codes)
    AppendUtf8(out, code);
  return out;
}

std::u32string Trimmed(std::u32string_view codes) {
  std::size_t start = 0, end = codes.size();
  while (start < end && Blank(codes[start]))
    ++start;
  while (end > start && Blank(codes[end - 1]))
    --end;
  return std::u32string(codes.substr(start, end - start));
}

// The pieces of a paragraph, each ending with the character that ends its phrase.
std::vector<std::u32string> Phrases(std::u32string_view paragraph) {
  std::vector<std::u32string> phrases;
  std::size_t start = 0;
  for (std::size_t i = 0; i < paragraph.size(); ++i)
    if (EndsPhrase(paragraph[i]) && (i + 1 == paragraph.size() || !EndsPhrase(paragraph[i + 1]))) {
      phrases.emplace_back(paragraph.substr(start, i + 1 - start));
      start = i + 1;
    }
  if (start < paragraph.size()) phrases.emplace_back(paragraph.substr(start));
  return phrases;
}

// The longest start of a line that fits, cut where a line may break; at least one character.
std::size_t FittingStart(std::u32string_view line, const TextWidthFn& width, int limit) {
  auto fits = [&](std::size_t count) { return width(Encode(line.substr(0, count))) <= limit; };
  std::size_t best = 0;
  // Grows the start until it stops fitting, remembering the longest one that ends at a break
  // point; it never takes the whole line.
  for (std::size_t at = 1; at < line.size() && fits(at); ++at)
    if (Blank(line[at - 1]) || Wide(line[at - 1]) || Wide(line[at])) best = at;
  if (best > 0) return best;
  // Without a fitting break point, as many characters as fit are taken, and at least one.
  std::size_t count = 1;
  while (count < line.size() && fits(count + 1))
    ++count;
  return count;
}

} // namespace

std::vector<std::string> WrapPhrases(std::string_view text, const TextWidthFn& width, int limit) {
  std::vector<std::string> lines;
  auto measure = [&](std::u32string_view codes) { return width(Encode(codes)); };
  const std::u32string all = DecodeUtf8(text);
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(all.find(U'\n', start), all.size());
    std::u32string line;
    const std::size_t first = lines.size();
    for (const std::u32string& phrase :
         Phrases(std::u32string_view(all).substr(start, end - start))) {
      // If the phrase does not fit beside what the line already holds, that line is emitted first;
      // the untrimmed width is tested here, so a trailing blank counts.
      if (!line.empty() && measure(line + phrase) > limit) {
        lines.push_back(Encode(Trimmed(line)));
        line.clear();
      }
      line += phrase;
      // Then pieces are cut off the front while the trimmed line is still too wide, which handles
      // a single phrase wider than the limit.
      while (!line.empty() && measure(Trimmed(line)) > limit) {
        const std::size_t cut = FittingStart(line, width, limit);
        lines.push_back(Encode(Trimmed(std::u32string_view(line).substr(0, cut))));
        line.erase(0, cut);
      }
    }
    // What is left, unless a character wider than the limit took the paragraph's last piece.
    if (!line.empty() || lines.size() == first) lines.push_back(Encode(Trimmed(line)));
    if (end == all.size()) break;
    start = end + 1;
  }
  return lines;
}
