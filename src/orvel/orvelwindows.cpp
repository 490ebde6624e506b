/*
 * Fills a walk with one factory for each of Orvel's page windows. Each factory receives an int:
 * the manual and question windows take it as it is, the terminal map and bench windows reduce it
 * to one of two labs, and the title and elements windows ignore it.
 */
#include "orvelwindows.h"

#include "bench/benchwindow.h"
#include "bench/terminalmapwindow.h"
#include "frame/elementswindow.h"
#include "frame/titlewindow.h"
#include "frame/walk.h"
#include "manual/manualwindow.h"
#include "questions/questionwindow.h"

namespace orvel {

void installOrvelWindows(Walk &walk)
{
    walk.setFactory(WindowKind::Title, [](int) { return std::make_unique<TitleWindow>(); });
    walk.setFactory(WindowKind::Elements, [](int) { return std::make_unique<ElementsWindow>(); });
    walk.setFactory(WindowKind::TerminalMap, [](int lab) {
        // Only RL's own number gives RL; any other number, out-of-range ones included, gives RC.
        return std::make_unique<TerminalMapWindow>(lab == int(Lab::RL) ? Lab::RL : Lab::RC);
    });
    walk.setFactory(WindowKind::Manual,
                    [](int lab) { return std::make_unique<ManualWindow>(lab); });
    walk.setFactory(WindowKind::Questions,
                    [](int lab) { return std::make_unique<QuestionWindow>(lab); });
    walk.setFactory(WindowKind::Bench, [](int lab) {
        return std::make_unique<BenchWindow>(lab == int(Lab::RL) ? Lab::RL : Lab::RC);
    });
}

} // namespace orvel
