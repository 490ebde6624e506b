// The manual's task, diagram, wiring-order, report and closing pages. Three tables name the
// circuit's sixteen wires: the bench's wire table, the connecting lines of the circuit diagram
// (page 14) and the wiring order (page 20). The pairs read off the drawn diagram and off the
// printed order are laid as wires through the bench's own wire check, so a wire mixed up in any
// one of the three shows. The pages are also drawn on a real manual window and must keep clear of
// the right edge, the bottom and the navigation pictures.

#include "bench/wiring.h"
#include "frame/surface.h"
#include "manual/manualpages.h"
#include "manual/manualwindow.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <map>

using namespace orvel;

namespace {

using Step = PageRow::Step;

// A page unit on the manual window, in pixels.
constexpr double PixelsPerUnitX = 632.0 / 200;
constexpr double PixelsPerUnitY = 453.0 / 200;

std::vector<PageRow> rowsOf(int lab, int page)
{
    std::vector<PageRow> rows;
    for (const PageRow &row : orvel::manualScript(lab, page)) {
        if (orvel::belongsTo(row, qint16(lab)))
            rows.push_back(row);
    }
    return rows;
}

// "1SC" -> "SC1", "2wi" -> "WI2": a terminal label written as the bench's terminal code.
std::string codeOf(const QString &label)
{
    return (label.mid(1).toUpper() + label.at(0)).toStdString();
}

bool isTerminalLabel(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[12][A-Za-z]+[0-9]?$"));
    return pattern.match(text).hasMatch();
}

// Lays the pairs as wires on a fresh wiring task of the lab, in order; every pair must be a wire
// of the table, and the last one must complete the circuit.
void layWires(int lab, const std::vector<std::pair<std::string, std::string>> &pairs)
{
    std::array<std::string, WireTableSize> table;
    fillWireTable(Lab(lab), table);
    std::array<std::int16_t, WireCount + 1> done{};
    WireCheck check;
    for (const auto &[first, second] : pairs) {
        std::string clickPair = first + second;
        check = checkWire(table, clickPair, done);
        QVERIFY2(check.matched.size() == 1, (first + " - " + second + " is no wire").c_str());
    }
    QCOMPARE(int(pairs.size()), WireCount);
    QVERIFY(check.complete);
}

struct Segment {
    QPointF from;
    QPointF to;
};

// The connected polylines among the diagram's lines: segments that share an end point.
std::vector<std::vector<Segment>> polylines(const std::vector<Segment> &segments)
{
    std::vector<int> group(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i)
        group[i] = int(i);
    const auto root = [&group](int i) {
        while (group[std::size_t(i)] != i)
            i = group[std::size_t(i)];
        return i;
    };
    for (std::size_t i = 0; i < segments.size(); ++i) {
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            const Segment &a = segments[i];
            const Segment &b = segments[j];
            if (a.from == b.from || a.from == b.to || a.to == b.from || a.to == b.to)
                group[std::size_t(root(int(j)))] = root(int(i));
        }
    }
    std::map<int, std::vector<Segment>> byGroup;
    for (std::size_t i = 0; i < segments.size(); ++i)
        byGroup[root(int(i))].push_back(segments[i]);
    std::vector<std::vector<Segment>> result;
    for (auto &[key, members] : byGroup)
        result.push_back(std::move(members));
    return result;
}

// The ends of a polyline: points that only one of its segments reaches.
std::vector<QPointF> openEnds(const std::vector<Segment> &polyline)
{
    std::vector<QPointF> ends;
    for (const Segment &segment : polyline) {
        for (QPointF point : {segment.from, segment.to}) {
            int reached = 0;
            for (const Segment &other : polyline)
                reached += (other.from == point) + (other.to == point);
            if (reached == 1)
                ends.push_back(point);
        }
    }
    return ends;
}

void addLabs()
{
    QTest::addColumn<int>("lab");
    QTest::newRow("R-C") << 1;
    QTest::newRow("R-L") << 2;
}

} // namespace

class TestManualPages : public QObject {
    Q_OBJECT
private slots:
    void wiringOrderLaysEveryWire_data() { addLabs(); }
    void wiringOrderLaysEveryWire();
    void diagramJoinsEveryWire_data() { addLabs(); }
    void diagramJoinsEveryWire();
    void pagesKeepClear_data();
    void pagesKeepClear();
};

