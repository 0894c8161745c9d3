// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Language.h"

#include "core/numbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace ui {

QString EnglishTranslationPath = QStringLiteral(":/i18n/quorvanz_en.qm");

namespace {

// Loaded once for the program's life; QCoreApplication keeps a pointer to it.
QTranslator &englishTranslator()
{
    static QTranslator translator;
    return translator;
}

bool loadEnglish(QTranslator &translator)
{
    return translator.load(EnglishTranslationPath) && !translator.isEmpty();
}

} // namespace

Language SystemLanguage()
{
    const QStringList languages = QLocale::system().uiLanguages();
    const QString first = languages.isEmpty() ? QString() : languages.first();
    return first.startsWith(QLatin1String("de")) ? Language::German : Language::English;
}

Language ChooseLanguage(const std::string &option)
{
    if (option == "de")
        return Language::German;
    if (option == "en")
        return Language::English;
    return SystemLanguage();
}

bool UseLanguage(Language language)
{
    QTranslator &english = englishTranslator();
    QCoreApplication::removeTranslator(&english);
    bool inLanguage = true;
    if (language == Language::English) {
        inLanguage = loadEnglish(english);
        if (inLanguage)
            QCoreApplication::installTranslator(&english);
    }
    // Every number on every screen takes the separator of the language the texts are in, so
    // that a formula, its sentence and the read-outs beside it agree whatever LC_NUMERIC says.
    const bool inEnglish = language == Language::English && inLanguage;
    core::SetDecimalSeparator(inEnglish ? "." : ",");
    return inLanguage;
}

QString TranslateEarly(Language language, const char *context, const char *text)
{
    if (language == Language::English) {
        QTranslator translator;
        if (loadEnglish(translator)) {
            const QString translated = translator.translate(context, text);
            if (!translated.isEmpty())
                return translated;
        }
    }
    return QString::fromUtf8(text);
}

} // namespace ui
