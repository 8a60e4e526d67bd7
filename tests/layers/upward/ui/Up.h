#pragma once

#include "base/Checked.h"
#include "shell/Main.h"
#include <vector>
