// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ViewGeometry.h"

#include "model/appearance.h"
#include "platform/numbers.h"

namespace ui {

using platform::Round;

ViewGeometry ComputeViewGeometry()
{
    ViewGeometry g;
    g.realLeft = Round(model::RealRear);
    g.realWidth = Round(model::RealFront - model::RealRear);
    g.split = model::ClassifyViewCase() == model::ViewCase::Straddling;
    g.apparentLeft = Round(model::ApparentRear);
    g.apparentWidth = Round(model::ApparentFront - model::ApparentRear);
    if (g.split) {
        // The cut follows the real view's rounded left edge, so the two halves together always
        // show exactly the 125 columns of the picture.
        g.cut = ObserverLine - g.realLeft;
        g.leftWidth = Round(g.cut * model::StretchFactor);
        g.rightWidth = Round((model::RestLength - g.cut) * model::ShrinkFactor);
    }
    return g;
}

} // namespace ui
