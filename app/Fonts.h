#pragma once

// Registers Tahoma when the system has it and makes the 11-pixel window font
// the application's default; otherwise the default sans-serif stands in.
// Done once; the main window does it right before its first paint, as fonts
// are not needed before.
void InstallGameFont();
