// The control-question windows of both lab works: the right-answer table, every answer clicked on
// the real buttons with its verdict and explanation, the explanation's layout and diagrams, the
// result area covering what lay on it, and the window's own navigation steps. The pages after a
// right and a wrong answer go to album/rc-NN-right.png, album/rc-NN-wrong.png and the like.

#include "frame/modulestate.h"
#include "frame/surface.h"
#include "orveldriver.h"
#include "questions/answertable.h"
#include "questions/explanations.h"

#include <QDir>
#include <QTest>

#include <cmath>

using namespace orvel;

namespace {

// The right answer button of pages 23 to 27.
constexpr int RightAnswer[3][5] = {
    {},
    {3, 1, 2, 4, 3}, // R-C
    {3, 2, 2, 4, 3}, // R-L
};

const char *twinName(int lab)
{
    return lab == 1 ? "R-C" : "R-L";
}

// Places on the window, in pixels.
const QRect ResultArea(344, 96, 281, 297);
const QRect VerdictBand(400, 98, 220, 28); // "Правильно !" or "Неверно."
const QRect HintBand(380, 131, 240, 18);   // "вот правильный ответ"
const QRect TextArea(346, 152, 276, 238);  // from the text column's first line down
constexpr double LineTop = 151.75;         // the first explanation line, y 67 in page units
constexpr double LinePitch = 16;

bool isRed(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90;
}
bool isDark(QRgb c)
{
    return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90;
}
bool isGreen(QRgb c)
{
    return qGreen(c) > 200 && qRed(c) < 90 && qBlue(c) < 90;
}
bool isBlue(QRgb c)
{
    return qBlue(c) > 200 && qRed(c) < 90 && qGreen(c) < 90;
}
// Anything that is not the result area's light yellow fill.
bool isInk(QRgb c)
{
    return (c & 0xFFFFFF) != (qRgb(255, 255, 192) & 0xFFFFFF);
}

int count(const QImage &shot, QRect area, bool (*kind)(QRgb))
{
    int found = 0;
    area &= shot.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            found += kind(shot.pixel(x, y));
    }
    return found;
}

// The band of explanation line n (from 1), over the whole text column.
QRect lineBand(int n, int left = 346, int right = 621)
{
    const int top = qRound(LineTop + (n - 1) * LinePitch);
    return QRect(QPoint(left, top + 1), QPoint(right, top + 14));
}

// The dark pixels of a text printed alone in page units, 10 points regular, as the explanations
// print it.
QRegion darkOfText(const QString &text, QPointF at)
{
    platform::Window reference;
    Surface s(reference, Scale::Page);
    s.setFontSize(10);
    s.setPosition(at.x(), at.y());
    s.print(text);
    const QImage image = reference.grabClientArea();
    QRegion dark;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isDark(image.pixel(x, y)))
                dark += QRect(x, y, 1, 1);
        }
    }
    return dark;
}

enum class Shown { Nothing, Right, Wrong, Mixed };

// The verdict the result area shows.
Shown verdictShown(const QImage &shot)
{
    const int red = count(shot, VerdictBand, isRed);
    const int dark = count(shot, VerdictBand, isDark);
    const int hint = count(shot, HintBand, isRed);
    if (red == 0 && dark == 0 && hint == 0)
        return Shown::Nothing;
    if (red > 0 && dark == 0 && hint == 0)
        return Shown::Right;
    if (red == 0 && dark > 0 && hint > 0)
        return Shown::Wrong;
    return Shown::Mixed;
}

} // namespace

class TestQuestions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void answerTable_data();
    void answerTable();
    void answerClicks_data();
    void answerClicks();
    void explanationLayout_data();
    void explanationLayout();
    void degreeCircleFollowsTheLineWidth();
    void dotStandsOverI_data();
    void dotStandsOverI();
    void resultAreaCoversWhatLayOnIt_data();
    void resultAreaCoversWhatLayOnIt();
    void pageNumbersWithoutQuestion_data();
    void pageNumbersWithoutQuestion();
    void captions_data();
    void captions();
    void walkThroughTheQuestions_data();
    void walkThroughTheQuestions();

