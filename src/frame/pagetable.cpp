/*
 * Maps a page number to the kind of window that shows it by scanning inclusive ranges in order.
 * The ranges do not overlap and cover 1 to 28, so the first match is the only one.
 */
#include "pagetable.h"

namespace orvel {

namespace {

struct PageRange {
    int first;
    int last;
    WindowKind window;
};

// clang-format off
constexpr PageRange PageTable[] = {
    {1, 1, WindowKind::Title},
    {2, 2, WindowKind::Elements},
    {3, 3, WindowKind::Bench},        // at rest
    {4, 10, WindowKind::Manual},
    {11, 11, WindowKind::TerminalMap},
    {12, 20, WindowKind::Manual},
    {21, 21, WindowKind::Bench},      // at work
    {22, 22, WindowKind::Manual},
    {23, 27, WindowKind::Questions},
    {28, 28, WindowKind::Manual},     // the closing page
};
// clang-format on

} // namespace

std::optional<WindowKind> pageWindow(int page)
{
    for (const PageRange &range : PageTable) {
        // Both bounds are inclusive: 11 matches only the terminal-map entry.
        if (page >= range.first && page <= range.last)
            return range.window;
    }
    return std::nullopt;
}

} // namespace orvel
