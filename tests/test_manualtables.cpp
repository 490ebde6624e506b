// The preparation pages and the result tables of both manuals, drawn by the real manual windows:
// the table grids close and line up, the settings stand at their rows and in their cells, no
// text runs off the page or into the navigation pictures, and each page leaves the style the next
// one relies on.

#include "frame/pagelabel.h"
#include "frame/pagerows.h"
#include "manual/manualpages.h"
#include "manual/manualwindow.h"
#include "platform/window.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using orvel::ManualWindow;
using orvel::PageRow;
using orvel::Surface;
using Step = PageRow::Step;

namespace {

// Where the navigation pictures begin (y) and end (x), in page units.
constexpr double PicturesTop = 183.7;
constexpr double PicturesRight = 51.0;

std::vector<PageRow> rowsOf(int lab, int page)
{
    std::vector<PageRow> rows;
    for (const PageRow &row : orvel::manualScript(lab, page)) {
        if (orvel::belongsTo(row, qint16(lab)))
            rows.push_back(row);
    }
    return rows;
}

// A row as drawn: where it started and the surface right after it.
using RowVisit = std::function<void(const PageRow &row, QPointF start, const Surface &after)>;

// Draws the page as the manual window does, label first, one row at a time.
void trace(ManualWindow &window, int lab, int page, const RowVisit &visit)
{
    Surface &surface = window.surface();
    surface.clear();
    orvel::printPageLabel(surface, lab, page);
    for (const PageRow &row : rowsOf(lab, page)) {
        const QPointF start(row.x.value_or(surface.position().x()),
                            row.y.value_or(surface.position().y()));
        orvel::drawRows(surface, std::span(&row, 1), qint16(lab));
        // One fault is reported once, not again for every row after it.
        if (!QTest::currentTestFailed())
            visit(row, start, surface);
    }
}

bool isText(const PageRow &row)
{
    return row.step == Step::Print || row.step == Step::PrintStay || row.step == Step::Number;
}

QString textOf(const PageRow &row)
{
    return row.step == Step::Number ? QStringLiteral(" %1").arg(row.number) : row.text.toString();
}

struct Cell {
    double left, top, right, bottom;
};

std::vector<Cell> boxesOf(int lab, int page)
{
    std::vector<Cell> cells;
    for (const PageRow &row : rowsOf(lab, page)) {
        if (row.step == Step::Box) {
            cells.push_back({std::min(row.at[0], row.at[2]), std::min(row.at[1], row.at[3]),
                             std::max(row.at[0], row.at[2]), std::max(row.at[1], row.at[3])});
        }
    }
    return cells;
}

// The vertical edges of the cells that cover the band from top to bottom, left to right; empty
// when they leave a gap or overlap.
std::vector<double> edgesAcross(std::vector<Cell> cells, double top, double bottom)
{
    std::erase_if(cells, [&](const Cell &c) { return c.top > top || c.bottom < bottom; });
    std::sort(cells.begin(), cells.end(),
              [](const Cell &a, const Cell &b) { return a.left < b.left; });
    std::vector<double> edges;
    for (const Cell &c : cells) {
        if (!edges.empty() && edges.back() != c.left)
            return {};
        if (edges.empty())
            edges.push_back(c.left);
        edges.push_back(c.right);
    }
    return edges;
}

std::unique_ptr<ManualWindow> shownManual(int lab)
{
    auto window = std::make_unique<ManualWindow>(lab);
    window->show();
    return window;
}

// The page as the window shows it, drawn on a clear window.
QImage pageImage(ManualWindow &window, int page)
{
    window.surface().clear();
    window.Stran(qint16(page));
    return window.grabClientArea();
}

QPoint pixel(const ManualWindow &window, double x, double y)
{
    return window.toPixels({x, y}).toPoint();
}

bool isDark(QRgb colour)
{
    return qGray(colour) < 128;
}

// A text printed alone in page units, 14 points regular, as the pages print it.
QImage printedAlone(const QString &text, QPointF at)
{
    platform::Window reference;
    Surface s(reference, orvel::Scale::Page);
    s.setFontSize(14);
    s.setPosition(at.x(), at.y());
    s.print(text);
    return reference.grabClientArea();
}

QRect darkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isDark(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class TestManualTables : public QObject {
    Q_OBJECT
private slots:
    void gridsClose_data();
    void gridsClose();
    void rlSettingsRows_data();
    void rlSettingsRows();
    void rcSettings_data();
    void rcSettings();
    void settingsStayInTheirCells_data();
    void settingsStayInTheirCells();
    void numbersKeepTheirSignBlank_data();
    void numbersKeepTheirSignBlank();
    void textKeepsClear_data();
    void textKeepsClear();
    void exponentLineOfPage16();
    void rootExponentsFollowTheirTerms_data();
    void rootExponentsFollowTheirTerms();
    void courseSectionColour_data();
    void courseSectionColour();
    void radicalBarsInWidthTwo();
    void pagesLeaveTheirStyle_data();
    void pagesLeaveTheirStyle();
};

void TestManualTables::gridsClose_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("foot");
    QTest::addColumn<int>("narrowColumns");
    QTest::newRow("R-C 17") << 1 << 17 << 1.0 << 191.0 << 160.0 << 11;
    QTest::newRow("R-C 18") << 1 << 18 << 1.0 << 191.0 << 160.0 << 11;
    QTest::newRow("R-L 17") << 2 << 17 << 22.0 << 170.0 << 176.0 << 8;
    QTest::newRow("R-L 18") << 2 << 18 << 22.0 << 142.0 << 176.0 << 6;
}

// The settings cells span both header rows; every other column has a cell in each header row
// and one tall body cell, and the columns' edges line up from the top to the foot.
void TestManualTables::gridsClose()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, foot);
    QFETCH(int, narrowColumns);

    for (const PageRow &row : rowsOf(lab, page)) {
        if (row.step == Step::Box)
            QCOMPARE(row.own.value_or(0xFFFFFFFF), qRgb(0, 0, 0));
    }
    const std::vector<Cell> cells = boxesOf(lab, page);
    QCOMPARE(cells.size(), std::size_t(3 * narrowColumns + 4));
    for (const Cell &c : cells) {
        const bool header = c.top == 28 && (c.bottom == 43 || c.bottom == 58);
        const bool split = c.top == 43 && c.bottom == 58;
        const bool body = c.top == 58 && c.bottom == foot;
        QVERIFY2(header || split || body,
                 qPrintable(QStringLiteral("a cell from y %1 to %2").arg(c.top).arg(c.bottom)));
    }

    const std::vector<double> upper = edgesAcross(cells, 28, 43);
    const std::vector<double> lower = edgesAcross(cells, 43, 58);
    const std::vector<double> bodyEdges = edgesAcross(cells, 58, foot);
    QCOMPARE(upper.size(), std::size_t(narrowColumns + 3));
    QCOMPARE(upper.front(), left);
    QCOMPARE(upper.back(), right);
    QCOMPARE(lower, upper);
    QCOMPARE(bodyEdges, upper);
}

