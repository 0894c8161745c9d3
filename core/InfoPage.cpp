// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/InfoPage.h"

#include <array>

// Marks a text for Qt's translation tools (lupdate finds it by this name) without linking Qt:
// the text stays the German source, and the window translates it when it draws the page.
#define QT_TRANSLATE_NOOP(context, text) text

namespace core::info {
namespace {

// Builds the page's content as two constant arrays of blocks and offers it in two ways: as views
// of the blocks, with their kinds and formula ids, for a caller that lays them out, and as one
// plain string. The three small helpers fix the kind of each block, so the arrays read like the
// page itself. The stored strings remain the German source throughout; translation happens only
// when a caller passes each string through its own function. Nothing here changes at run time, so
// calls may come in any order.
constexpr Block heading(const char *text)
{
    // With only two values given, the block's formula keeps its default, FormulaId::None.
    return {BlockKind::Heading, text};
}
constexpr Block paragraph(const char *text)
{
    return {BlockKind::Paragraph, text};
}
constexpr Block formula(FormulaId id, const char *text)
{
    // The order differs from the parameters': Block holds the text before the formula id.
    return {BlockKind::Formula, text, id};
}

// The blocks stand in reading order, and both the column view and the plain text follow it. The
// figures belong together and all rest on β = 0.8: √(1 − 0.64) = 0.6, then 0.6/0.2 = 3 (300 %) and
// 0.6/1.8 = 33.3 %. The last paragraph also needs L_0 = 125 px: L_K is 75 px, half of it 37.5 px,
// and in the time light takes for that the object moves 0.8 · 37.5 = 30 px, 24 % of 125. A new β
// or rest length means new numbers in each of these places.
constexpr auto Left = std::to_array<Block>({
    heading(QT_TRANSLATE_NOOP(
        "InfoPage", "Die Anordnung")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "Ein Objekt der Ruhelänge L_0 bewegt sich mit β = v/c = 0,8 auf einer Geraden, "
                    "auf der der Beobachter steht; idealisiert ist es durchsichtig, leuchtet an "
                    "beiden Enden und fährt durch seinen Standort hindurch. Licht erreicht ihn nur "
                    "entlang der Geraden, nie von der Seite: links vom Teil, der sich noch nähert, "
                    "rechts von dem, der sich entfernt. Jeder Punkt wird dort gesehen, wo ihn das "
                    "jetzt ankommende Licht verließ.")),
    heading(QT_TRANSLATE_NOOP(
        "InfoPage", "Gemessen: die Längenkontraktion")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "Messen wir mit synchronisierten Uhren die Orte beider Enden gleichzeitig "
                    "in unserem Bezugssystem, so erhalten wir die gemessene Länge L_K, nur "
                    "60 % der Ruhelänge:")),
    formula(FormulaId::Contraction, QT_TRANSLATE_NOOP(
        "InfoPage", "L_K = L_0 · √(1 − β²) = 0,6 · L_0")),
    heading(QT_TRANSLATE_NOOP(
        "InfoPage", "Gesehen: verlängert und verkürzt")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "Gesehen wird Licht, das die Enden zu verschiedenen Zeiten verließ. Ganz vor "
                    "dem Beobachter erscheint das Objekt daher verlängert, ganz an ihm vorbei "
                    "verkürzt:")),
    formula(FormulaId::Approaching, QT_TRANSLATE_NOOP(
        "InfoPage", "bei Annäherung: L_an = L_0 · √((1 + β)/(1 − β)) = L_K/(1 − β)")),
    formula(FormulaId::Receding, QT_TRANSLATE_NOOP(
        "InfoPage", "beim Entfernen: L_ab = L_0 · √((1 − β)/(1 + β)) = L_K/(1 + β)")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "Der Faktor 1/(1 − β) bzw. 1/(1 + β) stammt von der Laufzeit des Lichts, L_K "
                    "von der Längenkontraktion; bei β = 0,8 sind das 300 % und 33,3 % von L_0.")),
    heading(QT_TRANSLATE_NOOP(
        "InfoPage", "Kann man die Längenkontraktion sehen?")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "Nur einen Augenblick lang. Beim Passieren erscheint der hintere Teil, der sich "
                    "noch nähert, gestreckt, der vordere gestaucht. Sind die gesehenen Längen "
                    "L_links und L_rechts links und rechts vom Beobachter gleich (Taste 2), ergeben "
                    "sie zusammen L_K:")),
    formula(FormulaId::EqualParts, QT_TRANSLATE_NOOP(
        "InfoPage", "L_links = L_rechts  ⟹  L_links + L_rechts = L_K")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "Dann verließ das Licht beide Enden im selben Augenblick, bei β = 0,8 vor je "
                    "37,5 px Lichtweg: Man sieht das Objekt, wie man es damals gemessen hätte, 30 "
                    "px (24 % von L_0) zurück.")),
});

