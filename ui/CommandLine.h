// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: the options it takes and the help text that lists them together
// with the program's keys. Links no Qt, so it runs before the application object exists (and
// without a display). Qt's own documented options (one dash, such as -style) are left to Qt; any
// other word is refused and named, with one dash or two.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ui {

struct CommandLine {
    bool help = false;
    bool version = false; // --version: the name and version, nothing else
    std::string language; // "de" or "en" from --lang; empty: the system's
    double zoom = 0;      // from --zoom, 0.5 to 4; 0: the zoom follows the window
    bool fullScreen = false;
    bool diagram = false; // --diagram: the light-path diagram shown from the start
    // --large, --no-large (the last given counts): the projector mode on or off from the start;
    // neither: on in full screen.
    std::optional<bool> large;
    std::string platform; // the value of Qt's -platform; empty: none given
    std::string error;    // one line saying what is wrong (German source text, with `detail`)
    std::string detail;   // the argument it is about, as ShownArgument shows it
};

CommandLine ParseCommandLine(const std::vector<std::string> &arguments);

// An argument as a message shows it, safe on any terminal: at most MaxShownCharacters characters
// (then "…"), every byte that is not part of valid UTF-8 text and every control character as
// \xNN, and an empty argument as "".
inline constexpr int MaxShownCharacters = 40;
std::string ShownArgument(const std::string &argument);

// The help text as --help prints it (German source text, translated by the caller).
const char *HelpText();

// The program's keys, as the key help shows them: the block of indented lines under the help
// text's last heading (a line in the first column that ends in ":"), each split at the column
// where --help lists what a key does. A line that goes on from the one before has no key.
// `help` is HelpText(), translated or not.
struct KeyRow {
    std::string key, act;
};
std::vector<KeyRow> KeyTable(const std::string &help);

} // namespace ui
