#pragma once

#include <QIcon>

#include <functional>

// An icon that is made only when it is first drawn, measured or asked about; copying it and
// handing it to a widget make nothing. The style's own icons are image files in Qt's resources,
// and reading the first one loads every image format plugin installed, which a widget holding
// an icon it may never show (a menu bar's overflow button) should not cost.
QIcon DeferredIcon(std::function<QIcon()> make);
