#pragma once
// Orvel's windows: each created on its first use and kept for the whole run. The windows outside
// this folder (bench, terminal map, manual, questions) come from factories the program installs.

#include "pages.h"
#include "pagetable.h"

#include <functional>
#include <map>
#include <memory>

namespace orvel {

class StartWindow;

class Walk {
public:
    // The window of a kind for a lab (1 R-C, 2 R-L; ignored for the title and elements windows).
    using Factory = std::function<std::unique_ptr<PageWindow>(int lab)>;

    Walk();
    ~Walk();
    Walk(const Walk &) = delete;
    Walk &operator=(const Walk &) = delete;

    // The walk of this run; there is one at a time, and asking before it is made or after it
    // ended stops the program.
    static Walk &current();

    void setFactory(WindowKind kind, Factory factory);

    StartWindow &start();
    TitlePage &title();
    ElementsPage &elements();
    BenchPage &bench(int lab);
    TerminalMapPage &terminalMap(int lab);
    ManualPage &manual(int lab);
    QuestionPage &questions(int lab);

    // Every window created so far, the start window first.
    std::vector<platform::Window *> windows() const;

private:
    template <typename Page> Page &page(WindowKind kind, int lab);

    std::unique_ptr<StartWindow> m_start;
    std::map<WindowKind, Factory> m_factories;
    std::map<std::pair<WindowKind, int>, std::unique_ptr<PageWindow>> m_pages;
};

} // namespace orvel
