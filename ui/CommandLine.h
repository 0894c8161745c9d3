// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: the options it takes and the help text that lists them together
// with the program's keys. Links no Qt, so it runs before the application object exists (and
// without a display). Options of Qt's own (one dash, such as -style) are left to Qt.
#pragma once

#include <string>
#include <vector>

namespace ui {

struct CommandLine {
    bool help = false;
    std::string language; // "de" or "en" from --lang; empty: the system's
    double zoom = 0;      // from --zoom, 0.5 to 4; 0: the zoom follows the window
    bool fullScreen = false;
    bool diagram = false; // --diagram: the light-path diagram shown from the start
    std::string error;    // one line saying what is wrong (German source text, with `detail`)
    std::string detail;   // the argument it is about
};

CommandLine ParseCommandLine(const std::vector<std::string> &arguments);

// The help text as --help prints it (German source text, translated by the caller).
const char *HelpText();

} // namespace ui
