// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CommandLine.h"

#include "ui/Zoom.h"

#include <algorithm>
#include <array>

// Marks a text for Qt's translation tools without linking Qt (the caller translates it).
#define QT_TRANSLATE_NOOP(context, text) text

namespace ui {
namespace {

// Qt's own options, as Qt documents them for QGuiApplication, QApplication and X11 (a single dash;
// an unknown single-dash word is refused like an unknown long option). These take a value in the
// next argument:
constexpr std::array<const char *, 14> QtOptionsWithValue = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin",  "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle", "-display", "-geometry", "-title", "-name", "-style",
    "-stylesheet", "-session"};
// these stand alone:
constexpr std::array<const char *, 5> QtFlags = {"-reverse", "-widgetcount", "-nograb", "-dograb",
                                                 "-sync"};
// and these take their value after "=":
constexpr std::array<const char *, 3> QtOptionsWithEquals = {"-style=", "-stylesheet=",
                                                             "-qmljsdebugger="};

// Compares contents, since `argument` is a std::string, and wants the whole word to match:
// "-style" takes the next argument, while "-style=fusion" does not and is left to qtOption.
bool takesValue(const std::string &argument)
{
    return std::any_of(QtOptionsWithValue.begin(), QtOptionsWithValue.end(),
                       [&](const char *option) { return argument == option; });
}

// ParseCommandLine asks this last, after its own options and takesValue, so a word that fails here
// is reported as unknown.
bool qtOption(const std::string &argument)
{
    // The flags must match in full. The second list is compared as a prefix, because the value
    // follows in the same word: "-style=fusion" begins with "-style=". Each entry ends in "=", so
    // "-stylesheet=x" does not match "-style=".
    return std::any_of(QtFlags.begin(), QtFlags.end(),
                       [&](const char *option) { return argument == option; })
           || std::any_of(QtOptionsWithEquals.begin(), QtOptionsWithEquals.end(),
                          [&](const char *option) { return argument.rfind(option, 0) == 0; });
}

// An option with a value, given as "--name value" or "--name=value". Returns whether `argument`
// is the option; its value goes to `value`, or is empty when missing.
bool withValue(const std::vector<std::string> &arguments, std::size_t &i, const std::string &name,
               std::string &value, bool &missing)
{
    // A reference into the vector, which nothing here resizes, so it still names the option after
    // `i` has moved on to the value.
    const std::string &argument = arguments[i];
    if (argument == name) {
        // Only an option at the very end counts as missing its value. Otherwise the next argument
        // is taken whatever it looks like: "--zoom --help" gives the value "--help". The `++i`
        // moves the caller's index, so that its loop does not read the value as an option of its
        // own.
        missing = i + 1 == arguments.size();
        value = missing ? std::string() : arguments[++i];
        return true;
    }
    // The "=" is part of the comparison, so "--zoomed" is not taken for "--zoom". "--zoom=" gives
    // an empty value with `missing` false, which lets the caller tell an empty value from an
    // absent one.
    if (argument.rfind(name + "=", 0) == 0) {
        value = argument.substr(name.size() + 1);
        missing = false;
        return true;
    }
    return false;
}

// The length of the valid UTF-8 sequence at text[i], or 0 where the byte there starts none
// (a stray continuation byte, a sequence cut short, an overlong form, a surrogate, or a code
// point past U+10FFFF).
std::size_t utf8Length(const std::string &text, std::size_t i)
{
    // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and the
    // range comparisons below would fail.
    const auto byte = [&](std::size_t j) { return static_cast<unsigned char>(text[j]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    // Continuation bytes (0x80 to 0xbf) fall through to 0, and so do 0xc0 and 0xc1, which could
    // only begin overlong two-byte forms.
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    // The length is checked against the text's end before the loop reads the following bytes.
    if (length == 0 || lead > 0xf4 || i + length > text.size())
        return 0;
    for (std::size_t j = 1; j < length; ++j)
        if ((byte(i + j) & 0xc0) != 0x80)
            return 0;
    const unsigned char second = byte(i + 1);
    // Four lead bytes allow only part of the continuation range for the second byte. After 0xe0 or
    // 0xf0 a low one makes an overlong form, after 0xed a high one makes a surrogate (0xed 0xa0
    // 0x80 would be U+D800), and after 0xf4 a high one goes past U+10FFFF.
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0)
        || (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second >= 0x90))
        return 0;
    return length;
}

// The high four bits give the first digit and the low four the second: 0x1b becomes \x1b.
std::string hexByte(unsigned char value)
{
    static const char digits[] = "0123456789abcdef";
    return std::string("\\x") + digits[value >> 4] + digits[value & 0xf];
}

} // namespace

