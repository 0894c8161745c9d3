// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CommandLine.h"

#include "ui/Zoom.h"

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

// An option with a value, given as "--name value" or "--name=value". Returns whether `argument`
// is the option; its value goes to `value`, or is empty when missing.
bool withValue(const std::vector<std::string> &arguments, std::size_t &i, const std::string &name,
               std::string &value, bool &missing)
{
    const std::string &argument = arguments[i];
    if (argument == name) {
        missing = i + 1 == arguments.size();
        value = missing ? std::string() : arguments[++i];
        return true;
    }
    if (argument.rfind(name + "=", 0) == 0) {
        value = argument.substr(name.size() + 1);
        missing = false;
        return true;
    }
    return false;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string> &arguments)
{
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        std::string value;
        bool missing = false;
        if (argument == "--help" || argument == "-h") {
            result.help = true;
        } else if (argument == "--fullscreen") {
            result.fullScreen = true;
        } else if (withValue(arguments, i, "--zoom", value, missing)) {
            if (missing) {
                result.error =
                    QT_TRANSLATE_NOOP("CommandLine", "--zoom braucht einen Wert (0,5 bis 4)");
                return result;
            }
            result.zoom = ParseZoom(value.c_str());
            if (result.zoom == 0) {
                result.error = QT_TRANSLATE_NOOP("CommandLine",
                                                 "ungültiger Wert für --zoom (0,5 bis 4):");
                result.detail = value;
                return result;
            }
        } else if (withValue(arguments, i, "--lang", value, missing)) {
            if (missing) {
                result.error =
                    QT_TRANSLATE_NOOP("CommandLine", "--lang braucht einen Wert (de oder en)");
                return result;
            }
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
        "  --zoom F            feste Vergrößerung F von 0,5 bis 4 (1: Pixel für Pixel);\n"
        "                      ohne die Option füllt die Darstellung das Fenster\n"
        "  --fullscreen        im Vollbild starten (für den Beamer)\n"
        "\n"
        "Tasten, auf der Simulation und auf der Informationsseite:\n"
        "  S                   Start\n"
        "  P                   Pause / Weiter\n"
        "  R                   Reset\n"
        "  I                   Info / Simulation\n"
        "  Strg+Q              Ende\n"
        "  F11                 Vollbild ein und aus\n"
        "  Strg+0              Darstellung füllt das Fenster / Pixel für Pixel (1:1)\n"
        "  Tab, Umschalt+Tab   zum nächsten, zum vorigen Bedienelement\n"
        "  Leertaste, Eingabe  den gewählten Knopf drücken\n"
        "  Pfeiltasten         den gewählten Schieber um einen kleinen Schritt bewegen,\n"
        "                      unter Balken, Rakete und Auto wählen\n"
        "  Bild auf, Bild ab   den gewählten Schieber um einen großen Schritt bewegen\n"
        "  Pos1, Ende          den gewählten Schieber an sein Ende setzen\n"
        "  1                   Vorderende am Beobachter\n"
        "  2                   gleich lange Teile (L_K gesehen)\n"
        "  3                   Hinterende am Beobachter\n"
        "                      (1 bis 3 setzen den Körper genau dorthin; ein Lauf hält an)\n"
        "  Strg+S              Bild der Darstellung im Bilder-Ordner speichern (PNG)\n"
        "  Strg+C              Bild der Darstellung in die Zwischenablage kopieren\n"
        "  F1, ?               Tastenhilfe zeigen; F1, Escape oder ein Klick schließen sie\n");
}

} // namespace ui
