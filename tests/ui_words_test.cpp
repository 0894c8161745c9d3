// SPDX-License-Identifier: GPL-3.0-or-later
// The words a student reads and a screen reader speaks, in both languages: three terms for the
// three lengths (rest length, measured, seen) on the info page and in every control's name,
// description and tooltip; the rest-length shares never called "real"; no "apparent" against
// "seen"; the object never a "body"; no "∓", which the page's fonts lack.
#include "gui_support.h"

#include "core/CommandLine.h"
#include "core/Glossary.h"
#include "core/InfoPage.h"
#include "ui/InfoPageDrawing.h"
#include "ui/Language.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>

namespace {

struct Terms {
    ui::Language language;
    const char *restLength, *measured, *seen;
    const char *forbidden; // patterns, case-insensitive
    const char *body;
};

const Terms German{ui::Language::German, "Ruhelänge", "gemessen", "gesehen",
                   "\\breal(e|en|er|es)?\\b|scheinbar|schon entfernend|∓", "Körper"};
const Terms English{ui::Language::English, "rest length", "measured", "seen",
                    "\\breal\\b|apparent|∓", "\\bbody\\b"};

void PrintTo(const Terms &terms, std::ostream *out)
{
    *out << (terms.language == ui::Language::German ? "German" : "English");
}

class WordsInEachLanguage : public WindowTest, public ::testing::WithParamInterface<Terms> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ui::UseLanguage(GetParam().language));
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        ui::UseLanguage(ui::Language::German);
    }
    QString page() const
    {
        return QString::fromStdString(core::info::PlainText(
            [](const char *text) { return ui::info::Translated(text).toStdString(); }));
    }
    static QRegularExpression pattern(const char *words)
    {
        return QRegularExpression(QString::fromUtf8(words),
                                  QRegularExpression::CaseInsensitiveOption);
    }
    QRegularExpression forbidden() const { return pattern(GetParam().forbidden); }
    QRegularExpression body() const { return pattern(GetParam().body); }
};

INSTANTIATE_TEST_SUITE_P(Languages, WordsInEachLanguage, ::testing::Values(German, English),
                         [](const auto &info) {
                             return info.param.language == ui::Language::German ? "German"
                                                                                 : "English";
                         });

TEST_P(WordsInEachLanguage, InfoPageUsesTheThreeTerms)
{
    const QString words = page();
    for (const char *term : {GetParam().restLength, GetParam().measured, GetParam().seen})
        EXPECT_TRUE(words.contains(QString::fromUtf8(term))) << term;
    for (const QRegularExpression &wrong : {forbidden(), body()}) {
        const QRegularExpressionMatch found = wrong.match(words);
        EXPECT_FALSE(found.hasMatch())
            << found.captured().toStdString() << " in: "
            << words.mid(found.capturedStart() - 60, 120).toStdString();
    }
    // The screen reader gets the same words as the picture, a symbol's index after a space
    // (L with a subscript K as "L K").
    EXPECT_EQ(form->Image3->accessibleDescription().trimmed(),
              QString(words).replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed());
}

// Every control's name, description and tooltip.
TEST_P(WordsInEachLanguage, ControlsUseTheThreeTerms)
{
    const QRegularExpression wrong = forbidden(), object = body();
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (w == form->Image3)
            continue; // the info page, checked above
        for (const QString &text : {w->accessibleName(), w->accessibleDescription(), w->toolTip()}) {
            EXPECT_FALSE(wrong.match(text).hasMatch())
                << w->objectName().toStdString() << ": " << text.toStdString();
            EXPECT_FALSE(object.match(text).hasMatch())
                << w->objectName().toStdString() << ": " << text.toStdString();
        }
    }
    // The upper row's read-outs are shares of the rest length, the lower row's are seen, and the
    // contraction is the measured length.
    const QString rest = QString::fromUtf8(GetParam().restLength);
    const QString seen = QString::fromUtf8(GetParam().seen);
    for (QLineEdit *readout : {form->Edit6, form->Edit2, form->Edit3})
        EXPECT_TRUE(readout->accessibleName().startsWith(rest, Qt::CaseInsensitive))
            << readout->accessibleName().toStdString();
    for (QLineEdit *readout : {form->Edit1, form->Edit4, form->Edit5})
        EXPECT_TRUE(readout->accessibleName().startsWith(seen, Qt::CaseInsensitive))
            << readout->accessibleName().toStdString();
    EXPECT_TRUE(form->Edit8->accessibleDescription().contains(
        QString::fromUtf8(GetParam().measured), Qt::CaseInsensitive));
}

