/*
 * Paints the section-menu background pictures from a fixed table of designs, one per section name.
 * menuPicture looks the name up, and paint fills the surround and then stacks the layers in a set
 * order: chamfered panel, the design's circuit, the shared heading, the title ellipse and the
 * design's title. Each later layer covers the earlier ones. The circuit helpers turn the painter
 * onto a segment, so each symbol is built along the x axis. Lettering is sized by trying whole
 * pixel sizes until its ink height best matches a target.
 */
#include "resources/menupictures.h"

#include "platform/fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace resources {

namespace {

// Every picture is this wide; the direct-current design uses shortPictureHeight and the other
// designs use pictureHeight.
constexpr int pictureWidth = 644;
constexpr int pictureHeight = 442;
constexpr int shortPictureHeight = 408;

// The panel spans these pixels on every picture; only its bottom edge differs.
constexpr double panelLeft = 51;
constexpr double panelRight = 582;
constexpr double panelTop = 37;
// Length cut off each outer corner along both of its edges, in pixels.
constexpr double chamfer = 16;
// Width of the lightCyan rim between the outer and inner box; it also sets the bevel width and how
// much smaller the inner chamfer is.
constexpr double rimWidth = 7;
constexpr double headingCentre = 315;

// Colours named after their RGB values, shared by the drawing helpers and the design table.
const QColor silverGrey(192, 192, 192);
const QColor lightCyan(128, 255, 255);
const QColor cyan(0, 255, 255);
const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);
const QColor magenta(255, 0, 255);
const QColor yellow(255, 255, 0);
const QColor darkGreen(0, 128, 0);
const QColor teal(0, 128, 128);
const QColor orange(255, 128, 64);
const QColor green(0, 255, 0);

// Returns the eight corners of `box` with each corner cut `cut` pixels along both edges. With the
// panel (51..582) and a cut of 16, the top edge runs from 67 to 566.
QPolygonF chamferedBox(QRectF box, double cut)
{
    return QPolygonF({{box.left() + cut, box.top()},
                      {box.right() - cut, box.top()},
                      {box.right(), box.top() + cut},
                      {box.right(), box.bottom() - cut},
                      {box.right() - cut, box.bottom()},
                      {box.left() + cut, box.bottom()},
                      {box.left(), box.bottom() - cut},
                      {box.left(), box.top() + cut}});
}

void drawPanel(QPainter &p, double bottom, const QColor &face)
{
    const QRectF outer(QPointF(panelLeft, panelTop), QPointF(panelRight, bottom));
    p.setPen(Qt::NoPen);
    p.setBrush(lightCyan);
    p.drawPolygon(chamferedBox(outer, chamfer));

    // The bevel catches the light along the top edge and its two chamfers.
    const double bevel = rimWidth - 2;
    // The outer edge of the band follows the top edge and both chamfers. Its inner edge lies bevel
    // = 5 px inside, with the chamfer points moved by only 5 * 0.4 = 2 px, so the band narrows
    // toward the corners.
    QPolygonF bevelBand({{panelLeft, panelTop + chamfer},
                         {panelLeft + chamfer, panelTop},
                         {panelRight - chamfer, panelTop},
                         {panelRight, panelTop + chamfer},
                         {panelRight - bevel, panelTop + chamfer + bevel * 0.4},
                         {panelRight - chamfer - bevel * 0.4, panelTop + bevel},
                         {panelLeft + chamfer + bevel * 0.4, panelTop + bevel},
                         {panelLeft + bevel, panelTop + chamfer + bevel * 0.4}});
    p.setBrush(silverGrey);
    p.drawPolygon(bevelBand);

    // For a panel bottom of 379 the face spans 58..575 by 44..372. Its chamfer shrinks by 0.6 * 7
    // = 4.2 to 11.8, and the blue line's chamfer shrinks to 10.6.
    const QRectF inner = outer.adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth);
    p.setBrush(face);
    p.drawPolygon(chamferedBox(inner, chamfer - rimWidth * 0.6));

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(blue, 1.2));
    p.drawPolygon(chamferedBox(inner.adjusted(3, 3, -3, -3), chamfer - rimWidth * 0.6 - 1.2));
}

