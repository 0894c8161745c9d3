// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: the options it takes and the help text that lists them together
// with the program's keys. Links no Qt, so it runs before the application object exists (and
// without a display). Qt's own documented options (one dash, such as -style) are left to Qt; any
// other word is refused and named, with one dash or two.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace core {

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

// A text of the program in the language shown: the German source text of a message of the
// context "CommandLine" in, its translation out. Untranslated, the source text itself.
using Translate = std::function<std::string(const char *source)>;
std::string Untranslated(const char *source);

// What one of the program's keys does. None: a key that the focused control takes itself (Tab,
// the arrows ...), listed for the help only.
enum class KeyAction {
    None, Start, PauseOrContinue, Reset, InfoOrSimulation, LightPaths, SeenPlace, Model, Predict,
    ResetAll, Quit, FullScreen, LeaveFullScreen, LargeText, Zoom, Moment1, Moment2, Moment3,
    Save, SaveWorksheet, Copy, KeyHelp,
};

// The program's keys: the one list that the key handler, --help, the key help, the menus and the
// controls' tooltips and descriptions take them from, in the order the help lists them.
struct KeyEntry {
    KeyAction action;
    // The keys that act, as the handler matches them, in Qt's portable key names, more than one
    // separated by "|" ("F1|?"); empty for None. A letter or "?" acts with Shift too.
    const char *chords;
    const char *key;  // the keys as the help names them (German source text): "Strg+Q"
    const char *help; // what they do (German source text); "\n" starts a line that goes on
};
const std::vector<KeyEntry> &Keys();
// The entry of an action (not None).
const KeyEntry &KeyOf(KeyAction action);

// The help text as --help prints it, in the language `inLanguage` gives: the options, then every
// key of Keys() with what it does, each key padded to the column of its help.
std::string HelpText(const Translate &inLanguage = Untranslated);

// The program's keys as the key help shows them, in the language `inLanguage` gives: a row per
// line of Keys()' help; a line that goes on from the one before has no key. `action` and
// `sourceKey` (the key as the German source names it) are the entry's, on every row of it.
struct KeyRow {
    std::string key, act;
    KeyAction action = KeyAction::None;
    std::string sourceKey;
};
std::vector<KeyRow> KeyTable(const Translate &inLanguage = Untranslated);

} // namespace core
