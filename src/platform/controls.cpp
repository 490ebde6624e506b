/*
 * Implements the child-widget controls: a picture box with a sunken edge, option and push buttons,
 * an etched frame, a list box and a text box. The picture box tracks its own left press, so a
 * double-click counts as one click and then a double-click. The option and push buttons paint
 * their own captions, broken into lines by captionLines and drawn by drawCaption. Those lines are
 * worked out again on every paint, from the current font and width. The list box turns both
 * presses and selection changes into one clicked signal.
 */
#include "controls.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

QStringList captionLines(const QString &caption, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    QString line;
    bool first = true;
    bool lineHasWord = false;
    // Runs of blanks split into empty words, and a leading blank gives an empty first word.
    for (const QString &word : caption.split(QLatin1Char(' '))) {
        const QString longer = first ? word : line + QLatin1Char(' ') + word;
        first = false;
        // A break needs a word already on the line and a real word to move, so empty words always
        // join the current line. With a width that fits "ab" but not "ab cd", the caption "ab  cd"
        // gives the line "ab " (its blank is chopped below) and then "cd".
        if (lineHasWord && !word.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
        // An empty word never counts as a word, so leading blanks stay on the first word's line
        // and cannot force a break.
        lineHasWord = lineHasWord || !word.isEmpty();
    }
    lines << line;
    // The blanks a line was broken at are not shown.
    for (QString &each : lines) {
        // Blanks are chopped only when there are two or more lines, so a caption that fits on one
        // line keeps its trailing blanks.
        while (lines.size() > 1 && each.endsWith(QLatin1Char(' ')))
            each.chop(1);
    }
    return lines;
}

namespace {

// Draws the lines of a caption in the area, each aligned as asked, the block centred vertically;
// returns the rectangle the text covers.
QRect drawCaption(QPainter &painter, const QRect &area, const QStringList &lines,
                  Qt::Alignment horizontal)
{
    const QFontMetrics metrics(painter.font());
    const int height = int(lines.size()) * metrics.height();
    // The block is centred even when it is taller than the area. With an area 20 high and two
    // lines of 13, top starts 3 pixels above the area.
    int top = area.top() + (area.height() - height) / 2;
    QRect covered;
    for (const QString &line : lines) {
        const QRect row(area.left(), top, area.width(), metrics.height());
        // TextDontClip lets such overflowing lines still draw outside their row.
        painter.drawText(row, int(horizontal | Qt::AlignVCenter) | Qt::TextDontClip, line);
        // The union of the covered rectangles is what OptionButton frames as its focus rectangle.
        covered |= metrics.boundingRect(row, int(horizontal | Qt::AlignVCenter), line);
        top += metrics.height();
    }
    return covered;
}

} // namespace

PictureBox::PictureBox(QWidget *parent, const QRect &geometry, const QImage &picture)
    : QWidget(parent), m_picture(picture)
{
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // The picture is drawn before the edge, so the edge lines paint over any part of the picture
    // that reaches them.
    painter.drawImage(2, 2, m_picture);
    // A sunken edge, two pixels deep.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
    painter.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(QColor(212, 208, 200));
    painter.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    painter.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // A press of any other button clears the flag, so a left press followed by a right press is
    // not a click.
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press and a left release inside the box. Dragging out before releasing
    // cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Not a press, so the release that follows is no click.
    m_pressed = false;
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

OptionButton::OptionButton(QWidget *parent, const QRect &geometry, const QString &caption)
    : QAbstractButton(parent)
{
    setGeometry(geometry);
    setText(caption);
    setCheckable(true);
    // Auto-exclusivity groups the buttons by their parent widget, which gives the header's one
    // group per parent.
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
}

void OptionButton::setTextColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void OptionButton::select()
{
    setChecked(true);
    // setChecked emits no clicked signal, so select emits it itself, with the checked state true.
    emit clicked(true);
}

QStringList OptionButton::lines() const
{
    return captionLines(text(), fontMetrics(), captionArea().width());
}

int OptionButton::indicatorSize() const
{
    QStyleOptionButton option;
    option.initFrom(this);
    return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
}

QRect OptionButton::captionArea() const
{
    // The caption starts 6 pixels past the indicator and stops 2 pixels short of the right edge.
    return rect().adjusted(indicatorSize() + 6, 0, -2, 0);
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    const int indicator = indicatorSize();
    // The indicator sits 1 pixel in from the left and is centred vertically.
    option.rect = QRect(1, (height() - indicator) / 2, indicator, indicator);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);

    painter.setPen(palette().color(QPalette::WindowText));
    const QRect used = drawCaption(painter, captionArea(), lines(), Qt::AlignLeft);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus rectangle surrounds only the text actually drawn, widened by 1 pixel each side
        // and clipped to the button.
        focus.rect = used.adjusted(-1, 0, 1, 0) & rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

Frame::Frame(QWidget *parent, const QRect &geometry, const QString &caption)
    : QWidget(parent), m_caption(caption), m_captionColour(palette().color(QPalette::WindowText))
{
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

void Frame::setCaptionColour(const QColor &colour)
{
    m_captionColour = colour;
    update();
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The edge starts half a text line down, so the caption sits across the top line.
    const int top = m_caption.isEmpty() ? 0 : metrics.height() / 2;
    // An etched edge: a dark line with a light one beside it.
    const QRect edge = rect().adjusted(0, top, -2, -2);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(edge);
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(edge.translated(1, 1));
    if (!m_caption.isEmpty()) {
        // The caption's background is filled over the edge lines, 8 pixels in from the left, with
        // 2 pixels of margin on each side of the text.
        const QRect caption(8, 0, metrics.horizontalAdvance(m_caption) + 4, metrics.height());
        painter.fillRect(caption, palette().color(QPalette::Window));
        painter.setPen(m_captionColour);
        painter.drawText(caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    }
}

PushButton::PushButton(QWidget *parent, const QRect &geometry, const QString &caption)
    : QPushButton(caption, parent)
{
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
    // The button is not auto-default, so taking the focus does not make it a dialog's default
    // button.
    setAutoDefault(false);
}

QStringList PushButton::lines() const
{
    return captionLines(text(), fontMetrics(), captionArea().width());
}

QRect PushButton::captionArea() const
{
    return rect().adjusted(3, 3, -3, -3);
}

void PushButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The text is cleared so the style draws only the bevel; the caption is drawn separately,
    // broken into lines.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    painter.setPen(palette().color(QPalette::ButtonText));
    // While the button is held down the caption shifts 1 pixel right and down.
    const QRect textArea = captionArea().translated(isDown() ? QPoint(1, 1) : QPoint());
    drawCaption(painter, textArea, lines(), Qt::AlignHCenter);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

ListBox::ListBox(QWidget *parent, const QRect &geometry, const QStringList &items)
    : QListWidget(parent)
{
    setGeometry(geometry);
    addItems(items);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no eliding and no horizontal scroll bar, long items are cut off at the edge rather than
    // shortened with an ellipsis.
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    // The selection a press moves belongs to the press's one click.
    const int before = m_index;
    // While the base press runs, selectionChanged records the new index but stays quiet. The press
    // then emits exactly once: a press on the item already selected changes nothing but still hits
    // an item, and a press on a new item hits it and changes the index.
    m_pressing = true;
    QListWidget::mousePressEvent(event);
    m_pressing = false;
    if (itemAt(event->position().toPoint()) || m_index != before)
        emit clicked();
}

void ListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListWidget::selectionChanged(selected, deselected);
    const int index = selectedIndex();
    // An event that leaves the selected index as it was raises no click.
    if (index == m_index)
        return;
    m_index = index;
    if (!m_pressing)
        emit clicked();
}

int ListBox::selectedIndex() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void ListBox::setSelectedIndex(int index)
{
    if (index < 0) {
        clearSelection();
        return;
    }
    // In single-selection mode this selects the row, and selectionChanged then raises the click.
    setCurrentRow(index);
}

void ListBox::setBackgroundColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

TextBox::TextBox(QWidget *parent, const QRect &geometry) : QLineEdit(parent)
{
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
}

void TextBox::setBackgroundColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Focus moving inside the window, by mouse or by key, counts as a loss. Focus leaving with the
    // window or going to a popup does not.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit lostFocus();
}

} // namespace platform
