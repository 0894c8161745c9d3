// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CommandLine.h"

#include "core/Zoom.h"

#include <algorithm>
#include <array>
#include <cstdlib>

// Marks a text for Qt's translation tools without linking Qt (the caller translates it).
#define QT_TRANSLATE_NOOP(context, text) text

namespace core {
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

// Compares whole words, so "-style" matches here while "-style=fusion" does not and is left to
// qtOption. ParseCommandLine has to know the difference, since only a match here makes it step
// over the next argument.
bool takesValue(const std::string &argument)
{
    return std::any_of(QtOptionsWithValue.begin(), QtOptionsWithValue.end(),
                       [&](const char *option) { return argument == option; });
}

// Accepts Qt options that fill a single argument. The flags must match whole; the "=" forms match
// by their beginning, as rfind(option, 0) can find the text only at position 0. Since the "="
// belongs to the prefix, "-style=" does not swallow "-stylesheet=x", which has its own entry.
bool qtOption(const std::string &argument)
{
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
    const std::string &argument = arguments[i];
    // The separate form takes the next argument as the value whatever it looks like: "--zoom
    // --help" yields the value "--help". Stepping `i`, which is the caller's loop index, keeps
    // that value from being read again as an option. As the last argument, the option leaves `i`
    // alone and sets `missing`.
    if (argument == name) {
        missing = i + 1 == arguments.size();
        value = missing ? std::string() : arguments[++i];
        return true;
    }
    // The "=" is part of the comparison, so "--zoomed" is not taken for "--zoom". "--zoom=1.5" is
    // cut at 6 + 1 and gives "1.5"; "--zoom=" gives an empty value with `missing` false, which
    // lets the caller report the two cases differently.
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
    // Plain char may be signed, which would make bytes from 0x80 up negative and the range
    // comparisons below wrong.
    const auto byte = [&](std::size_t j) { return static_cast<unsigned char>(text[j]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    // Leads 0x80 to 0xc1 yield 0: up to 0xbf they are continuation bytes, and 0xc0 and 0xc1 could
    // only begin overlong forms. The byte 0xe2 that starts "€" (e2 82 ac) yields 3.
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    // The size check has to come before the loop, which reads up to text[i + length - 1].
    if (length == 0 || lead > 0xf4 || i + length > text.size())
        return 0;
    for (std::size_t j = 1; j < length; ++j)
        if ((byte(i + j) & 0xc0) != 0x80)
            return 0;
    // Some leads allow only part of the continuation range for their second byte: after 0xe0 and
    // 0xf0 low values would be overlong, after 0xed high ones would be surrogates, and after 0xf4
    // high ones would pass U+10FFFF. The length is at least 2 here, so this byte exists.
    const unsigned char second = byte(i + 1);
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0)
        || (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second >= 0x90))
        return 0;
    return length;
}

// Writes one byte as four visible characters, high half first: 0x1b becomes "\x1b". The parameter
// must be unsigned, or the shift could give a negative index.
std::string hexByte(unsigned char value)
{
    static const char digits[] = "0123456789abcdef";
    return std::string("\\x") + digits[value >> 4] + digits[value & 0xf];
}

} // namespace

// Makes a user's argument fit to stand in a one-line message: control characters, line breaks
// among them, and bytes that are not valid UTF-8 become hex escapes, and a long text is cut. Valid
// characters are copied whole, so the result stays valid UTF-8.
std::string ShownArgument(const std::string &argument)
{
    // An empty argument would otherwise leave nothing to see after the message's colon.
    if (argument.empty())
        return "\"\"";
    std::string shown;
    int characters = 0;
    for (std::size_t i = 0; i < argument.size(); ++characters) {
        // Tested only while input remains, so an argument of exactly MaxShownCharacters appears in
        // full, without the ellipsis. An escape counts as one character here, although it is
        // printed as four or eight.
        if (characters == MaxShownCharacters)
            return shown + "…";
        const std::size_t length = utf8Length(argument, i);
        const auto lead = static_cast<unsigned char>(argument[i]);
        // C0 controls and DEL; C1 controls are U+0080 to U+009F, written 0xc2 0x80 to 0xc2 0x9f.
        const bool control = lead < 0x20 || lead == 0x7f
                             || (length == 2 && lead == 0xc2
                                 && static_cast<unsigned char>(argument[i + 1]) < 0xa0);
        // An invalid lead costs one byte only, and decoding resumes at the next, so one bad byte
        // does not hide the valid text behind it.
        if (length == 0 || control) {
            shown += hexByte(lead);
            ++i;
            // U+0085, stored as c2 85, becomes "\xc2\x85". If the second byte were left for the
            // next round, it would be counted as a further character.
            if (control && length == 2) // both bytes of a C1 control
                shown += hexByte(static_cast<unsigned char>(argument[i++]));
        } else {
            shown.append(argument, i, length);
            i += length;
        }
    }
    return shown;
}

