#include "pagerows.h"

#include "surface.h"

namespace orvel {

namespace {

bool belongsTo(const PageRow &row, std::int16_t labNo)
{
    if (row.labs == PageRow::AnyLab)
        return true;
    return labNo >= 0 && labNo < 8 && (row.labs & PageRow::Lab(labNo)) != 0;
}

std::optional<QColor> ownColour(const PageRow &row)
{
    if (row.own)
        return QColor(*row.own);
    return std::nullopt;
}

} // namespace

void drawRows(Surface &surface, std::span<const PageRow> rows, std::int16_t labNo)
{
    for (const PageRow &row : rows) {
        if (!belongsTo(row, labNo))
            continue;
        if (row.x)
            surface.setX(*row.x);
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
        const double *at = row.at;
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
