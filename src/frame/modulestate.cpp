/*
 * One function-local static, built on the first call and shared by every caller.
 */
#include "modulestate.h"

namespace orvel {

ModuleState &module()
{
    static ModuleState state;
    return state;
}

} // namespace orvel
