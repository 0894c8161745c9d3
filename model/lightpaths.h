// SPDX-License-Identifier: GPL-3.0-or-later
// Why the object looks as it does: the light that reaches the observer's eye now. In the
// observer's frame (the frame in which he stands still at ObserverX) the object is measured
// contracted, and every point of it was seen where it stood when the light now arriving left it.
//
// Everything here is for the shown world (ShownWorld, appearance.h): without contraction the
// object measures its rest length, with light arriving at once it is seen where it is measured.
//
// Units: x in pixels of the simulation panel, time as ct in the same pixels (light moves one
// pixel of x per pixel of ct), "now" at ct = 0, earlier times as positive "ct ago". The upper
// row's x (RealFront, RealRear, any "realX") is the object at rest length: a point at realX is
// measured at ObserverX + (realX − ObserverX) / γ.
//
// The quantities, and where each is computed (nowhere else computes them afresh):
//   γ                        Gamma()
//   measured place now       MeasuredX(realX); measured length L_K = RestLength / γ
//   emission event of realX  EmissionOf(realX): where and how long ago the light left that point
//   seen place of realX      SeenX(realX), the emission event's x
//   seen length              SeenX(RealFront) − SeenX(RealRear); in every phase equal to
//                            ApparentFront − ApparentRear (appearance.h), the length the seen
//                            row and its read-out show
//   γ of the shown world     WorldGamma(): 1 without contraction
//   Doppler factors D        DopplerApproaching(), DopplerReceding(): of the approaching and of
//                            the receding part, in the shown world; none without light travel
//                            time (HasDopplerFactors)
//   image speeds             ApparentSpeedApproaching(), ApparentSpeedReceding(): of the seen
//                            image, in the observer's frame by his clock, in units of c
#pragma once

namespace model {

// γ = 1 / sqrt(1 − β²)
double Gamma();

// Where the point drawn at realX in the upper row is measured now: ObserverX + (realX − ObserverX)/γ
// (realX itself without contraction).
double MeasuredX(double realX);

// The event whose light reaches the observer now, for the point drawn at realX.
struct Emission {
    double x;     // where the light left the point
    double ctAgo; // how long ago, as ct in px: the light's path to the observer
};

// A point in front of the observer (realX ≤ ObserverX) approaches him; its light left when the
// point was d/(1 − β) away, d its measured distance now, so ct ago = (ObserverX − realX)·S.
// Behind him it recedes: d/(1 + β), so ct ago = (realX − ObserverX)·ShrinkFactor. The light
// runs along the line to the observer, so x = ObserverX ∓ ct ago.
Emission EmissionOf(double realX);

// Where the observer sees the point drawn at realX: EmissionOf(realX).x.
double SeenX(double realX);

// γ in the shown world: Gamma() where the object contracts, 1 in the world without contraction
// (a classical world: no contraction and no time dilation).
double WorldGamma();

// The Doppler factor D of a part: the frequency received over the frequency its light left with,
// the source's own time between two emissions over the observer's time between their receptions.
// Relativistic sqrt((1 ± β)/(1 ∓ β)); without contraction (and without time dilation)
// 1/(1 ∓ β); the same factors stretch and compress that part's seen length. Light that arrives
// at once has no such factor: both are then 0 and HasDopplerFactors() is false.
bool HasDopplerFactors();
double DopplerApproaching(); // the part left of the observer, coming towards him
double DopplerReceding();    // the part right of him, going away

// Which parts there are now: the approaching one until the rear end reaches the observer, the
// receding one once the front end has passed him; both while he cuts the object.
bool ApproachingPartShown();
bool RecedingPartShown();

// How fast the seen image moves while it approaches, in units of c, in the observer's frame by
// his clock: β / (1 − β) (with light arriving at once, β). From the speed slider's integer, so
// that a value such as 0,375 at v/c 0,6 is exact and rounds as a person would round it.
double ApparentSpeedApproaching();

// How fast the seen image moves once it has passed, in units of c: β / (1 + β) (or β).
double ApparentSpeedReceding();

} // namespace model
