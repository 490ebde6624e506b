#include "manualpages.h"

#include "frame/pagetable.h"

namespace orvel {

std::span<const PageRow> manualScript(int lab, int page)
{
    if ((lab != 1 && lab != 2) || pageWindow(page) != WindowKind::Manual)
        return {};
    // Which pages are the manual's is the walk's business; here only which file holds a page.
    if (page <= 10)
        return pages4to10(lab, page);
    if (page <= 13)
        return pages12and13(lab, page);
    if (page == 14)
        return page14();
    if (page <= 16)
        return pages15and16(lab, page);
    if (page <= 18)
        return pages17and18(lab, page);
    return pages19to28(lab, page);
}

} // namespace orvel