// suiteFont takes whole pixels, so the size is rounded; all lettering is bold and is italic on
// request.
QFont letteringFont(bool italic, double pixelSize)
{
    QFont font = platform::suiteFont(static_cast<int>(std::lround(pixelSize)));
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

// The font whose letters of `text` stand closest to `inkHeight` pixels from their top to their
// bottom without running wider than `maxWidth`.
QFont fittedFont(const QString &text, bool italic, double inkHeight, double maxWidth = 1e9)
{
    // Tries pixel sizes 6 to 96 and keeps the first one with the smallest ink-height error. The
    // loop stops at the first size wider than maxWidth, because ink only widens as the size grows.
    // If even size 6 is too wide, size 6 is returned.
    QFont best = letteringFont(italic, 6);
    double bestError = 1e9;
    for (int size = 6; size <= 96; ++size) {
        const QFont font = letteringFont(italic, size);
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
        if (ink.width() > maxWidth)
            break;
        const double error = std::abs(ink.height() - inkHeight);
        if (error < bestError) {
            bestError = error;
            best = font;
        }
    }
    return best;
}

// Draws `text` with the top of its letters at `inkTop`, centred on `centreX`.
void drawLettering(QPainter &p, const QString &text, const QFont &font, double centreX,
                   double inkTop, const QColor &colour)
{
    // tightBoundingRect is measured from the baseline origin, so its top is negative. An ink top
    // of -14 drawn at inkTop 87 puts the baseline at 101; x is shifted so that the ink's centre,
    // not the text's start, lands on centreX.
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    const QPointF origin(centreX - ink.center().x(), inkTop - ink.top());
    p.setFont(font);
    p.setPen(colour);
    p.drawText(origin, text);
}

// The three heading lines stand at fixed ink tops 87, 120 and 147 around headingCentre, fitted to
// ink heights 20, 14 and 26.
void drawHeading(QPainter &p)
{
    const QString experiments = QStringLiteral("ЭКСПЕРИМЕНТЫ");
    drawLettering(p, experiments, fittedFont(experiments, true, 20), headingCentre, 87, red);

    const QString on = QStringLiteral("по");
    drawLettering(p, on, fittedFont(on, false, 14), headingCentre, 120, magenta);

    // Yellow on cyan needs a shadow to be read at all.
    const QString subject = QStringLiteral("зорвеннике");
    const QFont font = fittedFont(subject, true, 26);
    // The dark teal copy is painted first, 1.5 px right and down, so the yellow letters drawn next
    // cover all of it except that offset edge.
    drawLettering(p, subject, font, headingCentre + 1.5, 148.5, QColor(0, 110, 110));
    drawLettering(p, subject, font, headingCentre, 147, yellow);
}

// An ellipse filled behind a design's title; the fields are read by drawEllipse.
struct TitleEllipse {
    QRectF box;
    QColor fill;
    QColor rim; // invalid: no rim of its own
    // Pen width of the rim; used only when rim is valid.
    double rimWidth = 0;
};

void drawEllipse(QPainter &p, const TitleEllipse &ellipse)
{
    p.setBrush(ellipse.fill);
    if (ellipse.rim.isValid())
        p.setPen(QPen(ellipse.rim, ellipse.rimWidth));
    else
        p.setPen(Qt::NoPen);
    // A pen straddles the outline, so shrinking the box by half the rim width keeps the whole
    // stroke inside `box`.
    const double inset = ellipse.rim.isValid() ? ellipse.rimWidth / 2 : 0;
    p.drawEllipse(ellipse.box.adjusted(inset, inset, -inset, -inset));
}

// --- circuit symbols; wires are black unless the picture says otherwise ---

QPen wirePen(const QColor &colour = Qt::black)
{
    // Wires are 2 px wide with round caps, so that joined segments meet without gaps.
    return QPen(colour, 2, Qt::SolidLine, Qt::RoundCap);
}

// A resistor on the segment from `a` to `b`: leads, and a box in the middle third.
void drawResistor(QPainter &p, QPointF a, QPointF b, double width, const QColor &colour)
{
    // The body is 60% of the segment, but no longer than 36 px, and centred on the segment.
    // Rotating by -angle lays the local x axis on the segment from a to b. For a=(132,64) and
    // b=(220,64), the length is 88, the body 36 and the start 26, so the leads are 0..26 and
    // 62..88.
    const QLineF line(a, b);
    const double length = line.length();
    const double body = std::min(36.0, length * 0.6);
    p.save();
    p.translate(a);
    p.rotate(-line.angle());
    p.setPen(wirePen(colour));
    p.setBrush(Qt::NoBrush);
    const double start = (length - body) / 2;
    p.drawLine(QPointF(0, 0), QPointF(start, 0));
    p.drawLine(QPointF(start + body, 0), QPointF(length, 0));
    p.drawRect(QRectF(start, -width / 2, body, width));
    p.restore();
}

// A coil on the segment from `a` to `b`: leads and a row of half turns bulging to the left of the
// direction of travel.
void drawCoil(QPainter &p, QPointF a, QPointF b, int turns, const QColor &colour)
{
    const QLineF line(a, b);
    const double length = line.length();
    // Each half turn is 70% of the length shared among the turns, at most 12 px. For the series
    // loop's coil, 112 px and 5 turns give 15.68, which is capped to 12, so the turns take 60 px
    // starting at 26.
    const double turn = std::min(12.0, length * 0.7 / turns);
    const double start = (length - turn * turns) / 2;
    p.save();
    p.translate(a);
    p.rotate(-line.angle());
    p.setPen(wirePen(colour));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, 0), QPointF(start, 0));
    QPainterPath path(QPointF(start, 0));
    for (int i = 0; i < turns; ++i)
        path.arcTo(QRectF(start + i * turn, -turn / 2, turn, turn), 180, -180);
    p.drawPath(path);
    p.drawLine(QPointF(start + turn * turns, 0), QPointF(length, 0));
    p.restore();
}

