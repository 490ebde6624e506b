#include "benchwindow.h"

#include "benchdrawing.h"
#include "frame/modulestate.h"
#include "frame/pagetable.h"
#include "frame/startwindow.h"
#include "frame/surface.h"
#include "frame/walk.h"
#include "platform/controls.h"
#include "platform/lightweight.h"
#include "platform/numbers.h"
#include "resources/benchpictures.h"

#include <optional>

namespace orvel {

namespace {

// The status panel under the bench and where its text starts.
constexpr QPointF PanelCorner(1380, 4600);
constexpr QPointF PanelOpposite(2550, 4900);
constexpr QPointF StatusText(1420, 4630);

// The readout windows: where each number is printed; a white box from 140 left and 20 above
// that point, 680 x 200, covers the number before.
constexpr QPointF AmmeterReadout(300, 4120);
constexpr QPointF WattmeterReadout(1500, 4120);
constexpr QPointF V2Readout(300, 210);
constexpr QPointF V3Readout(1900, 210);
constexpr QPointF V1Readout(3000, 4120);

// The oscilloscope: the curves are sampled every SweepStep units up to SweepEnd, and a point of
// the white ground below the oscilloscope gives the colour that paints old probe leads over.
constexpr qint16 SweepEnd = 2080;
constexpr qint16 SweepStep = 80;
constexpr QPointF EraseColourAt(4500, 2500);

// The switch counts a press only on the right half of its push button's head.
constexpr double SwitchHitLeft = 160;
constexpr double SwitchHitRight = 420;
constexpr double SwitchHitBottom = 120;

QString reading(double value)
{
    return QString::fromStdString(platform::formatNumber(value, "0.00"));
}

QString scaleText(double value)
{
    return QString::fromStdString(platform::formatNumber(value, "0.0000"));
}

} // namespace

BenchWindow::BenchWindow(Lab lab)
    : BenchPage(Scale::Bench, Navigation::PictureBoxes), m_layout(benchLayout(lab))
{
    setObjectName(latin1(m_layout.windowName));
    setBackgroundPicture(resources::benchPicture(int(lab)));
    createControls();
    setLoadHandler([this] { Load(); });
}

void BenchWindow::createControls()
{
    Drz = placeImageArea(this, m_layout.Drz);
    Drz->onPress = [this](int button, QPointF at) { DrzPress(button, at); };
    Drez = placeImageArea(this, m_layout.Drez);
    Drezl = placeImageArea(this, m_layout.Drezl);
    Drezl->setPicture(resources::sliderMarkerPicture());
    Drezl->setVisible(false);
    Viklzam = placeImageArea(this, m_layout.Viklzam);
    Viklzam->setPicture(resources::closedSwitchPicture());
    Viklzam->setVisible(false);
    // The R-L holder stays visible at the switch's place; the switch area, made after it, lies
    // in front of it and takes the presses.
    viklraz = placeImageArea(this, m_layout.openSwitchHolder);
    viklraz->setPicture(resources::openSwitchPicture());
    viklraz->setVisible(m_layout.openSwitchHolderVisible);
    Vikl = placeImageArea(this, m_layout.Vikl);
    Vikl->onPress = [this](int button, QPointF at) { ViklPress(button, at); };
    if (m_layout.hasArmature) {
        Jkor = placeImageArea(this, m_layout.setting);
        Jkor->setPicture(resources::armaturePicture());
        Jkor->onPress = [this](int button, QPointF) { JkorPress(button); };
    } else {
        Konden = placeImageArea(this, m_layout.setting);
        Konden->onPress = [this](int button, QPointF) { KondenPress(button); };
    }

    // The terminals lie in front: the switch's picture reaches over the tops of SA1 and SA2, and
    // a press there is meant for the terminal.
    const auto &areas = terminalAreas(lab());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const TerminalArea &place = areas[i];
        platform::ImageArea *area =
            placeImageArea(this, {place.code, place.left, place.top, place.width, place.height});
        const std::string_view code = place.code;
        area->onPress = [this, area, code](int button, QPointF) {
            terminalPressed(area, code, button);
        };
        terminals[i] = area;
    }

    faz = placeListBox(this, m_layout.faz, m_layout.fazItems);
    mash = placeListBox(this, m_layout.mash, m_layout.mashItems);
    mash->setBackgroundColour(Grey);
    masht = placeTextBox(this, m_layout.masht);
    masht->setBackgroundColour(Grey);
    connect(faz, &platform::ListBox::clicked, this, [this] { fazClick(); });
    connect(mash, &platform::ListBox::clicked, this, [this] { mashClick(); });
}

