// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the info page: none of the phrasings a physics teacher found misleading, and
// every symbol defined where it first appears.
#include "core/InfoPage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(InfoPage, NoneOfTheMisleadingPhrases)
{
    const std::string page = core::info::PlainText();
    for (const char *phrase :
         {"zur selben Zeit", "Er hat nur noch", "in der Ebene der Bewegung", "deutlich verlängert",
          "deutlich verkürzt", "ins Auge trifft", "Vorder- und Hinterkante", "nähernd:",
          "entfernend:", "um den Faktor", "um den ersten Faktor", "um den zweiten",
          "gerade die Lorentzkontraktion", "gleichmäßig geschrumpft", "Höhe und Tiefe",
          "oben ohne relativistische Veränderungen, er behält",
          // A side view, pronouns that change what they refer to, awkward participles.
          "fliegt", "sieht er ihn", "sobald er ihn", "wäre er L_K", "nahend", "entfernend",
          "misst er"}) {
        EXPECT_EQ(page.find(phrase), std::string::npos) << phrase;
    }
}

// A symbol is defined in the sentence where it first appears, or before it, by the words that
// say what it is.
TEST(InfoPage, EverySymbolIsDefinedWhereItFirstAppears)
{
    const std::string page = core::info::PlainText();
    struct Definition {
        const char *symbol, *words;
    };
    for (const Definition &d : {Definition{"L_0", "Ruhelänge L_0"},
                                Definition{"β", "β = v/c"},
                                Definition{"L_K", "gemessene Länge L_K"},
                                Definition{"L_links", "gesehenen Längen L_links"},
                                Definition{"L_rechts", "gesehenen Längen L_links und L_rechts"},
                                Definition{"γ", "γ = L_0/L_K"},
                                Definition{"D ", "D = √((1 + β)/(1 − β))"}}) {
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
    const std::string page = core::info::PlainText();
    // "Lorentzkontraktion" only as the name of the read-out, in quotes.
    std::size_t at = 0;
    while ((at = page.find("Lorentzkontraktion", at)) != std::string::npos) {
        EXPECT_EQ(page.compare(at - 3, 3, "„"), 0) << "Lorentzkontraktion outside the quote";
        ++at;
    }
    EXPECT_EQ(page.find("Verkürzung"), std::string::npos);
}

// Every control and read-out, the diagram and its switches, and the setting in plain words: the
// observer on the line, the object passing through his place, light only along the line, the
// view end-on.
TEST(InfoPage, ExplainsEveryControlAndTheSetting)
{
    const std::string page = core::info::PlainText();
    for (const char *words :
         {"Anteile der Ruhelänge", "gesehenen Teile", "Ruhelänge (100 %)", "ganze gesehene Länge",
          "„Lorentzkontraktion“ ist L_K in % von L_0", "Schieber", "„Simulationsgeschwindigkeit“",
          "nach rechts schneller", "„Lichtwege“", "Taste L", "Weltlinie", "„jetzt“", "Vergangenheit (in L_0/c)",
          "„Ort wie gesehen“", "Taste O", "Taste M", "„Relativistisch“", "„Ohne Längenkontraktion“",
          "„Ohne Lichtlaufzeit“", "zum größten Teil Laufzeit des Lichts",
          "auf der der Beobachter steht", "durch seinen Standort hindurch",
          "nur entlang der Geraden", "nie von der Seite",
          // The idealisation; key 2's moment; the image's speed and its frame.
          "durchsichtig", "leuchtet an beiden Enden", "wo ihn das jetzt ankommende Licht verließ",
          "(Taste 2)", "im selben Augenblick", "wie man es damals gemessen hätte",
          "im Bezugssystem des Beobachters mit seiner Uhr", "Objekt und kein Signal",
          "Gedankenexperiment", "√((1 − β)/(1 + β)) beim Entfernen"})
        EXPECT_NE(page.find(words), std::string::npos) << words;
}

} // namespace
