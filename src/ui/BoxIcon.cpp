/*
 * Maps message-box flags to the icon to draw; flag bits outside the mask are ignored, and an
 * unrecognised value gives None.
 */
#include "ui/BoxIcon.h"

#include "ui/Types.h"

TBoxIcon BoxIconOf(unsigned flags) {
  switch (flags & 0xF0) {
  case MB_ICONSTOP:
    return TBoxIcon::Stop;
  case MB_ICONEXCLAMATION:
    return TBoxIcon::Exclamation;
  case MB_ICONINFORMATION:
    return TBoxIcon::Information;
  default:
    return TBoxIcon::None;
  }
}
