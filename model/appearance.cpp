// SPDX-License-Identifier: GPL-3.0-or-later
// Light from a part of the object that approaches the observer reaches the eye from a place the
// object has long left behind, so that part is seen stretched by sqrt((1+β)/(1−β)); light from a
// receding part is seen compressed by sqrt((1−β)/(1+β)). The observer line is the seam between
// the two while it cuts the object.
#include "model/appearance.h"

#include <cmath>

namespace model {

double Beta = 0.0;
double StretchFactor = 0.0;
double ShrinkFactor = 0.0;
double RealFront = 0.0;
double RealRear = 0.0;
double ApparentRear = 0.0;
double ApparentFront = 0.0;
World ShownWorld = World::Relativistic;
double SeenStretch = 0.0;
double SeenShrink = 0.0;

namespace {

// f·g of the shown world for the stored Beta.
void setSeenFactors()
{
    switch (ShownWorld) {
    case World::Relativistic:
        SeenStretch = StretchFactor;
        SeenShrink = ShrinkFactor;
        break;
    case World::NoContraction: // f = 1/(1 ∓ β), g = 1
        SeenStretch = 1.0 / (1.0 - Beta);
        SeenShrink = 1.0 / (1.0 + Beta);
        break;
    case World::InstantLight: // f = 1, g = 1/γ = sqrt(1 − β²)
        SeenStretch = SeenShrink = std::sqrt(1.0 - Beta * Beta);
        break;
    }
}

} // namespace

void SetSpeed(int sliderPosition)
{
    Beta = BetaOfSliderPosition(sliderPosition);
    StretchFactor = std::sqrt((1.0 + Beta) / (1.0 - Beta));
    // Its own formula, not 1 / StretchFactor, so both factors carry the same rounding.
    ShrinkFactor = std::sqrt((1.0 - Beta) / (1.0 + Beta));
    setSeenFactors();
}

void SetWorld(World world)
{
    ShownWorld = world;
    setSeenFactors();
    UpdateApparentPosition(RealFront);
}

bool WorldContracts()
{
    return ShownWorld != World::NoContraction;
}

bool WorldDelaysLight()
{
    return ShownWorld != World::InstantLight;
}

void PlaceAtStart()
{
    RealFront = StartFront;
    RealRear = StartFront - RestLength;
    ApparentFront = StartFront;
    ApparentRear = StartFront - RestLength * SeenStretch;
}

ViewCase ClassifyViewCase()
{
    if (RealFront <= ObserverX)
        return ViewCase::Approaching;
    if (RealRear <= ObserverX)
        return ViewCase::Straddling;
    return ViewCase::Receding;
}

void UpdateApparentPosition(double front)
{
    RealFront = front;
    RealRear = front - RestLength;
    switch (ClassifyViewCase()) {
    case ViewCase::Approaching:
        // seen from its true front backwards, stretched
        ApparentFront = RealFront;
        ApparentRear = RealFront - RestLength * SeenStretch;
        break;
    case ViewCase::Straddling:
        // rear part stretched away from the line, front part compressed towards it
        ApparentRear = ObserverX - (ObserverX - RealRear) * SeenStretch;
        ApparentFront = ObserverX + (RealFront - ObserverX) * SeenShrink;
        break;
    case ViewCase::Receding:
        // seen from its true rear forwards, compressed
        ApparentRear = RealRear;
        ApparentFront = RealRear + RestLength * SeenShrink;
        break;
    }
}

void ResetState()
{
    Beta = StretchFactor = ShrinkFactor = SeenStretch = SeenShrink = 0.0;
    ShownWorld = World::Relativistic;
    RealFront = RealRear = ApparentRear = ApparentFront = 0.0;
}

} // namespace model
