#include "benchlayout.h"

namespace orvel {

namespace {

const BenchLayout RcLayout{
    Lab::RC,
    "Frm5",
    {"Drz", 1440, 1680, 375, 1935},
    {"Drez", 1800, 3360, 135, 135},
    {"Drezl", 8760, 3480, 555, 60},
    {"Vikl", 120, 2880, 615, 615},
    {"Viklzam", 6960, 6000, 540, 630},
    {"viklraz", 120, 2880, 540, 630},
    false,
    {"Konden", 3240, 3360, 735, 495},
    {"faz", 6480, 2760, 1215, 255},
    {"mash", 8040, 2760, 495, 255},
    {"masht", 8520, 2760, 735, 285},
    {"F1   ( U1- I )", "F2   ( U2- I )", "F3   ( U3- I )"},
    {"", "U", "I"},
    {970, 2542},
    false,
    {0, 0},
    true,
    933,
};

const BenchLayout RlLayout{
    Lab::RL,
    "Frm5L",
    {"Drz", 1200, 1680, 375, 1935},
    {"Drez", 8760, 4080, 615, 15},
    {"Drezl", 8760, 3720, 555, 60},
    {"Vikl", 120, 2880, 495, 615},
    {"Viklzam", 6960, 6000, 540, 630},
    {"Viklraz", 120, 2880, 540, 630},
    true,
    {"Jkor", 3600, 2880, 330, 1410},
    {"faz", 6480, 2760, 1215, 255},
    {"mash", 7920, 2760, 495, 255},
    {"masht", 8400, 2760, 855, 285},
    {"F1  ( U1 - I )", "F2  ( U2 - I )", "F3  ( U3 - I )"},
    {" ", "U", "I"},
    {810, 2572},
    true,
    {1898, 2119},
    false,
    783,
};

} // namespace

const BenchLayout &benchLayout(Lab lab)
{
    return lab == Lab::RL ? RlLayout : RcLayout;
}

} // namespace orvel
