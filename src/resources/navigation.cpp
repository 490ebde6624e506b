#include "navigation.h"

#include "platform/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace resources {

namespace {

const QColor LightGrey(192, 192, 192);

// An arrow in a box of the given size, pointing along the direction (dx, dy), with a shaft half
// as thick as the head is wide.
QPainterPath arrow(QRectF box, int dx, int dy)
{
    // Built pointing right, then turned.
    const double length = dx ? box.width() : box.height();
    const double thickness = dx ? box.height() : box.width();
    const double head = length * 0.45;
    QPainterPath path;
    path.moveTo(0, thickness * 0.3);
    path.lineTo(length - head, thickness * 0.3);
    path.lineTo(length - head, 0);
    path.lineTo(length, thickness / 2);
    path.lineTo(length - head, thickness);
    path.lineTo(length - head, thickness * 0.7);
    path.lineTo(0, thickness * 0.7);
    path.closeSubpath();
    QTransform turn;
    turn.translate(box.center().x(), box.center().y());
    if (dx < 0)
        turn.rotate(180);
    else if (dy < 0)
        turn.rotate(-90);
    turn.translate(-length / 2, -thickness / 2);
    return turn.map(path);
}

QImage navigationPicture(QSize size, const QColor &colour, int dx, int dy, const QString &word)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(LightGrey);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The page windows show the pictures inside a sunken border that hides their last rows, so
    // arrow and word keep to the top 28 rows.
    const int wordTop = 16;
    const int wordHeight = 11;
    const QRectF arrowBox = dx ? QRectF(4, 2, size.width() - 8, wordTop - 3)
                               : QRectF(size.width() / 2.0 - 6, 1, 12, wordTop - 2);
    painter.setPen(QPen(colour.darker(150), 1));
    painter.setBrush(colour);
    painter.drawPath(arrow(arrowBox, dx, dy));

    painter.setFont(platform::suiteFont(10));
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, wordTop, size.width(), wordHeight), Qt::AlignHCenter | Qt::AlignTop,
                     word);
    return image;
}

void drawSphere(QPainter &painter, QPointF centre, double radius, const QColor &colour)
{
    QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
    shade.setColorAt(0, colour.lighter(180));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1, colour.darker(250));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);
}

QPixmap iconPicture(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 48.0, size / 48.0);
    const QColor red(220, 30, 30);
    const QColor teal(0, 150, 150);
    // A cluster: two teal spheres behind, two red in front.
    drawSphere(painter, {16, 15}, 11, teal);
    drawSphere(painter, {33, 17}, 11, teal);
    drawSphere(painter, {14, 33}, 11, red);
    drawSphere(painter, {31, 34}, 12, red);
    return QPixmap::fromImage(image);
}

} // namespace

QImage backPicture()
{
    return navigationPicture({34, 31}, QColor(0, 0, 255), -1, 0, QStringLiteral("назад"));
}

QImage startPicture()
{
    return navigationPicture({41, 31}, QColor(0, 170, 0), 0, -1, QStringLiteral("начало"));
}

QImage forwardPicture()
{
    return navigationPicture({46, 32}, QColor(255, 0, 0), 1, 0, QStringLiteral("вперед"));
}

QIcon suiteIcon()
{
    QIcon icon;
    for (int size : {48, 32, 16})
        icon.addPixmap(iconPicture(size));
    return icon;
}

} // namespace resources
