#pragma once

// What the entry point sets on the application before the first window:
// its name, under which settings and the window system know it. No display
// name is set: the window system would append it to every caption.
void ConfigureApplication();
