#include "manualpages.h"

namespace orvel {

// Not written yet: the page shows its label only.
std::span<const PageRow> pages4to10(int, int)
{
    return {};
}

} // namespace orvel
