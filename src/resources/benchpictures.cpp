#include "benchpictures.h"

#include "platform/fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace resources {

namespace {

// Boxes are written as the inclusive pixel corners they are measured by.
constexpr QRect box(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

constexpr QSize BenchSize(630, 475);

// Palette. The screen and the capacitor's face take exactly the colours the bench later paints
// over them (cyan screen, grey face), so a repainted screen or setting leaves no seam.
constexpr QRgb Ground = qRgb(255, 255, 255);
constexpr QRgb Ink = qRgb(30, 30, 30);
constexpr QRgb CaseTop = qRgb(218, 221, 224);
constexpr QRgb CaseBottom = qRgb(190, 194, 198);
constexpr QRgb CaseLine = qRgb(84, 89, 94);
constexpr QRgb CaseLight = qRgb(244, 245, 246);
constexpr QRgb CaseShade = qRgb(150, 155, 160);
constexpr QRgb WindowLine = qRgb(70, 70, 70);
constexpr QRgb ScopeBezel = qRgb(52, 56, 60);
constexpr QRgb ScreenCyan = qRgb(0, 255, 255);
constexpr QRgb FaceGrey = qRgb(192, 192, 192);
constexpr QRgb TerminalRing = qRgb(62, 50, 20);
constexpr QRgb Metal = qRgb(88, 88, 88);
constexpr QRgb PlateFill = qRgb(245, 146, 46);
constexpr QRgb PlateLine = qRgb(160, 84, 22);
constexpr QRgb PlateFilm = qRgb(196, 104, 30);
constexpr QRgb CapBlack = qRgb(28, 28, 28);
constexpr QRgb CapHighlight = qRgb(86, 86, 86);
constexpr QRgb TubeLight = qRgb(214, 214, 210);
constexpr QRgb TubeDark = qRgb(150, 150, 146);
constexpr QRgb WindingLight = qRgb(236, 70, 60);
constexpr QRgb WindingDark = qRgb(150, 20, 20);
constexpr QRgb RodFill = qRgb(52, 178, 76);
constexpr QRgb RodLine = qRgb(22, 104, 40);
constexpr QRgb CapacitorTop = qRgb(66, 114, 206);
constexpr QRgb CapacitorBottom = qRgb(38, 78, 160);
constexpr QRgb CapacitorLine = qRgb(24, 50, 110);
constexpr QRgb TealFill = qRgb(0, 128, 128);
constexpr QRgb TealLight = qRgb(64, 170, 170);
constexpr QRgb TealLine = qRgb(0, 78, 78);
constexpr QRgb CopperLight = qRgb(226, 150, 84);
constexpr QRgb CopperDark = qRgb(150, 84, 36);
constexpr QRgb ButtonFill = qRgb(40, 100, 220);
constexpr QRgb ButtonLight = qRgb(120, 168, 250);
constexpr QRgb ButtonLine = qRgb(16, 52, 140);
constexpr QRgb SlotFill = qRgb(238, 238, 236);
constexpr QRgb MarkerBlue = qRgb(0, 60, 255);
constexpr QRgb MarkerEdge = qRgb(0, 24, 140);

// ---------------------------------------------------------------------------------------------
// The layout, as data.

// An instrument with a grey case, a white readout window, its letter in a circle and its label.
struct Meter {
    QRect body;
    QRect window; // frame line included
    const char *letter;
    QPointF letterCentre;
    const char *label; // none on the wattmeter: its letter says it
    QRect labelBox;
};

// clang-format off
constexpr std::array Meters{
    // V2 and V3: readout window at the top, terminals below it, label under the case.
    Meter{box(9, 7, 116, 70),      box(16, 12, 110, 40),   "V", {60.5, 54.5},
          "V2", box(50, 72, 71, 85)},
    Meter{box(210, 6, 317, 69),    box(217, 11, 311, 39),  "V", {261.5, 53.5},
          "V3", box(251, 71, 272, 84)},
    // A1, W and V1: terminals at the top, readout window below them.
    Meter{box(12, 337, 119, 400),  box(19, 366, 113, 395), "A", {66.5, 352.5},
          "A1", box(55, 322, 78, 335)},
    Meter{box(162, 333, 289, 401), box(168, 366, 261, 395), "W", {275.5, 380.5},
          nullptr, {}},
    Meter{box(351, 335, 458, 398), box(358, 366, 452, 394), "V", {405.5, 350.5},
          "V1", box(461, 359, 481, 373)},
};
// clang-format on

// The wattmeter's coil marks stand left of their terminals; the starred ends are terminal 2.
struct Mark {
    const char *terminal;
    const char *text;
};
constexpr std::array WattmeterMarks{Mark{"WI1", "i"}, Mark{"WI2", "i*"}, Mark{"WU1", "u"},
                                    Mark{"WU2", "u*"}};

constexpr QRect ScopeFrame = box(348, 4, 627, 218);
constexpr QRect ScopeScreen = box(355, 13, 620, 179);

// The probe leads leave the inputs' sockets.
struct ScopeInput {
    const char *number;
    QPointF socket;
};
constexpr std::array ScopeInputs{ScopeInput{"1", {360.5, 212.5}}, ScopeInput{"2", {386.5, 212.5}},
                                 ScopeInput{"0", {415.5, 212.5}}};

constexpr QRect SwitchLabelBox = box(7, 174, 27, 185);
constexpr QRect ResistorH2 = box(489, 270, 535, 288);
constexpr QRect Source = box(550, 342, 617, 448);

// Terminal centres, in pixels. Each circle fits whole inside its terminal's press area, where the
// wires drawn to that terminal end. These stand in the same place on both benches.
constexpr std::array<BenchTerminal, 18> SharedTerminals{{
    {"V21", {25.5, 57.5}},
    {"V22", {94.5, 57.5}},
    {"V31", {226.5, 57.5}},
    {"V32", {295.5, 57.5}},
    {"SA1", {14.5, 236.5}},
    {"SA2", {38.5, 236.5}},
    {"H21", {499.5, 279.5}},
    {"H22", {527.5, 279.5}},
    {"A11", {31.5, 352.5}},
    {"A12", {100.5, 352.5}},
    {"WI1", {173.5, 348.5}},
    {"WI2", {198.5, 348.5}},
    {"WU1", {240.5, 348.5}},
    {"WU2", {268.5, 348.5}},
    {"V11", {370.5, 350.5}},
    {"V12", {440.5, 350.5}},
    {"SC2", {562.5, 371.5}},
    {"SC1", {562.5, 419.5}},
}};

constexpr std::array<BenchTerminal, 6> RcTerminals{{
    {"R11", {117.5, 255.5}},
    {"R12", {140.5, 96.5}},
    {"H11", {218.5, 115.5}},
    {"H12", {218.5, 140.5}},
    {"C11", {237.5, 183.5}},
    {"C12", {271.5, 183.5}},
}};

constexpr std::array<BenchTerminal, 6> RlTerminals{{
    {"R11", {97.5, 255.5}},
    {"R12", {120.5, 96.5}},
    {"H11", {202.5, 113.5}},
    {"H12", {202.5, 136.5}},
    {"L11", {189.5, 220.5}},
    {"L12", {189.5, 260.5}},
}};

constexpr std::array<BenchTerminal, 24> joined(const std::array<BenchTerminal, 18> &shared,
                                               const std::array<BenchTerminal, 6> &own)
{
    std::array<BenchTerminal, 24> all{};
    for (std::size_t i = 0; i < shared.size(); ++i)
        all[i] = shared[i];
    for (std::size_t i = 0; i < own.size(); ++i)
        all[shared.size() + i] = own[i];
    return all;
}

// What differs between the two benches: the rheostat, H1 and the capacitor or coil stand
// elsewhere, and their terminals with them.
struct LabLayout {
    QRect rheostat;
    QRect resistorH1;
    QRect capacitor; // empty on the R-L bench
    QRect coil;      // empty on the R-C bench
    std::array<BenchTerminal, 24> terminals;
};

constexpr LabLayout RcLayout{box(96, 94, 179, 259), box(210, 106, 227, 148),
                             box(205, 181, 302, 265), QRect(),
                             joined(SharedTerminals, RcTerminals)};
constexpr LabLayout RlLayout{box(76, 94, 159, 259), box(194, 104, 211, 146), QRect(),
                             box(189, 197, 239, 283), joined(SharedTerminals, RlTerminals)};

const LabLayout *layoutOf(int lab)
{
    switch (lab) {
    case 1:
        return &RcLayout;
    case 2:
        return &RlLayout;
    default:
        return nullptr;
    }
}

QPointF terminalAt(const LabLayout &layout, std::string_view code)
{
    for (const BenchTerminal &terminal : layout.terminals) {
        if (code == terminal.code)
            return terminal.centre;
    }
    Q_ASSERT_X(false, "terminalAt", "no terminal of this code on the bench");
    return {};
}

// ---------------------------------------------------------------------------------------------
// Drawing helpers.

QFont labelFont(int pixelSize, bool bold)
{
    QFont font = platform::suiteFont(pixelSize);
    font.setBold(bold);
    return font;
}

// Writes the text with its ink centred on the point, so short labels sit exactly where the
// layout puts them whatever the font's ascent and descent.
void writeCentred(QPainter &painter, const QString &text, QPointF centre, const QFont &font,
                  QRgb colour)
{
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    painter.setFont(font);
    painter.setPen(QColor(colour));
    painter.drawText(centre - ink.center(), text);
}

void writeInBox(QPainter &painter, const QString &text, const QRect &where, int pixelSize,
                QRgb colour = Ink)
{
    writeCentred(painter, text, QRectF(where).center(), labelFont(pixelSize, true), colour);
}

// A pixel rectangle's outline drawn on pixel centres, so one-pixel lines stay crisp.
QRectF onPixels(const QRect &rect)
{
    return QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
}

void drawCase(QPainter &painter, const QRect &body)
{
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, QColor(CaseTop));
    shade.setColorAt(1, QColor(CaseBottom));
    painter.setPen(QPen(QColor(CaseLine), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(onPixels(body), 3, 3);
    // A bevel one pixel inside the outline.
    const QRectF inner = onPixels(body.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(QColor(CaseLight), 1));
    painter.drawLine(QPointF(inner.left() + 2, inner.top()),
                     QPointF(inner.right() - 2, inner.top()));
    painter.drawLine(QPointF(inner.left(), inner.top() + 2),
                     QPointF(inner.left(), inner.bottom() - 2));
    painter.setPen(QPen(QColor(CaseShade), 1));
    painter.drawLine(QPointF(inner.left() + 2, inner.bottom()),
                     QPointF(inner.right() - 2, inner.bottom()));
    painter.drawLine(QPointF(inner.right(), inner.top() + 2),
                     QPointF(inner.right(), inner.bottom() - 2));
}

void drawReadoutWindow(QPainter &painter, const QRect &window)
{
    painter.fillRect(window, QColor(WindowLine));
    painter.fillRect(window.adjusted(1, 1, -1, -1), QColor(Ground));
}

void drawTerminal(QPainter &painter, QPointF centre)
{
    const double ring = 1.2;
    painter.setPen(QPen(QColor(TerminalRing), ring));
    painter.setBrush(QColor(TerminalColour));
    painter.drawEllipse(centre, TerminalRadius - ring / 2, TerminalRadius - ring / 2);
}

// A metal stem from an element to one of its terminals.
void drawStem(QPainter &painter, QPointF from, QPointF to, double width = 3)
{
    painter.setPen(QPen(QColor(Metal), width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
}

void drawInstrumentLetter(QPainter &painter, const char *letter, QPointF centre)
{
    painter.setPen(QPen(QColor(Ink), 1.3));
    painter.setBrush(QColor(CaseLight));
    painter.drawEllipse(centre, 8, 8);
    writeCentred(painter, QString::fromLatin1(letter), centre, labelFont(11, true), Ink);
}

// ---------------------------------------------------------------------------------------------
// One routine per kind of element.

void drawMeter(QPainter &painter, const Meter &meter)
{
    drawCase(painter, meter.body);
    drawReadoutWindow(painter, meter.window);
    drawInstrumentLetter(painter, meter.letter, meter.letterCentre);
    if (meter.label)
        writeInBox(painter, QString::fromLatin1(meter.label), meter.labelBox, 13);
}

void drawWattmeterMarks(QPainter &painter, const LabLayout &layout)
{
    const QFont font = labelFont(11, true);
    const QFontMetricsF metrics(font);
    for (const Mark &mark : WattmeterMarks) {
        const QString text = QString::fromLatin1(mark.text);
        const QPointF terminal = terminalAt(layout, mark.terminal);
        const QRectF ink = metrics.tightBoundingRect(text);
        // The letter's own body sits level with the terminal; a star rides above it.
        const QRectF body = metrics.tightBoundingRect(text.left(1));
        const QPointF origin(terminal.x() - TerminalRadius - 1 - ink.right(),
                             terminal.y() - body.center().y());
        painter.setFont(font);
        painter.setPen(QColor(Ink));
        painter.drawText(origin, text);
    }
}

void drawOscilloscope(QPainter &painter)
{
    drawCase(painter, ScopeFrame);
    painter.fillRect(ScopeScreen.adjusted(-2, -2, 2, 2), QColor(ScopeBezel));
    painter.fillRect(ScopeScreen, QColor(ScreenCyan));
    for (const ScopeInput &input : ScopeInputs) {
        writeCentred(painter, QString::fromLatin1(input.number), input.socket - QPointF(0, 12),
                     labelFont(11, true), Ink);
        painter.setPen(QPen(QColor(Ink), 1));
        painter.setBrush(QColor(CaseShade));
        painter.drawEllipse(input.socket, 3.5, 3.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Ink));
        painter.drawEllipse(input.socket, 1.3, 1.3);
    }
}

// The rheostat: black caps, a grey tube wound with red wire, and the green bar the slider runs
// on. The slider marker, laid on by the bench, spans winding and bar; the scale the bench prints
// stands on the white ground left of the body.
void drawRheostat(QPainter &painter, const QRect &where, const LabLayout &layout)
{
    const int left = where.left();
    const QRect tube(left + 25, 116, 32, 122);
    const QRect topCap(left + 19, 106, 46, 10);
    const QRect bottomCap(left + 19, 238, 46, 10);
    const QRect rod(left + 58, 116, 5, 122);

    drawStem(painter, terminalAt(layout, "R12"), QPointF(left + 44.5, topCap.top()));
    drawStem(painter, terminalAt(layout, "R11"), QPointF(left + 21.5, bottomCap.bottom()), 2.5);

    QLinearGradient round(tube.topLeft(), tube.topRight());
    round.setColorAt(0, QColor(TubeDark));
    round.setColorAt(0.4, QColor(TubeLight));
    round.setColorAt(1, QColor(TubeDark));
    painter.fillRect(tube, round);
    QLinearGradient wire(tube.topLeft(), tube.topRight());
    wire.setColorAt(0, QColor(WindingDark));
    wire.setColorAt(0.4, QColor(WindingLight));
    wire.setColorAt(1, QColor(WindingDark));
    for (int y = tube.top() + 1; y + 1 < tube.bottom(); y += 3)
        painter.fillRect(QRect(tube.left(), y, tube.width(), 2), wire);

    painter.fillRect(rod, QColor(RodLine));
    painter.fillRect(rod.adjusted(1, 0, -1, 0), QColor(RodFill));

    for (const QRect &cap : {topCap, bottomCap}) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(CapBlack));
        painter.drawRoundedRect(QRectF(cap), 2, 2);
        painter.fillRect(QRect(cap.left() + 2, cap.top() + 1, cap.width() - 4, 1),
                         QColor(CapHighlight));
    }
    writeInBox(painter, QStringLiteral("R1"), QRect(left + 67, 236, 17, 14), 13);
}

// A measuring resistor: an orange plate with its resistive film between the two terminals.
// H1 stands upright with its label to the left, H2 lies flat with its label below.
void drawResistor(QPainter &painter, const QRect &plate, QPointF first, QPointF second,
                  const QString &label)
{
    painter.setPen(QPen(QColor(PlateLine), 1));
    painter.setBrush(QColor(PlateFill));
    painter.drawRoundedRect(onPixels(plate), 2, 2);

    // The film runs along the pixel column (or row) of the terminals' centres.
    const bool upright = plate.height() > plate.width();
    const int gap = int(TerminalRadius) + 2;
    const int column = int(std::floor(first.x()));
    const int row = int(std::floor(first.y()));
    const QRect film = upright ? QRect(QPoint(column - 1, row + gap),
                                       QPoint(column + 1, int(std::floor(second.y())) - gap))
                               : QRect(QPoint(column + gap, row - 1),
                                       QPoint(int(std::floor(second.x())) - gap, row + 1));
    painter.fillRect(film, QColor(PlateFilm));

    const QPointF labelCentre = upright ? QPointF(plate.left() - 10, QRectF(plate).center().y())
                                        : QPointF(QRectF(plate).center().x(), plate.bottom() + 9);
    writeCentred(painter, label, labelCentre, labelFont(13, true), Ink);
}

// The variable capacitor: a blue box with its terminals on top, its symbol, label C1 and the grey
// face on which the bench writes the setting.
void drawCapacitor(QPainter &painter, const QRect &where, const LabLayout &layout)
{
    const QRect body(where.left(), where.top() + 11, where.width(), where.height() - 11);
    const QPointF first = terminalAt(layout, "C11");
    const QPointF second = terminalAt(layout, "C12");
    drawStem(painter, first, QPointF(first.x(), body.top()));
    drawStem(painter, second, QPointF(second.x(), body.top()));

    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, QColor(CapacitorTop));
    shade.setColorAt(1, QColor(CapacitorBottom));
    painter.setPen(QPen(QColor(CapacitorLine), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(onPixels(body), 3, 3);

    // The symbol of a variable capacitor, between the terminals.
    const double mid = (first.x() + second.x()) / 2;
    const double plateY0 = body.top() + 7;
    const double plateY1 = body.top() + 25;
    const double lineY = (plateY0 + plateY1) / 2;
    painter.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF(
        {QPointF(first.x(), body.top() + 1), QPointF(first.x(), lineY), QPointF(mid - 4, lineY)}));
    painter.drawPolyline(QPolygonF({QPointF(second.x(), body.top() + 1), QPointF(second.x(), lineY),
                                    QPointF(mid + 4, lineY)}));
    painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(mid - 4, plateY0), QPointF(mid - 4, plateY1));
    painter.drawLine(QPointF(mid + 4, plateY0), QPointF(mid + 4, plateY1));
    const QPointF tail(mid - 12, plateY1 + 3);
    const QPointF tip(mid + 12, plateY0 - 3);
    painter.setPen(QPen(Qt::white, 1.3));
    painter.drawLine(tail, tip);
    const QPointF along = (tip - tail) / std::hypot(tip.x() - tail.x(), tip.y() - tail.y());
    const QPointF across(-along.y(), along.x());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(
        QPolygonF({tip, tip - along * 6 + across * 3, tip - along * 6 - across * 3}));

    const QRect face(where.left() + 16, where.top() + 44, 38, 30);
    painter.fillRect(face.adjusted(-1, -1, 1, 1), QColor(WindowLine));
    painter.fillRect(face, QColor(FaceGrey));
    writeInBox(painter, QStringLiteral("C1"),
               QRect(face.right() + 6, face.top(), 30, face.height()), 16, qRgb(255, 255, 255));
}

// The coil with its movable armature: the winding between a top and a bottom teal core piece,
// which the armature closes from the right; above the armature's point, its scale 0 to 10.
void drawCoil(QPainter &painter, const QRect &where, const LabLayout &layout)
{
    const QRect topPiece(where.left() + 14, where.top(), where.right() - where.left() - 13, 10);
    const QRect bottomPiece(topPiece.left(), where.bottom() - 9, topPiece.width(), 10);
    const QRect winding(where.left() + 17, topPiece.bottom() + 2, 31,
                        bottomPiece.top() - topPiece.bottom() - 3);

    for (const char *code : {"L11", "L12"}) {
        const QPointF terminal = terminalAt(layout, code);
        drawStem(painter, terminal, QPointF(winding.left() + 1, terminal.y()), 2);
    }

    painter.fillRect(QRect(winding.left() + 6, topPiece.bottom(), 19, winding.height() + 2),
                     QColor(TealFill));
    for (const QRect &piece : {topPiece, bottomPiece}) {
        painter.fillRect(piece, QColor(TealLine));
        painter.fillRect(piece.adjusted(1, 1, 0, -1), QColor(TealFill));
        painter.fillRect(QRect(piece.left() + 1, piece.top() + 1, piece.width() - 1, 2),
                         QColor(TealLight));
    }

    QLinearGradient copper(winding.topLeft(), winding.topRight());
    copper.setColorAt(0, QColor(CopperDark));
    copper.setColorAt(0.4, QColor(CopperLight));
    copper.setColorAt(1, QColor(CopperDark));
    painter.setPen(QPen(QColor(CopperDark), 1));
    painter.setBrush(copper);
    painter.drawRoundedRect(onPixels(winding), 3, 3);
    painter.setPen(QPen(QColor(CopperDark), 1));
    for (int y = winding.top() + 3; y < winding.bottom() - 1; y += 3)
        painter.drawLine(QPointF(winding.left() + 1, y + 0.5), QPointF(winding.right(), y + 0.5));

    writeInBox(painter, QStringLiteral("L1"), QRect(where.left() - 2, 232, 16, 16), 13);

    // The armature's point stands 11 pixels right of its rest place at x = right + 1 and moves
    // 3 pixels a step.
    const int zero = where.right() + 1 + 10;
    const int base = where.top() - 8;
    painter.setPen(QPen(QColor(Ink), 1));
    painter.drawLine(QPointF(zero + 0.5, base + 0.5), QPointF(zero + 30 + 0.5, base + 0.5));
    for (int step = 0; step <= 10; ++step) {
        const double x = zero + 3 * step + 0.5;
        const int length = step % 5 == 0 ? 5 : 2;
        painter.drawLine(QPointF(x, base + 0.5), QPointF(x, base + 0.5 - length));
    }
    for (int value : {0, 5, 10})
        writeCentred(painter, QString::number(value), QPointF(zero + 3 * value + 0.5, base - 10),
                     labelFont(9, true), Ink);
}

void drawAlternatingSign(QPainter &painter, QPointF centre, double halfWidth, double height)
{
    QPainterPath wave;
    for (int i = 0; i <= 24; ++i) {
        const double t = i / 24.0;
        const QPointF point(centre.x() - halfWidth + 2 * halfWidth * t,
                            centre.y() - height / 2 * std::sin(2 * std::numbers::pi * t));
        if (i == 0)
            wave.moveTo(point);
        else
            wave.lineTo(point);
    }
    painter.setPen(QPen(QColor(Ink), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wave);
}

// The source: terminal 2 above, the sign of alternating current, terminal 1 below; label beside.
void drawSource(QPainter &painter, const LabLayout &layout)
{
    drawCase(painter, Source);
    const QPointF upper = terminalAt(layout, "SC2");
    const QPointF lower = terminalAt(layout, "SC1");
    drawAlternatingSign(painter, (upper + lower) / 2, 8, 8);
    writeInBox(painter, QStringLiteral("SC"), QRect(576, 384, 36, 22), 17);
}

void drawBench(QPainter &painter, const LabLayout &layout)
{
    for (const Meter &meter : Meters)
        drawMeter(painter, meter);
    drawWattmeterMarks(painter, layout);
    drawOscilloscope(painter);
    drawRheostat(painter, layout.rheostat, layout);
    drawResistor(painter, layout.resistorH1, terminalAt(layout, "H11"), terminalAt(layout, "H12"),
                 QStringLiteral("H1"));
    drawResistor(painter, ResistorH2, terminalAt(layout, "H21"), terminalAt(layout, "H22"),
                 QStringLiteral("H2"));
    if (!layout.capacitor.isNull())
        drawCapacitor(painter, layout.capacitor, layout);
    if (!layout.coil.isNull())
        drawCoil(painter, layout.coil, layout);
    drawSource(painter, layout);
    // The switch itself is the picture of the bench's switch area; only its label is drawn here.
    writeInBox(painter, QStringLiteral("SA"), SwitchLabelBox, 13);
    for (const BenchTerminal &terminal : layout.terminals)
        drawTerminal(painter, terminal.centre);
}

// ---------------------------------------------------------------------------------------------
// The switch: the bridge hangs from the push-button's stem and is pressed onto the contacts.
// The contacts stand straight above the bench's terminals SA1 and SA2 (the switch picture is
// laid 8 pixels right of the bench's left edge), and their legs reach down to them.

QImage drawSwitch(bool closed)
{
    QImage image(36, 42, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Pressing moves button, stem and bridge down together until the bridge rests on the
    // contacts.
    const int press = closed ? 4 : 0;
    const QRect body(0, 12, 36, 22);
    const QRect slot(2, 15, 32, 17);
    const std::array<QRect, 2> contacts{QRect(4, 26, 5, 5), QRect(28, 26, 5, 5)};
    const QRect bridge(3, 18 + press, 30, 4);
    const QRect head(10, 1 + press, 18, 8);

    // On whole pixels: the legs reach over the tops of the bench's terminals, where a half-covered
    // pixel would be laid on the picture's white ground instead of on the terminal.
    for (const QRect &contact : contacts)
        painter.fillRect(QRect(contact.left() + 1, body.bottom(), 2, 42 - body.bottom()),
                         QColor(Metal));

    painter.setPen(QPen(QColor(CaseLine), 1));
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, QColor(CaseTop));
    shade.setColorAt(1, QColor(CaseBottom));
    painter.setBrush(shade);
    painter.drawRoundedRect(onPixels(body), 3, 3);
    painter.fillRect(slot, QColor(WindowLine));
    painter.fillRect(slot.adjusted(1, 1, -1, -1), QColor(SlotFill));

    for (const QRect &contact : contacts) {
        painter.fillRect(contact, QColor(Ink));
        painter.fillRect(contact.adjusted(1, 0, -1, -3), QColor(TerminalColour));
    }

    painter.fillRect(QRect(17, head.bottom(), 3, bridge.top() - head.bottom()), QColor(Metal));
    painter.setPen(QPen(QColor(PlateLine), 1));
    painter.setBrush(QColor(PlateFill));
    painter.drawRoundedRect(onPixels(bridge), 1.5, 1.5);

    // The push-button's head; its right half lies in the area that takes the press.
    QLinearGradient blue(head.topLeft(), head.bottomLeft());
    blue.setColorAt(0, QColor(ButtonLight));
    blue.setColorAt(0.5, QColor(ButtonFill));
    blue.setColorAt(1, QColor(ButtonLine));
    painter.setPen(QPen(QColor(ButtonLine), 1));
    painter.setBrush(blue);
    painter.drawRoundedRect(onPixels(head), 3, 3);
    return image;
}

// On the R-L bench the open switch's holder stays visible under the switch area, so each switch
// picture lies opaque, on the bench's ground, wherever the open switch has ink: otherwise the
// holder's push button would show through beside the pressed one, and edges would darken where
// two half-covered pixels lie one over the other.
QImage switchPicture(bool closed)
{
    const QImage holder = drawSwitch(false);
    QImage image = drawSwitch(closed);
    QImage grounded(image.size(), QImage::Format_ARGB32_Premultiplied);
    grounded.fill(QColor(Ground));
    QPainter(&grounded).drawImage(0, 0, image);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(holder.pixel(x, y)) != 0)
                image.setPixel(x, y, grounded.pixel(x, y));
        }
    }
    return image;
}

} // namespace

