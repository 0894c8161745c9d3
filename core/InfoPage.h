// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the info page: its heading and its two columns of headed paragraphs and formulas.
// They are the German source texts; the window translates them into the program's language, draws
// the page from them (InfoPageDrawing.h) and gives the same words to screen readers. Links no Qt.
//
// In the texts, L_0, L_K, L_links, L_rechts, L_an and L_ab are lengths with their index (drawn
// as L with a subscript), and β is v/c (drawn in italics).
#pragma once

#include <functional>
#include <span>
#include <string>

namespace core::info {

enum class BlockKind { Heading, Paragraph, Formula };

// The formulas the generator draws; `text` of a formula block says the same in one line.
enum class FormulaId {
    None,
    Contraction,       // L_K = L_0 · √(1 − β²) = 0,6 · L_0
    Approaching,       // bei Annäherung: L_an = L_0 · √((1 + β)/(1 − β)) = L_K/(1 − β)
    Receding,          // beim Entfernen: L_ab = L_0 · √((1 − β)/(1 + β)) = L_K/(1 + β)
    EqualParts,        // L_links = L_rechts  ⟹  L_links + L_rechts = L_K
};

struct Block {
    BlockKind kind;
    const char *text; // UTF-8
    FormulaId formula = FormulaId::None;
};

// The one-line heading across both columns.
const char *Title();

// The words before the two formulas of the seen length, in the page's body font.
const char *ApproachingLabel();
const char *RecedingLabel();

std::span<const Block> LeftColumn();
std::span<const Block> RightColumn();

// The whole page as plain text, heading first, one block a line, for screen readers: in German,
// or with every text passed through `translate` (UTF-8 in, UTF-8 out).
using Translate = std::function<std::string(const char *)>;
std::string PlainText(const Translate &translate);
std::string PlainText();

} // namespace core::info
