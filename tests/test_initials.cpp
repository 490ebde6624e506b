// The initials rule as tables of cases: indexes, both labs' parameters, no lab, and the gate.

#include "frame/initialsrule.h"

#include <QTest>

using orvel::InitialsIndexes;
using orvel::InitialsRule;
using orvel::Parameters;

// Declaring these types lets QTest::addColumn and QFETCH carry them as row data; without it the
// data columns below would not compile.
Q_DECLARE_METATYPE(Parameters)
Q_DECLARE_METATYPE(InitialsIndexes)

namespace QTest {
// QCOMPARE prints this when two InitialsIndexes differ. It shows slots 1 to 3 only, because every
// row expects slot 0 to be 0.
template <> char *toString(const InitialsIndexes &indexes)
{
    return toString(QString("%1 %2 %3").arg(indexes[1]).arg(indexes[2]).arg(indexes[3]));
}
} // namespace QTest

class TestInitials : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void noLabChangesOnlyIndexes_data();
    void noLabChangesOnlyIndexes();
    void gate_data();
    void gate();
};

// Expected parameters follow the indexes. For R-C: 200+first, 200+5×second, 200+5×third. For R-L:
// 200+first, 200+3×second, 1000+10×third. For example, СПИ gives {18,16,9}, so R-C is 218, 280,
// 245 and R-L is 218, 248, 1090.
void TestInitials::rule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<InitialsIndexes>("indexes");
    QTest::addColumn<Parameters>("rc");
    QTest::addColumn<Parameters>("rl");

    // This is a high surrogate with no low partner after it. It still takes up the first position,
    // with index 0.
    const QString loneSurrogate = QString(QChar(0xD83D)) + "СП";
    // The text is one thousand characters long. Only the first three decide the indexes, so the
    // result matches plain СПИ.
    const QString thousand = "СПИ" + QString(997, QChar(u'Я'));

    // clang-format off
    QTest::newRow("example СПИ") << "СПИ" << InitialsIndexes{0, 18, 16, 9}
        << Parameters{218, 280, 245} << Parameters{218, 248, 1090};
    QTest::newRow("lowest ААА") << "ААА" << InitialsIndexes{0, 1, 1, 1}
        << Parameters{201, 205, 205} << Parameters{201, 203, 1010};
    QTest::newRow("highest ЯЯЯ") << "ЯЯЯ" << InitialsIndexes{0, 31, 31, 31}
        << Parameters{231, 355, 355} << Parameters{231, 293, 1310};
    QTest::newRow("four letters count as three") << "СПИН" << InitialsIndexes{0, 18, 16, 9}
        << Parameters{218, 280, 245} << Parameters{218, 248, 1090};
    QTest::newRow("a thousand letters") << thousand << InitialsIndexes{0, 18, 16, 9}
        << Parameters{218, 280, 245} << Parameters{218, 248, 1090};
    QTest::newRow("two letters") << "СП" << InitialsIndexes{0, 18, 16, 0}
        << Parameters{218, 280, 200} << Parameters{218, 248, 1000};
    // Every empty position counts as index 0, so the result is the base values 200 and 1000 alone.
    QTest::newRow("empty") << "" << InitialsIndexes{0, 0, 0, 0}
        << Parameters{200, 200, 200} << Parameters{200, 200, 1000};
    // A character outside the alphabet still uses up its position, so the letters after it move
    // one slot to the right.
    QTest::newRow("leading blank") << " СПИ" << InitialsIndexes{0, 0, 18, 16}
        << Parameters{200, 290, 280} << Parameters{200, 254, 1160};
    QTest::newRow("small letters") << "спи" << InitialsIndexes{0, 0, 0, 0}
        << Parameters{200, 200, 200} << Parameters{200, 200, 1000};
    // The alphabet skips Ё, so the letters after it keep their places among 1 to 31: Ж is 7 and И
    // is 9.
    QTest::newRow("Ё is not a letter of the rule") << "ЁЖИ" << InitialsIndexes{0, 0, 7, 9}
        << Parameters{200, 235, 245} << Parameters{200, 221, 1090};
    QTest::newRow("Ъ is not a letter of the rule") << "ЩЪЫ" << InitialsIndexes{0, 26, 0, 27}
        << Parameters{226, 200, 335} << Parameters{226, 200, 1270};
    QTest::newRow("Latin look-alikes C, P, A") << "CPA" << InitialsIndexes{0, 0, 0, 0}
        << Parameters{200, 200, 200} << Parameters{200, 200, 1000};
    QTest::newRow("Latin P between Cyrillic") << "СPИ" << InitialsIndexes{0, 18, 0, 9}
        << Parameters{218, 200, 245} << Parameters{218, 200, 1090};
    QTest::newRow("digits") << "123" << InitialsIndexes{0, 0, 0, 0}
        << Parameters{200, 200, 200} << Parameters{200, 200, 1000};
    // One emoji is one character (two UTF-16 units, four UTF-8 bytes).
    QTest::newRow("emoji first") << "😀СП" << InitialsIndexes{0, 0, 18, 16}
        << Parameters{200, 290, 280} << Parameters{200, 254, 1160};
    QTest::newRow("emoji second") << "С😀П" << InitialsIndexes{0, 18, 0, 16}
        << Parameters{218, 200, 280} << Parameters{218, 200, 1160};
    QTest::newRow("lone surrogate") << loneSurrogate << InitialsIndexes{0, 0, 18, 16}
        << Parameters{200, 290, 280} << Parameters{200, 254, 1160};
    // Й written as И plus a combining breve is two characters: И, then no letter.
    QTest::newRow("combining breve") << QString::fromUtf16(u"И\u0306К") << InitialsIndexes{0, 9, 0, 11}
        << Parameters{209, 200, 255} << Parameters{209, 200, 1110};
    // clang-format on
}

