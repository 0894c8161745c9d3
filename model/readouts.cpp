// SPDX-License-Identifier: GPL-3.0-or-later
// Which part of the object lies on which side of the observer depends on the view case:
// approaching, all of it is left of the line; receding, all of it is right of it; straddling,
// the line cuts both the real and the apparent object.
#include "model/readouts.h"

#include "model/appearance.h"
#include "core/numbers.h"

#include <cmath>

namespace model {

std::string FormatPercent(double value)
{
    return core::FormatFixed(value, 4, 1) + " %";
}

std::string FormatBeta(double beta)
{
    return core::FormatGeneral(beta);
}

ReadoutValues ComputeReadoutValues()
{
    UpdateApparentPosition(RealFront);
    const double apparentLength = ApparentFront - ApparentRear;
    double realLeft = 0, realRight = 0, apparentLeft = 0, apparentRight = 0;
    switch (ClassifyViewCase()) {
    case ViewCase::Approaching:
        realLeft = RestLength;
        apparentLeft = apparentLength;
        break;
    case ViewCase::Straddling:
        realLeft = ObserverX - RealRear;
        realRight = RealFront - ObserverX;
        apparentLeft = ObserverX - ApparentRear;
        apparentRight = ApparentFront - ObserverX;
        break;
    case ViewCase::Receding:
        realRight = RestLength;
        apparentRight = apparentLength;
        break;
    }
    return {
        apparentLength / PixelsPerPercent,
        realLeft / PixelsPerPercent,
        realRight / PixelsPerPercent,
        apparentLeft / PixelsPerPercent,
        apparentRight / PixelsPerPercent,
        std::sqrt(1.0 - Beta * Beta) * 100.0, // L = L0 * sqrt(1 - β²)
    };
}

ReadoutTextSet ReadoutTexts()
{
    const ReadoutValues v = ComputeReadoutValues();
    return {
        FormatPercent(v.apparentLength), FormatPercent(v.realLeft),
        FormatPercent(v.realRight),      FormatPercent(v.apparentLeft),
        FormatPercent(v.apparentRight),  FormatPercent(v.lorentz),
    };
}

} // namespace model
