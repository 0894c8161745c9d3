// SPDX-License-Identifier: GPL-3.0-or-later
// Light from a point still in front of the observer meets it on the way (closing speed c + v in
// reverse: the point moves towards the light's origin), so it left from farther away than the
// point is now; light from a point behind him left from nearer. The model's stretch and shrink
// factors already carry this: 1 / (γ(1 − β)) = StretchFactor, 1 / (γ(1 + β)) = ShrinkFactor.
#include "model/lightpaths.h"

#include "model/appearance.h"

#include <cmath>

namespace model {

double Gamma()
{
    return 1.0 / std::sqrt(1.0 - Beta * Beta);
}

double MeasuredX(double realX)
{
    return WorldContracts() ? ObserverX + (realX - ObserverX) / Gamma() : realX;
}

Emission EmissionOf(double realX)
{
    // The distance from the observer at which the light left: d / (1 − β) approaching,
    // d / (1 + β) receding, with d the measured distance now; in the relativistic world
    // (ObserverX − realX)·S and (realX − ObserverX)·ShrinkFactor. Light that arrives at once
    // left now, from where the point is measured.
    const double ct = WorldDelaysLight() ? 1.0 : 0.0;
    if (realX <= ObserverX) {
        const double distance = (ObserverX - realX) * SeenStretch;
        return {ObserverX - distance, ct * distance};
    }
    const double distance = (realX - ObserverX) * SeenShrink;
    return {ObserverX + distance, ct * distance};
}

double SeenX(double realX)
{
    return EmissionOf(realX).x;
}

namespace {

// v/c in hundredths, the speed slider's integer: Beta is p / 100, so this is p again.
double hundredths()
{
    return std::round(Beta * 100.0);
}

} // namespace

double WorldGamma()
{
    return WorldContracts() ? Gamma() : 1.0;
}

bool HasDopplerFactors()
{
    return WorldDelaysLight();
}

// D = sqrt((1 + β)/(1 − β)) = sqrt((100 + p)/(100 − p)); without time dilation 1/(1 − β).
double DopplerApproaching()
{
    if (!HasDopplerFactors())
        return 0.0;
    const double p = hundredths();
    return WorldContracts() ? std::sqrt((100.0 + p) / (100.0 - p)) : 100.0 / (100.0 - p);
}

// D = sqrt((1 − β)/(1 + β)); without time dilation 1/(1 + β).
double DopplerReceding()
{
    if (!HasDopplerFactors())
        return 0.0;
    const double p = hundredths();
    return WorldContracts() ? std::sqrt((100.0 - p) / (100.0 + p)) : 100.0 / (100.0 + p);
}

bool ApproachingPartShown()
{
    return ClassifyViewCase() != ViewCase::Receding;
}

bool RecedingPartShown()
{
    return ClassifyViewCase() != ViewCase::Approaching;
}

// β/(1 − β) = p/(100 − p)
double ApparentSpeedApproaching()
{
    const double p = hundredths();
    return WorldDelaysLight() ? p / (100.0 - p) : p / 100.0;
}

// β/(1 + β) = p/(100 + p)
double ApparentSpeedReceding()
{
    const double p = hundredths();
    return WorldDelaysLight() ? p / (100.0 + p) : p / 100.0;
}

} // namespace model
