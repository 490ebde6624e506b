#pragma once
// The circuit behind the bench's instruments, apart from any window: where a press on the
// rheostat puts its slider, how the capacitor setting and the coil's armature change the
// reactance, the current, voltages, power and phase angles that follow from the student's
// parameters, and the scales and curves of the oscilloscope. Every named quantity is held in
// single precision, as the bench holds it; the expressions are evaluated in double precision.

#include "wiring.h"

#include <cstdint>

namespace orvel {

// Slider positions run from 40 at the top of the rheostat (full resistance) to 77 at the bottom
// (no resistance).
inline constexpr std::int16_t SliderTop = 40;
inline constexpr std::int16_t SliderBottom = 77;

// The slider position of a press at y, in bench units from the top of the rheostat's click area,
// before rounding; sliderBase is the bench's constant 2520.
double rawSliderPosition(Lab lab, std::int16_t sliderBase, float y);
// The raw position made whole (halves to the even neighbour) and held between 40 and 77.
std::int16_t sliderPosition(Lab lab, std::int16_t sliderBase, float y);
// Where the slider marker stands for a position: its left and top in bench units.
double sliderMarkerLeft(Lab lab);
double sliderMarkerTop(Lab lab, std::int16_t position);
// The resistance of the rheostat at a slider position.
float rheostatResistance(std::int16_t position, float rheostatMax);

// The capacitor setting plus one after a step: 1 to 11, then round to 1 again.
float nextCapSetting(float capSetting);

// The armature after a press: the left button pushes it in one step (not below 0), the right
// button pulls it out one step (not beyond 10), any other button leaves it. moved is the step the
// armature image takes: -1 to the left, 1 to the right, 0 when it stays.
struct ArmatureMove {
    float position;
    int moved;
};
ArmatureMove moveArmature(float position, int button);

// The circuit as the bench holds it between two measurements. Resistance is the rheostat's, set
// by the slider; measure() fills in the rest.
struct Circuit {
    float Resistance = 0;
    float Reactance = 0;      // Xc (R-C) or XL (R-L)
    float LoopResistance = 0; // R-L: the rheostat and the coil's own resistance
    float CoilResistance = 0; // R-L
    float Impedance = 0;
    float Current = 0;    // ammeter A1
    float VoltR = 0;      // voltmeter V2, across the rheostat
    float VoltX = 0;      // voltmeter V3, across the capacitor or the whole coil
    float Power = 0;      // wattmeter W
    float PhaseAngle = 0; // between supply voltage and current, radians
    float CoilPhase = 0;  // R-L: between the coil's voltage and the current, radians
};

// The coil's own resistance, ohms.
inline constexpr float CoilOwnResistance = 25;
// The smallest resistance the measurement divides by, ohms.
inline constexpr float ResistanceGuard = 0.001f;

// One measurement. setting is the capacitor setting plus one (R-C, 1 to 11) or the armature
// position (R-L, 0 to 10). With the switch open the four readings become 0 and the rest of the
// circuit keeps its values.
void measure(Lab lab, bool switchOn, float supplyVoltage, float reactanceBase, float setting,
             Circuit &circuit);

// The oscilloscope's traces: F1 shows the supply voltage, F2 the voltage on the rheostat, F3 the
// voltage on the capacitor or coil, each with the current.
inline constexpr int TraceCount = 3;
// The voltage of a trace 0-2.
float traceVoltage(int trace, float supplyVoltage, const Circuit &circuit);
// How far the current curve of a trace 0-2 is shifted ahead of the voltage curve, radians; it
// lags (a negative shift) in the R-L lab.
float traceShift(Lab lab, int trace, const Circuit &circuit);
// Volts or amperes per grid division of a curve amplitude units high whose peak is the root of 2
// times the value.
float scalePerDivision(float value, float amplitude, float gridDY);

// The sine argument of the curve point SweepX units right of the grid's left edge.
float sweepAngle(std::int16_t sweepX);
// The y of a curve amplitude units high about the centre line mid, at a sine argument.
float curveY(float mid, float amplitude, double angle);

} // namespace orvel
