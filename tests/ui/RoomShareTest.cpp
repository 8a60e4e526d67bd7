#include "ui/RoomShare.h"

#include <gtest/gtest.h>

namespace {

// A window's place kept as the room beside it changes from room to now.
TEST(RoomShare, AWindowKeepsItsEdgeOrItsShareOfTheRoom) {
  struct Case {
    int at, room, now, expected;
  } cases[] = {
      {0, 700, 500, 0},     // flush with the near edge
      {700, 700, 500, 500}, // flush with the far edge
      {350, 700, 500, 250}, // centred
      {-20, 700, 500, 0},   // partly off the near edge: brought in
      {900, 700, 500, 500}, // partly off the far edge: brought in
      {-100, -100, 300, 0}, // larger than the screen: its caption first
      {700, 700, -50, 0},   // larger than the new screen: at the near edge
  };
  for (const Case& c : cases)
    EXPECT_EQ(AtShare(ShareOfRoom(c.at, c.room), c.now), c.expected)
        << c.at << " in " << c.room << " to " << c.now;
}

} // namespace
