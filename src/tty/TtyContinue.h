#pragma once

class ScreenWriter;

// After a stop (Ctrl+Z) and `fg` the terminal library has blanked the screen: the writer's next
// frame is then written whole, not only the cells that changed. True when the program was
// continued since the last call, and the screen is to be drawn.
bool RedrawAfterContinue(ScreenWriter& writer);
