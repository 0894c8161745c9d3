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
//   at                  the front end's place in px (general form)
//   stretch, shrink     the factors, to two decimals
// and, for the model switch, the seen length in the other two worlds, as the model shows them:
//   nocontraction, nolighttime
//   lesson_numbers de|en < TEMPLATE > TEXT
#include "model/appearance.h"
#include "model/moments.h"
#include "model/readouts.h"
#include "platform/numbers.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <sstream>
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

std::string value(const std::string &placeholder)
{
    std::istringstream words(placeholder);
    std::string quantity, where;
    int speed = 0;
    if (!(words >> quantity >> speed) || speed < 30 || speed > 90)
        throw std::runtime_error("bad placeholder: " + placeholder);
    words >> where;
    model::SetSpeed(speed);
    model::PlaceAtStart();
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
    if (quantity == "at")
        return platform::FormatGeneral(model::RealFront);
    if (quantity == "stretch")
        return platform::FormatFixed(model::StretchFactor, 6, 2);
    if (quantity == "shrink")
        return platform::FormatFixed(model::ShrinkFactor, 6, 2);
    if (quantity == "nocontraction")
        return inWorld(model::World::NoContraction);
    if (quantity == "nolighttime")
        return inWorld(model::World::InstantLight);
    throw std::runtime_error("unknown quantity: " + placeholder);
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string language = argc == 2 ? argv[1] : "";
    if (language != "de" && language != "en") {
        std::fputs("usage: lesson_numbers de|en < TEMPLATE > TEXT\n", stderr);
        return 2;
    }
    platform::SetDecimalSeparator(language == "de" ? "," : ".");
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
    std::cout << out;
    return 0;
}
