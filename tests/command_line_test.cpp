// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help, the language, the zoom and full screen, an unknown option or a bad
// value, and Qt's own options left to Qt.
#include "core/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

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
    const core::CommandLine parsed = core::ParseCommandLine(GetParam().arguments);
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
                      Case{{"--version"}, false, false}, Case{{"--version=1"}, false, true},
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
                      Case{{"--fullscreen=yes"}, false, true},
                      // One dash: Qt's own documented options are Qt's; any other word is refused,
                      // the program's own options written with one dash too.
                      Case{{"-fullscreen"}, false, true}, Case{{"-diagram"}, false, true},
                      Case{{"-x"}, false, true}, Case{{"-"}, false, true},
                      Case{{"-zoom", "2"}, false, true}, Case{{"-lang", "en"}, false, true},
                      Case{{"-help"}, false, true}, Case{{"-platformx"}, false, true},
                      Case{{"-style=Fusion"}, false, false},
                      Case{{"-stylesheet=a.qss"}, false, false},
                      Case{{"-widgetcount"}, false, false},
                      Case{{"-qwindowtitle", "Physik", "--fullscreen"}, false, false, 0, true},
                      Case{{"-session", "x", "-reverse"}, false, false}));

TEST(CommandLine, ErrorNamesTheOption)
{
    EXPECT_EQ(core::ParseCommandLine({"--bogus"}).detail, "--bogus");
    EXPECT_EQ(core::ParseCommandLine({"--lang", "fr"}).detail, "fr");
    EXPECT_EQ(core::ParseCommandLine({"--zoom=7"}).detail, "7");
    // A single dash: the option is named, not its value.
    for (const char *option : {"-zoom", "-lang", "-fullscreen", "-x", "-"}) {
        const core::CommandLine parsed = core::ParseCommandLine({option, "2"});
        EXPECT_EQ(parsed.detail, option);
        EXPECT_NE(parsed.error.find("Option"), std::string::npos) << parsed.error;
    }
}

// Qt's -platform names the platform the program shows on: its value is kept, so that the
// program knows a platform is named (offscreen needs no display) and which one.
TEST(CommandLine, QtsPlatform)
{
    EXPECT_EQ(core::ParseCommandLine({"-platform", "offscreen"}).platform, "offscreen");
    EXPECT_EQ(core::ParseCommandLine({"-style", "Fusion"}).platform, "");
    EXPECT_EQ(core::ParseCommandLine({}).platform, "");
}

TEST(CommandLine, Version)
{
    EXPECT_TRUE(core::ParseCommandLine({"--version"}).version);
    EXPECT_TRUE(core::ParseCommandLine({"--lang", "en", "--version"}).version);
    EXPECT_FALSE(core::ParseCommandLine({"--help"}).version);
}

// An empty value is named as such, not shown as nothing after a colon.
TEST(CommandLine, EmptyValueSaysSo)
{
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{"--zoom="}, {"--zoom", ""}, {"--lang="}, {"--lang", ""}}) {
        const core::CommandLine parsed = core::ParseCommandLine(arguments);
        EXPECT_NE(parsed.error.find("leerer Wert"), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.detail, "");
    }
    EXPECT_EQ(core::ParseCommandLine({""}).detail, "\"\""); // an empty argument
}

struct Shown {
    const char *what;
    std::string argument, shown;
};

void PrintTo(const Shown &s, std::ostream *os) { *os << s.what; }

class ShownArgumentTable : public ::testing::TestWithParam<Shown> {};

