#pragma once
// The walk's page table: which kind of window shows each page of a lab work. Both lab works
// share it; the lab chosen only picks the twin.

#include <optional>

namespace orvel {

// Orvel's page windows; all but the title and elements windows come as an R-C and an R-L twin.
enum class WindowKind { Title, Elements, Bench, TerminalMap, Manual, Questions };

// The window that shows a page of the walk (1 to 28); none for any other number, such as the 0
// or the 29 that a step to the start window may leave in the page counter.
std::optional<WindowKind> pageWindow(int page);

} // namespace orvel
