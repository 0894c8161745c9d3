// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help, the language, the zoom and full screen, an unknown option or a bad
// value, and Qt's own options left to Qt.
#include "ui/CommandLine.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::vector<std::string> arguments;
    bool help;
    bool error;
    double zoom = 0;
    bool fullScreen = false;
};

class CommandLineTable : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTable, Parses)
{
    const ui::CommandLine parsed = ui::ParseCommandLine(GetParam().arguments);
    EXPECT_EQ(parsed.help, GetParam().help);
    EXPECT_EQ(!parsed.error.empty(), GetParam().error) << parsed.error;
    if (!GetParam().error) {
        EXPECT_DOUBLE_EQ(parsed.zoom, GetParam().zoom);
        EXPECT_EQ(parsed.fullScreen, GetParam().fullScreen);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTable,
    ::testing::Values(Case{{}, false, false}, Case{{"--help"}, true, false},
                      Case{{"-h"}, true, false}, Case{{"--hepl"}, false, true},
                      Case{{"lesson.txt"}, false, true},
                      Case{{"-platform", "offscreen"}, false, false},
                      Case{{"-style", "Fusion", "--help"}, true, false},
                      Case{{"-reverse"}, false, false}, Case{{"--lang", "en"}, false, false},
                      Case{{"--lang=de", "--help"}, true, false},
                      Case{{"--lang", "fr"}, false, true}, Case{{"--lang"}, false, true},
                      Case{{"--lang="}, false, true},
                      // The zoom: 0.5 to 4, with a point or a comma; anything else is refused.
                      Case{{"--zoom", "1"}, false, false, 1.0}, Case{{"--zoom=2"}, false, false, 2.0},
                      Case{{"--zoom", "1,5"}, false, false, 1.5},
                      Case{{"--zoom", "0.5"}, false, false, 0.5},
                      Case{{"--zoom", "4"}, false, false, 4.0},
                      Case{{"--zoom", "0.49"}, false, true}, Case{{"--zoom", "4.01"}, false, true},
                      Case{{"--zoom", "0"}, false, true}, Case{{"--zoom", "-1"}, false, true},
                      Case{{"--zoom", "1.5x"}, false, true}, Case{{"--zoom", "fit"}, false, true},
                      Case{{"--zoom", "nan"}, false, true}, Case{{"--zoom", "1e0"}, false, true},
                      Case{{"--zoom="}, false, true}, Case{{"--zoom"}, false, true},
                      Case{{"--fullscreen"}, false, false, 0, true},
                      Case{{"--fullscreen", "--zoom", "2"}, false, false, 2.0, true},
                      Case{{"--fullscreen=yes"}, false, true}));

TEST(CommandLine, ErrorNamesTheOption)
{
    EXPECT_EQ(ui::ParseCommandLine({"--bogus"}).detail, "--bogus");
    EXPECT_EQ(ui::ParseCommandLine({"--lang", "fr"}).detail, "fr");
    EXPECT_EQ(ui::ParseCommandLine({"--zoom=7"}).detail, "7");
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
    for (const char *key : {"--lang", "--zoom", "--fullscreen", "S ", "P ", "R ", "I ", "Strg+Q",
                            "F11", "Strg+0", "Tab", "Leertaste", "Eingabe", "Pfeiltasten",
                            "Bild auf", "Pos1", "1 ", "2 ", "3 ", "Strg+S", "Strg+C", "F1",
                            "Escape"})
        EXPECT_NE(help.find(key), std::string::npos) << key;
}

} // namespace
