// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Glossary.h"

#include <array>

namespace core::glossary {
namespace {

// Keeps three constant tables, the terms in both languages and one list of retired words per
// language, and hands them out as read-only views. The tables are built at compile time and
// nothing changes them, so the accessors need no set-up and no order of calls. The entries are
// filled by position: both terms, both patterns, both meanings, German before English each time.
// All six are plain strings, so a swapped pair would still compile. The patterns allow for
// endings: "gesehene[nsm]? Bild" matches "gesehene Bild", "gesehenes Bild" and "gesehenem Bild".
constexpr auto Table = std::to_array<Term>({
    {"Ruhelänge L₀", "rest length L₀", "Ruhelänge", "rest length",
     "die Länge des Objekts in seinem eigenen Ruhesystem; 100 % in jeder Anzeige",
     "the object's length in its own rest frame; 100 % in every read-out"},
    {"gemessene Länge L_K", "measured length L_K", "gemessene[nr]? Länge", "measured length",
     "beide Enden im selben Augenblick im Bezugssystem des Beobachters geortet: "
     "L_K = L₀ · √(1 − β²); die Anzeige „Lorentzkontraktion“",
     "both ends located at the same moment in the observer's frame: L_K = L₀ · √(1 − β²); the "
     "read-out \"Lorentz contraction\""},
    {"gesehene Länge", "seen length", "gesehene[nr]? Länge", "seen length",
     "der Abstand der Orte, an denen das Licht, das jetzt im Auge ankommt, die beiden Enden "
     "verließ",
     "the distance between the places where the light now arriving at the eye left the two ends"},
    {"Weltlinie", "world line", "Weltlinie", "world line",
     "die Orte eines Punkts im Lauf der Zeit: im Raum-Zeit-Diagramm eine Linie",
     "the places of a point in the course of time: a line in the space-time diagram"},
    {"Weltstreifen", "world strip", "Weltstreifen", "world strip",
     "die Fläche zwischen den Weltlinien von Hinter- und Vorderende: das ganze Objekt im Lauf "
     "der Zeit",
     "the area between the world lines of the rear and the front end: the whole object in the "
     "course of time"},
    {"Emissionsereignis", "emission event", "Emissionsereignis", "emission event",
     "wo und wann das Licht, das jetzt beim Beobachter ankommt, einen Punkt verließ",
     "where and when the light now arriving at the observer left a point"},
    {"Lichtweg", "light path", "Lichtweg", "light path",
     "der Weg dieses Lichts vom Emissionsereignis zum Beobachter: im Diagramm die schrägen "
     "hellblauen Linien",
     "the path of that light from the emission event to the observer: the slanted light blue "
     "lines in the diagram"},
    {"gesehenes Bild", "seen image", "gesehene[nsm]? Bild", "seen image",
     "das Objekt, wie der Beobachter es sieht: jeder Punkt dort, wo sein Licht ausging; seine "
     "Geschwindigkeit ist die eines Bildes, nicht die eines Objekts oder Signals",
     "the object as the observer sees it: each point where its light set out; its speed is an "
     "image's, not that of an object or a signal"},
    {"Dopplerfaktor D", "Doppler factor D", "Dopplerfaktor", "Doppler factor",
     "empfangene durch ausgesandte Frequenz des Lichts eines Teils: D_an für den Teil, der sich "
     "nähert, D_ab für den, der sich entfernt; um denselben Faktor wird der Teil gestreckt oder "
     "gestaucht gesehen",
     "received over emitted frequency of a part's light: D_app for the part that approaches, "
     "D_rec for the one that recedes; the part is seen stretched or compressed by the same "
     "factor"},
});

// The word boundaries keep "Band" from being found inside a longer word such as "Bandbreite".
// "scheinbar" has none, so a search also finds "scheinbare". The second string is plain text for a
// reader, not a pattern: where one entry covers two symbols, it names both replacements.
constexpr auto German = std::to_array<Retired>({
    {"\\bBand\\b", "Weltstreifen"},
    {"Aussendeereignis", "Emissionsereignis"},
    {"Lichtlinie", "Lichtweg"},
    {"kontrahierte Länge", "gemessene Länge L_K"},
    {"L_weg|v_weg", "L_ab, v_ab"},
    {"scheinbar", "gesehen"},
});

// "\\bapparent" is open at its end, so a search finds "apparently" too, while "\\bband\\b" passes
// over "bandwidth". Matching heeds case, which is why "[Cc]ontracted" spells out both forms.
constexpr auto English = std::to_array<Retired>({
    {"\\bband\\b", "world strip"},
    {"emitting event|emission point", "emission event"},
    {"light line", "light path"},
    {"[Cc]ontracted length", "measured length L_K"},
    {"v_in\\b|v_out\\b|L_in\\b|L_out\\b", "L_app, L_rec, v_app, v_rec"},
    {"\\bapparent", "seen"},
});

} // namespace

// The view points into the static table and copies nothing, so it stays valid for the whole run.
std::span<const Term> Terms()
{
    return Table;
}

std::span<const Retired> RetiredGerman()
{
    return German;
}

std::span<const Retired> RetiredEnglish()
{
    return English;
}

} // namespace core::glossary
