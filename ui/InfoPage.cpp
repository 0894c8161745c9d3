// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/InfoPage.h"

#include <array>

// Marks a text for Qt's translation tools (lupdate finds it by this name) without linking Qt:
// the text stays the German source, and the window translates it when it draws the page.
#define QT_TRANSLATE_NOOP(context, text) text

namespace ui::info {
namespace {

// Holds the words of the info page as two constant columns of blocks in reading order: headings,
// paragraphs and formulas. Blocks are handed out as their German source text, which also serves as
// the key for finding a translation, so whoever uses a block translates it at that moment. A
// drawing walks the two columns and chooses the shape of a formula by its id, while the plain-text
// path runs the same blocks through a translate function and joins them line by line. Nothing here
// changes at run time, so the calls may come in any order.
constexpr Block heading(const char *text)
{
    return {BlockKind::Heading, text};
}
constexpr Block paragraph(const char *text)
{
    return {BlockKind::Paragraph, text};
}
// The id picks the drawn form in InfoPageDrawing.cpp, and the text is what the plain text shows.
// Changing the text therefore leaves the drawn formula as it was, except for the contraction,
// whose number is read out of its text.
constexpr Block formula(FormulaId id, const char *text)
{
    return {BlockKind::Formula, text, id};
}

// Adjacent literals join into one string, hence the space before each break. The numbers all
// belong to β = 0.8: √(1 − 0.64) = 0.6, then 0.6/(1 − 0.8) = 3, the 300 %, and 0.6/(1 + 0.8) =
// 1/3, the 33.3 %. Another β means changing them together.
constexpr auto Left = std::to_array<Block>({
    heading(QT_TRANSLATE_NOOP(
        "InfoPage", "Die Längenkontraktion")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "Ein Körper der Ruhelänge L_0 fliegt mit β = v/c = 0,8 an uns vorbei. "
                    "Messen wir mit synchronisierten Uhren die Orte seiner Enden gleichzeitig "
                    "in unserem Bezugssystem, so erhalten wir die kontrahierte Länge L_K:")),
    formula(FormulaId::Contraction, QT_TRANSLATE_NOOP(
        "InfoPage", "L_K = L_0 · √(1 − β²) = 0,6 · L_0")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "In unserem Bezugssystem misst er also 60 % seiner Ruhelänge.")),
    heading(QT_TRANSLATE_NOOP(
        "InfoPage", "Kann man die Längenkontraktion sehen?")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "Ein Beobachter auf der Bewegungslinie sieht L_K nur in dem Augenblick, in "
                    "dem die Teile links und rechts von ihm gleich lang erscheinen; vorher "
                    "länger, danach kürzer als L_K. Das liegt an der Laufzeit des Lichts: "
                    "Licht von Vorder- und Hinterende, das zugleich das Auge erreicht, hat sie "
                    "zu verschiedenen Zeiten verlassen.")),
    heading(QT_TRANSLATE_NOOP(
        "InfoPage", "Verlängert und verkürzt")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "Solange sich der Körper ganz vor dem Beobachter befindet, sieht er ihn "
                    "verlängert; sobald er ihn ganz passiert hat, verkürzt:")),
    formula(FormulaId::Approaching, QT_TRANSLATE_NOOP(
        "InfoPage", "bei Annäherung: L_an = L_0 · √((1 + β)/(1 − β)) = L_K/(1 − β)")),
    formula(FormulaId::Receding, QT_TRANSLATE_NOOP(
        "InfoPage", "beim Entfernen: L_weg = L_0 · √((1 − β)/(1 + β)) = L_K/(1 + β)")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "1/(1 ∓ β) stammt von der Laufzeit des Lichts, L_K von der "
                    "Längenkontraktion; bei β = 0,8 sind es 300 % und 33,3 % von L_0.")),
});

