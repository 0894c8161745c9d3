// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CommandLine.h"

#include <algorithm>
#include <array>

// Marks a text for Qt's translation tools without linking Qt (the caller translates it).
#define QT_TRANSLATE_NOOP(context, text) text

namespace ui {
namespace {

// Qt's own options that take a value in the next argument (QGuiApplication and QApplication).
constexpr std::array<const char *, 14> QtOptionsWithValue = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin",  "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle", "-display", "-geometry", "-title", "-name", "-style",
    "-stylesheet", "-session"};

bool takesValue(const std::string &argument)
{
    return std::any_of(QtOptionsWithValue.begin(), QtOptionsWithValue.end(),
                       [&](const char *option) { return argument == option; });
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string> &arguments)
{
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            result.help = true;
        } else if (argument == "--lang" || argument.rfind("--lang=", 0) == 0) {
            const bool joined = argument.size() > 6;
            if (!joined && i + 1 == arguments.size()) {
                result.error =
                    QT_TRANSLATE_NOOP("CommandLine", "--lang braucht einen Wert (de oder en):");
                return result;
            }
            const std::string value = joined ? argument.substr(7) : arguments[++i];
            if (value != "de" && value != "en") {
                result.error = QT_TRANSLATE_NOOP(
                    "CommandLine", "unbekannte Sprache für --lang (de oder en):");
                result.detail = value;
                return result;
            }
            result.language = value;
        } else if (argument.rfind("--", 0) == 0 || argument.rfind('-', 0) != 0) {
            result.error = QT_TRANSLATE_NOOP("CommandLine", "unbekannte Option:");
            result.detail = argument;
            return result;
        } else if (takesValue(argument)) {
            ++i; // Qt's option and its value are Qt's
        }
    }
    return result;
}

const char *HelpText()
{
    return QT_TRANSLATE_NOOP(
        "CommandLine",
        "Aufruf: quorvanz [Optionen]\n"
        "\n"
        "Sichtbarkeit der Quorvanz: wie ein Beobachter auf der Bewegungslinie einen Körper\n"
        "sieht, der mit v/c zwischen 0,30 und 0,90 an ihm vorbeifliegt.\n"
        "\n"
        "Optionen:\n"
        "  -h, --help          diese Hilfe zeigen und beenden\n"
        "  --lang de|en        Sprache der Oberfläche (sonst die des Systems)\n"
        "\n"
        "Tasten, auf der Simulation und auf der Informationsseite:\n"
        "  S                   Start\n"
        "  P                   Pause / Weiter\n"
        "  R                   Reset\n"
        "  I                   Info / Simulation\n"
        "  Strg+Q              Ende\n"
        "  Tab, Umschalt+Tab   zum nächsten, zum vorigen Bedienelement\n"
        "  Leertaste, Eingabe  den gewählten Knopf drücken\n"
        "  Pfeiltasten         den gewählten Schieber um einen kleinen Schritt bewegen,\n"
        "                      unter Balken, Rakete und Auto wählen\n"
        "  Bild auf, Bild ab   den gewählten Schieber um einen großen Schritt bewegen\n"
        "  Pos1, Ende          den gewählten Schieber an sein Ende setzen\n");
}

} // namespace ui
