#pragma once
// Drives the bench of a lab work on Orvel's real windows as a student does: the steps of the walk
// onto pages 3 and 21, the terminals, the switch, the rheostat, the capacitor or armature and the
// two lists pressed where they are. Reads back what the bench shows against the same drawing made
// on a bench picture of its own.

#include "bench/benchwindow.h"
#include "frame/surface.h"
#include "orveldriver.h"
#include "resources/benchpictures.h"

#include <QTest>

#include <cstdlib>
#include <functional>

namespace orveltest {

// Works on the walk of the run (orvel::Walk::current()), on the bench of the lab it was last
// given.
class BenchDriver {
public:
    // The lab's bench, with the parameters the title page sets for the initials "СПИ": R-C 218 V,
    // 280 ohms, 245 ohms; R-L 218 V, 248 ohms, 1090 ohms.
    void useLab(orvel::Lab lab)
    {
        m_lab = lab;
        QVERIFY(giveParameters(int(lab)));
    }

    orvel::BenchWindow &bench()
    {
        return static_cast<orvel::BenchWindow &>(walk().bench(int(m_lab)));
    }
    orvel::ManualPage &manual() { return walk().manual(int(m_lab)); }

    // The pixel of the bench window at a point in bench units.
    QPoint pixelOf(QPointF units) { return bench().toPixels(units).toPoint(); }

    // The colour the bench shows at a point in bench units, opaque like the suite's colours.
    QRgb shownAt(QPointF units) { return bench().surface().pointColour(units).rgb(); }

    void showAlone(platform::Window &window)
    {
        window.show();
        for (platform::Window *other : walk().windows()) {
            if (other != &window)
                other->hide();
        }
    }

    // A navigation picture (1 forward, 2 back, 3 start) that is a picture box, clicked.
    void clickPicture(platform::Window &window, int number)
    {
        auto *picture =
            qobject_cast<platform::PictureBox *>(navigationPicture(window, Picture(number)));
        QVERIFY(picture);
        QVERIFY(picture->isVisible());
        QTest::mouseClick(picture, Qt::LeftButton);
    }

    void pressTerminal(const QString &code, Qt::MouseButton button = Qt::LeftButton)
    {
        platform::ImageArea *area = bench().terminal(code.toStdString());
        QVERIFY2(area, qPrintable(code));
        QVERIFY(bench().isVisible());
        QTest::mouseClick(&bench(), button, {}, area->geometry().center());
    }

    void makeWire(int wire, bool swapped = false)
    {
        const QString key = QString::fromLatin1(orvel::wireKey(m_lab, wire).data(), 6);
        pressTerminal(swapped ? key.mid(3) : key.left(3));
        pressTerminal(swapped ? key.left(3) : key.mid(3));
    }

    // Every wire in turn, up to the first press that fails.
    void makeAllWires()
    {
        for (int wire = 0; wire < orvel::WireCount && !QTest::currentTestFailed(); ++wire)
            makeWire(wire);
    }

