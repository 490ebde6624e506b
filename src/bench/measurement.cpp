/*
 * Turns the student's presses and settings into circuit readings and oscilloscope curves. A
 * press's y becomes a slider position through the lab's Slider constants, with rawSliderPosition
 * feeding sliderPosition. The position becomes the rheostat's resistance, and the capacitor or
 * armature steps give the setting. measure reads circuit.Resistance and that setting and writes
 * the current, voltages, power and phase angles into the same Circuit. traceVoltage and traceShift
 * then read those fields, so they show the last measurement only after measure has run.
 */
#include "measurement.h"

#include "platform/numbers.h"

#include <cmath>

namespace orvel {

namespace {

// How a press on the rheostat becomes a slider position, and where the marker then stands. The
// two rheostats stand at different places in their pictures, so their constants differ a little.
struct Slider {
    double offset;
    double factor;
    double markerLeft;
    double markerPitch;
};

// clang-format off
constexpr Slider RcSlider{1755, 0.75, 970, 33};
constexpr Slider RlSlider{1800, 0.73, 810, 33.4};
// clang-format on

constexpr double PositionPitch = 33;
constexpr double ResistanceDivisor = 37;
constexpr float LastCapSetting = 11;
constexpr float LastArmaturePos = 10;

const Slider &slider(Lab lab)
{
    return lab == Lab::RL ? RlSlider : RcSlider;
}

} // namespace

double rawSliderPosition(Lab lab, std::int16_t sliderBase, float y)
{
    const Slider &s = slider(lab);
    // A press lower down gives a larger position. For example, on the R-C bench with sliderBase
    // 2520 and y 1035: (2520 - 720 * 0.75) / 33 = 60.
    return (sliderBase - (s.offset - double(y)) * s.factor) / PositionPitch;
}

std::int16_t sliderPosition(Lab lab, std::int16_t sliderBase, float y)
{
    const double raw = rawSliderPosition(lab, sliderBase, y);
    // Far presses are held before rounding, so that no value can overflow the 16-bit position.
    if (raw > SliderBottom)
        return SliderBottom;
    if (raw < SliderTop)
        return SliderTop;
    // Rounding only happens after the clamps, so the value is already within 40 to 77. Halves go
    // to the even neighbour: 60.5 becomes 60 and 61.5 becomes 62.
    const int position = platform::roundHalfEven(raw);
    return std::int16_t(position);
}

double sliderMarkerLeft(Lab lab)
{
    return slider(lab).markerLeft;
}

double sliderMarkerTop(Lab lab, std::int16_t position)
{
    // On the R-C bench, position 60 puts the marker's top at 1980.
    return position * slider(lab).markerPitch;
}

float rheostatResistance(std::int16_t position, float rheostatMax)
{
    const float remaining = float(SliderBottom - position);
    // Resistance falls linearly to 0 at the bottom. For example, position 40 gives the full
    // rheostatMax, and position 59 with a maximum of 100 gives 18 * 100 / 37 ≈ 48.65.
    return float(double(remaining) * rheostatMax / ResistanceDivisor);
}

float nextCapSetting(float capSetting)
{
    const float next = capSetting + 1;
    // A setting of 11 wraps round to 1, not 12.
    return next > LastCapSetting ? 1 : next;
}

ArmatureMove moveArmature(float position, int button)
{
    if (button == 1) {
        const float in = position - 1;
        // If the armature is already at 0, it stays there and moved is 0, so the image does not
        // shift.
        return in >= 0 ? ArmatureMove{in, -1} : ArmatureMove{0, 0};
    }
    if (button == 2) {
        const float out = position + 1;
        // At 10, a pull would give 11, so the armature is held at 10 and does not move.
        return out > LastArmaturePos ? ArmatureMove{LastArmaturePos, 0} : ArmatureMove{out, 1};
    }
    return {position, 0};
}

void measure(Lab lab, bool switchOn, float supplyVoltage, float reactanceBase, float setting,
             Circuit &c)
{
    if (!switchOn) {
        c.Current = 0;
        c.Power = 0;
        c.VoltR = 0;
        c.VoltX = 0;
        return;
    }
    // The negated test also catches 0, negative values and NaN. The guard is written back into the
    // circuit, so it stays after the call.
    if (!(c.Resistance > 0))
        c.Resistance = ResistanceGuard;
    const double u = supplyVoltage;
    if (lab == Lab::RC) {
        // Xc = base * 10 / setting². For example, base 100 with setting 2 gives 250. The setting
        // must lie between 1 and 11.
        c.Reactance = float(double(reactanceBase) * 10 / setting / setting);
        const double r = c.Resistance;
        const double x = c.Reactance;
        c.Impedance = float(std::sqrt(r * r + x * x));
        c.Current = float(u / c.Impedance);
        const double i = c.Current;
        c.VoltR = float(i * r);
        c.VoltX = float(i * x);
        c.PhaseAngle = float(std::atan(x / r));
        // Only the rheostat takes power, since the capacitor's voltage is purely reactive here.
        c.Power = float(r * i * i);
        return;
    }
    c.CoilResistance = CoilOwnResistance;
    // XL = base / (position + 1), so pulling the armature out from 0 to 10 cuts the reactance from
    // base to base / 11.
    c.Reactance = float(double(reactanceBase) / (double(setting) + 1));
    c.LoopResistance = float(double(c.Resistance) + c.CoilResistance);
    const double loop = c.LoopResistance;
    const double x = c.Reactance;
    const double own = c.CoilResistance;
    c.Impedance = float(std::sqrt(loop * loop + x * x));
    c.Current = float(u / c.Impedance);
    const double i = c.Current;
    c.VoltR = float(i * c.Resistance);
    // The coil's voltmeter also sees the coil's own 25 ohms, so its reading is i·√(x² + 25²)
    // rather than i·x.
    c.VoltX = float(i * std::sqrt(x * x + own * own));
    c.PhaseAngle = float(std::atan(x / loop));
    c.CoilPhase = float(std::atan(x / own));
    // Power covers the whole loop, the coil's own resistance included.
    c.Power = float(loop * i * i);
}

float traceVoltage(int trace, float supplyVoltage, const Circuit &circuit)
{
    switch (trace) {
    case 0:
        return supplyVoltage;
    case 1:
        return circuit.VoltR;
    default:
        return circuit.VoltX;
    }
}

float traceShift(Lab lab, int trace, const Circuit &circuit)
{
    const bool rc = lab == Lab::RC;
    switch (trace) {
    case 0:
        // In the R-L lab, the current lags the supply voltage, so the angle is negated.
        return rc ? circuit.PhaseAngle : -circuit.PhaseAngle;
    case 1:
        return 0;
    default:
        // The capacitor's voltage lags the current by a quarter turn, the coil's leads it by the
        // coil's own angle.
        return rc ? 1.571f : -circuit.CoilPhase;
    }
}

float scalePerDivision(float value, float amplitude, float gridDY)
{
    // The peak is √2·value, spread over amplitude units. For example, value 10, amplitude 1414 and
    // gridDY 500 give 5 per division.
    return float(std::sqrt(2.0) * value / amplitude * gridDY);
}

float sweepAngle(std::int16_t sweepX)
{
    // A sweep of 1000 units gives an argument of 3.77 radians.
    return float(sweepX * 0.00377);
}

float curveY(float mid, float amplitude, double angle)
{
    // A positive sine puts the point at a smaller y than mid.
    return float(mid - amplitude * std::sin(angle));
}

} // namespace orvel