// Expects the arguments without the program's name, since any word that is no known option is
// refused. The first error ends the parse, with the options read so far kept in the result;
// `error` holds the untranslated source text. --help and --version do not end it, so a later
// mistake is still reported beside them. Of repeated options the last one counts.
CommandLine ParseCommandLine(const std::vector<std::string> &arguments)
{
    CommandLine result;
    // The index also moves inside the body, in withValue and in the branch for Qt's options,
    // wherever an option uses up the argument after it.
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
            // A result of 0 is treated as a refused text; it cannot be a real zoom, as the range
            // starts at 0.5.
            result.zoom = ParseZoom(value.c_str());
            if (result.zoom == 0) {
                result.error = QT_TRANSLATE_NOOP("CommandLine",
                                                 "ungültiger Wert für --zoom (0,5 bis 4):");
                // The user's text is kept apart from `error`, so that the message remains a fixed
                // string the translation can look up.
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
            // Only these exact lower-case codes pass: "DE" and "de_DE" are refused.
            if (value != "de" && value != "en") {
                result.error = QT_TRANSLATE_NOOP(
                    "CommandLine", "unbekannte Sprache für --lang (de oder en):");
                result.detail = ShownArgument(value);
                return result;
            }
            result.language = value;
        } else if (takesValue(argument)) {
            // Qt's option and its value are Qt's; the platform is noted.
            if (argument == "-platform" && i + 1 < arguments.size())
                result.platform = arguments[i + 1];
            // Skips the value so that it is not refused as an unknown option. If Qt's option comes
            // last, the index passes the end and the loop stops without an error.
            ++i;
        } else if (!qtOption(argument)) {
            // Words without a dash, such as a file name, end up here too.
            result.error = QT_TRANSLATE_NOOP("CommandLine", "unbekannte Option:");
            result.detail = ShownArgument(argument);
            return result;
        }
    }
    return result;
}

