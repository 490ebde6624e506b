#include "wiring.h"

namespace orvel {

namespace {

// Both benches share every terminal but the capacitor's, which is the coil's on the R-L bench, and
// the places of the rheostat, H1 and H2, which stand elsewhere or are cut differently there.
constexpr std::array<TerminalArea, TerminalCount> RcTerminals{{
    {"WU2", 3960, 5040, 255, 255}, {"WU1", 3480, 5040, 255, 255}, {"SC1", 8280, 6120, 255, 255},
    {"SC2", 8280, 5400, 255, 255}, {"V11", 5400, 5160, 255, 255}, {"V12", 6480, 5160, 255, 255},
    {"WI2", 2880, 5040, 255, 255}, {"WI1", 2520, 5040, 255, 255}, {"A12", 1440, 5160, 255, 255},
    {"A11", 360, 5160, 255, 255},  {"SA1", 120, 3360, 255, 255},  {"SA2", 480, 3360, 255, 255},
    {"R11", 1560, 3720, 375, 255}, {"R12", 1920, 1320, 375, 255}, {"H11", 3120, 1560, 375, 255},
    {"H12", 3120, 2040, 375, 255}, {"C11", 3480, 2640, 255, 255}, {"C12", 3960, 2640, 255, 255},
    {"H21", 7320, 4080, 255, 375}, {"H22", 7800, 4080, 255, 375}, {"V21", 240, 720, 255, 255},
    {"V22", 1320, 720, 255, 255},  {"V31", 3240, 720, 255, 255},  {"V32", 4320, 720, 255, 255},
}};

constexpr std::array<TerminalArea, TerminalCount> RlTerminals{{
    {"WU2", 3960, 5040, 255, 255}, {"WU1", 3480, 5040, 255, 255}, {"SC1", 8280, 6120, 255, 375},
    {"SC2", 8280, 5400, 255, 375}, {"V11", 5400, 5160, 255, 255}, {"V12", 6480, 5160, 255, 255},
    {"WI2", 2880, 5040, 255, 255}, {"WI1", 2520, 5040, 255, 255}, {"A12", 1440, 5160, 255, 255},
    {"A11", 360, 5160, 255, 255},  {"SA1", 120, 3360, 255, 255},  {"SA2", 480, 3360, 255, 255},
    {"R11", 1320, 3720, 255, 255}, {"R12", 1680, 1320, 255, 255}, {"H11", 2880, 1560, 255, 255},
    {"H12", 2880, 1920, 255, 255}, {"L11", 2760, 3120, 255, 255}, {"L12", 2760, 3840, 255, 255},
    {"H21", 7320, 4080, 255, 255}, {"H22", 7800, 4080, 255, 255}, {"V21", 240, 720, 255, 255},
    {"V22", 1320, 720, 255, 255},  {"V31", 3240, 720, 255, 255},  {"V32", 4320, 720, 255, 255},
}};

// The circuit, wire by wire: source to V1, then the current path from source terminal 1 through
// wattmeter, ammeter, switch, rheostat, H1, capacitor or coil and H2 back to source terminal 2,
// then the leads of V2 and V3.
constexpr std::array<std::string_view, WireCount> RcWireKeys{
    "SC1V12", "SC2V11", "SC1WU2", "WI2WU2", "WU1V11", "WI1A12", "A11SA1", "SA2R11",
    "R12H11", "H12C11", "C12H21", "H22SC2", "V21SA2", "V22R12", "V31C11", "V32C12",
};

constexpr std::array<std::string_view, WireCount> RlWireKeys{
    "SC1V12", "SC2V11", "SC1WU2", "WI2WU2", "WU1V11", "WI1A12", "A11SA1", "SA2R11",
    "R12H11", "H12L11", "L12H21", "H22SC2", "V21SA2", "V22R12", "V31L11", "V32L12",
};

} // namespace

const std::array<TerminalArea, TerminalCount> &terminalAreas(Lab lab)
{
    return lab == Lab::RL ? RlTerminals : RcTerminals;
}

const TerminalArea *findTerminal(Lab lab, std::string_view code)
{
    for (const TerminalArea &area : terminalAreas(lab)) {
        if (area.code == code)
            return &area;
    }
    return nullptr;
}

std::string_view wireKey(Lab lab, int wire)
{
    return (lab == Lab::RL ? RlWireKeys : RcWireKeys).at(std::size_t(wire));
}

std::string swappedKey(std::string_view key)
{
    return std::string(key.substr(CodeLength)) + std::string(key.substr(0, CodeLength));
}

} // namespace orvel
