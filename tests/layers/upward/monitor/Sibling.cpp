#include "../settings/Scheme.h"
#include "base/Checked.h"
#include "ui/Up.h"
