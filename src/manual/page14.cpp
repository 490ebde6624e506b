#include "manualpages.h"

namespace orvel {

// Not written yet: the page shows its label only.
std::span<const PageRow> page14(int)
{
    return {};
}

} // namespace orvel
