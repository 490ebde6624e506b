#pragma once
// Frm5 and Frm5L, the bench of the R-C and of the R-L lab work (pages 3 and 21): one window fed
// by its lab's layout. The student wires the circuit terminal by terminal in assembly mode; all
// sixteen wires put the bench into work mode, where the switch, the rheostat, the capacitor or
// the coil's armature and the two lists of the oscilloscope act on the instruments.

#include "benchlayout.h"
#include "frame/pages.h"
#include "measurement.h"

#include <array>
#include <optional>
#include <string_view>

namespace platform {
class ImageArea;
class ListBox;
class TextBox;
} // namespace platform

namespace orvel {

class BenchWindow : public BenchPage {
    Q_OBJECT
public:
    explicit BenchWindow(Lab lab);

    Lab lab() const { return m_layout.lab; }

    void mUkaz(qint16 direction) override;
    // Start of the wiring task of page 21, from any mode.
    void LabRab() override;
    void LabRabl() { LabRab(); }
    // The bench reset: switch open, slider at rest (the rheostat's resistance 0), the status
    // panel for the page shown.
    void Beginust() override;
    void BeginustL() { Beginust(); }

    // The mode as the window holds it: BenchMode "Work" in work mode, WiringOn 1 in assembly.
    QString benchMode() const { return BenchMode; }
    qint16 wiringOn() const { return WiringOn; }
    QString clickPair() const { return ClickPair; }
    qint16 wiresDone() const { return WiresDone; }

    // The settings as the controls left them, the chosen trace and the scales of the last curves.
    qint16 switchOn() const { return SwitchOn; }
    qint16 sliderPos() const { return SliderPos; }
    float capSetting() const { return CapSetting; }
    float armaturePos() const { return ArmaturePos; }
    qint16 traceNo() const { return TraceNo; }
    float uScale() const { return UScale; }
    float iScale() const { return IScale; }

    // The terminal image area of a code, or nullptr if this bench has none.
    platform::ImageArea *terminal(std::string_view code) const;

    // Controls, named as the layout names them; Konden exists on the R-C bench only, Jkor on the
    // R-L bench only. The open-switch holder is viklraz (R-C) or Viklraz (R-L).
    std::array<platform::ImageArea *, TerminalCount> terminals{};
    platform::ImageArea *Drz = nullptr;
    platform::ImageArea *Drez = nullptr;
    platform::ImageArea *Drezl = nullptr;
    platform::ImageArea *viklraz = nullptr;
    platform::ImageArea *Viklzam = nullptr;
    platform::ImageArea *Vikl = nullptr;
    platform::ImageArea *Konden = nullptr;
    platform::ImageArea *Jkor = nullptr;
    platform::ListBox *faz = nullptr;
    platform::ListBox *mash = nullptr;
    platform::TextBox *masht = nullptr;

private:
    void createControls();
    void Load();
    // Work mode's status panel and the supply voltage on V1.
    void Rab1();
    void Rab1l() { Rab1(); }
    // The status panel under the bench in `fill` with its yellow outline, and its text.
    void drawStatusPanel(const QColor &fill);
    void printStatus(const QString &status);
    // Covers the number shown at a readout window, leaving the pen at `at`.
    void clearReadout(QPointF at);
    void CheckWire();
    void DrawWire();
    void FillWireTable();
    void ResetPointers();
    void ShowReadings();
    void Measure();
    void DrzPress(int button, QPointF at);
    void ViklPress(int button, QPointF at);
    void KondenPress(int button);
    void JkorPress(int button);
    void fazClick();
    void mashClick();
    bool inWork() const;
    void drawLead(const LeadPath &path);
    void setScaleText(const QString &text);
    // The text of the scale chosen in mash (empty for the blank item); none without a choice.
    std::optional<QString> chosenScale() const;
    void terminalPressed(platform::ImageArea *area, std::string_view code, int button);

    const BenchLayout &m_layout;

    // Form-level state, shared by all of the bench's members; zero or empty at creation.
    qint16 PenX = 0;
    qint16 PenY = 0;
    qint16 WireNo = 0;
    qint16 SwitchOn = 0;
    qint16 GridX0 = 0;
    qint16 GridY0 = 0;
    float GridDX = 0;
    float GridDY = 0;
    qint16 RheoScaleX = 0;
    qint16 RheoScaleY = 0;
    qint16 SliderBase = 0;
    qint16 SliderPos = 0;
    QString BenchMode;
    qint16 WiringOn = 0;
    qint16 WiresDone = 0;
    QString ClickPair;
    qint16 TraceNo = 0;
    float CapSetting = 0;
    float ArmaturePos = 0;
    float ArmatureStep = 0;
    // Resistance, Reactance, Impedance, Current, Power, VoltR, VoltX and the angles.
    Circuit m_circuit;
    float UAmplitude = 0;
    float IAmplitude = 0;
    float UScale = 0;
    float IScale = 0;
    float TraceShift = 0;
    qint16 SweepX = 0;
    float SweepAngle = 0;
    float ScopeMid = 0;
};

} // namespace orvel
