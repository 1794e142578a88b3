#pragma once

// `dobrant --check-install`: finds and loads the pictures and both modules the
// way the game does, prints what it found and returns 0 when everything is
// there. Packagers and the install tests use it; no window is opened.
int RunInstallCheck(int argc, char *argv[]);
