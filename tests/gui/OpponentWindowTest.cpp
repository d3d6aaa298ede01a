// The computer opponents and the hint in the window: the menu that chooses the opponent, a
// computer that thinks off the window's thread while the window paints and keeps the player's
// commands in order, closing the window while it thinks, and the hint by key and by ear.
#include "Announcer.h"
#include "GameTexts.h"
#include "MainWindowTestCase.h"
#include "Panel.h"
#include "RowLayout.h"

#include <QAction>
#include <QActionGroup>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace {

// A computer that decides only when the test lets it: each Release lets one decision through.
// It lays its lowest legal card, or passes when it has none.
class TGatedSeat final : public ISeat
{
public:
    TCardNo Decide(const TSeatView& view) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_asked;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_permits > 0; });
        --m_permits;
        return view.Legal().lowest();
    }
    void Release(int decisions = 1)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_permits += decisions;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_asked = 0;
    int m_permits = 0;
};

// A computer that fails as it thinks: a fault of the program, never of the player.
class TThrowingSeat final : public ISeat
{
public:
    TCardNo Decide(const TSeatView&) override { throw std::runtime_error("no memory left"); }
};

QAction* Item(TMainFrm& window, const char* name)
{
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

QPushButton* ActionButton(TMainFrm& window)
{
    return window.findChild<QPushButton*>(QStringLiteral("ActionButton"));
}

QString News(TMainFrm& window)
{
    return window.findChild<TAnnouncer*>()->News();
}

std::vector<int> Table(const TGameState& s)
{
    return std::vector<int>(s.TableCards.begin() + 1, s.TableCards.begin() + 1 + s.TableCount);
}

// Lets every decision through when a test returns, passed or failed, so that the window (gone
// after the test) never waits for a decision that cannot come. The seat itself outlives it.
struct TOpenGate
{
    TGatedSeat& seat;
    ~TOpenGate() { seat.Release(1000); }
};

// Hearts are trumps. The player's king of clubs (30) is beaten by the computer's six of hearts
// (4); the player's king of hearts (32) then cannot be beaten.
const TPosition kKings { { 5, 30, 32 }, { 1, 2, 4 } };

} // namespace

class OpponentWindowTest : public TMainWindowTestCase
{
    Q_OBJECT

    TGatedSeat m_seat;

private slots:
    // The classic computer at the start; the three opponents exclude each other.
    void opponentMenu()
    {
        QActionGroup* group = window().findChild<QActionGroup*>(QStringLiteral("OpponentGroup"));
        QVERIFY(group && group->isExclusive());
        QCOMPARE(group->actions().size(), 3);
        QVERIFY(Item(window(), "ClassicOpponentAction")->isChecked());
        QVERIFY(!window().Thinking());
    }

    // The strong computer thinks off the window's thread; back to the classic one, the answer
    // comes within the click.
    void strongThinksClassicAnswersAtOnce()
    {
        TALVEI_REQUIRE_DESIGNS();
        Position(kKings, TStage::PlayerAttacks);
        Item(window(), "StrongOpponentAction")->trigger();
        QVERIFY(Item(window(), "StrongOpponentAction")->isChecked());
        window().PlayCard(window().Cards(30));
        QVERIFY(window().Thinking());
        // The card is on the table at once; the answer waits for the thinking.
        QCOMPARE(Table(window().State()), std::vector<int> { 30 });
        QTRY_VERIFY(!window().Thinking());
        QCOMPARE(Table(window().State()).front(), 30);
        QCOMPARE(window().State().TableCount, 2); // beaten: the six of hearts is its only answer

        Position(kKings, TStage::PlayerAttacks);
        Item(window(), "ClassicOpponentAction")->trigger();
        window().PlayCard(window().Cards(30));
        QVERIFY(!window().Thinking());
        QCOMPARE(Table(window().State()), (std::vector<int> { 30, 4 }));
    }

    // While the computer thinks the window paints (a design change shows at once) and the
    // player's clicks wait; once the answer is on the table they are carried out in order.
    void commandsWaitForTheAnswerInOrder()
    {
        TALVEI_REQUIRE_DESIGNS();
        TGatedSeat& seat = m_seat;
        const TOpenGate gate { seat };
        Position(kKings, TStage::PlayerAttacks);
        window().SetOpponentSeat(&seat);
        window().CardClick(window().Cards(30));
        window().CardClick(window().Cards(30)); // played: the computer thinks
        QVERIFY(window().Thinking());

        const QImage before = window().TableBitmap();
        Item(window(), "Design2Action")->trigger();
        QVERIFY(window().TableBitmap() != before);

        window().CardClick(window().Cards(32));
        window().CardClick(window().Cards(32));
        // The seat is held at its gate: whatever the clicks set going has been delivered here.
        QCoreApplication::processEvents();
        QCOMPARE(Table(window().State()), std::vector<int> { 30 });
        QVERIFY(window().State().Hands[kPlayerSeat].contains(32));

        seat.Release(); // beats the king of clubs
        QTRY_VERIFY(window().State().TableCount >= 2);
        // The waiting clicks lifted and played the king of hearts: the computer thinks again.
        QVERIFY(window().Thinking());
        QCOMPARE(Table(window().State()), (std::vector<int> { 30, 4, 32 }));
        QVERIFY(window().Game().LegalCards().empty()); // nothing more until the answer
        seat.Release(); // nothing beats it: the computer takes
        QTRY_VERIFY(!window().Thinking());
        QCOMPARE(Table(window().State()), (std::vector<int> { 30, 4, 32 }));
        QCOMPARE(window().Stage(), TStage::ComputerTakes);
    }

