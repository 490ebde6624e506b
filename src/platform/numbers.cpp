#include "numbers.h"

#include <charconv>
#include <cmath>

namespace platform {

std::string formatNumber(double value, std::string_view picture)
{
    const auto point = picture.find('.');
    const int decimals = point == std::string_view::npos ? 0 : int(picture.size() - point - 1);
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // "-0.00" reads as a negative reading of nothing.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

int roundHalfEven(double value)
{
    const double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        return int(whole) + 1;
    return int(whole);
}

std::string numberText(double value)
{
    // Single precision carries about seven significant digits; more would print its noise.
    const float single = float(value);
    char buffer[64];
    std::to_chars_result result;
    if (single == std::trunc(single))
        result = std::to_chars(buffer, buffer + sizeof buffer, double(single),
                               std::chars_format::fixed, 0);
    else
        result = std::to_chars(buffer, buffer + sizeof buffer, single);
    std::string digits(buffer, result.ptr);
    if (digits.front() == '-')
        return digits;
    return ' ' + digits;
}

} // namespace platform
