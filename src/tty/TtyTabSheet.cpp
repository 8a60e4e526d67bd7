/*
 * A tab sheet draws nothing itself and lays out its children as a container.
 */
#include "tty/TtyTabSheet.h"

void TtyTabSheet::Draw(const TtyCanvas&) {}

void TtyTabSheet::Needs(LayoutItem& item) const {
  item.container = true;
}
