#include "manualpages.h"

namespace orvel {

std::span<const PageRow> manualScript(int lab, int page)
{
    if (lab != 1 && lab != 2)
        return {};
    if (page >= 4 && page <= 10)
        return pages4to10(lab, page);
    if (page == 12 || page == 13)
        return pages12and13(lab, page);
    if (page == 14)
        return page14(lab);
    if (page == 15 || page == 16)
        return pages15and16(lab, page);
    if (page == 17 || page == 18)
        return pages17and18(lab, page);
    if (page == 19 || page == 20 || page == 22 || page == 28)
        return pages19to28(lab, page);
    return {};
}

} // namespace orvel
