// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DiagramLayout.h"

#include "model/appearance.h"
#include "model/lightpaths.h"

namespace ui::diagram {

double YOfCtAgo(double ctAgo)
{
    return NowY + ctAgo / TimeScale;
}

namespace {

// A point measured at x now was at x − β · ct when it was ct ago.
Line worldLine(double measuredNow)
{
    return {{measuredNow, NowY}, {measuredNow - model::Beta * PlotCt, PlotBottom}};
}

Point event(const model::Emission &e)
{
    return {e.x, YOfCtAgo(e.ctAgo)};
}

bool onPlot(const Point &p)
{
    return p.x >= 0 && p.x <= Width && p.y <= PlotBottom;
}

} // namespace

Scene ComputeScene()
{
    Scene s;
    s.measuredRear = model::MeasuredX(model::RealRear);
    s.measuredFront = model::MeasuredX(model::RealFront);
    s.rearWorldLine = worldLine(s.measuredRear);
    s.frontWorldLine = worldLine(s.measuredFront);
    // Light reaching the observer now came along the line from either side at c; light that
    // arrives at once left now, so its lines lie along "now".
    if (model::WorldDelaysLight()) {
        s.lightLeft = {{model::ObserverX, NowY}, {model::ObserverX - PlotCt, PlotBottom}};
        s.lightRight = {{model::ObserverX, NowY}, {model::ObserverX + PlotCt, PlotBottom}};
    } else {
        s.lightLeft = {{model::ObserverX, NowY}, {0, NowY}};
        s.lightRight = {{model::ObserverX, NowY}, {Width, NowY}};
    }
    s.rearEvent = event(model::EmissionOf(model::RealRear));
    s.frontEvent = event(model::EmissionOf(model::RealFront));
    s.rearOnPlot = onPlot(s.rearEvent);
    s.frontOnPlot = onPlot(s.frontEvent);
    return s;
}

} // namespace ui::diagram
