#pragma once

// Where a window stands in the room left beside (or above) it, kept when that room changes:
// as a share of the room, 0 flush with the near edge and 1 flush with the far one, so a window
// in a corner stays in that corner and a centred one stays centred. A window larger than the
// room stands at the near edge, its caption first.
double ShareOfRoom(int at, int room);
int AtShare(double share, int room);