// No text on the desktop writes a symbol with an underscore ("L_K"): not a caption, a read-out,
// a label, a tooltip (Qt's rich text sets the index as a subscript), a screen reader's name or
// description, nor an item of the menu of "Moment"; in both worlds' words, with the diagram
// shown and the key help open. (Drawn texts are measured in toolkit_test.cpp.)
TEST_P(WordsInEachLanguage, NoSymbolWithAnUnderscore)
{
    const QRegularExpression underscored(QStringLiteral("[A-Za-zβγ]_\\w"));
    showSimulation();
    QTest::mouseClick(form->Button8, Qt::LeftButton); // the diagram
    QTest::keyClick(form->windowHandle(), Qt::Key_F1); // the key help
    ASSERT_TRUE(form->keyHelpShown());
    for (const int world : {0, 1}) {
        form->ComboBox1->setCurrentIndex(world);
        for (QWidget *w : form->findChildren<QWidget *>()) {
            QStringList texts{w->accessibleName(), w->accessibleDescription(), w->toolTip()};
            if (auto *label = qobject_cast<QLabel *>(w))
                texts << label->text();
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                texts << button->text();
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                texts << edit->text();
            for (const QString &text : texts)
                EXPECT_FALSE(underscored.match(text).hasMatch())
                    << w->objectName().toStdString() << ": " << text.toStdString();
        }
        for (QAction *a : form->Button9->menu()->actions())
            EXPECT_FALSE(underscored.match(a->text()).hasMatch()) << a->text().toStdString();
    }
    form->ComboBox1->setCurrentIndex(0);
    // The tooltip of the Lorentz contraction's read-out sets L_K typeset.
    EXPECT_TRUE(form->Edit8->toolTip().contains(QStringLiteral("L<sub>K</sub>")))
        << form->Edit8->toolTip().toStdString();
}

// The diagram's description says what the object measures in the world shown: L_K, contracted,
// where the world contracts, and its rest length L_0 in the world without contraction (where it
// once claimed L_K as well); a screen reader hears the symbols as "L K" and "L 0".
TEST_P(WordsInEachLanguage, TheDiagramNamesTheLengthMeasuredInTheWorldShown)
{
    showSimulation();
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    const QString contracted = form->Edit8->text(); // "60,0 %" at v/c 0,8
    for (const int world : {0, 1, 2}) {
        form->ComboBox1->setCurrentIndex(world);
        const QString words = form->PaintBox1->accessibleDescription();
        const bool contracts = world != 1;
        EXPECT_EQ(words.contains(QStringLiteral("(L K)")), contracts) << words.toStdString();
        EXPECT_EQ(words.contains(contracted), contracts) << words.toStdString();
        EXPECT_EQ(words.contains(QStringLiteral("(L 0)")), !contracts) << words.toStdString();
    }
}

