/*
 * Maps an offset to a 0..1 share of the room and back; no room yields 0.
 */
#include "ui/RoomShare.h"

#include <algorithm>
#include <cmath>

double ShareOfRoom(int at, int room) {
  return room > 0 ? std::clamp(static_cast<double>(at) / room, 0.0, 1.0) : 0.0;
}

int AtShare(double share, int room) {
  return static_cast<int>(std::lround(share * std::max(0, room)));
}
