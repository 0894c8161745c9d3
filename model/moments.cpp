// SPDX-License-Identifier: GPL-3.0-or-later
// While the observer line cuts the object, a real part l left of it is seen l · StretchFactor
// long and the real part 125 − l right of it (125 − l) · ShrinkFactor long. Both are equal where
// l = 125 / (1 + StretchFactor²) = 62,5 · (1 − β), since StretchFactor² = (1 + β) / (1 − β).
#include "model/moments.h"

#include "model/appearance.h"

namespace model {

double MomentFront(Moment moment)
{
    switch (moment) {
    case Moment::FrontAtObserver:
        return ObserverX;
    case Moment::EqualParts:
        // front = 625 + 125 − l, l = 62,5 · (1 − β)
        return ObserverX + RestLength - RestLength / 2.0 * (1.0 - Beta);
    case Moment::RearAtObserver:
        return ObserverX + RestLength;
    }
    return ObserverX;
}

} // namespace model
