#pragma once
// The label "стр." and the page number at the top right of every page of the title, elements,
// manual and question windows.

namespace orvel {

class Surface;

// Where the label begins, in page units: the longer numbers of the later pages sit further left,
// and the R-L manual sets a few of them one unit apart from the R-C one.
constexpr double pageLabelX(int lab, int page)
{
    if (page <= 9)
        return 182;
    if (page <= 14)
        return lab == 2 ? 181 : 182;
    return 180;
}

// Prints the label of a page in black 14-point regular letters at its place; the surface keeps
// that style for what the page draws next.
void printPageLabel(Surface &surface, int lab, int page);

} // namespace orvel
