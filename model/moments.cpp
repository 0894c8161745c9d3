// SPDX-License-Identifier: GPL-3.0-or-later
// While the observer line cuts the object, the share l of the rest length left of it is seen
// l · SeenStretch long and the share 125 − l right of it (125 − l) · SeenShrink long, in the
// shown world. With light travel time both are equal where l/(1 − β) = (125 − l)/(1 + β), that
// is l = 62,5 · (1 − β), with or without contraction (the factor 1/γ is common to both parts);
// with light arriving at once where l = 62,5.
#include "model/moments.h"

#include "model/appearance.h"

namespace model {

double MomentFront(Moment moment)
{
    switch (moment) {
    case Moment::FrontAtObserver:
        return ObserverX;
    case Moment::EqualParts:
        // front = 625 + 125 − l, l = 62,5 · (1 − β), or 62,5 without light travel time
        return ObserverX + RestLength
               - RestLength / 2.0 * (WorldDelaysLight() ? 1.0 - Beta : 1.0);
    case Moment::RearAtObserver:
        return ObserverX + RestLength;
    }
    return ObserverX;
}

} // namespace model
