// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the lesson material (docs/lesson.md, docs/unterricht.md) from its templates
// (docs/*.md.in), with every number of the tasks and answers computed here from the program's
// model, so that the material says what the program shows. A placeholder is
//   {{QUANTITY SPEED [WHERE]}}
// with SPEED the speed slider's value (30 to 90) and WHERE a place of the front end:
//   a number of px, "start" (500), "end" (950), or a key moment "front", "equal", "rear".
// Quantities, as the read-outs show them (percent of the rest length, the language's separator):
//   seen, left, right   the whole seen length, the seen parts left and right of the observer
//   realleft, realright the real parts
//   lorentz             the Lorentz contraction
//   at                  the front end's place in px in the upper row (general form)
//   measuredat, seenat  where the front end is measured now and where it is seen, in px
//   ctago               how long ago (c·t in px) the light now arriving left the rear end
//   shift               how far the measured object has moved on since then, in px
//   stretch, shrink     the factors, to two decimals
// and, for the model switch, the seen length in the other two worlds, as the model shows them:
//   nocontraction, nolighttime
// and, for the model switch's worlds, the factors of the world named last ("relativistic",
// "nocontraction", "nolighttime"), to two decimals:
//   dapp, drec          the Doppler factors of the approaching and of the receding part
//   gamma               γ of that world (to three decimals)
//   vapp, vrec          the seen image's speeds, in units of c
// A placeholder {{glossary}} is the glossary's table (core/Glossary.h) in the language.
//   lesson_numbers de|en < TEMPLATE > TEXT
#include "model/appearance.h"
#include "model/moments.h"
#include "model/readouts.h"
#include "model/lightpaths.h"
#include "core/numbers.h"
#include "core/Glossary.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <sstream>
#include <regex>
#include <stdexcept>
#include <string>