// A capacitor on the segment from `a` to `b`: two plates across the middle.
void drawCapacitor(QPainter &p, QPointF a, QPointF b, const QColor &colour)
{
    const QLineF line(a, b);
    const double length = line.length();
    // The plates are 7 px apart and 22 px long, drawn 3 px thick with flat caps so they end
    // exactly at ±11.
    const double gap = 7;
    const double plate = 22;
    p.save();
    p.translate(a);
    p.rotate(-line.angle());
    p.setPen(wirePen(colour));
    p.drawLine(QPointF(0, 0), QPointF((length - gap) / 2, 0));
    p.drawLine(QPointF((length + gap) / 2, 0), QPointF(length, 0));
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF((length - gap) / 2, -plate / 2), QPointF((length - gap) / 2, plate / 2));
    p.drawLine(QPointF((length + gap) / 2, -plate / 2), QPointF((length + gap) / 2, plate / 2));
    p.restore();
}

// An alternating-current source: a circle with a wave in it.
void drawAcSource(QPainter &p, QPointF centre, double radius, const QColor &face)
{
    // The circle is filled with the panel face, so whatever is under it is hidden. The wave is one
    // full sine period across ±0.6 radius with an amplitude of 0.3 radius, built from 25 points.
    p.setPen(wirePen());
    p.setBrush(face);
    p.drawEllipse(centre, radius, radius);
    QPainterPath wave;
    const double half = radius * 0.6;
    for (int i = 0; i <= 24; ++i) {
        const double x = -half + 2 * half * i / 24.0;
        const double y = -radius * 0.3 * std::sin(std::numbers::pi * x / half);
        if (i == 0)
            wave.moveTo(centre + QPointF(x, y));
        else
            wave.lineTo(centre + QPointF(x, y));
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
}

// A meter: a circle crossed by a needle with an arrow head.
void drawMeter(QPainter &p, QPointF centre, double radius, const QColor &colour, const QColor &face)
{
    p.setPen(wirePen(colour));
    p.setBrush(face);
    p.drawEllipse(centre, radius, radius);
    // The needle runs from lower left to upper right. Each barb is a copy of the shaft from head
    // toward tail, cut to 0.45 radius and turned 25° each way; its end and the head form the
    // arrowhead triangle.
    const QPointF tail = centre + QPointF(-radius * 0.55, radius * 0.55);
    const QPointF head = centre + QPointF(radius * 0.6, -radius * 0.6);
    p.drawLine(tail, head);
    const QLineF shaft(head, tail);
    QLineF barb1 = shaft;
    barb1.setLength(radius * 0.45);
    barb1.setAngle(shaft.angle() + 25);
    QLineF barb2 = shaft;
    barb2.setLength(radius * 0.45);
    barb2.setAngle(shaft.angle() - 25);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({head, barb1.p2(), barb2.p2()}));
}

