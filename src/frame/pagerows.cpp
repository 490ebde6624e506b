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
        switch (row.step) {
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
        case PageRow::Step::FilledBox:
            surface.filledBox({row.box[0], row.box[1]}, {row.box[2], row.box[3]}, QColor(row.fill));
            break;
        }
    }
}

} // namespace orvel
