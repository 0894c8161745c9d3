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

void SetSpeed(int sliderPosition)
{
    Beta = sliderPosition / 100.0;
    StretchFactor = std::sqrt((1.0 + Beta) / (1.0 - Beta));
    // Its own formula, not 1 / StretchFactor, so both factors carry the same rounding.
    ShrinkFactor = std::sqrt((1.0 - Beta) / (1.0 + Beta));
}

void PlaceAtStart()
{
    RealFront = StartFront;
    RealRear = StartFront - RestLength;
    ApparentFront = StartFront;
    ApparentRear = StartFront - RestLength * StretchFactor;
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
        ApparentRear = RealFront - RestLength * StretchFactor;
        break;
    case ViewCase::Straddling:
        // rear part stretched away from the line, front part compressed towards it
        ApparentRear = ObserverX - (ObserverX - RealRear) * StretchFactor;
        ApparentFront = ObserverX + (RealFront - ObserverX) * ShrinkFactor;
        break;
    case ViewCase::Receding:
        // seen from its true rear forwards, compressed
        ApparentRear = RealRear;
        ApparentFront = RealRear + RestLength * ShrinkFactor;
        break;
    }
}

void ResetState()
{
    Beta = StretchFactor = ShrinkFactor = 0.0;
    RealFront = RealRear = ApparentRear = ApparentFront = 0.0;
}

} // namespace model
