// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the info page: none of the phrasings a physics teacher found misleading, and
// every symbol defined where it first appears.
#include "ui/InfoPage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(InfoPage, NoneOfTheMisleadingPhrases)
{
    const std::string page = ui::info::PlainText();
    for (const char *phrase :
         {"zur selben Zeit", "Er hat nur noch", "in der Ebene der Bewegung", "deutlich verlängert",
          "deutlich verkürzt", "ins Auge trifft", "Vorder- und Hinterkante", "nähernd:",
          "entfernend:", "um den Faktor", "um den ersten Faktor", "um den zweiten",
          "gerade die Lorentzkontraktion", "gleichmäßig geschrumpft", "Höhe und Tiefe",
          "oben ohne relativistische Veränderungen, er behält"}) {
        EXPECT_EQ(page.find(phrase), std::string::npos) << phrase;
    }
}

// A symbol is defined in the sentence where it first appears, or before it, by the words that
// say what it is.
TEST(InfoPage, EverySymbolIsDefinedWhereItFirstAppears)
{
    const std::string page = ui::info::PlainText();
    struct Definition {
        const char *symbol, *words;
    };
    for (const Definition &d : {Definition{"L_0", "Ruhelänge L_0"},
                                Definition{"β", "β = v/c"},
                                Definition{"L_K", "kontrahierte Länge L_K"},
                                Definition{"L_links", "gesehenen Längen links und rechts"},
                                Definition{"L_rechts", "gesehenen Längen links und rechts"}}) {
        SCOPED_TRACE(d.symbol);
        const std::size_t first = page.find(d.symbol);
        const std::size_t defined = page.find(d.words);
        ASSERT_NE(first, std::string::npos);
        ASSERT_NE(defined, std::string::npos);
        // The end of the sentence that holds the first use.
        const std::size_t sentenceEnd = page.find_first_of(".:\n", first);
        EXPECT_LT(defined, sentenceEnd);
    }
}

TEST(InfoPage, UsesOneTermForTheContraction)
{
    const std::string page = ui::info::PlainText();
    // "Lorentzkontraktion" only as the name of the read-out, in quotes.
    std::size_t at = 0;
    while ((at = page.find("Lorentzkontraktion", at)) != std::string::npos) {
        EXPECT_EQ(page.compare(at - 3, 3, "„"), 0) << "Lorentzkontraktion outside the quote";
        ++at;
    }
    EXPECT_EQ(page.find("Verkürzung"), std::string::npos);
}

TEST(InfoPage, ExplainsEveryReadoutAndSlider)
{
    const std::string page = ui::info::PlainText();
    for (const char *words : {"realen", "gesehenen", "Ruhelänge (100 %)", "ganze gesehene Länge",
                              "„Lorentzkontraktion“ ist L_K in % von L_0", "Schieber",
                              "„Simulationsgeschwindigkeit“", "nach rechts schneller"})
        EXPECT_NE(page.find(words), std::string::npos) << words;
}

} // namespace
