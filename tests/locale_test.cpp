// SPDX-License-Identifier: GPL-3.0-or-later
// One rule for every number on every screen: the decimal separator of the language the program
// speaks (German comma, English point), whatever the locale's number format says. Qt reads the
// locale variables once per process, so each environment is its own test run (see
// CMakeLists.txt); EXPECTED_LANGUAGE and EXPECTED_SEPARATOR say what that environment must give.
#include "core/numbers.h"
#include "core/CommandLine.h"
#include "core/InfoPage.h"
#include "ui/InfoPageDrawing.h"
#include "ui/Language.h"
#include "ui/Unit1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QStyleFactory>

namespace {

class InTheLanguage : public ::testing::Test {
protected:
    void SetUp() override
    {
        expected_ = qEnvironmentVariable("EXPECTED_SEPARATOR");
        ASSERT_FALSE(expected_.isEmpty()) << "EXPECTED_SEPARATOR not set";
        other_ = expected_ == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
        language_ = ui::ChooseLanguage("");
        ASSERT_EQ(language_ == ui::Language::English ? "en" : "de",
                  qEnvironmentVariable("EXPECTED_LANGUAGE").toStdString());
        ASSERT_TRUE(ui::UseLanguage(language_));
    }

    // Checks every decimal number in `text` (a digit, a point or a comma, a digit) and returns
    // how many there were.
    int expectSeparator(const QString &text, const char *where) const
    {
        static const QRegularExpression decimal(QStringLiteral("\\d([.,])\\d"));
        int numbers = 0;
        for (auto it = decimal.globalMatch(text); it.hasNext(); ++numbers) {
            const QRegularExpressionMatch m = it.next();
            EXPECT_EQ(m.captured(1), expected_)
                << where << ": \"" << m.captured(0).toStdString() << "\" in \""
                << text.toStdString() << "\"";
        }
        return numbers;
    }

    ui::Language language_ = ui::Language::German;
    QString expected_, other_;
};

// The read-outs, the sliders' values, the run's length and every tooltip and accessible text.
TEST_F(InTheLanguage, TheWindowsNumbers)
{
    EXPECT_EQ(QString::fromStdString(core::DecimalSeparator()), expected_);
    TForm1 form;
    form.ScrollBar1->setValue(5005); // the front end at 500.5 px
    QStringList texts;
    for (const QWidget *w : form.findChildren<QWidget *>()) {
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            texts << edit->text();
        if (const auto *label = qobject_cast<const QLabel *>(w))
            texts << label->text();
    }
    // v/c 0.8, the read-outs, the position 500.5 px, the run's length, the info page.
    EXPECT_GE(expectSeparator(texts.join(QLatin1Char('\n')), "window"), 10);
}

// The page's sentences and its drawn formulas.
TEST_F(InTheLanguage, TheInfoPage)
{
    const std::string page = core::info::PlainText(
        [](const char *text) { return ui::info::Translated(text).toStdString(); });
    EXPECT_GE(expectSeparator(QString::fromStdString(page), "info page text"), 3);
    // The drawn formulas are the page's words in the language: L_K = 0.6 · L_0 carries its
    // separator, never the other one.
    const QString text = QString::fromStdString(page);
    EXPECT_TRUE(text.contains(QStringLiteral("= 0") + expected_ + QStringLiteral("6 · L_0"))) << page;
    EXPECT_FALSE(text.contains(QStringLiteral("= 0") + other_ + QStringLiteral("6 · L_0"))) << page;
}

TEST_F(InTheLanguage, TheHelp)
{
    const QString help = QString::fromStdString(core::HelpText([this](const char *text) {
        return ui::TranslateEarly(language_, "CommandLine", text).toStdString();
    }));
    EXPECT_GE(expectSeparator(help, "--help"), 4);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