// The glossary's words in each language: every term in the program's texts, on the info page and
// in the teachers' pages (the lesson material and the physics page), and none of the words they
// replace there or in the key help. The program's texts are every control's text, name,
// description and tooltip, the model switch's worlds and the menu of "Moment", in each world.
class Glossary : public WordsInEachLanguage {
protected:
    bool german() const { return GetParam().language == ui::Language::German; }
    QString programTexts()
    {
        QStringList texts;
        for (int world : {0, 1, 2}) {
            form->ComboBox1->setCurrentIndex(world);
            for (QWidget *w : form->findChildren<QWidget *>()) {
                if (w == form->Image3)
                    continue; // the info page, on its own
                texts << w->accessibleName() << w->accessibleDescription() << w->toolTip();
                if (auto *b = qobject_cast<QAbstractButton *>(w))
                    texts << b->text();
                if (auto *l = qobject_cast<QLabel *>(w))
                    texts << l->text();
                if (auto *e = qobject_cast<QLineEdit *>(w))
                    texts << e->text();
                if (auto *c = qobject_cast<QComboBox *>(w))
                    for (int i = 0; i < c->count(); ++i)
                        texts << c->itemText(i);
            }
            for (QAction *a : form->Button9->menu()->actions())
                texts << a->text();
        }
        form->ComboBox1->setCurrentIndex(0);
        return texts.join(QLatin1Char('\n'));
    }
    QString keyHelp() const
    {
        return form->Label10->text() + QLatin1Char('\n')
               + QString::fromStdString(core::HelpText([](const char *text) {
                   return QCoreApplication::translate("CommandLine", text).toStdString();
               }));
    }
    static QString file(const QString &name)
    {
        QFile f(QString::fromUtf8(QUORVANZ_DOCS_DIR "/") + name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return QString::fromUtf8(f.readAll());
    }
    QString lesson() const { return file(german() ? "unterricht.md" : "lesson.md"); }
    QString physics() const { return file(german() ? "physik.md" : "physics.md"); }
};

INSTANTIATE_TEST_SUITE_P(Languages, Glossary, ::testing::Values(German, English),
                         [](const auto &info) {
                             return info.param.language == ui::Language::German ? "German"
                                                                                 : "English";
                         });

TEST_P(Glossary, EveryTermInTheProgramTheInfoPageAndThePages)
{
    showSimulation();
    QTest::mouseClick(form->Button8, Qt::LeftButton); // the diagram's words too
    const QString program = programTexts();
    const std::pair<const char *, QString> places[] = {
        {"program", program}, {"info page", page()}, {"lesson", lesson()}, {"physics", physics()}};
    for (const core::glossary::Term &term : core::glossary::Terms()) {
        const QRegularExpression found(QString::fromUtf8(german() ? term.germanPattern
                                                                  : term.englishPattern),
                                       QRegularExpression::CaseInsensitiveOption);
        for (const auto &[where, text] : places)
            EXPECT_TRUE(found.match(text).hasMatch()) << term.english << " not in the " << where;
        // The lesson material lists the term with its meaning, its symbol typeset (L_K as
        // L<sub>K</sub>).
        const QString listed = QString::fromUtf8(german() ? term.german : term.english)
                                   .replace(QRegularExpression(QStringLiteral("\\b([LvDd])_(\\w+)")),
                                            QStringLiteral("\\1<sub>\\2</sub>"));
        EXPECT_TRUE(lesson().contains(QStringLiteral("| ") + listed + QStringLiteral(" | ")))
            << term.english;
    }
}

TEST_P(Glossary, NoRetiredWordAnywhere)
{
    showSimulation();
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    const std::pair<const char *, QString> places[] = {{"program", programTexts()},
                                                       {"info page", page()},
                                                       {"key help", keyHelp()},
                                                       {"lesson", lesson()},
                                                       {"physics", physics()}};
    const auto retired = german() ? core::glossary::RetiredGerman() : core::glossary::RetiredEnglish();
    for (const core::glossary::Retired &word : retired) {
        const QRegularExpression pattern(QString::fromUtf8(word.pattern));
        ASSERT_TRUE(pattern.isValid()) << word.pattern;
        for (const auto &[where, text] : places) {
            const QRegularExpressionMatch m = pattern.match(text);
            EXPECT_FALSE(m.hasMatch()) << m.captured().toStdString() << " in the " << where
                                       << " (write " << word.instead << "): "
                                       << text.mid(m.capturedStart() - 50, 100).toStdString();
        }
    }
}

} // namespace
