// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help, an unknown option, and Qt's own options left to Qt.
#include "ui/CommandLine.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::vector<std::string> arguments;
    bool help;
    bool error;
};

class CommandLineTable : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTable, Parses)
{
    const ui::CommandLine parsed = ui::ParseCommandLine(GetParam().arguments);
    EXPECT_EQ(parsed.help, GetParam().help);
    EXPECT_EQ(!parsed.error.empty(), GetParam().error) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTable,
    ::testing::Values(Case{{}, false, false}, Case{{"--help"}, true, false},
                      Case{{"-h"}, true, false}, Case{{"--hepl"}, false, true},
                      Case{{"--zoom=2"}, false, true}, Case{{"lesson.txt"}, false, true},
                      Case{{"-platform", "offscreen"}, false, false},
                      Case{{"-style", "Fusion", "--help"}, true, false},
                      Case{{"-reverse"}, false, false}, Case{{"--lang", "en"}, false, false},
                      Case{{"--lang=de", "--help"}, true, false},
                      Case{{"--lang", "fr"}, false, true}, Case{{"--lang"}, false, true},
                      Case{{"--lang="}, false, true}));

TEST(CommandLine, ErrorNamesTheOption)
{
    EXPECT_EQ(ui::ParseCommandLine({"--bogus"}).detail, "--bogus");
    EXPECT_EQ(ui::ParseCommandLine({"--lang", "fr"}).detail, "fr");
}

TEST(CommandLine, Language)
{
    EXPECT_EQ(ui::ParseCommandLine({"--lang", "en"}).language, "en");
    EXPECT_EQ(ui::ParseCommandLine({"--lang=de"}).language, "de");
    EXPECT_EQ(ui::ParseCommandLine({}).language, "");
}

TEST(CommandLine, HelpListsEveryKey)
{
    const std::string help = ui::HelpText();
    for (const char *key : {"--lang", "S ", "P ", "R ", "I ", "Strg+Q", "Tab", "Leertaste", "Eingabe",
                            "Pfeiltasten", "Bild auf", "Pos1"})
        EXPECT_NE(help.find(key), std::string::npos) << key;
}

} // namespace
