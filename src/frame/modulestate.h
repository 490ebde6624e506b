#pragma once
// The module state (Модуль1): the only data Orvel's windows share. All zero or empty at start;
// nothing resets it as a whole during a run.

#include <QString>

#include <array>

namespace orvel {

struct ModuleState {
    qint16 LabNo = 0;                  // 1 R-C lab, 2 R-L lab, 0 none chosen yet
    qint16 PageNo = 0;                 // the page shown
    float SupplyVoltage = 0;           // volts
    float RheostatMax = 0;             // ohms
    float ReactanceBase = 0;           // ohms
    std::array<QString, 33> WireTable; // 0-15 wire keys, 17-32 swapped, 16 empty
    std::array<qint16, 17> WireDone{}; // 1 once wire i is drawn; 16 unused
};

ModuleState &module();

} // namespace orvel