// Makes an argument printable for an error message: valid characters are copied whole, while
// control characters and bytes that are not valid UTF-8 appear as \x and two hex digits, so that
// they cannot act on the terminal or break the text's encoding.
std::string ShownArgument(const std::string &argument)
{
    // An empty argument would leave nothing to see after the message's colon, so it is shown as a
    // pair of quotes.
    if (argument.empty())
        return "\"\"";
    std::string shown;
    // Counts turns of the loop, not bytes or columns: a copied character, an escaped stray byte
    // and an escaped C1 control each count as one.
    int characters = 0;
    for (std::size_t i = 0; i < argument.size(); ++characters) {
        // Tested only while input is left, so an argument of exactly MaxShownCharacters characters
        // is shown without the ellipsis.
        if (characters == MaxShownCharacters)
            return shown + "…";
        const std::size_t length = utf8Length(argument, i);
        const auto lead = static_cast<unsigned char>(argument[i]);
        // C0 controls and DEL; C1 controls are U+0080 to U+009F, written 0xc2 0x80 to 0xc2 0x9f.
        const bool control = lead < 0x20 || lead == 0x7f
                             || (length == 2 && lead == 0xc2
                                 && static_cast<unsigned char>(argument[i + 1]) < 0xa0);
        // After an invalid byte, decoding resumes at the very next one, so a cut sequence loses no
        // readable text: 0xe2 followed by "A" is shown as \xe2A.
        if (length == 0 || control) {
            shown += hexByte(lead);
            ++i;
            if (control && length == 2) // both bytes of a C1 control
                shown += hexByte(static_cast<unsigned char>(argument[i++]));
        } else {
            shown.append(argument, i, length);
            i += length;
        }
    }
    return shown;
}

// Reads the arguments once from left to right and returns at the first error, with `error` set and
// the options before it already stored. The first element is parsed like the rest, so the
// program's name must not be in the list. --help and --version do not end the parse: an unknown
// option after them is still an error. When an option is repeated, the last one counts.
CommandLine ParseCommandLine(const std::vector<std::string> &arguments)
{
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        std::string value;
        bool missing = false;
        if (argument == "--help" || argument == "-h") {
            result.help = true;
        } else if (argument == "--version") {
            result.version = true;
        } else if (argument == "--fullscreen") {
            result.fullScreen = true;
        } else if (argument == "--diagram") {
            result.diagram = true;
        } else if (argument == "--large" || argument == "--no-large") {
            result.large = argument == "--large";
        } else if (withValue(arguments, i, "--zoom", value, missing)) {
            // `missing` has to be tested before value.empty(), because withValue leaves the value
            // empty in both cases.
            if (missing) {
                result.error =
                    QT_TRANSLATE_NOOP("CommandLine", "--zoom braucht einen Wert (0,5 bis 4)");
                return result;
            }
            if (value.empty()) {
                result.error =
                    QT_TRANSLATE_NOOP("CommandLine", "leerer Wert für --zoom (0,5 bis 4)");
                return result;
            }
            result.zoom = ParseZoom(value.c_str());
            // Zero stands for a value ParseZoom did not accept. The message stays a fixed text,
            // which can be looked up for translation, and the user's word goes separately into
            // `detail`.
            if (result.zoom == 0) {
                result.error = QT_TRANSLATE_NOOP("CommandLine",
                                                 "ungültiger Wert für --zoom (0,5 bis 4):");
                result.detail = ShownArgument(value);
                return result;
            }
        } else if (withValue(arguments, i, "--lang", value, missing)) {
            if (missing) {
                result.error =
                    QT_TRANSLATE_NOOP("CommandLine", "--lang braucht einen Wert (de oder en)");
                return result;
            }
            if (value.empty()) {
                result.error =
                    QT_TRANSLATE_NOOP("CommandLine", "leerer Wert für --lang (de oder en)");
                return result;
            }
            if (value != "de" && value != "en") {
                result.error = QT_TRANSLATE_NOOP(
                    "CommandLine", "unbekannte Sprache für --lang (de oder en):");
                result.detail = ShownArgument(value);
                return result;
            }
            // Stored only after the check, so the parser never puts anything but "de" or "en"
            // here.
            result.language = value;
        } else if (takesValue(argument)) {
            // Qt's option and its value are Qt's; the platform is noted.
            if (argument == "-platform" && i + 1 < arguments.size())
                result.platform = arguments[i + 1];
            // Steps over the value, so that a window title such as "--help" is not read as an
            // option.
            ++i;
        } else if (!qtOption(argument)) {
            // Words without a dash and empty arguments end up here too, since no branch accepts
            // them.
            result.error = QT_TRANSLATE_NOOP("CommandLine", "unbekannte Option:");
            result.detail = ShownArgument(argument);
            return result;
        }
    }
    return result;
}

