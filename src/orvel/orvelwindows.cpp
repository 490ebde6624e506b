#include "orvelwindows.h"

#include "frame/walk.h"

namespace orvel {

void installOrvelWindows(Walk &walk)
{
    (void)walk;
}

} // namespace orvel
