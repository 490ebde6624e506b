#pragma once
// Number formatting and rounding as the suite's instruments show numbers: independent of the
// user's locale, so a reading always has a decimal point.

#include <string>
#include <string_view>

namespace platform {

// Formats value after a picture such as "0.00" or "0.0000": at least one integer digit and as many
// decimals as the picture has zeros after its point; a value of any size in all its digits. Not a
// number gives "nan", the infinities "inf" and "-inf".
std::string formatNumber(double value, std::string_view picture);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). A value
// beyond the range of int gives the nearer end of the range; not a number gives 0.
int roundHalfEven(double value);

// A number as it is printed as a number: the place of the sign (a blank, or '-'), then the digits;
// whole values carry no decimal point, others at most seven significant digits.
std::string numberText(double value);

} // namespace platform
