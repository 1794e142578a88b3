#pragma once

// Registers Tahoma when the system has it and makes the 11-pixel window font
// the application's default; otherwise the default sans-serif stands in.
void InstallGameFont();
