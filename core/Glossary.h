// SPDX-License-Identifier: GPL-3.0-or-later
// The glossary: one word for one thing in each language, for the program's texts, the info page,
// the key help and the teachers' pages alike, and the words they no longer use. The lesson
// material prints the table (tools/lesson_numbers.cpp); a test checks every text against it.
// Links no Qt.
#pragma once

#include <span>

namespace core::glossary {

struct Term {
    const char *german, *english;               // the term as the glossary lists it
    const char *germanPattern, *englishPattern; // a regular expression for its inflected forms
    const char *germanMeaning, *englishMeaning;
};

// Words that stand for one of the terms, or for a symbol of one, and are used no more: a regular
// expression (case-sensitive, as the words are written) and what to write instead.
struct Retired {
    const char *pattern, *instead;
};

std::span<const Term> Terms();
std::span<const Retired> RetiredGerman();
std::span<const Retired> RetiredEnglish();

} // namespace core::glossary
