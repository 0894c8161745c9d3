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

// Beta = sliderPosition / 100 (30 to 90), then both factors from the stored Beta. Touches no
// position.
void SetSpeed(int sliderPosition);

// Front end at StartFront, seen by the approaching rule with the current StretchFactor; so
// SetSpeed must have run first.
void PlaceAtStart();

// Moves the front end to `front` and derives where both ends are seen.
void UpdateApparentPosition(double front);

ViewCase ClassifyViewCase();

// Back to the state at program start: every field zero.
void ResetState();

} // namespace model