TEST_P(ShownArgumentTable, SafeAndShort)
{
    EXPECT_EQ(core::ShownArgument(GetParam().argument), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ShownArgumentTable,
    ::testing::Values(
        Shown{"plain", "--bogus", "--bogus"}, Shown{"empty", "", "\"\""},
        Shown{"umlauts", "Größe", "Größe"},
        Shown{"four_byte", "\xf0\x9f\x9a\x80", "\xf0\x9f\x9a\x80"},
        Shown{"invalid_byte", "a\xff" "b", "a\\xffb"},
        Shown{"latin1", "Gr\xf6\xdf" "e", "Gr\\xf6\\xdfe"},
        Shown{"cut_sequence", "ab\xc3", "ab\\xc3"},
        Shown{"overlong_slash", "\xc0\xaf", "\\xc0\\xaf"},
        Shown{"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        Shown{"stray_continuation", "\x80x", "\\x80x"},
        Shown{"terminal_escape", "\x1b[2J", "\\x1b[2J"}, Shown{"newline", "a\nb", "a\\x0ab"},
        Shown{"c1_control", "\xc2\x9b" "2J", "\\xc2\\x9b2J"},
        Shown{"forty_characters", std::string(40, 'x'), std::string(40, 'x')},
        Shown{"cut_after_forty", std::string(100000, 'x'), std::string(40, 'x') + "…"},
        Shown{"cut_counts_characters", std::string(50, 'x').replace(0, 1, "\xc3\xa4"),
              "\xc3\xa4" + std::string(39, 'x') + "…"}),
    [](const ::testing::TestParamInfo<Shown> &info) { return std::string(info.param.what); });

TEST(CommandLine, Language)
{
    EXPECT_EQ(core::ParseCommandLine({"--lang", "en"}).language, "en");
    EXPECT_EQ(core::ParseCommandLine({"--lang=de"}).language, "de");
    EXPECT_EQ(core::ParseCommandLine({}).language, "");
}

// The projector mode: chosen on or off, the last choice counting; unchosen it follows full screen.
TEST(CommandLine, ProjectorMode)
{
    const struct {
        std::vector<std::string> arguments;
        std::optional<bool> large;
    } rows[] = {
        {{}, std::nullopt},
        {{"--fullscreen"}, std::nullopt},
        {{"--large"}, true},
        {{"--no-large", "--fullscreen"}, false},
        {{"--large", "--no-large"}, false},
        {{"--no-large", "--large"}, true},
    };
    for (const auto &row : rows)
        EXPECT_EQ(core::ParseCommandLine(row.arguments).large, row.large) << row.arguments.size();
    for (const char *wrong : {"--large=yes", "--larger", "--no-large=1"})
        EXPECT_FALSE(core::ParseCommandLine({wrong}).error.empty()) << wrong;
}

TEST(CommandLine, HelpListsEveryKey)
{
    const std::string help = core::HelpText();
    for (const char *key : {"--lang", "--zoom", "--fullscreen", "--version", "--diagram", "--large",
                            "--no-large", "B ", "S ", "P ",
                            "R ", "I ", "L ", "O ", "M ", "Strg+Q", "F11", "Escape", "Strg+0", "Tab",
                            "Leertaste", "Eingabe", "Pfeiltasten", "Umschalt+Pfeile", "0,1 px",
                            "10 px", "Bild auf", "Pos1", "1 ", "2 ", "3 ", "Strg+S", "Strg+C", "F1", "V ",
                            "Strg+R", "Strg+Umschalt+S"})
        EXPECT_NE(help.find(key), std::string::npos) << key;
}

// The key table that the key help and the web page show: a row per line of a key's help, the
// lines that go on from a key without it; every key of it in --help, padded to the column where
// what it does begins, counted in characters (a key of umlauts fills more bytes than columns).
TEST(CommandLine, KeyTable)
{
    const std::vector<core::KeyRow> table = core::KeyTable();
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.front().key, "S");
    EXPECT_EQ(table.front().act, "Start");
    EXPECT_EQ(table.front().action, core::KeyAction::Start);
    struct Row {
        const char *key, *act;
    };
    for (const Row &row : {Row{"F11", "Vollbild ein und aus"}, Row{"Strg+Q", "Ende"},
                           Row{"Tab, Umschalt+Tab", "zum nächsten, zum vorigen Bedienelement"},
                           Row{"F1, ?", "Tastenhilfe zeigen; F1, Escape oder ein Klick schließen sie"}}) {
        const auto found = std::find_if(table.begin(), table.end(),
                                        [&](const core::KeyRow &r) { return r.key == row.key; });
        ASSERT_NE(found, table.end()) << row.key;
        EXPECT_EQ(found->act, row.act) << row.key;
    }
    // "2" goes on over two lines.
    const auto two = std::find_if(table.begin(), table.end(),
                                  [](const core::KeyRow &r) { return r.key == "2"; });
    ASSERT_LT(two + 1, table.end());
    EXPECT_EQ((two + 1)->key, "");
    EXPECT_EQ((two + 1)->act, "(ohne Längenkontraktion = L_0)");
    EXPECT_EQ((two + 1)->action, core::KeyAction::Moment2);

    // Every action but None has exactly one entry, and each chord acts once.
    std::vector<std::string> chords;
    for (const core::KeyEntry &entry : core::Keys()) {
        EXPECT_EQ(entry.action == core::KeyAction::None, std::string(entry.chords).empty())
            << entry.key;
        if (entry.action != core::KeyAction::None)
            EXPECT_EQ(&core::KeyOf(entry.action), &entry) << entry.key;
        for (std::size_t begin = 0; *entry.chords;) {
            const std::string all = entry.chords;
            const std::size_t end = all.find('|', begin);
            chords.push_back(all.substr(begin, end == std::string::npos ? end : end - begin));
            if (end == std::string::npos)
                break;
            begin = end + 1;
        }
    }
    std::sort(chords.begin(), chords.end());
    EXPECT_EQ(std::adjacent_find(chords.begin(), chords.end()), chords.end());

    // A translated key longer than the column still has a blank before what it does.
    const std::string help = core::HelpText([](const char *source) -> std::string {
        if (std::string(source) == "S")
            return "ÄÖÜäöüßÄÖÜäöüßÄÖÜäÖÜ"; // 20 characters, 40 bytes
        return source;
    });
    EXPECT_NE(help.find("\n  ÄÖÜäöüßÄÖÜäöüßÄÖÜäÖÜ Start\n"), std::string::npos);
    EXPECT_NE(help.find("\n  P                   Pause / Weiter\n"), std::string::npos);
}

} // namespace
