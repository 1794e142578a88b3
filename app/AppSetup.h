#pragma once

// What the entry point sets on the application before the first window:
// its name, under which settings and the window system know it. No display
// name is set: the window system would append it to every caption.
void ConfigureApplication();

// Removes what a run killed half way through a write left behind in the
// game's own folders: temporary files of the best results and the strategy
// table, and the best results' lock removal file, once they are a minute old.
void ClearStoredLeftovers();