void TestInitials::rule()
{
    QFETCH(QString, typed);
    QFETCH(InitialsIndexes, indexes);
    QFETCH(Parameters, rc);
    QFETCH(Parameters, rl);

    // The rule is fed code points, so an emoji counts as one position, not two UTF-16 units.
    const std::u32string text = typed.toStdU32String();
    InitialsRule rule;
    rule.setAlphabet(orvel::kInitialsAlphabet);

    // Lab 1 gives the R-C parameters and lab 2 gives the R-L ones; the row names show this.
    const auto forRc = rule.run(text, 1);
    QCOMPARE(rule.indexes(), indexes);
    QVERIFY(rule.typedText() == text);
    QVERIFY(forRc);
    QCOMPARE(forRc->supplyVoltage, rc.supplyVoltage);
    QCOMPARE(forRc->rheostatMax, rc.rheostatMax);
    QCOMPARE(forRc->reactanceBase, rc.reactanceBase);

    // The same rule object is run a second time. Its indexes and result must not carry anything
    // over from the first run.
    const auto forRl = rule.run(text, 2);
    QCOMPARE(rule.indexes(), indexes);
    QVERIFY(forRl);
    QCOMPARE(forRl->supplyVoltage, rl.supplyVoltage);
    QCOMPARE(forRl->rheostatMax, rl.rheostatMax);
    QCOMPARE(forRl->reactanceBase, rl.reactanceBase);
}

void TestInitials::noLabChangesOnlyIndexes_data()
{
    QTest::addColumn<qint16>("labNo");
    QTest::newRow("no lab chosen") << qint16(0);
    // LabNo never holds these; the rule must still not invent parameters for them.
    QTest::newRow("out of range 3") << qint16(3);
    QTest::newRow("negative") << qint16(-1);
}

// Any lab number other than 1 or 2 gets no parameters. The indexes are still worked out from the
// text.
void TestInitials::noLabChangesOnlyIndexes()
{
    QFETCH(qint16, labNo);
    InitialsRule rule;
    rule.setAlphabet(orvel::kInitialsAlphabet);
    QVERIFY(!rule.run(U"СПИ", labNo));
    QCOMPARE(rule.indexes(), (InitialsIndexes{0, 18, 16, 9}));
    // Running on an empty text after СПИ must zero every slot, so no letter from the earlier run
    // survives.
    QVERIFY(!rule.run(U"", labNo));
    QCOMPARE(rule.indexes(), (InitialsIndexes{0, 0, 0, 0}));
}

void TestInitials::gate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("passes");
    QTest::newRow("three letters") << "СПИ" << true;
    QTest::newRow("first missing") << "sПИ" << false;
    QTest::newRow("second missing") << "С1И" << false;
    QTest::newRow("third missing") << "СП" << false;
    QTest::newRow("nothing typed") << "" << false;
}

// The gate passes only when all three positions hold a letter of the alphabet, meaning indexes 1
// to 3 are all nonzero.
void TestInitials::gate()
{
    QFETCH(QString, typed);
    QFETCH(bool, passes);
    InitialsRule rule;
    rule.setAlphabet(orvel::kInitialsAlphabet);
    // The parameters returned here are ignored; this run is only needed to fill the indexes before
    // gate is called.
    rule.run(typed.toStdU32String(), 1);
    const InitialsIndexes before = rule.indexes();

    QCOMPARE(rule.gate(), passes);
    // A refusal forgets every letter, so a later pass needs the rule to run again.
    QCOMPARE(rule.indexes(), passes ? before : InitialsIndexes{});
    // A second call must give the same answer. After a refusal the zeroed indexes fail again, and
    // after a pass the indexes stay as they were.
    QCOMPARE(rule.gate(), passes);
}

// No QApplication is created, because the rule is tested without widgets or an event loop.
QTEST_APPLESS_MAIN(TestInitials)
#include "test_initials.moc"
