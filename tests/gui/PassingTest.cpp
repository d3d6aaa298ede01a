// Passing the attack on in the window: the option and when it takes effect, a card that could beat
// or pass played both ways by mouse and by keys, what the table, the panel, the screen reader and
// the last bout say after passes, and whole games with passing against each computer, by mouse
// and by keys, in which both sides pass.
#include "GameTexts.h"
#include "MainWindowTestCase.h"
#include "Panel.h"
#include "Position.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

QAction* Item(TMainFrm& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name));
}

QPushButton* ActionButton(TMainFrm& window)
{
    return window.findChild<QPushButton*>(QStringLiteral("ActionButton"));
}

QString PanelText(TMainFrm& window)
{
    return window.findChild<TPanel*>(QStringLiteral("MessagePanel"))->text();
}

TCardSet Cards(std::initializer_list<int> cards)
{
    TCardSet set;
    for (int card : cards)
        set.add(card);
    return set;
}

// The key goes where the keyboard would send it: the focused control, or the window.
QWidget* Focused(TMainFrm& window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : &window;
}

QString Accessible(TMainFrm& window, const char* name, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(QLatin1String(name)))
        ->text(text);
}

QString Announced(TMainFrm& window)
{
    return Accessible(window, "Announcer", QAccessible::Name);
}

// How the card was laid in the bout on the table or, once it has ended, the last one.
std::optional<TLay> LaidAs(const TMainFrm& window, TCardNo card)
{
    for (const TBout* bout : { &window.Bouts().Current(), &window.Bouts().Last() })
        for (auto laid = bout->cards.rbegin(); laid != bout->cards.rend(); ++laid)
            if (laid->card == card)
                return laid->how;
    return std::nullopt;
}

// Every pass seen so far in the game, by side.
struct TPassesSeen
{
    bool player = false;
    bool computer = false;

    void Look(const TMainFrm& window)
    {
        for (const TBout* bout : { &window.Bouts().Current(), &window.Bouts().Last() })
            for (const TBoutCard& laid : bout->cards)
                if (laid.how == TLay::Transfer)
                    (laid.side == kPlayerSeat ? player : computer) = true;
    }
};

// The computer leads the seven of spades (ComputerLeads), hearts trumps: the seven of hearts could
// beat it or pass, the seven of diamonds can only pass, the jack of hearts can only beat. The
// computer holds the eights of hearts and spades for the two cards a pass leaves it, and no other
// seven.
const TPosition kSevenOfSpades { { 8, 5, 24 }, { 7, 12, 11, 9, 33 }, {}, {}, Hearts };

enum class TInput { Mouse, Keys };

} // namespace

class PassingTest : public TMainWindowTestCase
{
    Q_OBJECT

private:
    void WindowMade() override { QVERIFY(QTest::qWaitForWindowActive(&window())); }

    // Passing ticked and a game dealt with it, in which the player leads, so that no card has
    // been laid yet; a position set up afterwards keeps its rules, and its bout starts afresh.
    void DealWithPassing()
    {
        Item(window(), "PassingAction")->trigger();
        for (int deals = 0; deals < 20 && window().Stage() != TStage::PlayerAttacks; ++deals)
            window().StartNewGame();
        QCOMPARE(window().Stage(), TStage::PlayerAttacks);
        QVERIFY(window().Bouts().Current().cards.empty());
        QVERIFY(window().Game().Rules().Passing());
    }

    // The computer leads in the position set up, as a bout begins: the window hears of the card.
    void ComputerLeads()
    {
        window().Game().ComputerAttack();
        QCOMPARE(window().State().TableCount, 1);
        QCOMPARE(window().State().TableCards[1], TCardNo(7));
    }

    // The card lifted by a first click or Space, then played by a second click or Enter, with
    // Shift held or not.
    void Play(TCardNo card, TInput input, bool shift)
    {
        const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
        TCardImg* button = window().Cards(card);
        if (input == TInput::Mouse) {
            QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, modifiers,
                button->mapTo(&window(), QPoint(4, 55))); // what a squeezed row shows of it
            return;
        }
        // Right until the card has the focus, as a player who does not see the table.
        for (int i = 0; i < 40 && QApplication::focusWidget() != button; ++i)
            QTest::keyClick(Focused(window()), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button));
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Return, modifiers);
    }

    // One move of a game with passing: a card that passes is preferred (with Shift where it could
    // also beat), else the first card that is taken, else the action button.
    void PlayMove(TInput input)
    {
        const TCardSet passes = window().Game().TransferCards();
        if (!passes.empty()) {
            const TCardNo card = passes.lowest();
            const bool couldBeat = window().Game().PlayerView().Legal().contains(card);
            Play(card, input, couldBeat);
            QVERIFY(!window().State().Hands[kPlayerSeat].contains(card));
            QCOMPARE(LaidAs(window(), card), std::optional<TLay>(TLay::Transfer));
            return;
        }
        const TGameState before = window().State();
        for (TCardNo card : window().Game().LegalCards()) {
            Play(card, input, false);
            if (!(window().State() == before))
                return;
        }
        QVERIFY(ActionButton(window())->isVisible());
        if (input == TInput::Mouse) {
            QTest::mouseClick(ActionButton(window()), Qt::LeftButton);
            return;
        }
        for (int i = 0; i < 40 && QApplication::focusWidget() != ActionButton(window()); ++i)
            QTest::keyClick(Focused(window()), Qt::Key_Tab);
        QTest::keyClick(ActionButton(window()), Qt::Key_Return);
    }