void TestManualTables::rlSettingsRows_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("table 1") << 17;
    QTest::newRow("table 2") << 18;
}

// Both R-L tables: the slider swept with the armature at 0, the armature swept with the slider
// at 5, then the slider's two ends with the armature at 10; one row every 8 units from y 60.
void TestManualTables::rlSettingsRows()
{
    QFETCH(int, page);
    const QStringList armature = QStringLiteral("0 0 0 0 0 0 0 2 4 6 8 10 10 10").split(u' ');
    const QStringList slider = QStringLiteral("0 2 4 6 8 10 5 5 5 5 5 5 0 10").split(u' ');
    QStringList armatureShown;
    QStringList sliderShown;
    for (const PageRow &row : rowsOf(2, page)) {
        if (row.step != Step::Print || !row.x || (*row.x != 27 && *row.x != 47))
            continue;
        QStringList &column = *row.x == 27 ? armatureShown : sliderShown;
        QCOMPARE(row.y.value_or(-1), 60.0 + 8 * column.size());
        column << row.text.toString();
    }
    QCOMPARE(armatureShown, armature);
    QCOMPARE(sliderShown, slider);
}

void TestManualTables::rcSettings_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("fixedX");
    QTest::addColumn<double>("steppedX");
    QTest::newRow("table 1: capacitor 5, slider stepped") << 17 << 9.0 << 24.0;
    QTest::newRow("table 2: slider 5, capacitor stepped") << 18 << 26.0 << 8.0;
}