platform::ImageArea *BenchWindow::terminal(std::string_view code) const
{
    for (platform::ImageArea *area : terminals) {
        if (area->objectName() == latin1(code))
            return area;
    }
    return nullptr;
}

// Runs on the first show, with the page counter at 3 and kept drawing on, so what it draws stays
// on the bench for the whole run.
void BenchWindow::Load()
{
    Surface &s = surface();
    SliderBase = 2520;
    GridDX = ScopeDivisionWidth;
    GridDY = ScopeDivisionHeight;
    GridX0 = qint16(platform::roundHalfEven(ScopeGridLeft));
    GridY0 = qint16(platform::roundHalfEven(ScopeGridTop));
    ScopeMid = GridDY * 4 + GridY0;
    drawScopeGrid(s, QPointF(GridX0, GridY0), GridDX, GridDY);

    s.setPosition(3550, 2210);
    s.setFontSize(10);
    s.setBold(true);
    s.setForeColour(Black);
    s.print(QStringLiteral("фаза"));
    s.setPosition(4400, 2210);
    s.setFontSize(10);
    s.setBold(false);
    s.setForeColour(Black);
    s.print(QStringLiteral("масштаб"));

    // The rheostat's scale reads 10 at the top and 0 at the bottom, a blue mark beside each
    // number.
    RheoScaleX = qint16(m_layout.rheoScaleX);
    RheoScaleY = RheoScaleTop;
    drawRheostatScale(s, RheoScaleX, RheoScaleY, m_layout.rheoMarkPitch, m_layout.rheoMarkOffset);
    Beginust();
}

void BenchWindow::mUkaz(qint16 direction)
{
    ModuleState &state = module();
    Walk &walk = Walk::current();
    const int labNo = int(lab());
    switch (direction) {
    case Forward: {
        state.PageNo = qint16(state.PageNo + 1);
        ManualPage &manual = walk.manual(labNo);
        const qint16 page = state.PageNo;
        handOverTo(manual, [&manual, page] { manual.drawAfresh(page); });
        break;
    }
    case Back:
        // The window behind shows what it kept: page 2, or the manual page it drew last.
        state.PageNo = qint16(state.PageNo - 1);
        if (pageWindow(state.PageNo) == WindowKind::Elements)
            showOnly(walk.elements());
        else
            showOnly(walk.manual(labNo));
        break;
    case Start:
        state.PageNo = 1;
        showOnly(walk.start());
        break;
    default:
        return;
    }
    // Hidden now, and past the first wiring task nothing of this reaches the screen: it sets the
    // switch, the slider and the armature back for the next visit.
    Beginust();
}

void BenchWindow::Beginust()
{
    Surface &s = surface();
    if (m_layout.hasArmature) {
        ArmaturePos = 0;
        ArmatureStep = 23.7f;
    }
    SwitchOn = 0;
    TraceNo = -1;
    Vikl->setPicture(viklraz->picture());
    Drez->moveTo({double(m_layout.markerRest.x), double(m_layout.markerRest.y)});
    Drez->setPicture(Drezl->picture());
    // The rheostat as the marker now shows it, so that the next task measures what the student
    // sees; the measurement's guard turns the resistance 0 into its smallest value.
    SliderPos = SliderBottom;
    m_circuit.Resistance = 0;
    if (m_layout.hasArmature)
        Jkor->moveTo({double(m_layout.armatureRest.x), double(m_layout.armatureRest.y)});
    if (m_layout.showsCapacitorFace) {
        s.setFontSize(14);
        s.setBold(true);
        s.setForeColour(Black);
        s.setPosition(1820, 2550);
        s.printNumber(0);
    }

    drawStatusPanel(Blue);

    QString status;
    switch (module().PageNo) {
    case 3:
        status = QString(27, QLatin1Char(' '));
        break;
    case 21:
        status = QStringLiteral("Сборка схемы ");
        break;
    default:
        return;
    }
    printStatus(status);
}

void BenchWindow::drawStatusPanel(const QColor &fill)
{
    Surface &s = surface();
    s.setLineWidth(5);
    s.filledBox(PanelCorner, PanelOpposite, fill);
    s.box(PanelCorner, PanelOpposite, Yellow);
}

void BenchWindow::printStatus(const QString &status)
{
    Surface &s = surface();
    s.setFontSize(14);
    s.setBold(true);
    s.setForeColour(Red);
    s.setPosition(StatusText.x(), StatusText.y());
    s.print(status);
}

void BenchWindow::clearReadout(QPointF at)
{
    Surface &s = surface();
    s.setPosition(at.x(), at.y());
    PenX = qint16(platform::roundHalfEven(at.x() - 140));
    PenY = qint16(platform::roundHalfEven(at.y() - 20));
    s.filledBox(QPointF(PenX, PenY), QPointF(PenX + 680, PenY + 200), White);
}