private slots:
    // Off at the start; ticked, it holds from the next deal on, and the game in progress keeps
    // its rules.
    void optionFromTheNextDeal()
    {
        QAction* item = Item(window(), "PassingAction");
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Перевод"));
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isChecked());
        window().StartNewGame();
        QVERIFY(!window().Game().Rules().Passing());
        item->trigger();
        QVERIFY(item->isChecked());
        QVERIFY(!window().Game().Rules().Passing());
        window().StartNewGame();
        QVERIFY(window().Game().Rules().Passing());
        item->trigger();
        QVERIFY(!item->isChecked());
        QVERIFY(window().Game().Rules().Passing());
        window().StartNewGame();
        QVERIFY(!window().Game().Rules().Passing());
    }

    // The played card beats where it can; Shift passes with a card that can also pass; a card
    // that can only pass passes without it, and Shift changes nothing for one that cannot pass.
    void beatOrPass_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("card");
        QTest::addColumn<bool>("passes");
        for (TInput input : { TInput::Mouse, TInput::Keys }) {
            const char* by = input == TInput::Mouse ? "mouse" : "keys";
            QTest::newRow(qPrintable(QStringLiteral("%1: the trump beats").arg(by)))
                << int(input) << false << 8 << false;
            QTest::newRow(qPrintable(QStringLiteral("%1: the trump with Shift passes").arg(by)))
                << int(input) << true << 8 << true;
            QTest::newRow(qPrintable(QStringLiteral("%1: a plain seven passes").arg(by)))
                << int(input) << false << 5 << true;
            QTest::newRow(qPrintable(QStringLiteral("%1: the jack with Shift beats").arg(by)))
                << int(input) << true << 24 << false;
        }
    }
    void beatOrPass()
    {
        QFETCH(int, input);
        QFETCH(bool, shift);
        QFETCH(int, card);
        QFETCH(bool, passes);
        DealWithPassing();
        Position(kSevenOfSpades, TStage::PlayerDefends);
        ComputerLeads();
        QCOMPARE(window().Game().TransferCards(), Cards({ 8, 5 }));
        QCOMPARE(PanelText(window()), QStringLiteral("Отбивайтесь или переводите..."));
        Play(TCardNo(card), TInput(input), shift);
        QVERIFY(!window().State().Hands[kPlayerSeat].contains(card));
        QCOMPARE(LaidAs(window(), TCardNo(card)),
            std::optional<TLay>(passes ? TLay::Transfer : TLay::Beat));
        QVERIFY(window().Game().isConsistent());
    }

    // After the player's pass the computer answers both cards, the last one laid first: the
    // table, a card's tooltip, the screen reader and the last bout pair each answer with the card
    // it beat, and say who passed.
    void playerPasses()
    {
        DealWithPassing();
        Position(kSevenOfSpades, TStage::PlayerDefends);
        ComputerLeads();
        Play(8, TInput::Mouse, true);
        QCOMPARE(window().Stage(), TStage::PlayerAttacks);
        const TGameState& s = window().State();
        QCOMPARE(s.TableCount, 4);
        QCOMPARE(s.TableCards[3], TCardNo(12)); // the eight of hearts on the seven of hearts
        QCOMPARE(s.TableCards[4], TCardNo(11)); // then the eight of spades on the seven of spades
        QVERIFY(ActionButton(window())->isVisible());
        QCOMPARE(Announced(window()),
            QStringLiteral("Вы перевели семёркой червей. Противник бьёт восьмёркой червей. "
                           "Противник бьёт восьмёркой пик."));
        QVERIFY(Accessible(window(), "ClientArea", QAccessible::Description)
                    .startsWith(QStringLiteral("На столе: семёрка пик побита восьмёркой пик; "
                                               "семёрка червей побита восьмёркой червей.")));
        // "Бито": the bout is over, and the last bout tells it in the order laid.
        QTest::mouseClick(ActionButton(window()), Qt::LeftButton);
        QVERIFY(window().Bouts().HasLast());
        QCOMPARE(GameTexts::lastBout(window().Bouts()),
            (QStringList { "Противник пошёл семёркой пик.", "Вы перевели семёркой червей.",
                "Противник побил семёрку червей восьмёркой червей.",
                "Противник побил семёрку пик восьмёркой пик.", "Бито: карты ушли в сброс." }));
        const std::vector<TBoutPair> pairs = window().Bouts().Last().Pairs();
        QCOMPARE(pairs.size(), size_t(2));
        QCOMPARE(pairs[0].attack.card, TCardNo(7));
        QCOMPARE(pairs[0].beatenBy, TCardNo(11));
        QCOMPARE(pairs[1].attack.card, TCardNo(8));
        QCOMPARE(pairs[1].beatenBy, TCardNo(12));
        QCOMPARE(pairs[1].defender, kComputerSeat);
    }

    // The computer passes rather than beat with a trump: the player is told, defends against
    // both cards (the last laid first), and the game's end comes with the bout.
    void computerPasses()
    {
        DealWithPassing();
        Position({ { 7, 33, 35 }, { 5, 12, 9 }, {}, {}, Hearts, 3 }, TStage::PlayerAttacks);
        Play(7, TInput::Keys, false);
        QCOMPARE(LaidAs(window(), 5), std::optional<TLay>(TLay::Transfer));
        QCOMPARE(window().Stage(), TStage::PlayerDefends);
        QCOMPARE(Announced(window()),
            QStringLiteral("Противник переводит семёркой бубен. Отбивайтесь."));
        QCOMPARE(PanelText(window()), QStringLiteral("Отбивайтесь или переводите..."));
        QCOMPARE(window().Game().PlayerView().Target(), TCardNo(5));
        // The ace of spades cannot answer the seven of diamonds, which waits first.
        Play(35, TInput::Keys, false);
        QVERIFY(window().State().Hands[kPlayerSeat].contains(35));
        QVERIFY(Announced(window()).endsWith(QStringLiteral("Эта карта не подходит.")));
        Play(33, TInput::Keys, false);
        Play(35, TInput::Keys, false);
        QCOMPARE(window().Stage(), TStage::Idle);
        QCOMPARE(GameTexts::lastBout(window().Bouts()),
            (QStringList { "Вы пошли семёркой пик.", "Противник перевёл семёркой бубен.",
                "Вы побили семёрку бубен тузом бубен.", "Вы побили семёрку пик тузом пик.",
                "Бито: карты ушли в сброс." }));
    }

    // The hint advises a pass where the strong computer would pass in the player's place: with
    // the deck used up, passing with the last card wins, taking loses. The card is lifted, and
    // Enter passes with it.
    void hintAdvisesAPass()
    {
        DealWithPassing();
        Position({ { 5 }, { 12, 11, 9 }, { 7 }, {}, Hearts }, TStage::PlayerDefends);
        window().ShowHint();
        QCOMPARE(Announced(window()), QStringLiteral("Подсказка: переведите семёркой бубен."));
        QCOMPARE(window().HintedCard(), TCardNo(5));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window().Cards(5)));
        QTest::keyClick(window().Cards(5), Qt::Key_Return);
        QCOMPARE(window().Stage(), TStage::Idle);
        QVERIFY(window().windowTitle().endsWith(QStringLiteral("Счёт - 1:0")));
    }

    // Whole games with passing against each computer, by mouse and by keys: every game ends, the
    // game stays whole after every move, and both sides pass at least once over the games.
    void wholeGames_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("opponent");
        QTest::addColumn<quint64>("seed");
        const struct
        {
            const char* name;
            TOpponent opponent;
        } opponents[] = { { "classic", TOpponent::Classic }, { "strong", TOpponent::Strong },
            { "master", TOpponent::Master } };
        for (TInput input : { TInput::Mouse, TInput::Keys })
            for (const auto& o : opponents)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                    input == TInput::Mouse ? "mouse" : "keys", o.name)))
                    << int(input) << int(o.opponent) << quint64(input == TInput::Mouse ? 31 : 41);
    }
    void wholeGames()
    {
        TALVEI_REQUIRE_DESIGNS();
        QFETCH(int, input);
        QFETCH(int, opponent);
        QFETCH(quint64, seed);
        fixture().Reseed(seed);
        window().ChooseOpponent(TOpponent(opponent));
        Item(window(), "PassingAction")->trigger();
        TPassesSeen seen;
        int games = 0;
        // Games until each side has passed; a seed where that takes more than a few would not
        // show much.
        while (!(seen.player && seen.computer)) {
            QVERIFY2(++games <= 6, "no pass by both sides in six games");
            window().StartNewGame();
            QTRY_VERIFY_WITH_TIMEOUT(!window().Thinking(), 60000);
            QVERIFY(window().Game().Rules().Passing());
            int moves = 0;
            while (window().Stage() != TStage::Idle) {
                QVERIFY2(++moves < 400, "the game does not end");
                PlayMove(TInput(input));
                if (QTest::currentTestFailed())
                    return;
                QTRY_VERIFY_WITH_TIMEOUT(!window().Thinking(), 60000);
                seen.Look(window());
                QVERIFY(window().Game().isConsistent());
            }
            const TGameState& end = window().State();
            QVERIFY(end.Counts[kPlayerSeat] == 0 || end.Counts[kComputerSeat] == 0);
        }
    }
};

QTEST_MAIN(PassingTest)
#include "PassingTest.moc"
