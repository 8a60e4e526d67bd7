#pragma once

// Makes sure there is a display before Qt is started: without one Qt aborts with advice to
// reinstall. Says plainly that no display was found, with the variables looked at, on standard
// error and returns 1; returns 0 when start-up may go on.
int CheckDisplay(int argc, char** argv);
