// The program's spoken Russian: card names in the cases the sentences need, counted cards, the
// table in words with its pairs, and the end of a game.
#include "GameTexts.h"
#include "CardNames.h"
#include "Cards.h"

#include <QTest>

#include <initializer_list>

Q_DECLARE_METATYPE(TGameState)
Q_DECLARE_METATYPE(std::vector<TTableCard>)

namespace {

// What the table's description reads from the state: the computer's count, the deck and the card
// under it, and the trumps (the suit of that card).
TGameState Counts(int computer, int deck, TCardNo trumpCard)
{
    TGameState state;
    state.Counts[kComputerSeat] = std::uint8_t(computer);
    state.DeckCount = std::uint8_t(deck);
    state.Deck[1] = trumpCard;
    state.TrumpCards = SuitCards(SuitOf(trumpCard));
    return state;
}

// Cards in play in the order laid: a positive number is the player's card, a negative one the
// computer's.
std::vector<TTableCard> Laid(std::initializer_list<int> cards)
{
    std::vector<TTableCard> table;
    for (int card : cards)
        table.push_back({ TCardNo(card < 0 ? -card : card), card < 0 });
    return table;
}

} // namespace

class GameTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // The message panel and the action button at each stage.
    void stageTexts_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("button");
        QTest::newRow("idle") << int(TStage::Idle) << "Новая игра (F5)"
                              << "Старт";
        QTest::newRow("player attacks") << int(TStage::PlayerAttacks) << "Ваш ход..."
                                        << "Бито";
        QTest::newRow("player defends")
            << int(TStage::PlayerDefends) << "Ход противника. Отбивайтесь..."
            << "Беру";
        QTest::newRow("computer takes") << int(TStage::ComputerTakes) << "Беру. Добавляйте..."
                                        << "Всё, нету...";
    }
    void stageTexts()
    {
        QFETCH(int, stage);
        QFETCH(QString, panel);
        QFETCH(QString, button);
        QCOMPARE(GameTexts::panelText(TStage(stage)), panel);
        QCOMPARE(GameTexts::buttonCaption(TStage(stage)), button);
    }

    // The banners and the caption, with the project's version.
    void bannersAndCaption()
    {
        QCOMPARE(GameTexts::resultBanner(TGameResult::Drawn), QStringLiteral("Ничья!!!"));
        QCOMPARE(GameTexts::resultBanner(TGameResult::Lost), QStringLiteral("Проигрыш!!!"));
        QCOMPARE(GameTexts::resultBanner(TGameResult::Won), QStringLiteral("Победа!!!"));
        QCOMPARE(GameTexts::titleBanner(), QStringLiteral("\"Тальвеи\""));
        QCOMPARE(
            GameTexts::caption(12, 3), QStringLiteral("Игра в \"Тальвеи\" ver.2.5 Счёт - 12:3"));
    }

    void instrumental_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("name");
        QTest::newRow("six of diamonds") << 1 << "шестёркой бубен";
        QTest::newRow("nine of hearts") << 16 << "девяткой червей";
        QTest::newRow("jack of clubs") << 22 << "валетом треф";
        QTest::newRow("queen of spades") << 27 << "дамой пик";
        QTest::newRow("king of spades") << 31 << "королём пик";
        QTest::newRow("ace of hearts") << 36 << "тузом червей";
        QTest::newRow("no card") << 0 << "";
    }
    void instrumental()
    {
        QFETCH(int, card);
        QFETCH(QString, name);
        QCOMPARE(CardNameInstrumental(TCardNo(card)), name);
    }

    // The hint names the move in the case its verb governs, or the button by its caption.
    void hint_data()
    {
        QTest::addColumn<int>("decision");
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("text");
        QTest::newRow("lead") << int(TDecision::Lead) << int(TStage::PlayerAttacks) << 27
                              << "Подсказка: ходите дамой пик.";
        QTest::newRow("add, masculine") << int(TDecision::Add) << int(TStage::PlayerAttacks) << 22
                                        << "Подсказка: подкиньте валета треф.";
        QTest::newRow("throw in") << int(TDecision::ThrowIn) << int(TStage::ComputerTakes) << 1
                                  << "Подсказка: подкиньте шестёрку бубен.";
        QTest::newRow("defend") << int(TDecision::Defend) << int(TStage::PlayerDefends) << 36
                                << "Подсказка: бейте тузом червей.";
        QTest::newRow("take") << int(TDecision::Defend) << int(TStage::PlayerDefends) << 0
                              << "Подсказка: нажмите «Беру».";
        QTest::newRow("stop adding") << int(TDecision::ThrowIn) << int(TStage::ComputerTakes) << 0
                                     << "Подсказка: нажмите «Всё, нету...».";
        QTest::newRow("start") << int(TDecision::None) << int(TStage::Idle) << 0
                               << "Подсказка: нажмите «Старт».";
    }
    void hint()
    {
        QFETCH(int, decision);
        QFETCH(int, stage);
        QFETCH(int, card);
        QFETCH(QString, text);
        QCOMPARE(GameTexts::hint(TDecision(decision), TStage(stage), TCardNo(card)), text);
    }

    void counts_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("nominative");
        QTest::addColumn<QString>("accusative");
        QTest::newRow("0") << 0 << "0 карт"
                           << "0 карт";
        QTest::newRow("1") << 1 << "1 карта"
                           << "1 карту";
        QTest::newRow("2") << 2 << "2 карты"
                           << "2 карты";
        QTest::newRow("4") << 4 << "4 карты"
                           << "4 карты";
        QTest::newRow("5") << 5 << "5 карт"
                           << "5 карт";
        QTest::newRow("11") << 11 << "11 карт"
                            << "11 карт";
        QTest::newRow("12") << 12 << "12 карт"
                            << "12 карт";
        QTest::newRow("14") << 14 << "14 карт"
                            << "14 карт";
        QTest::newRow("21") << 21 << "21 карта"
                            << "21 карту";
        QTest::newRow("22") << 22 << "22 карты"
                            << "22 карты";
        QTest::newRow("24") << 24 << "24 карты"
                            << "24 карты";
        QTest::newRow("25") << 25 << "25 карт"
                            << "25 карт";
    }
    void counts()
    {
        QFETCH(int, n);
        QFETCH(QString, nominative);
        QFETCH(QString, accusative);
        QCOMPARE(GameTexts::cardCount(n), nominative);
        QCOMPARE(GameTexts::cardCountAccusative(n), accusative);
    }

    // A card followed by the other side's card is beaten by it; a card followed by its own side's
    // card, or by nothing, is not.
    void table_data()
    {
        QTest::addColumn<TGameState>("state");
        QTest::addColumn<std::vector<TTableCard>>("table");
        QTest::addColumn<QString>("description");
        QTest::newRow("no game yet") << TGameState() << Laid({}) << "На столе пусто.";
        QTest::newRow("empty table") << Counts(6, 24, 4) << Laid({})
                                     << "На столе пусто. У противника 6 карт. В колоде 24 карты. "
                                        "Козыри — черви, под колодой шестёрка червей.";
        QTest::newRow("the player's card beaten")
            << Counts(3, 2, 4) << Laid({ 9, -13 })
            << "На столе: восьмёрка бубен побита девяткой бубен. У противника 3 карты. В колоде 2 "
               "карты. Козыри — черви, под колодой шестёрка червей.";
        QTest::newRow("the computer's jack unbeaten, deck used up")
            << Counts(1, 0, 4) << Laid({ -21 })
            << "На столе: валет бубен не побит. У противника 1 карта. Колода кончилась. Козыри — "
               "черви.";
        QTest::newRow("computer's attack: a pair, then its next card")
            << Counts(4, 11, 35) << Laid({ -1, 5, -2 })
            << "На столе: шестёрка бубен побита семёркой бубен; шестёрка треф не побита. У "
               "противника 4 карты. В колоде 11 карт. Козыри — пики, под колодой туз пик.";
        QTest::newRow("computer takes: the cards added after the unbeaten one are unbeaten too")
            << Counts(5, 0, 8) << Laid({ 5, -8, 6, 7, 3 })
            << "На столе: семёрка бубен побита семёркой червей; семёрка треф не побита; семёрка "
               "пик не побита; шестёрка пик не побита. У противника 5 карт. Колода кончилась. "
               "Козыри — черви.";
        // The player's seven of spades passed on with the seven of hearts, passed back with the
        // seven of diamonds: the computer answers the last laid first, its own seven of hearts
        // next, and the first card still waits.
        QTest::newRow("passed on: each answer beats the last card still unbeaten")
            << Counts(2, 0, 4)
            << std::vector<TTableCard> { { 7, false, TTableRole::Attack },
                   { 8, true, TTableRole::Attack }, { 5, false, TTableRole::Attack },
                   { 9, true, TTableRole::Answer }, { 12, true, TTableRole::Answer } }
            << "На столе: семёрка пик не побита; семёрка червей побита восьмёркой червей; "
               "семёрка бубен побита восьмёркой бубен. У противника 2 карты. Колода кончилась. "
               "Козыри — черви.";
        QTest::newRow("the computer holds nothing")
            << Counts(0, 0, 2) << Laid({ 31, -30 })
            << "На столе: король пик побит королём треф. У противника нет карт. Колода кончилась. "
               "Козыри — трефы.";
    }
    void table()
    {
        QFETCH(TGameState, state);
        QFETCH(std::vector<TTableCard>, table);
        QFETCH(QString, description);
        QCOMPARE(GameTexts::tableDescription(state, table), description);
    }

    void banner_data()
    {
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QList<int>>("revealed");
        QTest::addColumn<QString>("description");
        QTest::newRow("title") << "\"Тальвеи\"" << QList<int>() << "Тальвеи.";
        QTest::newRow("lost") << "Проигрыш!!!" << QList<int>() << "Проигрыш.";
        QTest::newRow("won, the computer's cards face up")
            << "Победа!!!" << QList<int> { 36, 2 }
            << "Победа. Карты противника: шестёрка треф, туз червей.";
    }
    void banner()
    {
        QFETCH(QString, banner);
        QFETCH(QList<int>, revealed);
        QFETCH(QString, description);
        TCardSet cards;
        for (int card : revealed)
            cards.add(card);
        QCOMPARE(GameTexts::bannerDescription(banner, cards), description);
    }

    void gameOver_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("computer");
        QTest::addColumn<QString>("text");
        QTest::newRow("draw") << 0 << 0 << "Ничья. Счёт: побед 2, поражений 3.";
        QTest::newRow("lost") << 1 << 0 << "Проигрыш. Счёт: побед 2, поражений 3.";
        QTest::newRow("won") << 0 << 2
                             << "Победа! Карты противника: семёрка треф, валет червей. Счёт: "
                                "побед 2, поражений 3.";
    }
    void gameOver()
    {
        QFETCH(int, player);
        QFETCH(int, computer);
        QFETCH(QString, text);
        TGameEnd end;
        end.wins = 2;
        end.losses = 3;
        end.result = player == 0 && computer == 0 ? TGameResult::Drawn
            : computer == 0                       ? TGameResult::Lost
                                                  : TGameResult::Won;
        if (computer) {
            end.computerCards.add(24);
            end.computerCards.add(6);
        }
        QCOMPARE(GameTexts::gameOver(end), text);
    }

    void discards()
    {
        QCOMPARE(GameTexts::discards({}), QStringLiteral("Сброс пуст."));
        TCardSet cards;
        cards.add(27);
        cards.add(1);
        QCOMPARE(GameTexts::discards(cards),
            QStringLiteral("В сбросе 2 карты: шестёрка бубен, дама пик."));
    }

    // The last bout told from the game's reports: each card with who laid it, an answer with the
    // card it beat, then the end; a new deal forgets it, and a game that ends with cards on the
    // table ends their bout.
    // Cards in the order laid, 'a' a card of the attack and 'b' an answer: the place each answer
    // beat. After a pass several cards stand unbeaten and are answered last first; an answer
    // with nothing left to beat (never in a game) pairs with nothing, and nothing pairs with it.
    void answeredPlaces_data()
    {
        QTest::addColumn<QString>("laid");
        QTest::addColumn<QList<int>>("beat");
        QTest::newRow("attack and answer") << "abab" << QList<int> { -1, 0, -1, 2 };
        QTest::newRow("passed on twice") << "aaabbb" << QList<int> { -1, -1, -1, 2, 1, 0 };
        QTest::newRow("added after a pass") << "aabbab" << QList<int> { -1, -1, 1, 0, -1, 4 };
        QTest::newRow("an answer first") << "bab" << QList<int> { -1, -1, 1 };
        QTest::newRow("more answers than attacks") << "abb" << QList<int> { -1, 0, -1 };
        QTest::newRow("nothing laid") << "" << QList<int> {};
    }
    void answeredPlaces()
    {
        QFETCH(QString, laid);
        QFETCH(QList<int>, beat);
        std::vector<bool> isAnswer;
        for (QChar c : laid)
            isAnswer.push_back(c == u'b');
        const std::vector<int> places = AnsweredPlaces(isAnswer);
        QCOMPARE(QList<int>(places.begin(), places.end()), beat);
    }

    void lastBout()
    {
        // The record reads a bout from the cards laid: the reports' own card sets are left empty.
        TBoutRecord record;
        QCOMPARE(GameTexts::lastBout(record),
            QStringList { QStringLiteral("В этой игре ещё ни один ход не закончен.") });

        record.CardLaid(kComputerSeat, 21, TLay::Lead);
        record.CardLaid(kPlayerSeat, 25, TLay::Beat);
        record.CardLaid(kComputerSeat, 22, TLay::Add);
        QVERIFY(!record.HasLast()); // still on the table
        record.CardLaid(kPlayerSeat, 4, TLay::Beat);
        record.BoutBeaten({});
        QCOMPARE(GameTexts::lastBout(record),
            (QStringList { "Противник пошёл валетом бубен.", "Вы побили валета бубен дамой бубен.",
                "Противник подкинул валета треф.", "Вы побили валета треф шестёркой червей.",
                "Бито: карты ушли в сброс." }));
        const std::vector<TBoutPair> pairs = record.Last().Pairs();
        QCOMPARE(int(pairs.size()), 2);
        QCOMPARE(int(pairs[1].attack.card), 22);
        QCOMPARE(int(pairs[1].beatenBy), 4);

        record.CardLaid(kPlayerSeat, 30, TLay::Lead);
        record.CardLaid(kComputerSeat, 4, TLay::Beat);
        record.CardLaid(kPlayerSeat, 32, TLay::Add);
        record.TableTaken(kComputerSeat, {}, {});
        QCOMPARE(GameTexts::lastBout(record),
            (QStringList { "Вы пошли королём треф.",
                "Противник побил короля треф шестёркой червей.", "Вы подкинули короля червей.",
                "Противник забрал 3 карты." }));

        TCardSet thrownIn;
        thrownIn.add(2);
        thrownIn.add(3);
        record.CardLaid(kComputerSeat, 1, TLay::Lead);
        record.TableTaken(kPlayerSeat, {}, thrownIn);
        QCOMPARE(GameTexts::lastBout(record),
            (QStringList { "Противник пошёл шестёркой бубен.",
                "Вдогонку противник подкинул: шестёрка треф, шестёрка пик.",
                "Вы забрали 3 карты." }));

        record.CardLaid(kPlayerSeat, 36, TLay::Lead);
        record.GameEnded({});
        QCOMPARE(GameTexts::lastBout(record),
            (QStringList { "Вы пошли тузом червей.", "На этом игра закончилась." }));
        record.GameEnded({}); // nothing on the table: the bout told stays
        QCOMPARE(GameTexts::lastBout(record).size(), 2);

        record.Dealt(1, {});
        QVERIFY(!record.HasLast());
    }
};

QTEST_APPLESS_MAIN(GameTextsTest)
#include "GameTextsTest.moc"