QImage benchPicture(int lab)
{
    const LabLayout *layout = layoutOf(lab);
    if (!layout)
        return {};
    QImage image(BenchSize, QImage::Format_RGB32);
    image.fill(QColor(Ground));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawBench(painter, *layout);
    return image;
}

std::span<const BenchTerminal> benchTerminals(int lab)
{
    const LabLayout *layout = layoutOf(lab);
    if (!layout)
        return {};
    return layout->terminals;
}

QImage openSwitchPicture()
{
    return switchPicture(false);
}

QImage closedSwitchPicture()
{
    return switchPicture(true);
}

QImage sliderMarkerPicture()
{
    QImage image(37, 4, QImage::Format_RGB32);
    image.fill(QColor(MarkerBlue));
    QPainter painter(&image);
    painter.fillRect(0, 0, 37, 1, QColor(MarkerEdge));
    painter.fillRect(0, 3, 37, 1, QColor(MarkerEdge));
    painter.fillRect(0, 0, 1, 4, QColor(MarkerEdge));
    painter.fillRect(36, 0, 1, 4, QColor(MarkerEdge));
    return image;
}

QImage armaturePicture()
{
    QImage image(22, 94, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPolygonF outline({QPointF(0.5, 10), QPointF(11, 0.5), QPointF(21.5, 10),
                             QPointF(21.5, 93.5), QPointF(0.5, 93.5)});
    QLinearGradient steel(0, 0, 22, 0);
    steel.setColorAt(0, QColor(TealLine));
    steel.setColorAt(0.35, QColor(TealLight));
    steel.setColorAt(0.7, QColor(TealFill));
    steel.setColorAt(1, QColor(TealLine));
    painter.setPen(QPen(QColor(TealLine), 1));
    painter.setBrush(steel);
    painter.drawPolygon(outline);
    return image;
}

} // namespace resources
