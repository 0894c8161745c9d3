// SPDX-License-Identifier: GPL-3.0-or-later
// The three moments of a pass that a lesson stops at, as the front end's position at the current
// Beta (model/appearance.h): the front end reaching the observer, the two seen parts equally long
// (the seen length is then the contracted length 125 · sqrt(1 − β²)), and the rear end reaching
// the observer. Positions are pixels of the simulation panel. Links no Qt.
#pragma once

namespace model {

enum class Moment {
    FrontAtObserver, // front end on the observer line: the last moment of the approach
    EqualParts,      // the seen rear and front parts equally long
    RearAtObserver,  // rear end on the observer line: the first moment of the recession
};

inline constexpr Moment Moments[] = {Moment::FrontAtObserver, Moment::EqualParts,
                                     Moment::RearAtObserver};

// The front end's position at `moment` for the current Beta.
double MomentFront(Moment moment);

} // namespace model
