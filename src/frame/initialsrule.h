#pragma once
// The initials rule of the title page: the first three letters a student types give the student's
// individual circuit parameters. Plain C++ so that it can be checked apart from any window.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

// The 31 capitals whose position (1 to 31) is a letter's value; Ё and Ъ are not among them.
inline constexpr std::u32string_view kInitialsAlphabet = U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЫЬЭЮЯ";

// Entries 1, 2, 3 hold the values of the first, second and third character; entry 0 is unused,
// so that entry i is the i-th character as the students count them.
using InitialsIndexes = std::array<std::int16_t, 4>;

// The three individual parameters, in the units the bench reads them: volts, ohms, ohms.
struct Parameters {
    float supplyVoltage = 0;
    float rheostatMax = 0;
    float reactanceBase = 0;
    friend bool operator==(const Parameters &, const Parameters &) = default;
};

// Value of each of the first three code points of typed: its position in alphabet, 0 when the
// character is missing or not in the alphabet. A character is a code point, never a byte or a
// UTF-16 unit, so an emoji counts as one (wrong) character.
InitialsIndexes initialsIndexes(std::u32string_view typed, std::u32string_view alphabet);

// The parameters of lab 1 (R-C) or lab 2 (R-L) for these indexes; no value for any other lab,
// whose choice leaves the stored parameters as they are.
std::optional<Parameters> initialsParameters(const InitialsIndexes &indexes, std::int16_t labNo);

// The parameters put into the module state, where the bench reads them; no value leaves the
// stored ones as they are.
void storeParameters(const std::optional<Parameters> &parameters);

// The title window's form-level state of the rule: the alphabet (set when the window loads), the
// indexes of the last run and the text that run read.
class InitialsRule {
public:
    void setAlphabet(std::u32string_view alphabet) { alphabet_ = alphabet; }

    // One run on losing the focus: reads typed, stores the indexes and returns the parameters for
    // labNo (none when no lab is chosen: only the indexes change).
    std::optional<Parameters> run(std::u32string_view typed, std::int16_t labNo);

    // The forward gate: passes when all three stored indexes are non-zero; otherwise clears them.
    bool gate();

    const InitialsIndexes &indexes() const { return indexes_; }
    const std::u32string &typedText() const { return typed_; }

private:
    std::u32string alphabet_;
    std::u32string typed_;
    InitialsIndexes indexes_{};
};

} // namespace orvel
