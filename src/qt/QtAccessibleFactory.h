#pragma once

// Makes the program's widgets read as what they are through the accessibility bus (the bars
// as progress bars with their readings, the windows as frames and dialogs,
// the link labels as links, the page tabs with the one on top, the tray icon); once per
// application.
void InstallAccessibleFactory();
