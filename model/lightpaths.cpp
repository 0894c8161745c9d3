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
    return ObserverX + (realX - ObserverX) / Gamma();
}

Emission EmissionOf(double realX)
{
    if (realX <= ObserverX) {
        // ct ago = d / (1 − β) with d = (ObserverX − realX) / γ
        const double ctAgo = (ObserverX - realX) * StretchFactor;
        return {ObserverX - ctAgo, ctAgo};
    }
    // ct ago = d / (1 + β) with d = (realX − ObserverX) / γ
    const double ctAgo = (realX - ObserverX) * ShrinkFactor;
    return {ObserverX + ctAgo, ctAgo};
}

double SeenX(double realX)
{
    return EmissionOf(realX).x;
}

double DopplerFactor()
{
    return StretchFactor;
}

double ApparentSpeedApproaching()
{
    return Beta / (1.0 - Beta);
}

double ApparentSpeedReceding()
{
    return Beta / (1.0 + Beta);
}

} // namespace model