    // One step of a walk round the bench:
    //   p3      the elements page steps forward to page 3
    //   p3back  the manual steps back from page 4 to page 3
    //   p21     the manual steps forward from page 20 to page 21
    //   p21back the manual steps back from page 22 to page 21
    //   fwd, back, start  the bench's own navigation pictures
    //   wire:N  the two terminals of wire N pressed; all: every wire
    //   work    pages 3 and 21 and every wire: the bench in work mode
    //   press:CODE  one terminal pressed
    //   switch      the switch's push button pressed
    //   rheo:ROW    the rheostat pressed at that pixel row of its click area; rheo:ROW/r, right
    //               button
    //   cap, cap/r  the capacitor's face pressed with the left or the right button
    //   arm/l, arm/r  the armature pressed with the left or the right button
    //   trace:N, scale:N  item N chosen in the list faz or mash
    //   refresh     the platform repaints the bench
    void step(const QString &what)
    {
        orvel::ModuleState &state = orvel::module();
        if (what == QLatin1String("p3")) {
            state.PageNo = 2;
            showAlone(walk().elements());
            clickPicture(walk().elements(), 1);
        } else if (what == QLatin1String("p3back")) {
            state.PageNo = 4;
            showAlone(manual());
            clickPicture(manual(), 2);
        } else if (what == QLatin1String("p21")) {
            state.PageNo = 20;
            showAlone(manual());
            clickPicture(manual(), 1);
        } else if (what == QLatin1String("p21back")) {
            state.PageNo = 22;
            showAlone(manual());
            clickPicture(manual(), 2);
        } else if (what == QLatin1String("fwd")) {
            clickPicture(bench(), 1);
        } else if (what == QLatin1String("back")) {
            clickPicture(bench(), 2);
        } else if (what == QLatin1String("start")) {
            clickPicture(bench(), 3);
        } else if (what == QLatin1String("all")) {
            makeAllWires();
        } else if (what == QLatin1String("work")) {
            steps({"p3", "p21", "all"});
            if (!QTest::currentTestFailed())
                QCOMPARE(bench().benchMode(), QStringLiteral("Work"));
        } else if (what.startsWith(QLatin1String("wire:"))) {
            makeWire(what.mid(5).toInt());
        } else if (what.startsWith(QLatin1String("press:"))) {
            pressTerminal(what.mid(6));
        } else if (what == QLatin1String("switch")) {
            pressIn(bench().Vikl, {28, 5});
        } else if (what.startsWith(QLatin1String("rheo:"))) {
            const bool right = what.endsWith(QLatin1String("/r"));
            pressIn(bench().Drz, {5, what.mid(5).remove(QLatin1String("/r")).toInt()},
                    right ? Qt::RightButton : Qt::LeftButton);
        } else if (what == QLatin1String("cap") || what == QLatin1String("cap/r")) {
            QVERIFY(bench().Konden);
            pressIn(bench().Konden,
                    bench().Konden->geometry().center() - bench().Konden->geometry().topLeft(),
                    what == QLatin1String("cap") ? Qt::LeftButton : Qt::RightButton);
        } else if (what == QLatin1String("arm/l") || what == QLatin1String("arm/r")) {
            QVERIFY(bench().Jkor);
            pressIn(bench().Jkor, {11, 60},
                    what == QLatin1String("arm/l") ? Qt::LeftButton : Qt::RightButton);
        } else if (what.startsWith(QLatin1String("trace:"))) {
            chooseItem(bench().faz, what.mid(6).toInt());
        } else if (what.startsWith(QLatin1String("scale:"))) {
            chooseItem(bench().mash, what.mid(6).toInt());
        } else if (what == QLatin1String("refresh")) {
            bench().refresh();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + what));
        }
    }

    // The steps in turn, up to the first that fails.
    void steps(const QStringList &list)
    {
        for (const QString &s : list) {
            if (QTest::currentTestFailed())
                return;
            step(s);
        }
    }

    // A press at a pixel offset from the control's top left corner, on the window as the
    // platform delivers it.
    void pressIn(platform::LightweightControl *control, QPoint offset,
                 Qt::MouseButton button = Qt::LeftButton)
    {
        QVERIFY(bench().isVisible());
        QTest::mouseClick(&bench(), button, {}, control->geometry().topLeft() + offset);
    }

    // The list shows one line: the student scrolls to the item and clicks it.
    void chooseItem(platform::ListBox *list, int index)
    {
        QListWidgetItem *item = list->item(index);
        QVERIFY(item);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
        QCOMPARE(list->selectedIndex(), index);
    }

    // Compares a region of the bench, given in bench units, with the same drawing made on a bench
    // picture of its own. Empty when they agree.
    QString regionDiffers(QRectF units, const std::function<void(orvel::Surface &)> &draw)
    {
        return pixelsDiffer(QRect(pixelOf(units.topLeft()), pixelOf(units.bottomRight())), draw);
    }

    // Compares what the bench shows inside a box with the text printed there the way the bench
    // prints it, bold, on the box's ground. Empty when they agree.
    QString textDiffers(QPointF corner, QPointF opposite, const QColor &ground, QPointF at,
                        double size, const QColor &colour, const QString &text)
    {
        // Inside the box, clear of its outline.
        const QRect inside = QRect(pixelOf(corner), pixelOf(opposite)).adjusted(4, 4, -4, -4);
        const QString differ = pixelsDiffer(inside, [&](orvel::Surface &s) {
            s.filledBox(corner, opposite, ground);
            s.setFontSize(size);
            s.setBold(true);
            s.setForeColour(colour);
            s.setPosition(at.x(), at.y());
            s.print(text);
        });
        return differ.isEmpty() ? differ : QStringLiteral("\"%1\": %2").arg(text, differ);
    }

    // Where the readout windows of A1, W, V2 and V3 print their values, in bench units.
    static constexpr QPointF ReadoutPoints[] = {{300, 4120}, {1500, 4120}, {300, 210}, {1900, 210}};

    // What the four readout windows show against the texts wanted, in the order of ReadoutPoints,
    // each printed blue on white. Empty when they agree.
    QString readoutsDiffer(const QStringList &readouts)
    {
        QString differ;
        for (int i = 0; i < 4; ++i) {
            const QPointF at = ReadoutPoints[i];
            differ += textDiffers(at - QPointF(140, 20), at + QPointF(540, 180), orvel::White, at,
                                  12, orvel::Blue, readouts.value(i));
        }
        return differ;
    }

private:
    static orvel::Walk &walk() { return orvel::Walk::current(); }

    QString pixelsDiffer(QRect area, const std::function<void(orvel::Surface &)> &draw)
    {
        platform::Window reference;
        reference.setBackgroundPicture(resources::benchPicture(int(m_lab)));
        orvel::Surface s(reference, orvel::Scale::Bench);
        draw(s);
        int differing = 0;
        QString first;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb shown = bench().pixelAt({x, y});
                const QRgb wanted = reference.pixelAt({x, y});
                const int distance = std::abs(qRed(shown) - qRed(wanted)) +
                                     std::abs(qGreen(shown) - qGreen(wanted)) +
                                     std::abs(qBlue(shown) - qBlue(wanted));
                if (distance > 24) {
                    if (first.isEmpty())
                        first = QStringLiteral("(%1, %2) shows %3, wanted %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(QColor(shown).name(), QColor(wanted).name());
                    ++differing;
                }
            }
        }
        return differing ? QStringLiteral("%1 pixels differ, first %2").arg(differing).arg(first)
                         : QString();
    }

    orvel::Lab m_lab = orvel::Lab::RC;
};

} // namespace orveltest
