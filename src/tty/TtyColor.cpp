/*
 * Turns colours packed with red in the low byte into SGR colour parameters at the depth the
 * environment allows. DepthFor picks the depth, and Resolve gives RGB for the three system colours
 * it knows. The Nearest functions pick palette indices by squared RGB distance, and the small
 * palettes handle greys on their own. CellColorParams and ReversedWithoutColor then adjust a
 * cell's pair of colours so its text stays distinct once the depth merges colours.
 */
#include "tty/TtyColor.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

int Red(TColor c) {
  return c & 0xFF;
}
int Green(TColor c) {
  return (c >> 8) & 0xFF;
}
int Blue(TColor c) {
  return (c >> 16) & 0xFF;
}

// Squared distance, enough for comparing: white against (205,0,0) gives 50²+255²+255² = 132550.
int Distance(TColor a, int r, int g, int b) {
  const int dr = Red(a) - r, dg = Green(a) - g, db = Blue(a) - b;
  return dr * dr + dg * dg + db * db;
}

constexpr int kCube[6] = {0, 95, 135, 175, 215, 255};

// The sixteen colours as terminals commonly show them: black, red, green, yellow, blue,
// magenta, cyan, white (a light grey), then each bright.
constexpr int kBasic[16][3] = {{0, 0, 0},       {205, 0, 0},   {0, 205, 0},   {205, 205, 0},
                               {0, 0, 238},     {205, 0, 205}, {0, 205, 205}, {229, 229, 229},
                               {127, 127, 127}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                               {92, 92, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

int NearestBasic(TColor rgb, int count) {
  int best = 0, bestDistance = INT_MAX;
  // Only a strictly smaller distance replaces the best, so a tie keeps the lower index.
  for (int i = 0; i < count; ++i)
    if (int d = Distance(rgb, kBasic[i][0], kBasic[i][1], kBasic[i][2]); d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  return best;
}

// Light by its perceived brightness, on a scale of 0 to 255.
bool Light(int r, int g, int b) {
  // The weights sum to 1000, so the result stays within 0..255. The button face grey 0xC0C0C0
  // gives 192, which is light; pure blue gives 29, which is dark.
  return (299 * r + 587 * g + 114 * b) / 1000 >= 140;
}

bool Light(TColor c) {
  return Light(Red(c), Green(c), Blue(c));
}

// The colour a depth shows for rgb: a palette index, or the value itself at 24 bits.
long long Shown(TColor rgb, ColorDepth depth) {
  switch (depth) {
  case ColorDepth::Direct:
    return rgb & 0xFFFFFF;
  case ColorDepth::Palette256:
    return Nearest256(rgb);
  case ColorDepth::Sixteen:
    return Nearest16(rgb);
  case ColorDepth::Eight:
    return Nearest8(rgb);
  case ColorDepth::None:
    break;
  }
  return 0;
}

} // namespace

ColorDepth DepthFor(const char* colorterm, int terminfoColors, const char* noColor) {
  // Any non-empty noColor turns colour off before COLORTERM or the terminfo count is looked at.
  if (noColor && *noColor) return ColorDepth::None;
  if (colorterm &&
      (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0))
    return ColorDepth::Direct;
  if (terminfoColors >= 256) return ColorDepth::Palette256;
  if (terminfoColors >= 16) return ColorDepth::Sixteen;
  return terminfoColors >= 8 ? ColorDepth::Eight : ColorDepth::None;
}

TColor Resolve(TColor color) {
  switch (color) {
  case clWindowText:
    return clBlack;
  case clBtnFace:
    return 0xC0C0C0;
  case clWindow:
    return clWhite;
  default:
    // Any other value keeps only its low 24 bits.
    return color & 0xFFFFFF;
  }
}

int Nearest256(TColor rgb) {
  // Searches the 6x6x6 cube (index 16 + 36r + 6g + b), then the 24-step grey ramp 232..255 at
  // levels 8, 18, ..., 238. A grey wins only when strictly nearer: (128,128,128) matches level 128
  // exactly, giving index 244, where the nearest cube colour is 147 away.
  int best = 16, bestDistance = INT_MAX;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        if (int d = Distance(rgb, kCube[r], kCube[g], kCube[b]); d < bestDistance) {
          bestDistance = d;
          best = 16 + 36 * r + 6 * g + b;
        }
  for (int i = 0; i < 24; ++i) {
    const int level = 8 + 10 * i;
    if (int d = Distance(rgb, level, level, level); d < bestDistance) {
      bestDistance = d;
      best = 232 + i;
    }
  }
  return best;
}

int Nearest8(TColor rgb) {
  // Greys go to black or white: by distance alone a middle grey would come out yellow.
  const int high = std::max({Red(rgb), Green(rgb), Blue(rgb)});
  const int low = std::min({Red(rgb), Green(rgb), Blue(rgb)});
  // Channels within 48 of each other count as grey: (150,140,130) spreads only 20, and its high of
  // 150 makes it white (7).
  if (high - low < 48) return high >= 96 ? 7 : 0;
  return NearestBasic(rgb, 8);
}

int Nearest16(TColor rgb) {
  // Greys in four steps: black, the bright black (a dark grey), white (a light grey) and the
  // bright white.
  const int high = std::max({Red(rgb), Green(rgb), Blue(rgb)});
  const int low = std::min({Red(rgb), Green(rgb), Blue(rgb)});
  // For example, 0x808080 has a high of 128, which falls in the dark grey step, index 8.
  if (high - low < 48) return high < 64 ? 0 : high < 160 ? 8 : high < 240 ? 7 : 15;
  return NearestBasic(rgb, 16);
}

std::string ColorParams(TColor rgb, ColorDepth depth, bool background) {
  switch (depth) {
  case ColorDepth::Direct:
    return std::string(background ? "48" : "38") + ";2;" + std::to_string(Red(rgb)) + ";" +
           std::to_string(Green(rgb)) + ";" + std::to_string(Blue(rgb));
  case ColorDepth::Palette256:
    return std::string(background ? "48" : "38") + ";5;" + std::to_string(Nearest256(rgb));
  case ColorDepth::Sixteen: {
    const int index = Nearest16(rgb);
    // Indices 0..7 use SGR 30..37 or 40..47, and 8..15 the bright 90..97 or 100..107, so index 9
    // as a foreground gives 91.
    return std::to_string((index < 8 ? (background ? 40 : 30) : (background ? 100 : 90)) +
                          index % 8);
  }
  case ColorDepth::Eight:
    return std::to_string((background ? 40 : 30) + Nearest8(rgb));
  case ColorDepth::None:
    break;
  }
  return {};
}

std::string CellColorParams(TColor fg, TColor bg, ColorDepth depth) {
  if (depth == ColorDepth::None) return {};
  // When both colours show the same at this depth, the text would match its background, so it
  // becomes black on a light background and white on a dark one.
  if (Shown(fg, depth) == Shown(bg, depth)) fg = Light(bg) ? clBlack : clWhite;
  return ColorParams(fg, depth, false) + ";" + ColorParams(bg, depth, true);
}

bool ReversedWithoutColor(TColor fg, TColor bg) {
  // At depth None, ScreenWriter flips the reverse attribute for such a pair: light text on a dark
  // background.
  return Light(fg) && !Light(bg);
}
