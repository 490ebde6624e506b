#pragma once
// The manual of each lab work as page scripts: for a page number, the rows drawn after the page
// label. Every page group lives in a file of its own.

#include "frame/pagerows.h"

#include <span>

namespace orvel {

// lab 1 R-C, 2 R-L; empty for a number without a page.
std::span<const PageRow> manualScript(int lab, int page);

// The page groups: each answers for its own pages and is empty for any other number; page 14,
// the circuit diagram, is one set of rows for both labs.
std::span<const PageRow> pages4to10(int lab, int page);
std::span<const PageRow> pages12and13(int lab, int page);
std::span<const PageRow> page14();
std::span<const PageRow> pages15and16(int lab, int page);
std::span<const PageRow> pages17and18(int lab, int page);
std::span<const PageRow> pages19to28(int lab, int page);

} // namespace orvel