private:
    // The question page as a hand-over leaves it: shown, cleared, drawn.
    QuestionPage &open(int lab, int page);
    platform::PushButton *answer(int lab, int button);
    QImage shot(int lab) { return m_walk->questions(lab).grabClientArea(); }
    void click(int lab, int button) { QTest::mouseClick(answer(lab, button), Qt::LeftButton); }
    void checkCaptions(int lab, int page);

    std::unique_ptr<orveltest::OrvelRun> m_walk;
};

void TestQuestions::initTestCase()
{
    QVERIFY(QDir().mkpath(QStringLiteral("album")));
}

void TestQuestions::init()
{
    m_walk = std::make_unique<orveltest::OrvelRun>([] { QFAIL("the program ended"); });
}

void TestQuestions::cleanup()
{
    m_walk.reset();
}

QuestionPage &TestQuestions::open(int lab, int page)
{
    module().LabNo = qint16(lab);
    module().PageNo = qint16(page);
    QuestionPage &window = m_walk->questions(lab);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("the question window is not exposed");
    window.surface().clear();
    window.Stranv(qint16(page));
    return window;
}

platform::PushButton *TestQuestions::answer(int lab, int button)
{
    const QString name = QStringLiteral("otvet%1%2").arg(button).arg(lab == 2 ? "l" : "");
    return m_walk->questions(lab).findChild<platform::PushButton *>(name);
}

void TestQuestions::checkCaptions(int lab, int page)
{
    const Question *asked = question(lab, page);
    QVERIFY(asked);
    for (int k = 1; k <= AnswerCount; ++k) {
        platform::PushButton *button = answer(lab, k);
        QVERIFY(button);
        const std::u16string_view text = asked->answers[size_t(k - 1)];
        QCOMPARE(button->text(), QString::fromUtf16(text.data(), qsizetype(text.size())));
        QCOMPARE(button->font().pixelSize(), qRound(asked->captionSize * 96 / 72));
        QVERIFY(button->font().bold());
    }
}

void TestQuestions::answerTable_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("right"); // 0: not judged
    for (int lab : {1, 2}) {
        for (int page = 23; page <= 27; ++page)
            QTest::addRow("%s page %d", twinName(lab), page)
                << lab << page << RightAnswer[lab][page - 23];
        for (int page : {0, 22, 28, -23})
            QTest::addRow("%s page %d", twinName(lab), page) << lab << page << 0;
    }
    QTest::newRow("no lab") << 0 << 23 << 0;
}

void TestQuestions::answerTable()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    QFETCH(int, right);
    for (int button = 1; button <= AnswerCount; ++button) {
        const Verdict expected = right == 0        ? Verdict::NotJudged
                                 : button == right ? Verdict::Right
                                                   : Verdict::Wrong;
        QVERIFY2(judge(lab, page, button) == expected, qPrintable(QString::number(button)));
    }
}

void TestQuestions::answerClicks_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("button");
    for (int lab : {1, 2}) {
        for (int page = 23; page <= 27; ++page) {
            for (int button = 1; button <= 4; ++button)
                QTest::addRow("%s page %d otvet%d", twinName(lab), page, button)
                    << lab << page << button;
        }
    }
}

// A click after the right answer, then the right answer again: each leaves only its own verdict,
// and both are followed by the same explanation.
void TestQuestions::answerClicks()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    QFETCH(int, button);
    const int right = RightAnswer[lab][page - 23];
    open(lab, page);
    QCOMPARE(verdictShown(shot(lab)), Shown::Nothing);

    click(lab, right);
    QCOMPARE(verdictShown(shot(lab)), Shown::Right);

    click(lab, button);
    const QImage after = shot(lab);
    QCOMPARE(verdictShown(after), button == right ? Shown::Right : Shown::Wrong);

    click(lab, right);
    const QImage again = shot(lab);
    QCOMPARE(verdictShown(again), Shown::Right);
    QVERIFY(count(again, TextArea, isDark) > 100);
    QCOMPARE(after.copy(TextArea), again.copy(TextArea));
    QCOMPARE(module().PageNo, qint16(page));
}