void BenchWindow::LabRab()
{
    m_circuit.Current = 0;
    m_circuit.Power = 0;
    m_circuit.VoltR = 0;
    m_circuit.VoltX = 0;
    UAmplitude = 678;
    IAmplitude = 452;
    BenchMode.clear();
    Beginust();
    ShowReadings();
    for (WireNo = 0; WireNo < WireCount; ++WireNo)
        module().WireDone[std::size_t(WireNo)] = 0;
    FillWireTable();
    WiresDone = 0;
    WiringOn = 1;
    // From now on the bench keeps only what it drew until here.
    surface().setKeptDrawing(false);
}

void BenchWindow::Rab1()
{
    drawStatusPanel(Green);
    printStatus(QStringLiteral("   Р А Б О Т А   "));

    clearReadout(V1Readout);
    Surface &s = surface();
    s.setFontSize(12);
    s.setBold(true);
    s.setForeColour(Blue);
    s.setPosition(V1Readout.x(), V1Readout.y());
    s.print(reading(module().SupplyVoltage));
    if (m_layout.showsCapacitorFace)
        CapSetting = 1;
}

void BenchWindow::terminalPressed(platform::ImageArea *area, std::string_view code, int button)
{
    if (button != 1 || WiringOn != 1)
        return;
    area->setCursorShape(Qt::CrossCursor);
    ClickPair += latin1(code);
    CheckWire();
}

void BenchWindow::FillWireTable()
{
    fillWireTable(lab(), module().WireTable);
}

void BenchWindow::CheckWire()
{
    ModuleState &state = module();
    const WireCheck check = checkWire(state.WireTable, ClickPair, state.WireDone);
    for (int wire : check.matched) {
        WireNo = qint16(wire);
        DrawWire();
    }
    WiresDone = qint16(check.wiresDone);
    if (check.complete) {
        WiringOn = 0;
        ResetPointers();
        BenchMode = QStringLiteral("Work");
        Rab1();
    }
}

void BenchWindow::DrawWire()
{
    Surface &s = surface();
    const WireRoute &route = wireRoute(lab(), WireNo);
    const QPointF corner = terminal(route.start)->position();
    const std::vector<BenchPoint> points = routePolyline(route, corner.x(), corner.y());
    PenX = qint16(points.front().x);
    PenY = qint16(points.front().y);
    s.setForeColour(QColor::fromRgb(fromBgr(route.style.colour)));
    s.setLineWidth(route.style.width);
    drawPolyline(s, points);
}

void BenchWindow::ResetPointers()
{
    for (platform::ImageArea *area : terminals)
        area->setCursorShape(Qt::ArrowCursor);
}

void BenchWindow::ShowReadings()
{
    Surface &s = surface();
    const std::pair<QPointF, float> readouts[] = {
        {AmmeterReadout, m_circuit.Current},
        {WattmeterReadout, m_circuit.Power},
        {V2Readout, m_circuit.VoltR},
        {V3Readout, m_circuit.VoltX},
    };
    for (const auto &[at, value] : readouts)
        clearReadout(at);
    s.setFontSize(12);
    s.setBold(true);
    s.setForeColour(Blue);
    for (const auto &[at, value] : readouts) {
        s.setPosition(at.x(), at.y());
        s.print(reading(value));
    }
    if (BenchMode != QLatin1String("Work")) {
        s.setPosition(V1Readout.x(), V1Readout.y());
        s.print(reading(0));
    }
    if (TraceNo < 0)
        return;

    s.setLineWidth(1);
    s.filledBox(QPointF(GridX0 - 10, GridY0),
                QPointF(GridX0 + ScopeColumns * GridDX, GridY0 + ScopeRows * GridDY), Cyan);
    drawScopeGrid(s, QPointF(GridX0, GridY0), GridDX, GridDY);
    s.setLineWidth(2);
    const double middle = GridY0 + 4 * GridDY;
    s.line(QPointF(GridX0, middle), QPointF(GridX0 + ScopeColumns * GridDX, middle), White);
    if (SwitchOn == 0) {
        UScale = 0;
        IScale = 0;
        setScaleText(QString());
        return;
    }

    if (TraceNo < TraceCount) {
        UScale = scalePerDivision(traceVoltage(TraceNo, module().SupplyVoltage, m_circuit),
                                  UAmplitude, GridDY);
        TraceShift = traceShift(lab(), TraceNo, m_circuit);
    }
    IScale = scalePerDivision(m_circuit.Current, IAmplitude, GridDY);

    QPointF voltage(GridX0, middle);
    QPointF current(GridX0, curveY(ScopeMid, IAmplitude, TraceShift));
    for (SweepX = 0; SweepX <= SweepEnd; SweepX = qint16(SweepX + SweepStep)) {
        SweepAngle = sweepAngle(SweepX);
        const double x = GridX0 + SweepX;
        const QPointF u(x, curveY(ScopeMid, UAmplitude, SweepAngle));
        const QPointF i(x, curveY(ScopeMid, IAmplitude, double(SweepAngle) + TraceShift));
        s.line(voltage, u, Red);
        s.line(current, i, Blue);
        voltage = u;
        current = i;
    }

    if (const auto text = chosenScale())
        setScaleText(*text);
}

