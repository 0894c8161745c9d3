// SPDX-License-Identifier: GPL-3.0-or-later
// The appearance model: where an observer standing on the line of motion sees the two ends of an
// object moving at the speed Beta = v/c.
//
// Positions are pixels of the simulation panel; x grows to the right and the object moves towards
// +x. The state below is the one object of the program: global, zero at program start, alive until
// exit, written only from the UI thread.
#pragma once

namespace model {

inline constexpr double RestLength = 125.0; // px; 100 % in every read-out
inline constexpr double ObserverX = 625.0;  // the observer's place on the line of motion
inline constexpr double StartFront = 500.0; // front end after every reset
inline constexpr double EndFront = 950.0;   // a run ends once the front end has reached it

extern double Beta;          // v/c, 0.30 to 0.90
extern double StretchFactor; // sqrt((1 + Beta) / (1 - Beta)): an approaching part is seen longer
extern double ShrinkFactor;  // sqrt((1 - Beta) / (1 + Beta)): a receding part is seen shorter

// Which world the seen row shows. A point at distance d from the observer in the upper row's
// coordinates is seen at ObserverX ∓ f·g·d: g = 1/γ with length contraction, 1 without; f =
// 1/(1 − β) approaching and 1/(1 + β) receding with the travel time of light, 1 without.
enum class World {
    Relativistic,  // both: f·g = StretchFactor approaching, ShrinkFactor receding
    NoContraction, // light travel time only: a classical world with a finite speed of light
    InstantLight,  // contraction only: what one would see if light arrived at once
};
extern World ShownWorld;  // Relativistic unless the model switch says otherwise
extern double SeenStretch; // f·g approaching in ShownWorld (StretchFactor when relativistic)
extern double SeenShrink;  // f·g receding in ShownWorld (ShrinkFactor when relativistic)
extern double RealFront;     // front (right) end without relativistic effects
extern double RealRear;      // rear (left) end; always RealFront - RestLength
// Where the seen row shows the ends. Their distance is the seen length, exact in every phase. In
// the straddling case both ends stand where their light left (SeenX, lightpaths.h); while the
// object is wholly on one side the seen image is pinned to the upper row instead (its front end
// approaching, its rear end receding), which keeps it beside the object it shows.
extern double ApparentRear;
extern double ApparentFront;

enum class ViewCase {
    Approaching, // RealFront <= ObserverX: all of the object is left of the observer
    Straddling,  // RealFront > ObserverX and RealRear <= ObserverX: the observer line cuts it
    Receding,    // RealRear > ObserverX: all of the object has passed the observer
};

// The speed slider's unit: its position is v/c in hundredths.
constexpr double BetaOfSliderPosition(int sliderPosition)
{
    return sliderPosition / 100.0;
}

// The position slider's unit: its position is ten times the front end's x.
inline constexpr double PositionStepsPerPixel = 10.0;
constexpr double FrontOfSliderPosition(int sliderPosition)
{
    return sliderPosition / PositionStepsPerPixel;
}

// Beta = BetaOfSliderPosition (30 to 90 gives 0.30 to 0.90), then both factors from the stored Beta, and the seen
// factors of the shown world. Touches no position.
void SetSpeed(int sliderPosition);

// Shows another world: the seen factors anew, and the apparent ends for the same RealFront.
void SetWorld(World world);

// The factors g and f of the shown world.
bool WorldContracts();   // g = 1/γ
bool WorldDelaysLight(); // f = 1/(1 ∓ β)

// Front end at StartFront, seen by the approaching rule with the current SeenStretch; so
// SetSpeed must have run first.
void PlaceAtStart();

// Moves the front end to `front` and derives where both ends are seen.
void UpdateApparentPosition(double front);

ViewCase ClassifyViewCase();

// Back to the state at program start: every field zero, the relativistic world.
void ResetState();

} // namespace model
