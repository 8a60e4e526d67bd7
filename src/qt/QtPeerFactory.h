#pragma once

#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"

#include <memory>

class TControl;
class QWidget;

// The Qt peer of a control, by its kind; throws std::logic_error for a kind without one.
std::unique_ptr<QtPeer> MakeQtPeer(TControl& control, QWidget* parent, QtPeerContext& context);