    // A computer that fails while it thinks is told on standard error, and the classic computer
    // answers in its place: the game goes on.
    void aFailingComputerIsReplaced()
    {
        TALVEI_REQUIRE_DESIGNS();
        TThrowingSeat seat;
        Position(kKings, TStage::PlayerAttacks);
        window().SetOpponentSeat(&seat);
        window().PlayCard(window().Cards(30));
        QVERIFY(window().Thinking());
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("no memory left.*the classic computer answered")));
        QTRY_VERIFY(!window().Thinking());
        window().SetOpponentSeat(nullptr);
        QCOMPARE(Table(window().State()), (std::vector<int> { 30, 4 }));
        QVERIFY(window().Game().isConsistent());
        QCOMPARE(window().Stage(), TStage::PlayerAttacks);
    }

    // Closing the window while the computer thinks hangs nothing, and its answer still comes.
    void closingWhileThinking()
    {
        TALVEI_REQUIRE_DESIGNS();
        TGatedSeat& seat = m_seat;
        const TOpenGate gate { seat };
        Position(kKings, TStage::PlayerAttacks);
        window().SetOpponentSeat(&seat);
        window().PlayCard(window().Cards(30));
        QVERIFY(window().Thinking());
        window().close();
        QVERIFY(!window().isVisible());
        seat.Release();
        QTRY_VERIFY(!window().Thinking());
        QCOMPARE(Table(window().State()), (std::vector<int> { 30, 4 }));
    }

    // F4 lifts and focuses the suggested card and says it, and plays nothing; without a game it
    // points at "Старт".
    void hint()
    {
        TALVEI_REQUIRE_DESIGNS();
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QTest::keyClick(&window(), Qt::Key_F4);
        QCOMPARE(News(window()), QStringLiteral("Подсказка: нажмите «Старт»."));
        QVERIFY(ActionButton(window())->hasFocus());
        QCOMPARE(window().Stage(), TStage::Idle);

        Position({ { 5 }, { 1, 2 } }, TStage::PlayerAttacks);
        const TGameState before = window().State();
        QTest::keyClick(&window(), Qt::Key_F4);
        QCOMPARE(News(window()), QStringLiteral("Подсказка: ходите семёркой бубен."));
        QCOMPARE(window().Cards(5)->y(), kLiftedTop);
        QVERIFY(window().Cards(5)->hasFocus());
        QVERIFY(window().State() == before);
    }

    // The hint is seen as well as heard: the card, or the button when pressing is best, wears the
    // hint's band and the panel shows the advice in place of its text; the next move takes both
    // away and the panel's own text shows again.
    void hintIsSeen()
    {
        TALVEI_REQUIRE_DESIGNS();
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        auto* panel = window().findChild<TPanel*>(QStringLiteral("MessagePanel"));
        const auto shownPanel = [&] { return panel->grab().toImage(); };

        Position({ { 5, 30 }, { 1, 2 } }, TStage::PlayerAttacks);
        const QImage plain = window().grab().toImage();
        const QImage plainPanel = shownPanel();
        window().ShowHint();
        const TCardNo card = window().HintedCard();
        QVERIFY(card == 5 || card == 30);
        QVERIFY(window().Cards(card)->IsHinted());
        QVERIFY(!window().ButtonHinted());
        QCOMPARE(panel->Notice(), News(window()));
        QVERIFY(panel->Notice().startsWith(QStringLiteral("Подсказка: ходите ")));
        QCOMPARE(panel->text(), GameTexts::panelText(TStage::PlayerAttacks)); // kept underneath
        QVERIFY(shownPanel() != plainPanel);
        const QImage hinted = window().grab().toImage();
        QVERIFY(hinted != plain);
        // The band, not only the lift: the card's corner is the band's amber.
        const QPoint corner = window().Cards(card)->mapTo(&window(), QPoint(1, 20));
        QCOMPARE(hinted.pixelColor(corner * hinted.devicePixelRatio()), QColor(0xFF, 0xB0, 0x00));

        window().PlayCard(window().Cards(card));
        QCOMPARE(window().HintedCard(), TCardNo(0));
        QVERIFY(!window().Cards(card)->IsHinted());
        QVERIFY(panel->Notice().isEmpty());
        QCOMPARE(panel->text(), GameTexts::panelText(window().Stage()));

        // The ace of hearts cannot be beaten from a hand of a seven: take.
        Position({ { 5 }, { 1, 2 }, { 36 } }, TStage::PlayerDefends);
        const QImage undecided = window().grab().toImage();
        window().ShowHint();
        QCOMPARE(News(window()), QStringLiteral("Подсказка: нажмите «Беру»."));
        QCOMPARE(window().HintedCard(), TCardNo(0));
        QVERIFY(window().ButtonHinted());
        QCOMPARE(panel->Notice(), QStringLiteral("Подсказка: нажмите «Беру»."));
        const QImage pointed = window().grab().toImage();
        QVERIFY(pointed != undecided);
        // The band round the button, on the table left of it.
        const QPoint left = ActionButton(window())->mapTo(&window(), QPoint(-3, 20));
        QCOMPARE(pointed.pixelColor(left * pointed.devicePixelRatio()), QColor(0xFF, 0xB0, 0x00));
        window().PressActionButton();
        QVERIFY(!window().ButtonHinted());
        QVERIFY(panel->Notice().isEmpty());
        QCOMPARE(panel->text(), GameTexts::panelText(window().Stage()));
    }
};

QTEST_MAIN(OpponentWindowTest)
#include "OpponentWindowTest.moc"
