#pragma once

#include "tty/TtyPeer.h"

#include <memory>

// The terminal peer of a control, by its kind; throws std::logic_error for a kind without one.
std::unique_ptr<TtyPeer> MakeTtyPeer(TControl& control);