// Page 20: the terminal pairs of the thirteen steps, as printed.
void TestManualPages::wiringOrderLaysEveryWire()
{
    QFETCH(int, lab);
    static const QRegularExpression pair(
        QStringLiteral(R"(^\( ([12][A-Z]+[0-9]?) - ([12][A-Z]+[0-9]?) ?\)[.,]$)"));
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const PageRow &row : rowsOf(lab, 20)) {
        const QRegularExpressionMatch match = pair.match(row.text.toString());
        if (match.hasMatch())
            pairs.emplace_back(codeOf(match.captured(1)), codeOf(match.captured(2)));
    }
    layWires(lab, pairs);
}

// Page 14: every terminal circle named by the label nearest to it, and every line between two
// terminals of different elements read as the wire between them (the wattmeter's coils join
// terminals of one element each).
void TestManualPages::diagramJoinsEveryWire()
{
    QFETCH(int, lab);
    std::vector<QPointF> terminals;
    std::vector<std::pair<QPointF, QString>> labels;
    std::vector<Segment> segments;
    QPointF at;
    double size = 14;
    for (const PageRow &row : rowsOf(lab, 14)) {
        at = QPointF(row.x.value_or(at.x()), row.y.value_or(at.y()));
        size = row.size.value_or(size);
        const QString text = row.text.toString();
        if (row.step == Step::Circle && row.at[2] == 1)
            terminals.emplace_back(row.at[0], row.at[1]);
        else if (row.step == Step::Line)
            segments.push_back({{row.at[0], row.at[1]}, {row.at[2], row.at[3]}});
        else if (row.step == Step::Print && isTerminalLabel(text)) {
            // The middle of the printed label.
            const double width = QFontMetricsF(pageFont(size)).horizontalAdvance(text);
            labels.emplace_back(at + QPointF(width / PixelsPerUnitX / 2,
                                             lineHeightPixels(size) / PixelsPerUnitY / 2),
                                text);
        }
        if (row.step == Step::Print)
            at = QPointF(0, at.y());
    }

    QCOMPARE(int(terminals.size()), TerminalCount);
    std::map<std::string, QPointF> terminalOf;
    for (const QPointF &terminal : terminals) {
        const auto nearest = std::min_element(
            labels.begin(), labels.end(), [&terminal](const auto &a, const auto &b) {
                return QLineF(terminal, a.first).length() < QLineF(terminal, b.first).length();
            });
        QVERIFY(nearest != labels.end());
        const std::string code = codeOf(nearest->second);
        QVERIFY2(findTerminal(Lab(lab), code), code.c_str());
        QVERIFY2(terminalOf.emplace(code, terminal).second,
                 (code + " labels two terminals").c_str());
    }

    const auto terminalAt = [&terminalOf](QPointF end) -> std::string {
        for (const auto &[code, point] : terminalOf) {
            if (std::abs(QLineF(end, point).length() - 1) < 1e-9)
                return code;
        }
        return {};
    };
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto &polyline : polylines(segments)) {
        std::vector<std::string> joined;
        for (QPointF end : openEnds(polyline)) {
            if (const std::string code = terminalAt(end); !code.empty())
                joined.push_back(code);
        }
        if (joined.size() == 2 && joined[0].substr(0, 2) != joined[1].substr(0, 2))
            pairs.emplace_back(joined[0], joined[1]);
    }
    layWires(lab, pairs);
}

void TestManualPages::pagesKeepClear_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    for (int lab : {1, 2}) {
        for (int page : {12, 13, 14, 19, 20, 22, 28}) {
            QTest::addRow("%s page %d", lab == 1 ? "R-C" : "R-L", page) << lab << page;
        }
    }
}

// Drawn on its own manual window, a page leaves no ink in the last column, in the last row, or
// where the navigation pictures stand (x 2.5 to 51, y 183.7 to 198.2 in page units).
void TestManualPages::pagesKeepClear()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    ManualWindow window(lab);
    window.Stran(qint16(page));
    const QRgb ground = window.backgroundColour().rgb();
    const auto inkIn = [&](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if ((window.pixelAt({x, y}) & 0xFFFFFF) != (ground & 0xFFFFFF))
                    return true;
            }
        }
        return false;
    };
    QVERIFY(inkIn(QRect(0, 30, 632, 400)));
    QVERIFY2(!inkIn(QRect(631, 0, 1, 453)), "runs off the right");
    QVERIFY2(!inkIn(QRect(0, 452, 632, 1)), "runs off the bottom");
    const QRect pictures = QRectF(QPointF(2.5 * PixelsPerUnitX, 183.7 * PixelsPerUnitY),
                                  QPointF(51 * PixelsPerUnitX, 198.2 * PixelsPerUnitY))
                               .toAlignedRect();
    QVERIFY2(!inkIn(pictures), "runs under the navigation pictures");
}

QTEST_MAIN(TestManualPages)
#include "test_manualpages.moc"