void drawDot(QPainter &p, QPointF at, const QColor &colour = Qt::black)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(at, 3.5, 3.5);
}

// A series loop of source, resistor, capacitor and coil around the heading lines.
void drawSeriesLoop(QPainter &p, const QColor &face)
{
    // The loop's rectangle spans 132..498 by 64..176. The source sits on the left side at y 120
    // with radius 17, so the left wire is drawn in two pieces that stop at the circle, 103 and
    // 137.
    const double left = 132;
    const double right = 498;
    const double top = 64;
    const double bottom = 176;
    p.setPen(wirePen());
    p.setBrush(Qt::NoBrush);
    drawAcSource(p, QPointF(left, (top + bottom) / 2), 17, face);
    p.setPen(wirePen());
    p.drawLine(QPointF(left, top), QPointF(left, (top + bottom) / 2 - 17));
    p.drawLine(QPointF(left, (top + bottom) / 2 + 17), QPointF(left, bottom));
    drawResistor(p, QPointF(left, top), QPointF(220, top), 13, Qt::black);
    p.setPen(wirePen());
    p.drawLine(QPointF(220, top), QPointF(410, top));
    drawCapacitor(p, QPointF(410, top), QPointF(right, top), Qt::black);
    drawCoil(p, QPointF(right, top), QPointF(right, bottom), 5, Qt::black);
    p.setPen(wirePen());
    p.drawLine(QPointF(left, bottom), QPointF(right, bottom));
}

// An induction motor: a stator circle round a rotor circle.
void drawMotor(QPainter &p, QPointF centre, bool rotorLeads)
{
    // The stator leads start on the stator circle at x offsets -12, 0 and 12. For offset ±12 the
    // foot is sqrt(27² - 144) ≈ 24.2 above the centre. Each lead rises to 24 px above the stator
    // and ends in a white terminal of radius 3. The circles are drawn last with no brush.
    const double stator = 27;
    const double rotor = 19;
    p.setPen(wirePen());
    for (int i = -1; i <= 1; ++i) {
        const double x = centre.x() + i * 12;
        const double y = centre.y() - std::sqrt(stator * stator - 144.0 * i * i);
        p.drawLine(QPointF(x, y), QPointF(x, centre.y() - stator - 24));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, centre.y() - stator - 24), 3, 3);
        p.setBrush(Qt::NoBrush);
    }
    if (rotorLeads) {
        for (int i = -1; i <= 1; ++i) {
            const double x = centre.x() + i * 8;
            // The rotor leads start on the rotor circle at offsets ±8, sqrt(361 - 64) ≈ 17.2 below
            // the centre, and run down through the stator ring to 22 px below it.
            const double y = centre.y() + std::sqrt(rotor * rotor - 64.0 * i * i);
            p.drawLine(QPointF(x, y), QPointF(x, centre.y() + stator + 22));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(x, centre.y() + stator + 22), 3, 3);
            p.setBrush(Qt::NoBrush);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, stator, stator);
    p.drawEllipse(centre, rotor, rotor);
}

void drawMotors(QPainter &p)
{
    // The left motor has stator leads only; the right motor also has rotor leads.
    drawMotor(p, QPointF(128, 108), false);
    drawMotor(p, QPointF(502, 108), true);
}

// Generator windings fanning out of a star point on the left, three line wires across the top
// and a star of loads on the right.
void drawThreePhase(QPainter &p)
{
    // The line wires run at different heights, and rightX lists the x positions in reverse, so
    // phase 0 joins the outermost ends (76 to 556) on the highest wire and the three wires nest
    // without crossing.
    const QPointF leftStar(114, 172);
    const QPointF rightStar(518, 172);
    const double fanTop = 96;
    const double lineY[3] = {56, 66, 76};
    const double leftX[3] = {76, 114, 152};
    const double rightX[3] = {556, 518, 480};
    for (int phase = 0; phase < 3; ++phase) {
        const QPointF windingEnd(leftX[phase], fanTop);
        const QPointF loadEnd(rightX[phase], fanTop);
        // The symbols sit on the outer part of each branch, where the branches stand apart.
        const QPointF windingFoot = leftStar + (windingEnd - leftStar) * 0.3;
        const QPointF loadFoot = rightStar + (loadEnd - rightStar) * 0.3;
        drawCoil(p, windingFoot, windingEnd, 4, Qt::black);
        drawResistor(p, loadEnd, loadFoot, 11, Qt::black);
        p.setPen(wirePen());
        p.setBrush(Qt::NoBrush);
        p.drawLine(leftStar, windingFoot);
        p.drawLine(rightStar, loadFoot);
        QPolygonF wire({windingEnd, QPointF(leftX[phase], lineY[phase]),
                        QPointF(rightX[phase], lineY[phase]), loadEnd});
        p.drawPolyline(wire);
    }
    drawDot(p, leftStar);
    drawDot(p, rightStar);
}

