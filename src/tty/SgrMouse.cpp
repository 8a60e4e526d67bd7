#include "tty/SgrMouse.h"

#include "tty/CellGeometry.h"

#include <algorithm>
#include <charconv>

std::optional<TtyMouse> ParseSgrMouse(std::string_view params, char final) {
  if (final != 'M' && final != 'm') return std::nullopt;
  int values[3] = {};
  const char* at = params.data();
  const char* end = params.data() + params.size();
  for (int i = 0; i < 3; ++i) {
    const auto [next, error] = std::from_chars(at, end, values[i]);
    if (error != std::errc() || values[i] < 0) return std::nullopt;
    at = next;
    if (i < 2) {
      if (at == end || *at != ';') return std::nullopt;
      ++at;
    }
  }
  if (at != end || values[1] < 1 || values[2] < 1) return std::nullopt;
  const int code = values[0];
  // Moves carry 32; Shift, Alt and Ctrl (4, 8, 16) do not change which button it is.
  if (code & 32) return std::nullopt;
  using B = TtyMouse::Button;
  TtyMouse mouse;
  // Past the cells ever drawn it is the same as at their edge, and stays far from overflow.
  mouse.col = std::min(values[1], kMaxCols) - 1;
  mouse.row = std::min(values[2], kMaxRows) - 1;
  const int button = code & ~(4 | 8 | 16);
  if (button == 64)
    mouse.button = B::WheelUp;
  else if (button == 65)
    mouse.button = B::WheelDown;
  else if (button == 0)
    mouse.button = final == 'm' ? B::LeftRelease : B::Left;
  else if (button == 2 && final == 'M')
    mouse.button = B::Right;
  else
    return std::nullopt;
  return mouse;
}