void TestQuestions::explanationLayout_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("after"); // "diagram", "formula" or nothing
    QTest::addColumn<int>("lineWidth"); // what the explanation leaves on a fresh window
    for (int lab : {1, 2}) {
        const bool rc = lab == 1;
        QTest::addRow("%s page 23", twinName(lab)) << lab << 23 << 9 << "diagram" << 1;
        QTest::addRow("%s page 24", twinName(lab)) << lab << 24 << 9 << "diagram" << 2;
        QTest::addRow("%s page 25", twinName(lab)) << lab << 25 << 5 << "formula" << 1;
        QTest::addRow("%s page 26", twinName(lab)) << lab << 26 << (rc ? 8 : 9) << "formula" << 1;
        QTest::addRow("%s page 27", twinName(lab)) << lab << 27 << 3 << "" << 1;
    }
}

void TestQuestions::explanationLayout()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    QFETCH(int, lines);
    QFETCH(QString, after);
    QFETCH(int, lineWidth);

    // The text as written: lines that fit the area, marks on symbols their lines hold.
    const orvel::Explanation *text = explanation(lab, page);
    QVERIFY(text);
    QCOMPARE(int(text->lines.size()), lines);
    for (QStringView line : text->lines)
        QVERIFY2(line.size() <= 43, qPrintable(line.toString()));
    for (const TextMark &mark : text->dots)
        QVERIFY(text->lines[size_t(mark.line - 1)].contains(mark.symbol));
    if (text->degree)
        QVERIFY(text->lines[size_t(text->degree->line - 1)].contains(text->degree->symbol));

    QuestionPage &window = open(lab, page);
    const int right = RightAnswer[lab][page - 23];
    const QString prefix = QStringLiteral("album/%1-%2").arg(lab == 1 ? "rc" : "rl").arg(page);
    click(lab, right == 1 ? 2 : 1);
    QVERIFY(shot(lab).save(prefix + QStringLiteral("-wrong.png")));
    click(lab, right);
    const QImage drawn = shot(lab);
    QVERIFY(drawn.save(prefix + QStringLiteral("-right.png")));
    QCOMPARE(window.surface().lineWidth(), lineWidth);

    // Every line in the text column, none of it beyond the area's right edge or left of x0.
    for (int n = 1; n <= lines; ++n)
        QVERIFY2(count(drawn, lineBand(n), isDark) > 10, qPrintable(QString::number(n)));
    const QRect block(QPoint(346, qRound(LineTop)),
                      QPoint(631, qRound(LineTop + lines * LinePitch)));
    QCOMPARE(count(drawn, block & QRect(QPoint(621, 0), QPoint(631, 452)), isDark), 0);
    QCOMPARE(count(drawn, block & QRect(QPoint(346, 0), QPoint(346, 452)), isDark), 0);

    // Below the text, clear of the area's blue border and rounded corners.
    const int textEnd = qRound(LineTop + lines * LinePitch) + 1;
    const QRect below(QPoint(372, textEnd), QPoint(596, 389));
    if (after == QLatin1String("formula")) {
        // One empty line, then the formula from 30 units right of the text column.
        QCOMPARE(count(drawn, lineBand(lines + 1), isInk), 0);
        QCOMPARE(count(drawn, lineBand(lines + 2, 346, 440), isInk), 0);
        QVERIFY(count(drawn, lineBand(lines + 2, 441, 621), isDark) > 10);
        QCOMPARE(count(drawn, below & QRect(0, lineBand(lines + 3).top(), 632, 453), isInk), 0);
    } else if (after == QLatin1String("diagram")) {
        QVERIFY(count(drawn, below, isDark) > 100);
        // The completion lines and the resultant belong to page 24 only.
        QCOMPARE(count(drawn, below, isGreen) > 0, page == 24);
        QCOMPARE(count(drawn, below, isBlue) > 0, page == 24);
    } else {
        QCOMPARE(count(drawn, below, isInk), 0);
    }
}

