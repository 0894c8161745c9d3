// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language: German (the source language and the default for any German locale) or
// English (for any other). Qt's translation system carries the English texts; the decimal
// separator goes with the language.
#pragma once

#include <QString>

#include <string>

namespace ui {

enum class Language { German, English };

// From the system, as Qt reads it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): German for any German
// locale, otherwise English.
Language SystemLanguage();

// "de" or "en" as --lang gives it; empty: the system's.
Language ChooseLanguage(const std::string &option);

// Loads the translation for `language` and makes it the application's, with the decimal
// separator of the language the texts are then in (German ",", English "."), whatever the
// locale's number format. Needs the application object. A translation that is missing or broken
// leaves the texts German. Returns whether the texts are in `language`.
bool UseLanguage(Language language);

// A text of `context` in `language`, without the application object (for --help and the
// messages before the window); the German source where there is no translation.
QString TranslateEarly(Language language, const char *context, const char *text);

// Where the compiled English translation lies (a resource); tests may point it elsewhere.
extern QString EnglishTranslationPath;

} // namespace ui
