/*
 * Invalidates the writer once per continue, so the next frame is written whole.
 */
#include "tty/TtyContinue.h"

#include "tty/ScreenWriter.h"
#include "tty/TtyRestore.h"

bool RedrawAfterContinue(ScreenWriter& writer) {
  if (!TtyRestore::TakeContinued()) return false;
  writer.Invalidate();
  return true;
}