// The degree sign of the R-L page-24 text is drawn in the line width the window has: 1 at first
// and after a page-23 explanation, 2 after a page-24 one.
void TestQuestions::degreeCircleFollowsTheLineWidth()
{
    open(2, 24);
    click(2, 1);
    const QImage thin = shot(2).copy(TextArea);
    click(2, 1);
    const QImage thick = shot(2).copy(TextArea);
    QVERIFY(thin != thick);
    QVERIFY(count(thick, thick.rect(), isDark) > count(thin, thin.rect(), isDark));

    open(2, 23);
    click(2, 3);
    open(2, 24);
    click(2, 1);
    QCOMPARE(shot(2).copy(TextArea), thin);

    // The R-C text has no such sign: its explanation looks the same every time.
    open(1, 24);
    click(1, 2);
    const QImage first = shot(1).copy(TextArea);
    click(1, 2);
    QCOMPARE(shot(1).copy(TextArea), first);
}

void TestQuestions::dotStandsOverI_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    QTest::addColumn<QPointF>("at"); // of the diagram's labels "Ur             I"
    QTest::newRow("R-C page 23") << 1 << 23 << QPointF(170, 136);
    QTest::newRow("R-C page 24") << 1 << 24 << QPointF(170, 136);
    QTest::newRow("R-L page 23") << 2 << 23 << QPointF(173, 156);
    QTest::newRow("R-L page 24") << 2 << 24 << QPointF(172, 164);
}

// The phasor dot of the diagram's current I stands over the letter, wherever the blanks before it
// end, and clear of it.
void TestQuestions::dotStandsOverI()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    QFETCH(QPointF, at);
    open(lab, page);
    click(lab, RightAnswer[lab][page - 23]);
    const QImage drawn = shot(lab);
    const QString labels = QStringLiteral("Ur             I");
    const QRegion text = darkOfText(labels, at);
    const QRect letter = (text - darkOfText(labels.chopped(1), at)).boundingRect();
    QVERIFY(!letter.isEmpty());

    // The dot's ink: dark but no part of the labels, from a little above the letter down to its
    // foot.
    QRect dot;
    for (int y = letter.top() - 6; y <= letter.bottom(); ++y) {
        for (int x = letter.left() - 8; x <= letter.right() + 8; ++x) {
            if (isDark(drawn.pixel(x, y)) && !text.contains(QPoint(x, y)))
                dot |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!dot.isEmpty());
    const QString where = QStringLiteral("dot %1..%2, letter %3..%4")
                              .arg(dot.left())
                              .arg(dot.right())
                              .arg(letter.left())
                              .arg(letter.right());
    // A dot two pixels wide over a stem one pixel wide is as centred as pixels allow.
    const double off = (dot.left() + dot.right() - letter.left() - letter.right()) / 2.0;
    QVERIFY2(std::abs(off) <= 1, qPrintable(where));
    QVERIFY(dot.bottom() < letter.top());
}

void TestQuestions::resultAreaCoversWhatLayOnIt_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("pageNo"); // the counter when the answer is clicked
    QTest::newRow("R-C judged") << 1 << 27;
    QTest::newRow("R-L judged") << 2 << 27;
    QTest::newRow("R-C counter off the questions") << 1 << 28;
    QTest::newRow("R-L counter off the questions") << 2 << 0;
}

