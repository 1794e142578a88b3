#pragma once

// What the command line asks before any window: --help and --version print
// and end the program without a display, and a start without any display
// ends with one line saying so instead of the toolkit's abort. Returns the
// exit code when the program is to end here, or -1 to go on.
int AnswerCommandLine(int argc, char *argv[]);