namespace {

// --help lists each key as "  KEY" padded to this column, then what it does.
constexpr int ActColumn = 22;

// The text without blanks at either end.
std::string trimmed(const std::string &text)
{
    // Once a non-blank character is found, the search from the other end must find one as well, so
    // the length below is well defined.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The byte where the character `count` of a UTF-8 text begins (or the text's end): the column
// counts characters, as the help's reader sees them, not bytes.
std::size_t characterOffset(const std::string &text, int count)
{
    // Each turn steps over one lead byte and then its continuation bytes (10xxxxxx). For "für" and
    // a count of 3 the result is 4, as "ü" takes two bytes. A shorter text gives its size, which
    // substr accepts and turns into an empty rest.
    std::size_t i = 0;
    for (int n = 0; i < text.size() && n < count; ++n)
        do
            ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80);
    return i;
}

} // namespace

// Takes the table of keys out of a help text by its layout alone: the heading is the last
// unindented line that ends in a colon, and the rows are the indented lines directly below it. A
// translated text works too if it keeps this layout and the column.
std::vector<KeyRow> KeyTable(const std::string &help)
{
    std::vector<std::string> lines;
    for (std::size_t begin = 0;;) {
        const std::size_t end = help.find('\n', begin);
        lines.push_back(help.substr(begin, end == std::string::npos ? end : end - begin));
        if (end == std::string::npos)
            break;
        begin = end + 1;
    }
    // Without a heading this stays past the end, and the table comes out empty.
    std::size_t first = lines.size();
    // There is no break, because a later heading replaces an earlier one: in HelpText "Optionen:"
    // matches first, then the line beginning with "Tasten".
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = trimmed(lines[i]);
        if (!lines[i].starts_with(' ') && !line.empty() && line.back() == ':')
            first = i + 1;
    }
    std::vector<KeyRow> table;
    // The blank line after the keys ends the table. A continuation line, blank up to the column,
    // becomes a row with an empty key.
    for (std::size_t i = first; i < lines.size() && lines[i].starts_with(' '); ++i) {
        const std::size_t split = characterOffset(lines[i], ActColumn);
        table.push_back({trimmed(lines[i].substr(0, split)), trimmed(lines[i].substr(split))});
    }
    return table;
}

