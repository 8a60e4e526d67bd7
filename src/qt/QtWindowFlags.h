#pragma once

#include "ui/Types.h"

#include <Qt>

// The window flags of a form with this border style, these border icons and this topmost
// state: the rule both the form's window and the frame probe's sample window are made by.
Qt::WindowFlags WindowFlagsFor(TBorderStyle style, TBorderIcons icons, bool topmost);