void TestQuestions::resultAreaCoversWhatLayOnIt()
{
    QFETCH(int, lab);
    QFETCH(int, pageNo);
    QuestionPage &window = open(lab, 27);
    Surface &s = window.surface();
    // Marks inside the area where page 27 writes nothing, and one outside it.
    s.setFontSize(12);
    s.setBold(true);
    s.setForeColour(Qt::black);
    s.setPosition(115, 160);
    s.print(QStringLiteral("ЗАМЕТКА"));
    s.setPosition(160, 22);
    s.print(QStringLiteral("ЗАМЕТКА"));
    const QRect inside(355, 358, 100, 24);
    const QRect outside(500, 48, 100, 20);
    const QRect heading(390, 66, 200, 26);
    QVERIFY(count(shot(lab), inside, isDark) > 20);

    module().PageNo = qint16(pageNo);
    click(lab, RightAnswer[lab][27 - 23]);
    const QImage after = shot(lab);
    QCOMPARE(count(after, inside, isInk), 0);
    QVERIFY(count(after, outside, isDark) > 20);
    QVERIFY(count(after, heading, isRed) > 20);
    if (pageNo == 27) {
        QCOMPARE(verdictShown(after), Shown::Right);
    } else {
        // Only the repaint: the area shows nothing but its fill.
        QCOMPARE(count(after, ResultArea.adjusted(30, 30, -30, -30), isInk), 0);
    }
}

void TestQuestions::pageNumbersWithoutQuestion_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    QTest::newRow("R-C 28") << 1 << 28;
    QTest::newRow("R-C 22") << 1 << 22;
    QTest::newRow("R-L 0") << 2 << 0;
    QTest::newRow("R-L -1") << 2 << -1;
    QTest::newRow("R-L 32767") << 2 << 32767;
}

// Only the title, the heading and the prompt; the buttons keep what the last page gave them.
void TestQuestions::pageNumbersWithoutQuestion()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    QuestionPage &window = open(lab, 24);
    window.surface().clear();
    window.Stranv(qint16(page));
    const QImage drawn = shot(lab);
    const auto onGround = [](QRgb c) { return (c & 0xFFFFFF) != (qRgb(192, 255, 255) & 0xFFFFFF); };
    QCOMPARE(count(drawn, QRect(540, 0, 92, 26), onGround), 0);   // no label
    QCOMPARE(count(drawn, QRect(0, 27, 340, 50), onGround), 0);   // no question
    QVERIFY(count(drawn, QRect(20, 2, 260, 24), onGround) > 50);  // title
    QVERIFY(count(drawn, QRect(390, 66, 200, 26), isRed) > 20);   // heading
    QVERIFY(count(drawn, QRect(170, 418, 460, 20), isDark) > 50); // prompt
    checkCaptions(lab, 24);
    // The drawing state the wrong-answer verdict relies on.
    QCOMPARE(window.surface().foreColour(), QColor(Qt::black));
    QCOMPARE(window.surface().fontSize(), 12.0);
    QVERIFY(window.surface().bold());
    QVERIFY(!window.surface().italic());
}

void TestQuestions::captions_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("captionLines");
    for (int lab : {1, 2}) {
        for (int page = 23; page <= 27; ++page) {
            QTest::addRow("%s page %d", twinName(lab), page)
                << lab << page << (page == 24 || page == 27 ? 2 : 1);
        }
    }
}

// The captions of each page on their buttons, centred and broken at blanks onto a second line
// where they are too wide.
void TestQuestions::captions()
{
    QFETCH(int, lab);
    QFETCH(int, page);
    QFETCH(int, captionLines);
    open(lab, page);
    checkCaptions(lab, page);
    for (int k = 1; k <= AnswerCount; ++k) {
        platform::PushButton *button = answer(lab, k);
        const QImage face = button->grab().toImage();
        const QRect inside = face.rect().adjusted(7, 5, -7, -5);
        QRect ink;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (isDark(face.pixel(x, y)))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        // One line of letters is about as tall as the font's size in pixels; two are more than
        // half as tall again.
        const int lines = ink.height() > 1.5 * button->font().pixelSize() ? 2 : 1;
        QVERIFY2(lines == captionLines, qPrintable(button->text()));
        const int left = ink.left(), right = ink.right();
        // Centred: as much room on the left as on the right.
        QVERIFY2(qAbs((left - inside.left()) - (inside.right() - right)) <= 3,
                 qPrintable(button->text()));
    }
}

