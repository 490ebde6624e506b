/*
 * Holds the windows of one run: constructing a Walk makes it the one `current()` returns, and
 * destroying it ends that. Pages are built on first request by the factory installed for their
 * kind, then cached, so later requests return the same window. The start window is built directly,
 * without a factory. A kind's factory must be set before that kind is first requested.
 */
#include "walk.h"

#include "startwindow.h"

namespace orvel {

namespace {
Walk *currentWalk = nullptr;

bool perLab(WindowKind kind)
{
    // The title and elements windows are shared by both labs; every other kind gets one window per
    // lab.
    return kind != WindowKind::Title && kind != WindowKind::Elements;
}
} // namespace

Walk::Walk()
{
    if (currentWalk)
        qFatal("Orvel: a second walk was made while one runs");
    currentWalk = this;
}

Walk::~Walk()
{
    // Pages go first, while `current()` still answers, so windows being destroyed can still reach
    // the walk.
    m_pages.clear();
    m_start.reset();
    currentWalk = nullptr;
}

Walk &Walk::current()
{
    if (!currentWalk)
        qFatal("Orvel: a window asked for the walk before it was made or after it ended");
    return *currentWalk;
}

void Walk::setFactory(WindowKind kind, Factory factory)
{
    m_factories[kind] = std::move(factory);
}

StartWindow &Walk::start()
{
    if (!m_start)
        m_start = std::make_unique<StartWindow>();
    return *m_start;
}

template <typename Page> Page &Walk::page(WindowKind kind, int lab)
{
    // For example, `bench(1)` and `bench(2)` make two windows, while `title()` always maps to
    // (Title, 0).
    const auto key = std::make_pair(kind, perLab(kind) ? lab : 0);
    auto &window = m_pages[key];
    if (!window) {
        const auto factory = m_factories.find(kind);
        if (factory == m_factories.end())
            qFatal("Orvel: no window installed for kind %d", int(kind));
        // A shared kind's factory receives lab 0.
        window = factory->second(key.second);
    }
    // Stops the program when the installed factory built a window of another page type.
    auto *typed = dynamic_cast<Page *>(window.get());
    if (!typed)
        qFatal("Orvel: the window installed for kind %d is of another kind", int(kind));
    return *typed;
}

TitlePage &Walk::title()
{
    return page<TitlePage>(WindowKind::Title, 0);
}

ElementsPage &Walk::elements()
{
    return page<ElementsPage>(WindowKind::Elements, 0);
}

BenchPage &Walk::bench(int lab)
{
    return page<BenchPage>(WindowKind::Bench, lab);
}

TerminalMapPage &Walk::terminalMap(int lab)
{
    return page<TerminalMapPage>(WindowKind::TerminalMap, lab);
}

ManualPage &Walk::manual(int lab)
{
    return page<ManualPage>(WindowKind::Manual, lab);
}

QuestionPage &Walk::questions(int lab)
{
    return page<QuestionPage>(WindowKind::Questions, lab);
}

std::vector<platform::Window *> Walk::windows() const
{
    std::vector<platform::Window *> all;
    if (m_start)
        all.push_back(m_start.get());
    for (const auto &[key, window] : m_pages)
        all.push_back(window.get());
    return all;
}

} // namespace orvel