// One setting is a single "5" in the middle of its column, the other runs 0 to 10 down the
// other column as numbers, one per 12-point line from y 60, ending above the body's foot.
void TestManualTables::rcSettings()
{
    QFETCH(int, page);
    QFETCH(double, fixedX);
    QFETCH(double, steppedX);
    ManualWindow window(1);
    int fixedRows = 0;
    QList<int> numbers;
    double previousY = 0;
    trace(window, 1, page, [&](const PageRow &row, QPointF start, const Surface &after) {
        if (row.step == Step::Print && row.text == QStringView(u"5")) {
            ++fixedRows;
            QCOMPARE(start, QPointF(fixedX, 100));
        }
        if (row.step == Step::Number) {
            QCOMPARE(start.x(), steppedX);
            if (numbers.isEmpty())
                QCOMPARE(start.y(), 60.0);
            else
                QCOMPARE(start.y(), previousY + after.lineHeight());
            QCOMPARE(after.fontSize(), 12.0);
            QVERIFY(after.position().y() <= 160);
            previousY = start.y();
            numbers << row.number;
        }
    });
    QCOMPARE(fixedRows, 1);
    QCOMPARE(numbers, QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

void TestManualTables::settingsStayInTheirCells_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    QTest::newRow("R-C 17") << 1 << 17;
    QTest::newRow("R-C 18") << 1 << 18;
    QTest::newRow("R-L 17") << 2 << 17;
    QTest::newRow("R-L 18") << 2 << 18;
}

// Every text printed below the header lies inside one body cell, clear of its lines.
void TestManualTables::settingsStayInTheirCells()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    const std::vector<Cell> cells = boxesOf(lab, page);
    ManualWindow window(lab);
    int inBody = 0;
    trace(window, lab, page, [&](const PageRow &row, QPointF start, const Surface &after) {
        if (!isText(row) || start.y() < 58)
            return;
        ++inBody;
        const double right = start.x() + after.textWidth(textOf(row));
        const auto holds = [&](const Cell &c) {
            return c.top == 58 && c.left < start.x() && right < c.right &&
                   start.y() + after.lineHeight() < c.bottom;
        };
        QVERIFY2(std::any_of(cells.begin(), cells.end(), holds),
                 qPrintable(QStringLiteral("\"%1\" at (%2, %3)")
                                .arg(textOf(row))
                                .arg(start.x())
                                .arg(start.y())));
    });
    QCOMPARE(inBody, lab == 1 ? 12 : 28);
}

void TestManualTables::numbersKeepTheirSignBlank_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("signBlank");
    QTest::newRow("R-C 17 slider 0") << 1 << 17 << 24.0 << 60.0 << true;
    QTest::newRow("R-C 17 capacitor 5") << 1 << 17 << 9.0 << 100.0 << false;
    QTest::newRow("R-C 18 capacitor 0") << 1 << 18 << 8.0 << 60.0 << true;
    QTest::newRow("R-C 18 slider 5") << 1 << 18 << 26.0 << 100.0 << false;
    QTest::newRow("R-L 17 armature 0") << 2 << 17 << 27.0 << 60.0 << false;
    QTest::newRow("R-L 18 slider 0") << 2 << 18 << 47.0 << 60.0 << false;
}

// The R-C steps are numbers printed as numbers: their digits begin a blank right of their x.
// The single "5" and the R-L settings are text and begin at their x.
void TestManualTables::numbersKeepTheirSignBlank()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, signBlank);
    auto window = shownManual(lab);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QImage shot = pageImage(*window, page);
    const QRgb ground = window->backgroundColour().rgb() & 0xFFFFFF;
    const QPoint at = pixel(*window, x, y);
    int firstInk = -1;
    for (int px = at.x() - 2; px < at.x() + 20 && firstInk < 0; ++px) {
        for (int py = at.y(); py < at.y() + 16; ++py) {
            if ((shot.pixel(px, py) & 0xFFFFFF) != ground)
                firstInk = px;
        }
    }
    QVERIFY(firstInk >= 0);
    window->surface().setFontSize(12);
    const double blank =
        window->surface().textWidth(QStringLiteral(" ")) * window->pixelsPerUnitX();
    if (signBlank)
        QVERIFY2(firstInk >= at.x() + blank - 0.5, qPrintable(QString::number(firstInk - at.x())));
    else
        QVERIFY2(firstInk < at.x() + blank - 0.5, qPrintable(QString::number(firstInk - at.x())));
}

