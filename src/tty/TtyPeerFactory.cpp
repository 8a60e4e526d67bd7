#include "tty/TtyPeerFactory.h"

#include "ui/Control.h"

#include <stdexcept>

std::unique_ptr<TtyPeer> TtyPeerFactory::Make(TControl& control) const {
  for (const auto& make : FMakers)
    if (std::unique_ptr<TtyPeer> peer = make(control)) return peer;
  // An empty area would leave the user before a window with a hole and no word why.
  throw std::logic_error("no terminal peer for the control " + control.Name());
}
