// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ViewGeometry.h"

#include "model/appearance.h"
#include "model/lightpaths.h"
#include "core/numbers.h"

namespace core {

using core::Round;

ViewGeometry ComputeViewGeometry(SeenPlace place)
{
    ViewGeometry g;
    g.realLeft = Round(model::RealRear);
    g.realWidth = Round(model::RealFront - model::RealRear);
    g.split = model::ClassifyViewCase() == model::ViewCase::Straddling;
    g.seenRear = Round(model::SeenX(model::RealRear));
    g.seenFront = Round(model::SeenX(model::RealFront));
    if (place == SeenPlace::AsSeen) {
        // Each end on its own rounded pixel, so the image ends exactly over the guides.
        g.apparentLeft = g.seenRear;
        g.apparentWidth = g.seenFront - g.seenRear;
    } else {
        g.apparentLeft = Round(model::ApparentRear);
        g.apparentWidth = Round(model::ApparentFront - model::ApparentRear);
    }
    if (g.split) {
        // The cut follows the real view's rounded left edge, so the two halves together always
        // show exactly the 125 columns of the picture.
        g.cut = ObserverLine - g.realLeft;
        if (place == SeenPlace::AsSeen) {
            g.leftWidth = ObserverLine - g.apparentLeft;
            g.rightWidth = g.apparentLeft + g.apparentWidth - ObserverLine;
        } else {
            g.leftWidth = Round(g.cut * model::SeenStretch);
            g.rightWidth = Round((model::RestLength - g.cut) * model::SeenShrink);
        }
    }
    return g;
}

std::vector<PlaceTick> PlaceTicks()
{
    const int step = static_cast<int>(model::RestLength);
    std::vector<PlaceTick> ticks;
    for (int n = -(ObserverLine / step); ObserverLine + n * step < PanelWidth; ++n)
        ticks.push_back({ObserverLine + n * step, n});
    return ticks;
}

} // namespace core
