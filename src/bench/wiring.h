#pragma once
// The wiring task of the bench, apart from any window: which terminals the two benches have and
// where they sit, which sixteen wires make the circuit, and how a pair of pressed terminals is
// checked against the wire table. Plain C++; the bench window runs it on the module state.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// The two lab works, numbered as the module state's LabNo numbers them.
enum class Lab : std::int16_t { RC = 1, RL = 2 };

inline constexpr int TerminalCount = 24;
inline constexpr int WireCount = 16;
// Entries 0-15 hold the wire keys, 17-32 the same keys with the codes swapped, 16 stays empty.
inline constexpr int WireTableSize = 33;
inline constexpr int SwappedOffset = 17;
inline constexpr int CodeLength = 3;

// A terminal image area of the bench: its code is also the area's name. Position and size are in
// twips of the client area, as the layout gives them.
struct TerminalArea {
    std::string_view code;
    int left;
    int top;
    int width;
    int height;
};

// The 24 terminals of a bench in the order of their press handlers.
const std::array<TerminalArea, TerminalCount> &terminalAreas(Lab lab);

// The terminal of the given code on the bench of the lab, or nullptr if that bench has none.
const TerminalArea *findTerminal(Lab lab, std::string_view code);

// The bench's drawing scale is 5000 x 5000 units over a client area of 9480 x 6795 twips.
inline constexpr double benchUnitsX(double twips)
{
    return twips * 5000.0 / 9480.0;
}
inline constexpr double benchUnitsY(double twips)
{
    return twips * 5000.0 / 6795.0;
}

// The key of wire 0-15: the codes of its two terminals written together, 6 characters.
std::string_view wireKey(Lab lab, int wire);

// The same key with its two terminal codes swapped.
std::string swappedKey(std::string_view key);

// Writes the wire table of the lab: entry i and then entry i + 17 for every wire; entry 16 is left
// as it is. Str is the table's string type (std::string, or QString in the module state).
template <class Str> void fillWireTable(Lab lab, std::array<Str, WireTableSize> &table)
{
    for (int wire = 0; wire < WireCount; ++wire) {
        const std::string key(wireKey(lab, wire));
        table[wire] = Str(key.c_str());
        table[wire + SwappedOffset] = Str(swappedKey(key).c_str());
    }
}

// What one wire check found.
struct WireCheck {
    std::vector<int> matched; // wires whose key the pair was, to be drawn in this order
    int wiresDone = 0;        // flags 0-15 set after the check
    bool complete = false;    // all 16 wires stand: the bench enters work mode
};

// The wire check on a click pair: once the pair holds two codes it is looked up in the table, every
// wire it names is flagged, and the pair is emptied whether it matched or not. The count is taken
// on every call. A wire made again keeps its flag, so it counts once.
template <class Str, class Flag>
WireCheck checkWire(const std::array<Str, WireTableSize> &table, Str &clickPair,
                    std::array<Flag, WireCount + 1> &wireDone)
{
    WireCheck result;
    if (clickPair.size() >= 2 * CodeLength) {
        for (int wire = 0; wire < WireCount; ++wire) {
            if (table[wire + SwappedOffset] == clickPair || table[wire] == clickPair) {
                wireDone[wire] = 1;
                result.matched.push_back(wire);
            }
        }
        clickPair = Str();
    }
    for (int wire = 0; wire < WireCount; ++wire)
        result.wiresDone += wireDone[wire];
    result.complete = result.wiresDone == WireCount;
    return result;
}

} // namespace orvel