void TestManualTables::textKeepsClear_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    for (int lab = 1; lab <= 2; ++lab) {
        for (int page = 15; page <= 18; ++page) {
            QTest::addRow("%s %d", lab == 1 ? "R-C" : "R-L", page) << lab << page;
        }
    }
}

// Nothing is cut at the right or bottom edge, and what stands left of the navigation pictures'
// right end ends above them.
void TestManualTables::textKeepsClear()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    ManualWindow window(lab);
    int checked = 0;
    trace(window, lab, page, [&](const PageRow &row, QPointF start, const Surface &after) {
        double right = 0;
        double bottom = 0;
        double left = start.x();
        if (isText(row)) {
            right = start.x() + after.textWidth(textOf(row));
            bottom = start.y() + after.lineHeight();
        } else if (row.step == Step::Line || row.step == Step::Box) {
            left = std::min(row.at[0], row.at[2]);
            right = std::max(row.at[0], row.at[2]);
            bottom = std::max(row.at[1], row.at[3]);
        } else if (row.step == Step::LineTo) {
            right = std::max(start.x(), row.at[0]);
            bottom = std::max(start.y(), row.at[1]);
        } else {
            return;
        }
        ++checked;
        const QString what = isText(row) ? textOf(row) : QStringLiteral("a line");
        QVERIFY2(right <= 200, qPrintable(what + QStringLiteral(" ends at x %1").arg(right)));
        QVERIFY2(bottom <= 200, qPrintable(what + QStringLiteral(" ends at y %1").arg(bottom)));
        if (left <= PicturesRight) {
            QVERIFY2(bottom <= PicturesTop,
                     qPrintable(what + QStringLiteral(" reaches y %1").arg(bottom)));
        }
    });
    QVERIFY(checked > 10);
}

// The "Rц" line is the eighth below the label, where the exponent of its I is printed; the line
// after it starts at its own place whatever the small exponent's line end left.
void TestManualTables::exponentLineOfPage16()
{
    ManualWindow window(2);
    double rcLineY = -1;
    double exponentY = -1;
    double nextLineY = -1;
    trace(window, 2, 16, [&](const PageRow &row, QPointF start, const Surface &) {
        if (row.text.startsWith(QStringView(u" Rц = P / I")))
            rcLineY = start.y();
        else if (rcLineY >= 0 && exponentY < 0 && row.text == QStringView(u"2"))
            exponentY = start.y();
        else if (exponentY >= 0 && nextLineY < 0 && isText(row))
            nextLineY = start.y();
    });
    QVERIFY2(qAbs(rcLineY - 85) < 1.5, qPrintable(QString::number(rcLineY)));
    QCOMPARE(exponentY, 85.0);
    QCOMPARE(nextLineY, 96.0);
}

void TestManualTables::rootExponentsFollowTheirTerms_data()
{
    QTest::addColumn<double>("x"); // of the formula, at y 160
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("term"); // the formula up to the squared term
    const QString z = QStringLiteral("Z =      Rц   +  Xк       ;");
    const QString zk = QStringLiteral("Zк =      Rк   +  Xк       ;");
    QTest::newRow("Z: Rц") << 10.0 << z << z.left(z.indexOf(u"Rц") + 2);
    QTest::newRow("Z: Xк") << 10.0 << z << z.left(z.indexOf(u"Xк") + 2);
    QTest::newRow("Zк: Rк") << 100.0 << zk << zk.left(zk.indexOf(u"Rк") + 2);
    QTest::newRow("Zк: Xк") << 100.0 << zk << zk.left(zk.indexOf(u"Xк") + 2);
}