// A loop with a meter at each upper corner and a resistor in each side; its lower side is teal.
void drawDirectCurrentLoop(QPainter &p, const QColor &face)
{
    // The meters are centred on the top corners with radius 16. The top wire and the side
    // resistors begin at the meters' edges, and the meters are drawn after the resistors so their
    // faces cover the lead ends.
    const double left = 136;
    const double right = 494;
    const double top = 72;
    const double bottom = 184;
    const double meter = 16;
    p.setPen(wirePen(green));
    p.drawLine(QPointF(left + meter, top), QPointF(right - meter, top));
    drawResistor(p, QPointF(left, top + meter), QPointF(left, bottom), 13, green);
    drawResistor(p, QPointF(right, top + meter), QPointF(right, bottom), 13, green);
    drawMeter(p, QPointF(left, top), meter, green, face);
    drawMeter(p, QPointF(right, top), meter, green, face);
    p.setPen(wirePen(teal));
    p.drawLine(QPointF(left, bottom), QPointF(right, bottom));
}

// One menu picture: image height, panel bottom, surround (the ground outside the panel), panel
// face, title ellipse and two painting callbacks. The callbacks take the design so they can read
// its ellipse and face.
struct PictureDesign {
    std::string_view name;
    int height;
    double panelBottom;
    QColor surround;
    QColor face;
    TitleEllipse ellipse;
    std::function<void(QPainter &, const PictureDesign &)> title;
    std::function<void(QPainter &, const PictureDesign &)> circuit;
};

void oneLineTitle(QPainter &p, const TitleEllipse &ellipse, const QString &text,
                  const QColor &colour, double inkHeight)
{
    // The text may take the ellipse's width less 16 px, 8 on each side. Its ink top is set half
    // the ink height above the ellipse's centre, so the ink is centred vertically on it.
    const QFont font = fittedFont(text, true, inkHeight, ellipse.box.width() - 16);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    drawLettering(p, text, font, ellipse.box.center().x(),
                  ellipse.box.center().y() - ink.height() / 2, colour);
}

