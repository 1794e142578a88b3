/*
 * Answers help and version requests and checks for a display before the toolkit starts. The
 * arguments are scanned first, so both requests work without a graphical session; only then are
 * the environment variables looked at. Texts are marked for translation where they stand and
 * translated when printed.
 */
#include "app/CommandLine.h"

#include "app/Language.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef DOBRANT_VERSION
// Stands in when the build defines no version, so --version still prints a line.
#define DOBRANT_VERSION "unknown"
#endif

namespace {

const char Usage[] = QT_TRANSLATE_NOOP("CommandLine",
    "Usage: dobrant [--help | --version | --check-install | --dice-test]\n"
    "A dice game with a shared score sheet for one to fifteen players, on one\n"
    "computer, over a local network or over the Internet through a relay broker.\n"
    "It opens a window: it needs a graphical session (X11 or Wayland).\n"
    "\n"
    "  -h, --help         print this help and exit\n"
    "  -v, --version      print the version and exit\n"
    "  --check-install    print where the game found its pictures and modules\n"
    "  --dice-test        open the dice test bed: draw many dice, chart and save them\n"
    "\n"
    "How to play: press F1 in the game, or see dobrant(6).\n"
    "Settings (relay broker, score board, sound, language): the Settings button\n"
    "or Ctrl+, in the game; they are kept in ~/.config/Dobrant/Dobrant.conf.\n"
    "The strategy advisor on the command line: dobrant-advisor(6).\n");

// Converts to the terminal's encoding. fputs adds no line break, so each text brings its own.
void print(const QString &text, std::FILE *to)
{
    std::fputs(text.toLocal8Bit().constData(), to);
}

// A variable that is set but empty counts as not set.
bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

} // namespace

// Arguments are read from left to right and the first request wins: "--version --help" prints only
// the version. Unknown arguments are passed over.
int AnswerCommandLine(int argc, char *argv[])
{
    // Either the environment or an argument can choose the platform; the loop can only turn this
    // on, not off again.
    bool platformGiven = isSet("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platformGiven = true;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            print(TranslateEarly("CommandLine", Usage), stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
            print(TranslateEarly("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "dobrant %1\n")).arg(QStringLiteral(DOBRANT_VERSION)), stdout);
            return 0;
        }
    }
    // A platform chosen by hand (offscreen, vnc, a framebuffer) needs neither variable.
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !platformGiven) {
        print(TranslateEarly("CommandLine", QT_TRANSLATE_NOOP("CommandLine",
                  "dobrant: no display: the game needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set)\n")),
              stderr);
        // The message goes to the error stream with a non-zero code, so a calling script can tell
        // this from an answered request.
        return 1;
    }
    return -1;
}