// Under the roots of R-L page 16 each exponent stands raised just after its term, off its
// letters.
void TestManualTables::rootExponentsFollowTheirTerms()
{
    QFETCH(double, x);
    QFETCH(QString, formula);
    QFETCH(QString, term);
    auto window = shownManual(2);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QImage shot = pageImage(*window, 16);
    const QRect letters = darkBox(printedAlone(term, {x, 160}));
    const QImage line = printedAlone(formula, {x, 160});

    // The exponent's ink: dark on the page but no part of the formula's text, below the radical
    // sign's bar at y 157, near the term's end.
    QRect exponent;
    for (int py = pixel(*window, 0, 157).y() + 2; py <= letters.bottom(); ++py) {
        for (int px = letters.right() - 12; px <= letters.right() + 12; ++px) {
            if (isDark(shot.pixel(px, py)) && !isDark(line.pixel(px, py)))
                exponent |= QRect(px, py, 1, 1);
        }
    }
    QVERIFY(!exponent.isEmpty());
    QVERIFY2(exponent.left() > letters.right(),
             qPrintable(QStringLiteral("from x %1 on letters up to %2")
                            .arg(exponent.left())
                            .arg(letters.right())));
    QVERIFY2(exponent.left() <= letters.right() + 3, qPrintable(QString::number(exponent.left())));
    QVERIFY(exponent.top() < letters.top());
}

void TestManualTables::courseSectionColour_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<bool>("green");
    QTest::newRow("R-C: black") << 1 << false;
    QTest::newRow("R-L: green") << 2 << true;
}

// Only the R-L page 15 names the course section in green, and only on the name's two lines.
void TestManualTables::courseSectionColour()
{
    QFETCH(int, lab);
    QFETCH(bool, green);
    auto window = shownManual(lab);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QImage shot = pageImage(*window, 15);
    const QRgb sectionGreen = qRgb(0, 130, 0) & 0xFFFFFF;
    const int nameTop = pixel(*window, 0, 32).y();
    const int nameBottom = pixel(*window, 0, 55).y();
    int inName = 0;
    int elsewhere = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if ((shot.pixel(x, y) & 0xFFFFFF) == sectionGreen)
                ++(y >= nameTop && y <= nameBottom ? inName : elsewhere);
        }
    }
    QCOMPARE(elsewhere, 0);
    QCOMPARE(inName > 50, green);
}

// The bars of the two radical signs of R-L page 16 are two pixels thick.
void TestManualTables::radicalBarsInWidthTwo()
{
    auto window = shownManual(2);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QImage shot = pageImage(*window, 16);
    for (double x : {40.0, 135.0}) {
        const QPoint bar = pixel(*window, x, 157);
        int dark = 0;
        for (int y = bar.y() - 4; y <= bar.y() + 4; ++y)
            dark += qGray(shot.pixel(bar.x(), y)) < 128;
        QCOMPARE(dark, 2);
    }
}

void TestManualTables::pagesLeaveTheirStyle_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("size");
    for (int lab = 1; lab <= 2; ++lab) {
        const char *name = lab == 1 ? "R-C" : "R-L";
        QTest::addRow("%s 15", name) << lab << 15 << 14.0;
        QTest::addRow("%s 16", name) << lab << 16 << 14.0;
        QTest::addRow("%s 17", name) << lab << 17 << 12.0;
        QTest::addRow("%s 18", name) << lab << 18 << 12.0;
    }
}

// Each page ends in black regular at its body size, in line width 1, so that the grid drawn
// after R-L page 16 is drawn thin.
void TestManualTables::pagesLeaveTheirStyle()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    QFETCH(double, size);
    ManualWindow window(lab);
    window.Stran(qint16(page));
    const Surface &surface = window.surface();
    QCOMPARE(surface.foreColour(), QColor(Qt::black));
    QCOMPARE(surface.fontSize(), size);
    QVERIFY(!surface.bold());
    QVERIFY(!surface.italic());
    QVERIFY(!surface.underline());
    QCOMPARE(surface.lineWidth(), 1);
}

QTEST_MAIN(TestManualTables)
#include "test_manualtables.moc"