void TestQuestions::walkThroughTheQuestions_data()
{
    QTest::addColumn<int>("lab");
    QTest::newRow("R-C") << 1;
    QTest::newRow("R-L") << 2;
}

// Through pages 23-27 with the navigation pictures: each arrival shows its own captions and an
// empty result area, back again too; the ends hand over to the manual and the start window.
void TestQuestions::walkThroughTheQuestions()
{
    QFETCH(int, lab);
    StartWindow &start = m_walk->start();
    start.show();
    QVERIFY(QTest::qWaitForWindowExposed(&start));
    QVERIFY(orveltest::beginLab(*m_walk, lab));
    QVERIFY(orveltest::forwardTo(*m_walk, 23));
    QuestionPage &window = m_walk->questions(lab);
    const QString name = window.objectName();
    QCOMPARE(orveltest::shownName(*m_walk), name);

    const auto arrive = [&](orveltest::Picture picture, int page) {
        // Whatever the buttons said before, the new page sets its own captions.
        for (int k = 1; k <= AnswerCount; ++k)
            answer(lab, k)->setText(QStringLiteral("старое"));
        QVERIFY(orveltest::press(window, picture));
        QCOMPARE(module().PageNo, qint16(page));
        QCOMPARE(orveltest::shownName(*m_walk), name);
        checkCaptions(lab, page);
        QCOMPARE(verdictShown(shot(lab)), Shown::Nothing);
        QCOMPARE(count(shot(lab), ResultArea.adjusted(30, 30, -30, -30), isInk), 0);
    };

    checkCaptions(lab, 23);
    for (int page = 23; page <= 27; ++page) {
        if (page > 23)
            arrive(orveltest::Forward, page);
        click(lab, 1);
        QVERIFY(verdictShown(shot(lab)) != Shown::Nothing);
    }
    QVERIFY(orveltest::press(window, orveltest::Forward));
    QCOMPARE(module().PageNo, qint16(28));
    QCOMPARE(orveltest::shownName(*m_walk), orveltest::windowName(WindowKind::Manual, lab));

    platform::Window *manual = orveltest::shownWindow(*m_walk);
    for (int k = 1; k <= AnswerCount; ++k)
        answer(lab, k)->setText(QStringLiteral("старое"));
    QVERIFY(orveltest::press(*manual, orveltest::Back));
    QCOMPARE(module().PageNo, qint16(27));
    checkCaptions(lab, 27);
    QCOMPARE(verdictShown(shot(lab)), Shown::Nothing);
    for (int page = 26; page >= 23; --page) {
        arrive(orveltest::Back, page);
        click(lab, 2);
    }
    QVERIFY(orveltest::press(window, orveltest::Back));
    QCOMPARE(module().PageNo, qint16(22));
    QCOMPARE(orveltest::shownName(*m_walk), orveltest::windowName(WindowKind::Manual, lab));

    QVERIFY(orveltest::press(*orveltest::shownWindow(*m_walk), orveltest::Forward));
    QCOMPARE(module().PageNo, qint16(23));
    QCOMPARE(verdictShown(shot(lab)), Shown::Nothing);
    QVERIFY(orveltest::press(window, orveltest::Start));
    QCOMPARE(module().PageNo, qint16(1));
    QCOMPARE(orveltest::shownName(*m_walk), QStringLiteral("Frm1"));
}

QTEST_MAIN(TestQuestions)
#include "test_questions.moc"
