#include "tty/TtyTabSheet.h"

void TtyTabSheet::Draw(const TtyCanvas&) {}
