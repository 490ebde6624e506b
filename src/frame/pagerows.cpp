/*
 * Carries out page tables row by row on a Surface. Rows not meant for the current LabNo are
 * skipped; each remaining row applies its position and style changes, then its step. drawRows
 * remembers where the last printed non-mark text began and which font it used, so that later mark
 * rows can place themselves by that text's letters. A mark's figure coordinates are shifted by the
 * same amount as its x.
 */
#include "pagerows.h"

#include "surface.h"

#include <algorithm>
#include <iterator>

namespace orvel {

bool belongsTo(const PageRow &row, std::int16_t labNo)
{
    if (row.labs == PageRow::AnyLab)
        return true;
    // Lab numbers outside 0 to 7 cannot be a bit of the 8-bit mask, so they match only AnyLab
    // rows; LabNo 2 tests the bit value 4.
    return labNo >= 0 && labNo < 8 && (row.labs & PageRow::Lab(labNo)) != 0;
}

namespace {

std::optional<QColor> ownColour(const PageRow &row)
{
    if (row.own)
        return QColor(*row.own);
    return std::nullopt;
}

bool isMark(const PageRow &row)
{
    return !row.after.isEmpty() || !row.over.isEmpty();
}

bool printsText(PageRow::Step step)
{
    return step == PageRow::Step::Print || step == PageRow::Step::PrintStay ||
           step == PageRow::Step::Number;
}

// Where a mark's x counts from along the text that starts at x, printed in font.
double markPlace(const Surface &surface, const PageRow &row, double x, const QFont &font)
{
    const QString before = row.after.toString();
    const double end = surface.textWidth(before, font);
    if (row.over.isEmpty())
        return x + end;
    // With over, the mark sits midway between the end of after and the end of after plus over;
    // widths 10 and 16 from x 20 give 33.
    return x + (end + surface.textWidth(before + row.over.toString(), font)) / 2;
}

} // namespace

void drawRows(Surface &surface, std::span<const PageRow> rows, std::int16_t labNo)
{
    // The text that marks are set by: where it started and the font it was printed in.
    double textX = surface.position().x();
    QFont textFont = surface.font();
    for (const PageRow &row : rows) {
        if (!belongsTo(row, labNo))
            continue;
        const bool mark = isMark(row);
        const double shift = mark ? markPlace(surface, row, textX, textFont) : 0;
        // A mark's own x counts from its place; a printing mark with no x of its own starts right
        // at that place.
        if (row.x)
            surface.setX(shift + *row.x);
        else if (mark && printsText(row.step))
            surface.setX(shift);
        if (row.y)
            surface.setY(*row.y);
        if (row.colour)
            surface.setForeColour(QColor(*row.colour));
        if (row.size)
            surface.setFontSize(*row.size);
        if (row.bold)
            surface.setBold(*row.bold);
        if (row.italic)
            surface.setItalic(*row.italic);
        if (row.underline)
            surface.setUnderline(*row.underline);
        if (row.lineWidth)
            surface.setLineWidth(*row.lineWidth);
        // Only non-mark text moves the reference, so several marks in a row all measure against
        // the same text.
        if (printsText(row.step) && !mark) {
            textX = surface.position().x();
            textFont = surface.font();
        }
        // A mark's figure counts its x coordinates from its place, a line's and a box's both.
        double at[5];
        std::copy(std::begin(row.at), std::end(row.at), at);
        // The first x is always shifted. The second is shifted only for the two-corner figures,
        // because for a circle or an arc at[2] is a radius.
        at[0] += shift;
        if (row.step == PageRow::Step::Line || row.step == PageRow::Step::Box ||
            row.step == PageRow::Step::FilledBox)
            at[2] += shift;
        switch (row.step) {
        case PageRow::Step::Style:
            break;
        case PageRow::Step::Clear:
            surface.clear();
            break;
        case PageRow::Step::Print:
            surface.print(row.text.toString());
            break;
        case PageRow::Step::PrintStay:
            surface.printStay(row.text.toString());
            break;
        case PageRow::Step::EmptyLine:
            surface.emptyLine();
            break;
        case PageRow::Step::Tab:
            surface.tab(row.number);
            break;
        case PageRow::Step::Number:
            surface.printNumber(row.number);
            break;
        case PageRow::Step::Line:
            surface.line({at[0], at[1]}, {at[2], at[3]}, ownColour(row));
            break;
        case PageRow::Step::LineTo:
            surface.lineTo({at[0], at[1]}, ownColour(row));
            break;
        case PageRow::Step::Box:
            surface.box({at[0], at[1]}, {at[2], at[3]},
                        ownColour(row).value_or(surface.foreColour()));
            break;
        case PageRow::Step::FilledBox:
            surface.filledBox({at[0], at[1]}, {at[2], at[3]},
                              ownColour(row).value_or(surface.foreColour()));
            break;
        case PageRow::Step::Circle:
            surface.circle({at[0], at[1]}, at[2], ownColour(row));
            break;
        case PageRow::Step::Arc:
            surface.arc({at[0], at[1]}, at[2], at[3], at[4], ownColour(row));
            break;
        case PageRow::Step::Point:
            surface.point({at[0], at[1]}, ownColour(row));
            break;
        }
    }
}

} // namespace orvel
