// SPDX-License-Identifier: GPL-3.0-or-later
// The three moments of a pass that a lesson stops at, as the front end's position at the current
// Beta (model/appearance.h): the front end reaching the observer, the two seen parts equally long
// in the shown world, and the rear end reaching the observer. At equal seen parts the light of
// both ends left them at the same moment of the observer's frame, so the eye sees the object as
// it was measured then: L_K long where the world contracts (125 · sqrt(1 − β²)), its rest length
// in the world without contraction. Positions are pixels of the simulation panel. Links no Qt.
#pragma once

namespace model {

enum class Moment {
    FrontAtObserver, // front end on the observer line: the last moment of the approach
    EqualParts,      // the seen parts left and right of the observer equally long
    RearAtObserver,  // rear end on the observer line: the first moment of the recession
};

inline constexpr Moment Moments[] = {Moment::FrontAtObserver, Moment::EqualParts,
                                     Moment::RearAtObserver};

// The front end's position at `moment` for the current Beta in the shown world.
double MomentFront(Moment moment);

} // namespace model