QImage paint(const PictureDesign &design)
{
    // The image has no alpha; every pixel is first set to the surround colour.
    QImage image(pictureWidth, design.height, QImage::Format_RGB32);
    image.fill(design.surround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawPanel(p, design.panelBottom, design.face);
    design.circuit(p, design);
    drawHeading(p);
    drawEllipse(p, design.ellipse);
    design.title(p, design);
    return image;
}

const PictureDesign *findDesign(std::string_view name)
{
    // The table is built once on the first lookup and lives for the whole program, so the pointers
    // handed out stay valid.
    static const PictureDesign designs[] = {
        {"motors",
         pictureHeight,
         379,
         red,
         cyan,
         {QRectF(QPointF(100, 196), QPointF(514, 227)), silverGrey, {}, 0},
         [](QPainter &p, const PictureDesign &d) {
             // The two words sit apart on one baseline, each in its own half of the ellipse.
             const QRectF box = d.ellipse.box;
             const QString words[2] = {QStringLiteral("электрические"),
                                       QStringLiteral("двигатели")};
             // The font is fitted to both words joined, so both words share one size and one
             // baseline; the baseline centres the joined ink on the ellipse.
             const QFont font = fittedFont(words[0] + words[1], true, 20);
             const QFontMetricsF metrics(font);
             const QRectF ink = metrics.tightBoundingRect(words[0] + words[1]);
             const double baseline = box.center().y() - ink.center().y();
             // The words are centred at 31% and 72% of the ellipse's width. For this box, 414 wide
             // from x 100, that is 228.3 and 398.1.
             const double centres[2] = {0.31, 0.72};
             p.setFont(font);
             p.setPen(darkGreen);
             for (int i = 0; i < 2; ++i) {
                 const double width = metrics.tightBoundingRect(words[i]).width();
                 p.drawText(QPointF(box.left() + box.width() * centres[i] - width / 2, baseline),
                            words[i]);
             }
         },
         [](QPainter &p, const PictureDesign &) { drawMotors(p); }},
        {"single-phase",
         pictureHeight,
         379,
         red,
         cyan,
         {QRectF(QPointF(99, 189), QPointF(546, 225)), silverGrey, {}, 0},
         [](QPainter &p, const PictureDesign &d) {
             oneLineTitle(p, d.ellipse, QStringLiteral("однофазные цепи переменного тока"),
                          darkGreen, 21);
         },
         [](QPainter &p, const PictureDesign &d) { drawSeriesLoop(p, d.face); }},
        {"transients",
         pictureHeight,
         379,
         red,
         cyan,
         {QRectF(QPointF(173, 189), QPointF(482, 252)), silverGrey, QColor(128, 128, 128), 1.5},
         [](QPainter &p, const PictureDesign &d) {
             const QRectF box = d.ellipse.box;
             const QString lines[3] = {QStringLiteral("переходные процессы"), QStringLiteral("в"),
                                       QStringLiteral("электрических цепях")};
             const QFont font = letteringFont(true, 15);
             const QFontMetricsF metrics(font);
             const double step = 17;
             for (int i = 0; i < 3; ++i) {
                 const double baseline = box.center().y() + (i - 1) * step + metrics.xHeight() / 2;
                 const QRectF ink = metrics.tightBoundingRect(lines[i]);
                 p.setFont(font);
                 p.setPen(teal);
                 p.drawText(QPointF(box.center().x() - ink.center().x(), baseline), lines[i]);
             }
         },
         [](QPainter &p, const PictureDesign &d) { drawSeriesLoop(p, d.face); }},
        {"three-phase",
         pictureHeight,
         379,
         red,
         lightCyan,
         {QRectF(QPointF(111, 186), QPointF(527, 221)), silverGrey, {}, 0},
         [](QPainter &p, const PictureDesign &d) {
             oneLineTitle(p, d.ellipse, QStringLiteral("трехфазные электрические цепи"), darkGreen,
                          21);
         },
         [](QPainter &p, const PictureDesign &) { drawThreePhase(p); }},
        {"direct-current",
         shortPictureHeight,
         322,
         orange,
         lightCyan,
         {QRectF(QPointF(107, 200), QPointF(515, 215)), magenta, orange, 2.5},
         [](QPainter &p, const PictureDesign &d) {
             // The letters are taller than the flat ellipse and stand out of it at both edges; a
             // halo of the face colour keeps them apart from the magenta.
             const QString title = QStringLiteral("электрические цепи постоянного тока");
             // The font is fitted to an ink height of 22 px and at most 400 px wide, inside an
             // ellipse only 15 px tall.
             const QFont font = fittedFont(title, true, 22, 400);
             const QRectF ink = QFontMetricsF(font).tightBoundingRect(title);
             const QRectF box = d.ellipse.box;
             const QPointF origin(box.center().x() - ink.center().x(),
                                  box.center().y() - ink.center().y());
             QPainterPath letters;
             letters.addText(origin, font, title);
             // A 1.6 px stroke in the face colour is drawn first, and the teal fill then covers
             // its inner half. That leaves a 0.8 px face-coloured halo around each letter.
             p.setPen(QPen(d.face, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(Qt::NoBrush);
             p.drawPath(letters);
             p.setPen(Qt::NoPen);
             p.setBrush(teal);
             p.drawPath(letters);
         },
         [](QPainter &p, const PictureDesign &d) { drawDirectCurrentLoop(p, d.face); }},
    };
    // Names are compared in table order; an unknown name yields null.
    for (const PictureDesign &design : designs) {
        if (design.name == name)
            return &design;
    }
    return nullptr;
}

} // namespace

QImage menuPicture(std::string_view name)
{
    // The picture is painted anew on every call; only the design table is kept between calls.
    const PictureDesign *design = findDesign(name);
    return design ? paint(*design) : QImage();
}

} // namespace resources
