#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace platform {

std::string formatNumber(double value, std::string_view picture)
{
    const auto point = picture.find('.');
    const int decimals = point == std::string_view::npos ? 0 : int(picture.size() - point - 1);
    if (std::isnan(value))
        return "nan";
    std::string text(64, '\0');
    for (;;) {
        const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                                std::chars_format::fixed, decimals);
        if (error == std::errc()) {
            text.resize(std::size_t(end - text.data()));
            break;
        }
        // Only the length can fail: the largest values run to over three hundred digits.
        text.resize(text.size() * 2);
    }
    // "-0.00" reads as a negative reading of nothing.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

int roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    const double whole = std::floor(value);
    const double fraction = value - whole;
    const bool up = fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0);
    const double rounded = up ? whole + 1 : whole;
    // Converting a double beyond int's range is undefined.
    return int(std::clamp(rounded, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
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