// Returns the German source text, as the macro above only passes its text through. KeyTable
// depends on this layout: descriptions must begin at character 22, no unindented line after the
// key heading may end in a colon, and a blank line inside the list of keys would cut the table
// short.
const char *HelpText()
{
    return QT_TRANSLATE_NOOP(
        "CommandLine",
        "Aufruf: quorvanz [Optionen]\n"
        "\n"
        "Sichtbarkeit der Quorvanz: wie ein Beobachter auf der Bewegungslinie ein Objekt\n"
        "sieht, das mit v/c zwischen 0,30 und 0,90 an ihm vorbeifliegt.\n"
        "\n"
        "Optionen:\n"
        "  -h, --help          diese Hilfe zeigen und beenden\n"
        "  --version           Name und Version zeigen und beenden\n"
        "  --lang de|en        Sprache der Oberfläche (sonst die des Systems)\n"
        "  --zoom F            feste Vergrößerung F von 0,5 bis 4 (1: Pixel für Pixel);\n"
        "                      ohne die Option füllt die Darstellung das Fenster\n"
        "  --fullscreen        im Vollbild starten (für den Beamer)\n"
        "  --diagram           mit dem Diagramm der Lichtwege starten\n"
        "  --large, --no-large große Schrift für den Beamer ein, aus;\n"
        "                      ohne die Option nur im Vollbild\n"
        "\n"
        "Tasten, auf der Simulation und auf der Informationsseite:\n"
        "  S                   Start\n"
        "  P                   Pause / Weiter\n"
        "  R                   Reset\n"
        "  I                   Info / Simulation\n"
        "  L                   Lichtwege: das Raum-Zeit-Diagramm zeigen und verbergen\n"
        "  O                   Ort wie gesehen: das Bild dort, wo sein Licht ausging\n"
        "  M                   Modell: relativistisch / ohne Kontraktion / ohne Laufzeit\n"
        "  V                   Vorhersage: die gesehene Reihe verbergen und zeigen\n"
        "  Strg+R              alles zurück wie beim Start: Objekt, v/c, Tempo, Ort, Modell,\n"
        "                      Ort wie gesehen, Lichtwege, große Schrift, Vorhersage\n"
        "  Strg+Q              Ende\n"
        "  F11                 Vollbild ein und aus\n"
        "  Escape              Vollbild verlassen\n"
        "  B                   große Schrift für den Beamer ein und aus\n"
        "  Strg+0              Darstellung füllt das Fenster / Pixel für Pixel (1:1)\n"
        "  Tab, Umschalt+Tab   zum nächsten, zum vorigen Bedienelement\n"
        "  Leertaste, Eingabe  den gewählten Knopf drücken\n"
        "  Pfeiltasten         den gewählten Schieber um einen kleinen Schritt bewegen\n"
        "                      (das Objekt um 1 px), unter Balken, Rakete und Auto wählen\n"
        "  Umschalt+Pfeile     das Objekt um 0,1 px bewegen\n"
        "  Bild auf, Bild ab   den gewählten Schieber um einen großen Schritt bewegen\n"
        "                      (das Objekt um 10 px, wie ein Klick neben den Schieber)\n"
        "  Pos1, Ende          den gewählten Schieber an sein Ende setzen\n"
        "  1                   Vorderende am Beobachter\n"
        "  2                   gleich lange gesehene Teile: gesehene Länge = L_K\n"
        "                      (ohne Längenkontraktion = L_0)\n"
        "  3                   Hinterende am Beobachter\n"
        "                      (1 bis 3 setzen das Objekt genau dorthin; ein Lauf hält an)\n"
        "  Strg+S              Bild der Darstellung im Bilder-Ordner speichern (PNG)\n"
        "  Strg+Umschalt+S     Bild für ein Arbeitsblatt speichern: die Reihen (und das\n"
        "                      Diagramm) auf Weiß, ohne Bedienfeld\n"
        "  Strg+C              Bild der Darstellung in die Zwischenablage kopieren\n"
        "  F1, ?               Tastenhilfe zeigen; F1, Escape oder ein Klick schließen sie\n"
        "\n"
        "Simulationsgeschwindigkeit: rechts schneller, daneben die Dauer eines Laufs.\n");
}

} // namespace ui
