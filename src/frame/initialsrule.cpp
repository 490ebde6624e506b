/*
 * Turns the first three typed characters into alphabet positions and those positions into the
 * chosen lab's three parameters, which storeParameters copies into the shared module state.
 * InitialsRule::run keeps the text and the indexes of its last run, and gate later checks those
 * kept indexes, so gate always judges whatever the last run read.
 */
#include "initialsrule.h"

#include "modulestate.h"

#include <algorithm>

namespace orvel {

InitialsIndexes initialsIndexes(std::u32string_view typed, std::u32string_view alphabet)
{
    InitialsIndexes indexes{};
    // Positions are counted from 1 to match the indexes array; a text shorter than three
    // characters leaves the later entries 0, so "АБ" gives {0, 1, 2, 0}.
    for (std::size_t i = 1; i <= 3; ++i) {
        if (i > typed.size())
            break;
        const auto found = alphabet.find(typed[i - 1]);
        if (found != std::u32string_view::npos)
            indexes[i] = std::int16_t(found + 1);
    }
    return indexes;
}

std::optional<Parameters> initialsParameters(const InitialsIndexes &indexes, std::int16_t labNo)
{
    // The sums are whole 16-bit numbers; the bench reads them as single-precision values.
    const auto sum = [](int factor, std::int16_t index, int offset) {
        // With indexes 1, 2, 3, lab 1 gives 201, 210, 215 and lab 2 gives 201, 206, 1030; an index
        // of 0 leaves only the offset.
        return float(std::int16_t(factor * index + offset));
    };
    switch (labNo) {
    case 1:
        return Parameters{sum(1, indexes[1], 200), sum(5, indexes[2], 200),
                          sum(5, indexes[3], 200)};
    case 2:
        return Parameters{sum(1, indexes[1], 200), sum(3, indexes[2], 200),
                          sum(10, indexes[3], 1000)};
    default:
        return std::nullopt;
    }
}

void storeParameters(const std::optional<Parameters> &parameters)
{
    if (!parameters)
        return;
    ModuleState &state = module();
    state.SupplyVoltage = parameters->supplyVoltage;
    state.RheostatMax = parameters->rheostatMax;
    state.ReactanceBase = parameters->reactanceBase;
}

std::optional<Parameters> InitialsRule::run(std::u32string_view typed, std::int16_t labNo)
{
    typed_ = typed;
    indexes_ = initialsIndexes(typed, alphabet_);
    return initialsParameters(indexes_, labNo);
}

bool InitialsRule::gate()
{
    // Entry 0 is skipped because it never holds a value.
    const bool valid = std::all_of(indexes_.begin() + 1, indexes_.end(),
                                   [](std::int16_t index) { return index != 0; });
    if (!valid)
        indexes_ = {};
    return valid;
}

} // namespace orvel
