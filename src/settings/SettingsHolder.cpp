/*
 * Defines the global settings holder, which is null until something assigns it.
 */
#include "settings/SettingsHolder.h"

TSettingsHolder* SettingsHolder = nullptr;