namespace {

// --help lists each key as "  KEY" padded to this column (in characters), then what it does.
constexpr int ActColumn = 22;

// The number of characters of a UTF-8 text: the column counts what the help's reader sees.
int characters(const std::string &text)
{
    // Continuation bytes have the form 10xxxxxx and are left out, so "für", four bytes long,
    // counts 3. Padding by size() would shift the column after each umlaut.
    int n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The lines of a text, split at "\n".
std::vector<std::string> lines(const std::string &text)
{
    // Yields at least one line, even for an empty text, so each key gets a row in KeyTable. A "\n"
    // at the end would add an empty last line.
    std::vector<std::string> result;
    for (std::size_t begin = 0;;) {
        const std::size_t end = text.find('\n', begin);
        result.push_back(text.substr(begin, end == std::string::npos ? end : end - begin));
        if (end == std::string::npos)
            return result;
        begin = end + 1;
    }
}

} // namespace

// Stands in where a translating function is expected and leaves the German source text as it is.
std::string Untranslated(const char *source)
{
    return source;
}

// The order here is the order of the rows in KeyTable and HelpText. The list is built at the first
// call and then kept, so references into it, such as those KeyOf returns, stay valid.
const std::vector<KeyEntry> &Keys()
{
    using A = KeyAction;
    // Each entry holds the action, the key in a fixed form that is not marked for translation, the
    // key's name as shown, and the help text. Entries with A::None only describe keys for the
    // list. A "\n" in a help text starts a new row under the same key.
    static const std::vector<KeyEntry> keys = {
        {A::Start, "S", QT_TRANSLATE_NOOP("CommandLine", "S"),
         QT_TRANSLATE_NOOP("CommandLine", "Start")},
        {A::PauseOrContinue, "P", QT_TRANSLATE_NOOP("CommandLine", "P"),
         QT_TRANSLATE_NOOP("CommandLine", "Pause / Weiter")},
        {A::Reset, "R", QT_TRANSLATE_NOOP("CommandLine", "R"),
         QT_TRANSLATE_NOOP("CommandLine", "Reset")},
        {A::InfoOrSimulation, "I", QT_TRANSLATE_NOOP("CommandLine", "I"),
         QT_TRANSLATE_NOOP("CommandLine", "Info / Simulation")},
        {A::LightPaths, "L", QT_TRANSLATE_NOOP("CommandLine", "L"),
         QT_TRANSLATE_NOOP("CommandLine", "Lichtwege: das Raum-Zeit-Diagramm zeigen und verbergen")},
        {A::SeenPlace, "O", QT_TRANSLATE_NOOP("CommandLine", "O"),
         QT_TRANSLATE_NOOP("CommandLine", "Ort wie gesehen: das Bild dort, wo sein Licht ausging")},
        {A::Model, "M", QT_TRANSLATE_NOOP("CommandLine", "M"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "Modell: relativistisch / ohne Kontraktion / ohne Laufzeit")},
        {A::Predict, "V", QT_TRANSLATE_NOOP("CommandLine", "V"),
         QT_TRANSLATE_NOOP("CommandLine", "Vorhersage: die gesehene Reihe verbergen und zeigen")},
        {A::ResetAll, "Ctrl+R", QT_TRANSLATE_NOOP("CommandLine", "Strg+R"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "alles zurück wie beim Start: Objekt, v/c, Tempo, Ort, Modell,\n"
                           "Ort wie gesehen, Lichtwege, große Schrift, Vorhersage")},
        {A::Quit, "Ctrl+Q", QT_TRANSLATE_NOOP("CommandLine", "Strg+Q"),
         QT_TRANSLATE_NOOP("CommandLine", "Ende")},
        {A::FullScreen, "F11", QT_TRANSLATE_NOOP("CommandLine", "F11"),
         QT_TRANSLATE_NOOP("CommandLine", "Vollbild ein und aus")},
        {A::LeaveFullScreen, "Esc", QT_TRANSLATE_NOOP("CommandLine", "Escape"),
         QT_TRANSLATE_NOOP("CommandLine", "Vollbild verlassen")},
        {A::LargeText, "B", QT_TRANSLATE_NOOP("CommandLine", "B"),
         QT_TRANSLATE_NOOP("CommandLine", "große Schrift für den Beamer ein und aus")},
        {A::Zoom, "Ctrl+0", QT_TRANSLATE_NOOP("CommandLine", "Strg+0"),
         QT_TRANSLATE_NOOP("CommandLine", "Darstellung füllt das Fenster / Pixel für Pixel (1:1)")},
        {A::None, "", QT_TRANSLATE_NOOP("CommandLine", "Tab, Umschalt+Tab"),
         QT_TRANSLATE_NOOP("CommandLine", "zum nächsten, zum vorigen Bedienelement")},
        {A::None, "", QT_TRANSLATE_NOOP("CommandLine", "Leertaste, Eingabe"),
         QT_TRANSLATE_NOOP("CommandLine", "den gewählten Knopf drücken")},
        {A::None, "", QT_TRANSLATE_NOOP("CommandLine", "Pfeiltasten"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "den gewählten Schieber um einen kleinen Schritt bewegen\n"
                           "(das Objekt um 1 px), unter Balken, Rakete und Auto wählen")},
        {A::None, "", QT_TRANSLATE_NOOP("CommandLine", "Umschalt+Pfeile"),
         QT_TRANSLATE_NOOP("CommandLine", "das Objekt um 0,1 px bewegen")},
        {A::None, "", QT_TRANSLATE_NOOP("CommandLine", "Bild auf, Bild ab"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "den gewählten Schieber um einen großen Schritt bewegen\n"
                           "(das Objekt um 10 px, wie ein Klick neben den Schieber)")},
        {A::None, "", QT_TRANSLATE_NOOP("CommandLine", "Pos1, Ende"),
         QT_TRANSLATE_NOOP("CommandLine", "den gewählten Schieber an sein Ende setzen")},
        {A::Moment1, "1", QT_TRANSLATE_NOOP("CommandLine", "1"),
         QT_TRANSLATE_NOOP("CommandLine", "Vorderende am Beobachter")},
        {A::Moment2, "2", QT_TRANSLATE_NOOP("CommandLine", "2"),
         QT_TRANSLATE_NOOP("CommandLine", "gleich lange gesehene Teile: gesehene Länge = L_K\n"
                                          "(ohne Längenkontraktion = L_0)")},
        {A::Moment3, "3", QT_TRANSLATE_NOOP("CommandLine", "3"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "Hinterende am Beobachter\n"
                           "(1 bis 3 setzen das Objekt genau dorthin; ein Lauf hält an)")},
        {A::Save, "Ctrl+S", QT_TRANSLATE_NOOP("CommandLine", "Strg+S"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "Bild der Darstellung im Bilder-Ordner speichern (PNG)")},
        {A::SaveWorksheet, "Ctrl+Shift+S", QT_TRANSLATE_NOOP("CommandLine", "Strg+Umschalt+S"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "Bild für ein Arbeitsblatt speichern: die Reihen (und das\n"
                           "Diagramm) auf Weiß, ohne Bedienfeld")},
        {A::Copy, "Ctrl+C", QT_TRANSLATE_NOOP("CommandLine", "Strg+C"),
         QT_TRANSLATE_NOOP("CommandLine", "Bild der Darstellung in die Zwischenablage kopieren")},
        {A::KeyHelp, "F1|?", QT_TRANSLATE_NOOP("CommandLine", "F1, ?"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "Tastenhilfe zeigen; F1, Escape oder ein Klick schließen sie")},
    };
    return keys;
}

// None is shared by several entries and so names no single one: asking for it aborts, as does an
// action that has no entry in Keys().
const KeyEntry &KeyOf(KeyAction action)
{
    for (const KeyEntry &entry : Keys())
        if (entry.action == action && action != KeyAction::None)
            return entry;
    std::abort(); // every action but None has its entry
}

std::vector<KeyRow> KeyTable(const Translate &inLanguage)
{
    std::vector<KeyRow> table;
    for (const KeyEntry &entry : Keys()) {
        std::string key = inLanguage(entry.key);
        for (const std::string &line : lines(inLanguage(entry.help))) {
            // The row takes its copy of the key before the clear. Ctrl+R, with two lines of help,
            // gives one row with the key's name and one with an empty name; both carry the action
            // and the untranslated key, by which a row can still be matched to its entry.
            table.push_back({key, line, entry.action, entry.key});
            key.clear(); // the lines after the first go on from it
        }
    }
    return table;
}

std::string HelpText(const Translate &inLanguage)
{
    // The option list is translated as one block, so a translation has to keep its columns itself;
    // the key list below is aligned by the code.
    std::string help = inLanguage(QT_TRANSLATE_NOOP(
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
        "                      ohne die Option nur im Vollbild\n"));
    help += "\n";
    help += inLanguage(
        QT_TRANSLATE_NOOP("CommandLine", "Tasten, auf der Simulation und auf der Informationsseite:"));
    help += "\n";
    for (const KeyRow &row : KeyTable(inLanguage)) {
        help += "  " + row.key;
        // "S" gets 22 - 2 - 1 = 19 spaces, so its text starts in column 22; a continuation row
        // with its empty key gets 20 and lines up below. The minimum of 1 keeps a long translated
        // key apart from its text and stops a negative number from turning into a huge string
        // length.
        help += std::string(std::max(1, ActColumn - 2 - characters(row.key)), ' ');
        help += row.act + "\n";
    }
    help += "\n";
    help += inLanguage(QT_TRANSLATE_NOOP(
        "CommandLine", "Simulationsgeschwindigkeit: rechts schneller, daneben die Dauer eines Laufs."));
    help += "\n";
    return help;
}

} // namespace core