// Why equal parts add up to L_K: a seen length s stands for s(1 − β) on the left and s(1 + β) on
// the right, together 2s. With β = 0.8 and L_K = 60 %, both parts show 30 %, made of 6 % and 54 %.
constexpr auto Right = std::to_array<Block>({
    heading(QT_TRANSLATE_NOOP(
        "InfoPage", "Der Körper im Vorbeiflug")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "Hat er den Beobachter zum Teil passiert, erscheint sein hinterer, noch "
                    "nahender Teil gestreckt, sein vorderer, sich entfernender Teil gestaucht. "
                    "L_links und L_rechts sind die gesehenen Längen links und rechts vom "
                    "Beobachter. Sind sie gleich, so ergeben sie zusammen die kontrahierte "
                    "Länge L_K:")),
    formula(FormulaId::EqualParts, QT_TRANSLATE_NOOP(
        "InfoPage", "L_links = L_rechts  ⟹  L_links + L_rechts = L_K")),
    heading(QT_TRANSLATE_NOOP(
        "InfoPage", "Was die Simulation weglässt")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "Die scheinbare Drehung des Körpers sieht nur ein Beobachter neben der "
                    "Bahn; hier entfällt sie. Weggelassen ist auch die Dopplerverschiebung: "
                    "Derselbe Faktor √((1 + β)/(1 − β)), der bei Annäherung die Länge streckt, "
                    "erhöht die Frequenz des Lichts.")),
    heading(QT_TRANSLATE_NOOP(
        "InfoPage", "Zur Simulation")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "Die obere Reihe zeigt nur, welcher Teil des Körpers den Beobachter (gelbe "
                    "Linie) schon passiert hat; in unserem Bezugssystem wäre er L_K lang, "
                    "nicht L_0. Die untere Reihe zeigt, was der Beobachter durch Laufzeit des "
                    "Lichts und Längenkontraktion sieht: exakt in den Längen, vereinfacht im "
                    "Ort (ein nahender Körper erscheint weiter entfernt). Die Körper sind "
                    "eindimensional, ohne Höhe und Breite.")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "Anzeigen in % von L_0: oben die realen, unten die gesehenen Teile links "
                    "und rechts vom Beobachter; darüber die Ruhelänge (100 %), darunter die "
                    "ganze gesehene Länge. „Lorentzkontraktion“ ist L_K in % von L_0 (die "
                    "verbleibende Länge). Oberer Schieber: Ort des Körpers; "
                    "„Simulationsgeschwindigkeit“: nach rechts schneller, daneben die Dauer "
                    "eines Laufs.")),
});

// Ends each block with a line feed whatever its kind, so a formula appears in its written form,
// with L_K and √ as typed.
void append(std::string &out, std::span<const Block> blocks, const Translate &translate)
{
    for (const Block &b : blocks) {
        out += translate(b.text);
        out += '\n';
    }
}

} // namespace

const char *Title()
{
    return QT_TRANSLATE_NOOP("InfoPage", "Ist die relativistische Längenkontraktion sichtbar?");
}

// The two trailing spaces are the only gap between this label and the formula drawn after it in
// the same row, so a translation has to keep them.
const char *ApproachingLabel()
{
    return QT_TRANSLATE_NOOP("InfoPage", "bei Annäherung:  ");
}

const char *RecedingLabel()
{
    return QT_TRANSLATE_NOOP("InfoPage", "beim Entfernen:  ");
}

// The span refers to a constant array that lives as long as the program, so a caller may keep it.
std::span<const Block> LeftColumn()
{
    return Left;
}

std::span<const Block> RightColumn()
{
    return Right;
}

// The order is the reading order of the page: the title, the whole left column, then the right
// one. The result ends with a line feed.
std::string PlainText(const Translate &translate)
{
    std::string out = translate(Title());
    out += '\n';
    append(out, Left, translate);
    append(out, Right, translate);
    return out;
}

// Passes each text through unchanged, which gives the German source.
std::string PlainText()
{
    return PlainText([](const char *text) { return std::string(text); });
}

} // namespace ui::info