namespace {

double frontAt(const std::string &where)
{
    if (where == "start" || where.empty())
        return model::StartFront;
    if (where == "end")
        return model::EndFront;
    if (where == "front")
        return model::MomentFront(model::Moment::FrontAtObserver);
    if (where == "equal")
        return model::MomentFront(model::Moment::EqualParts);
    if (where == "rear")
        return model::MomentFront(model::Moment::RearAtObserver);
    return std::stod(where);
}

// The seen length as the model switch shows it in another world, at the place set.
std::string inWorld(model::World world)
{
    model::SetWorld(world);
    const std::string text = model::ReadoutTexts().apparentLength;
    model::SetWorld(model::World::Relativistic);
    return text;
}

bool English = false;

// The glossary as a table of the lesson material.
std::string glossaryTable()
{
    std::string out = English ? "| term | meaning |\n|---|---|\n"
                              : "| Begriff | Bedeutung |\n|---|---|\n";
    for (const core::glossary::Term &t : core::glossary::Terms())
        out += std::string("| ") + (English ? t.english : t.german) + " | "
               + (English ? t.englishMeaning : t.germanMeaning) + " |\n";
    out.pop_back(); // the template's line ends the table
    return out;
}

// The factors of a world of the model switch, at the speed set.
std::string factorIn(const std::string &quantity, const std::string &world)
{
    const model::World w = world == "nocontraction" ? model::World::NoContraction
                           : world == "nolighttime" ? model::World::InstantLight
                           : world == "relativistic"
                               ? model::World::Relativistic
                               : throw std::runtime_error("unknown world: " + world);
    model::SetWorld(w);
    const double v = quantity == "dapp"    ? model::DopplerApproaching()
                     : quantity == "drec"  ? model::DopplerReceding()
                     : quantity == "vapp"  ? model::ApparentSpeedApproaching()
                     : quantity == "vrec"  ? model::ApparentSpeedReceding()
                                           : model::WorldGamma();
    model::SetWorld(model::World::Relativistic);
    return core::FormatFixed(v, 6, quantity == "gamma" ? 3 : 2);
}

std::string value(const std::string &placeholder)
{
    if (placeholder == "glossary")
        return glossaryTable();
    std::istringstream words(placeholder);
    std::string quantity, where;
    int speed = 0;
    if (!(words >> quantity >> speed) || speed < 30 || speed > 90)
        throw std::runtime_error("bad placeholder: " + placeholder);
    words >> where;
    model::SetSpeed(speed);
    model::PlaceAtStart();
    if (quantity == "dapp" || quantity == "drec" || quantity == "vapp" || quantity == "vrec"
        || quantity == "gamma")
        return factorIn(quantity, where.empty() ? "relativistic" : where);
    model::UpdateApparentPosition(frontAt(where));
    const model::ReadoutTextSet t = model::ReadoutTexts();
    if (quantity == "seen")
        return t.apparentLength;
    if (quantity == "left")
        return t.apparentLeft;
    if (quantity == "right")
        return t.apparentRight;
    if (quantity == "realleft")
        return t.realLeft;
    if (quantity == "realright")
        return t.realRight;
    if (quantity == "lorentz")
        return t.lorentz;
    // Lengths in px as a person reads them: to a tenth, without what floating point adds.
    const auto px = [](double v) {
        return core::FormatGeneral(std::round(std::round(v * 1e6) / 1e5) / 10);
    };
    if (quantity == "at")
        return core::FormatGeneral(model::RealFront);
    if (quantity == "measuredat")
        return px(model::MeasuredX(model::RealFront));
    if (quantity == "seenat")
        return px(model::SeenX(model::RealFront));
    if (quantity == "ctago")
        return px(model::EmissionOf(model::RealRear).ctAgo);
    if (quantity == "shift")
        return px(model::Beta * model::EmissionOf(model::RealRear).ctAgo);
    if (quantity == "stretch")
        return core::FormatFixed(model::StretchFactor, 6, 2);
    if (quantity == "shrink")
        return core::FormatFixed(model::ShrinkFactor, 6, 2);
    if (quantity == "nocontraction")
        return inWorld(model::World::NoContraction);
    if (quantity == "nolighttime")
        return inWorld(model::World::InstantLight);
    throw std::runtime_error("unknown quantity: " + placeholder);
}

// A symbol's index is typeset as a subscript, as a student reads it on the screen: L_K, L_0, v_an,
// D_ab and d_K become L<sub>K</sub> and so on (Markdown keeps HTML); code spans in backticks stay as
// they stand.
std::string typesetSymbols(const std::string &text)
{
    static const std::regex symbol(R"(\b([LvDd])_([A-Za-z0-9]+))");
    std::string out;
    bool code = false;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t tick = std::min(text.find('`', at), text.size());
        const std::string part = text.substr(at, tick - at);
        out += code ? part : std::regex_replace(part, symbol, "$1<sub>$2</sub>");
        if (tick == text.size())
            break;
        out += '`';
        code = !code;
        at = tick + 1;
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string language = argc == 2 ? argv[1] : "";
    if (language != "de" && language != "en") {
        std::fputs("usage: lesson_numbers de|en < TEMPLATE > TEXT\n", stderr);
        return 2;
    }
    English = language == "en";
    core::SetDecimalSeparator(language == "de" ? "," : ".");
    const std::string text(std::istreambuf_iterator<char>(std::cin), {});
    std::string out;
    try {
        std::size_t at = 0;
        for (std::size_t open; (open = text.find("{{", at)) != std::string::npos;) {
            const std::size_t close = text.find("}}", open);
            if (close == std::string::npos)
                throw std::runtime_error("unclosed placeholder");
            out += text.substr(at, open - at) + value(text.substr(open + 2, close - open - 2));
            at = close + 2;
        }
        out += text.substr(at);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "lesson_numbers: %s\n", e.what());
        return 1;
    }
    std::cout << typesetSymbols(out);
    return 0;
}