std::optional<QString> BenchWindow::chosenScale() const
{
    switch (mash->selectedIndex()) {
    case 0:
        return QString();
    case 1:
        return scaleText(UScale);
    case 2:
        return scaleText(IScale);
    default:
        return std::nullopt;
    }
}

// The box is narrower than a scale of three digits before the point; like any text set from code
// it shows the beginning.
void BenchWindow::setScaleText(const QString &text)
{
    masht->setText(text);
    masht->setCursorPosition(0);
}

bool BenchWindow::inWork() const
{
    return BenchMode == QLatin1String("Work");
}

void BenchWindow::Measure()
{
    const ModuleState &state = module();
    const float setting = m_layout.hasArmature ? ArmaturePos : CapSetting;
    measure(lab(), SwitchOn != 0, state.SupplyVoltage, state.ReactanceBase, setting, m_circuit);
    ShowReadings();
}

void BenchWindow::ViklPress(int button, QPointF at)
{
    if (!inWork())
        return;
    const float x = float(at.x());
    const float y = float(at.y());
    if (button != 1 || !(x > SwitchHitLeft && x < SwitchHitRight && y > 0 && y < SwitchHitBottom))
        return;
    SwitchOn = qint16(~SwitchOn);
    Vikl->setPicture(SwitchOn == 0 ? viklraz->picture() : Viklzam->picture());
    Measure();
}

void BenchWindow::DrzPress(int button, QPointF at)
{
    if (!inWork())
        return;
    if (button == 1) {
        SliderPos = sliderPosition(lab(), SliderBase, float(at.y()));
        Drez->moveTo({sliderMarkerLeft(lab()), sliderMarkerTop(lab(), SliderPos)});
        Drez->setPicture(Drezl->picture());
        m_circuit.Resistance = rheostatResistance(SliderPos, module().RheostatMax);
    }
    // Any other button leaves the slider where it is but still measures afresh.
    Measure();
}

void BenchWindow::KondenPress(int button)
{
    if (!inWork())
        return;
    if (button == 1) {
        Surface &s = surface();
        CapSetting = nextCapSetting(CapSetting);
        const QPointF corner = Konden->position();
        s.filledBox(corner + QPointF(60, 50), corner + QPointF(320, 310), Grey);
        s.setFontSize(14);
        s.setBold(true);
        s.setForeColour(Black);
        s.setPosition(corner.x() + 90, corner.y() + 80);
        s.printNumber(CapSetting - 1);
    }
    Measure();
}

void BenchWindow::JkorPress(int button)
{
    if (!inWork())
        return;
    const ArmatureMove move = moveArmature(ArmaturePos, button);
    ArmaturePos = move.position;
    if (move.moved != 0) {
        const QPointF at = Jkor->position();
        Jkor->moveTo({at.x() + move.moved * ArmatureStep, at.y()});
    }
    Measure();
}

void BenchWindow::drawLead(const LeadPath &path)
{
    Surface &s = surface();
    for (const std::vector<BenchPoint> &piece : path)
        drawPolyline(s, piece);
}

void BenchWindow::fazClick()
{
    if (!inWork())
        return;
    Surface &s = surface();
    // The leads of the trace before are painted over in the colour of the bench's ground.
    s.setLineWidth(2);
    s.setForeColour(s.pointColour(EraseColourAt));
    for (const LeadPath &path : m_layout.leads)
        drawLead(path);
    TraceNo = qint16(faz->selectedIndex());
    if (TraceNo >= 0 && TraceNo < TraceCount) {
        s.setLineWidth(2);
        s.setForeColour(Magenta);
        for (int lead : TraceLeads[std::size_t(TraceNo)])
            drawLead(m_layout.leads[std::size_t(lead)]);
    }
    Measure();
}

void BenchWindow::mashClick()
{
    if (!inWork())
        return;
    if (SwitchOn == 0) {
        setScaleText(QString());
        return;
    }
    // The scales of the last curves drawn; nothing is measured here.
    setScaleText(chosenScale().value_or(QString()));
}

} // namespace orvel
