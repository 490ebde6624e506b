#include "manualpages.h"

namespace orvel {

// Not written yet: the page shows its label only.
std::span<const PageRow> pages17and18(int, int)
{
    return {};
}

} // namespace orvel
