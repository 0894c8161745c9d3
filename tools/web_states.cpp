// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the native core gives for the browser tests' table of states, as JSON on standard
// output: for each language's separator, each speed, place, world and seen place, the read-out
// texts, the diagram's read-outs and the speed. The browser tests (web/tests/browser.test.mjs)
// set the web page to each state by its controls and compare what it shows with these.
#include "model/appearance.h"
#include "model/lightpaths.h"
#include "model/moments.h"
#include "model/readouts.h"
#include "core/numbers.h"
#include "core/DiagramNumbers.h"

#include <cstdio>
#include <string>

namespace {

// The texts here are numbers, signs, spaces and letters only: nothing to escape.
void field(const char *name, const std::string &value, bool last = false)
{
    std::printf("\"%s\":\"%s\"%s", name, value.c_str(), last ? "" : ",");
}

} // namespace

int main()
{
    struct Place {
        const char *name;
        int slider;  // the position slider's value, or
        int moment;  // a key moment's key (1, 2, 3)
    };
    const Place places[] = {{"approaching", 5500, 0}, {"moment 1", 0, 1}, {"moment 2", 0, 2},
                            {"mid-pass", 6870, 0},    {"moment 3", 0, 3}, {"receding", 9000, 0}};
    const int speeds[] = {30, 60, 80, 90};
    constexpr model::World worlds[] = {model::World::Relativistic, model::World::NoContraction,
                                       model::World::InstantLight};
    std::printf("[");
    bool first = true;
    for (const char *language : {"de", "en"}) {
        core::SetDecimalSeparator(std::string(language) == "de" ? "," : ".");
        for (int speed : speeds)
            for (const Place &place : places)
                for (int w = 0; w < 3; ++w) {
                    model::ResetState();
                    model::SetSpeed(speed);
                    model::SetWorld(worlds[w]);
                    model::UpdateApparentPosition(
                        place.moment ? model::MomentFront(model::Moments[place.moment - 1])
                                     : model::FrontOfSliderPosition(place.slider));
                    const model::ReadoutTextSet t = model::ReadoutTexts();
                    std::printf("%s{\"language\":\"%s\",\"speed\":%d,\"place\":\"%s\","
                                "\"slider\":%d,\"moment\":%d,\"world\":%d,\"front\":%.17g,",
                                first ? "" : ",\n", language, speed, place.name, place.slider,
                                place.moment, w, model::RealFront);
                    first = false;
                    field("apparentLength", t.apparentLength);
                    field("realLeft", t.realLeft);
                    field("realRight", t.realRight);
                    field("apparentLeft", t.apparentLeft);
                    field("apparentRight", t.apparentRight);
                    field("lorentz", t.lorentz);
                    field("beta", model::FormatBeta(model::Beta));
                    field("gamma", core::diagram::GammaNumber(model::Gamma()));
                    field("dopplerApproaching", core::diagram::FactorNumber(model::DopplerApproaching()));
                    field("dopplerReceding", core::diagram::FactorNumber(model::DopplerReceding()));
                    std::printf("\"hasDoppler\":%s,\"approachingShown\":%s,\"recedingShown\":%s,",
                                model::HasDopplerFactors() ? "true" : "false",
                                model::ApproachingPartShown() ? "true" : "false",
                                model::RecedingPartShown() ? "true" : "false");
                    field("speedApproaching",
                          core::diagram::FactorNumber(model::ApparentSpeedApproaching()));
                    field("speedReceding",
                          core::diagram::FactorNumber(model::ApparentSpeedReceding()), true);
                    std::printf("}");
                }
    }
    std::printf("]\n");
    return 0;
}
