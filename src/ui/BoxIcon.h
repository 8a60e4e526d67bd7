#pragma once

// The icon a message box shows, from its flags; each desktop draws it in its own way.
enum class TBoxIcon { None, Stop, Exclamation, Information };

TBoxIcon BoxIconOf(unsigned flags);