// These figures rest on β = 0.8 as well. The three models give 0.6/0.2 = 300 %, 1/0.2 = 500 %
// without contraction, and 60 % without light travel time. The image's speeds are 0.8/0.2 = 4.00 c
// and 0.8/1.8 = 0.44 c. Key letters and the names of switches are written out in the prose, so
// renaming one in the program means changing it here too. Changing a text also changes the source
// string under which Qt looks up its translation.
constexpr auto Right = std::to_array<Block>({
    heading(QT_TRANSLATE_NOOP(
        "InfoPage", "Lichtwege (Taste L)")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "„Lichtwege“ zeigt unter den Reihen ein Raum-Zeit-Diagramm auf derselben "
                    "x-Achse, die Zeit nach unten in die Vergangenheit (in L_0/c); oben ist "
                    "„jetzt“, mit dem Objekt, wie es jetzt gemessen wird (L_K). Der Weltstreifen "
                    "zwischen den Weltlinien seiner Enden zeigt es im Lauf der Zeit, gelb ist die "
                    "Weltlinie des Beobachters. Die Lichtwege zeigen das Licht, das ihn jetzt "
                    "erreicht; wo sie die Enden treffen, verließ es sie (Emissionsereignisse): Ihr "
                    "Abstand ist die gesehene Länge.")),
    heading(QT_TRANSLATE_NOOP(
        "InfoPage", "Ort und Modell")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "„Ort wie gesehen“ (Taste O) aus: Die gesehene Reihe steht am Vorderende des "
                    "Objekts, solange es sich nähert, danach am Hinterende; genau in den Längen, "
                    "vereinfacht im Ort. Ein: Jedes Ende steht, wo sein Licht es verließ; das "
                    "gesehene Bild rast mit v/(1 − β) heran und kriecht mit v/(1 + β) davon, im "
                    "Bezugssystem des Beobachters mit seiner Uhr gemessen. Kein Objekt und kein "
                    "Signal ist schneller als das Licht.")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "Taste M wählt das Modell der gesehenen Reihe: „Relativistisch“; „Ohne "
                    "Längenkontraktion“, nur die Laufzeit des Lichts (klassisch, mit endlicher "
                    "Lichtgeschwindigkeit); „Ohne Lichtlaufzeit“, nur die Kontraktion, ein "
                    "Gedankenexperiment: Man sähe die gemessene Länge L_K. Bei β = 0,8 "
                    "erscheint das Objekt bei Annäherung "
                    "mit 300 %, 500 % und 60 % von L_0: Die Streckung ist zum größten Teil "
                    "Laufzeit des Lichts.")),
    heading(QT_TRANSLATE_NOOP(
        "InfoPage", "Zur Simulation")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "Die obere Reihe „Ruhelänge L_0“ zeigt nur, welcher Teil des Objekts den "
                    "Beobachter (gelbe Linie) schon passiert hat; gemessen wäre es L_K lang. Die "
                    "untere Reihe „gesehen“ zeigt, was er sieht. Weggelassen sind die Drehung, die "
                    "nur ein Beobachter neben der Bahn sähe, und die Farbe: Der Dopplerfaktor D = "
                    "√((1 + β)/(1 − β)) bei Annäherung, √((1 − β)/(1 + β)) beim Entfernen ändert "
                    "auch die Frequenz.")),
    paragraph(QT_TRANSLATE_NOOP(
        "InfoPage", "Anzeigen in % von L_0: oben die Anteile der Ruhelänge links und rechts vom "
                    "Beobachter, unten die gesehenen Teile; darüber die Ruhelänge (100 %), darunter "
                    "die ganze gesehene Länge. „Lorentzkontraktion“ ist L_K in % von L_0, die "
                    "gemessene Länge. Im Diagramm: γ = L_0/L_K, D beider Teile und die "
                    "Geschwindigkeit des gesehenen Bildes (bei β = 0,8: 4,00 c bei Annäherung, 0,44 "
                    "c beim Entfernen). Oberer Schieber: Ort des Objekts; "
                    "„Simulationsgeschwindigkeit“: nach rechts schneller, daneben die Dauer eines "
                    "Laufs.")),
});

// Adds to what `out` already holds. Kind and formula id play no part: a formula contributes its
// one-line text just as a paragraph does, so a listener misses none of them.
void append(std::string &out, std::span<const Block> blocks, const Translate &translate)
{
    for (const Block &b : blocks) {
        // An empty `translate` would throw std::bad_function_call here.
        out += translate(b.text);
        out += '\n';
    }
}

} // namespace

const char *Title()
{
    // The macro drops the context and leaves the bare literal, so the pointer stays valid for the
    // whole run and the caller still has to translate it.
    return QT_TRANSLATE_NOOP("InfoPage", "Ist die relativistische Längenkontraktion sichtbar?");
}

const char *ApproachingLabel()
{
    // The two spaces at the end are part of the source string: they set the label off from what
    // follows, and the translation is looked up with them included. The plain text doesn't use
    // this label, because the formula block's own text begins with the same words.
    return QT_TRANSLATE_NOOP("InfoPage", "bei Annäherung:  ");
}

const char *RecedingLabel()
{
    return QT_TRANSLATE_NOOP("InfoPage", "beim Entfernen:  ");
}

// A view of the static array, without a copy; the caller must not free or change the blocks.
std::span<const Block> LeftColumn()
{
    return Left;
}

std::span<const Block> RightColumn()
{
    return Right;
}

std::string PlainText(const Translate &translate)
{
    // The title is not a block in either column, so it is translated and ended with its own line
    // break here.
    std::string out = translate(Title());
    out += '\n';
    // The left column goes in completely before the right one, so the text follows the reading
    // order of the page instead of alternating between columns. Each block ends with a line break,
    // the last one too.
    append(out, Left, translate);
    append(out, Right, translate);
    return out;
}

std::string PlainText()
{
    // The lambda hands each source text back unchanged, which yields the German page. Since it
    // converts to Translate, the call goes to the overload with a parameter and not back to this
    // one, and both forms share the same order and line breaks.
    return PlainText([](const char *text) { return std::string(text); });
}

} // namespace core::info
