// The keyboard: Enter clicks cards and the action button, the focus after a card is played or the
// button hidden, Left and Right along the hand, the key that reads the table, and whole games by
// keys alone with the table's description checked against the game after every key.
#include "CardNames.h"
#include "KeyPlayer.h"
#include "MainWindowTestCase.h"
#include "Position.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

QPushButton* ActionButton(TMainFrm& window)
{
    return window.findChild<QPushButton*>(QStringLiteral("ActionButton"));
}

QWidget* Table(TMainFrm& window)
{
    return window.findChild<QWidget*>(QStringLiteral("ClientArea"));
}

QString AccessibleText(QWidget* widget, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

QString Announced(TMainFrm& window)
{
    return AccessibleText(
        window.findChild<QWidget*>(QStringLiteral("Announcer")), QAccessible::Name);
}

bool Names(const QString& text, TCardNo card)
{
    return text.contains(CardName(card)) || text.contains(CardNameInstrumental(card));
}

// What the table's description must say of the game: every card in play and no other card, the
// computer's cards, the deck with the card under it, and the trumps. Empty when it does.
QString TableMismatch(TMainFrm& window)
{
    const TGameState& s = window.State();
    const QString text = AccessibleText(Table(window), QAccessible::Description);
    TCardSet onTable;
    for (int i = 1; i <= s.TableCount; ++i)
        onTable.add(s.TableCards[size_t(i)]);
    const TCardNo underDeck = s.DeckCount > 0 ? s.Deck[1] : 0;
    for (int n = 1; n <= kCardCount; ++n)
        if (Names(text, TCardNo(n)) != (onTable.contains(n) || n == underDeck))
            return QStringLiteral("card %1 in \"%2\"").arg(n).arg(text);
    const QString computer = s.Counts[kComputerSeat] == 0
        ? QStringLiteral("У противника нет карт.")
        : QStringLiteral("У противника %1 карт").arg(s.Counts[kComputerSeat]);
    const QString deck = s.DeckCount == 0 ? QStringLiteral("Колода кончилась.")
                                          : QStringLiteral("В колоде %1 карт").arg(s.DeckCount);
    const QString trumps = QStringLiteral("Козыри — ") + SuitName(SuitOf(s.TrumpCards.lowest()));
    for (const QString& part : { computer, deck, trumps })
        if (!text.contains(part))
            return QStringLiteral("no \"%1\" in \"%2\"").arg(part, text);
    return {};
}

} // namespace

class KeyboardTest : public TMainWindowTestCase
{
    Q_OBJECT

private:
    void WindowMade() override { QVERIFY(QTest::qWaitForWindowActive(&window())); }
    // A row's place of the focus: a card number, 0 for the table, -1 for the action button.
    QWidget* Place(int place)
    {
        if (place == 0)
            return Table(window());
        if (place < 0)
            return ActionButton(window());
        return window().Cards(place);
    }

private slots:

    // Enter and the keypad's Enter click the focused card (first lift, then play) and the focused
    // action button; a key held down clicks once.
    void enterClicks_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void enterClicks()
    {
        QFETCH(int, key);
        Position({ { 5, 9, 30 }, { 1, 2, 3 } }, TStage::PlayerAttacks);
        window().Cards(9)->setFocus();
        QTest::keyClick(window().Cards(9), Qt::Key(key));
        QCOMPARE(window().Cards(9)->y(), 240);
        QTest::keyClick(window().Cards(9), Qt::Key(key));
        QCOMPARE(window().State().TableCards[1], 9);

        QVERIFY(ActionButton(window())->isVisible()); // "Бито" or "Всё, нету..."
        const TStage before = window().Stage();
        ActionButton(window())->setFocus();
        QTest::keyClick(ActionButton(window()), Qt::Key(key));
        QVERIFY(window().Stage() != before);
    }
    void heldEnterClicksOnce()
    {
        Position({ { 5, 9, 30 }, { 1, 2, 3 } }, TStage::PlayerAttacks);
        TCardImg* card = window().Cards(9);
        card->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(card, &press);
        QApplication::sendEvent(card, &repeat);
        QCOMPARE(card->y(), 240); // lifted, not played
        QCOMPARE(window().State().TableCount, 0);
    }

    // The played card takes the focus with it to the table; the next card is not given it.
    void playedCardLeavesFocusOnTable_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("keys") << false;
        QTest::newRow("double-click") << true;
    }
    void playedCardLeavesFocusOnTable()
    {
        QFETCH(bool, byMouse);
        Position({ { 5, 9, 30 }, { 1, 2, 3 } }, TStage::PlayerAttacks);
        TCardImg* card = window().Cards(9);
        if (byMouse) {
            QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {},
                card->mapTo(&window(), QPoint(35, 55)));
        } else {
            card->setFocus();
            QTest::keyClick(card, Qt::Key_Space);
            QTest::keyClick(card, Qt::Key_Space);
        }
        QVERIFY(card->isHidden());
        QCOMPARE(QApplication::focusWidget(), Table(window()));
        QVERIFY(!window().Cards(30)->hasFocus());
    }
    // The same when the focused action button is hidden (the player's attack begins: the table
    // is empty).
    void hiddenButtonLeavesFocusOnTable()
    {
        Position({ { 5, 9, 30 }, { 1, 2, 3 } }, TStage::PlayerDefends);
        ActionButton(window())->setFocus();
        window().Game().SetStage(TStage::PlayerAttacks);
        QVERIFY(ActionButton(window())->isHidden());
        QCOMPARE(QApplication::focusWidget(), Table(window()));
    }

    // Left and Right move along the hand in its order and round its ends; from the table or the
    // action button, Right goes to the first card and Left to the last. A lifted card stays
    // lifted, and nothing of the game changes.
    void leftAndRight_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("card, Right") << 5 << int(Qt::Key_Right) << 9;
        QTest::newRow("card, Left") << 30 << int(Qt::Key_Left) << 9;
        QTest::newRow("last card, Right: round to the first") << 33 << int(Qt::Key_Right) << 5;
        QTest::newRow("first card, Left: round to the last") << 5 << int(Qt::Key_Left) << 33;
        QTest::newRow("table, Right") << 0 << int(Qt::Key_Right) << 5;
        QTest::newRow("table, Left") << 0 << int(Qt::Key_Left) << 33;
        QTest::newRow("action button, Right") << -1 << int(Qt::Key_Right) << 5;
        QTest::newRow("action button, Left") << -1 << int(Qt::Key_Left) << 33;
    }
    void leftAndRight()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        Position({ { 5, 9, 30, 33 }, { 1, 2, 3 }, { 4 } }, TStage::PlayerDefends);
        window().CardClick(window().Cards(30)); // lifted
        Place(from)->setFocus();
        const TGameState before = window().State();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), window().Cards(to));
        QCOMPARE(window().Cards(30)->y(), 240);
        QVERIFY(window().State() == before);
    }
    // With nothing focused the keys reach the window itself.
    void rightWithNothingFocused()
    {
        Position({ { 5, 9 }, { 1, 2, 3 } }, TStage::PlayerAttacks);
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QTest::keyClick(&window(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), window().Cards(5));
    }
    void tabStillWorks()
    {
        Position({ { 5, 9 }, { 1, 2, 3 }, { 4 } }, TStage::PlayerDefends);
        Table(window())->setFocus();
        QTest::keyClick(Table(window()), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ActionButton(window()));
        QTest::keyClick(ActionButton(window()), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window().Cards(5));
        QTest::keyClick(window().Cards(5), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), ActionButton(window()));
    }

    // A lifted card says so; the card lowered by the next click says nothing more.
    void liftedCardIsDescribed()
    {
        Position({ { 5, 21, 30 }, { 1, 2, 3 } }, TStage::PlayerAttacks);
        window().CardClick(window().Cards(5));
        QCOMPARE(AccessibleText(window().Cards(5), QAccessible::Description),
            QStringLiteral("Поднята."));
        window().CardClick(window().Cards(21)); // the jack
        QCOMPARE(AccessibleText(window().Cards(21), QAccessible::Description),
            QStringLiteral("Поднят."));
        QCOMPARE(AccessibleText(window().Cards(5), QAccessible::Description), QString());
    }

    // F3 tells the table again and changes nothing; the table is the pane "Стол".
    void readTableKey()
    {
        Position({ { 5, 9 }, { 1, 2, 3 }, { 13 }, { 4, 20 } }, TStage::PlayerDefends);
        window().Cards(9)->setFocus();
        const TGameState before = window().State();
        QTest::keyClick(window().Cards(9), Qt::Key_F3);
        QVERIFY(window().State() == before);
        QCOMPARE(QApplication::focusWidget(), window().Cards(9));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table(window()));
        QCOMPARE(table->role(), QAccessible::Pane);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Стол"));
        QCOMPARE(Announced(window()), table->text(QAccessible::Description));
        QVERIFY(Announced(window()).contains(QStringLiteral("девятка бубен не побита")));
    }

    // Whole games with the keys alone. After every key the table's description is the game's;
    // after every move the focus is on the table or the action button, never on a card the
    // player did not go to.
    void wholeGamesByKeys_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::newRow("seed 21") << quint64(21);
        QTest::newRow("seed 22") << quint64(22);
        QTest::newRow("seed 23") << quint64(23);
    }
    void wholeGamesByKeys()
    {
        QFETCH(quint64, seed);
        fixture().Reseed(seed);
        TKeyPlayer player(window());
        player.PressActionButton(); // "Старт"
        QVERIFY(window().Stage() != TStage::Idle);
        int moves = 0;
        while (window().Stage() != TStage::Idle) {
            QVERIFY2(++moves < 400, "the game does not end");
            const QString move = player.PlayMove();
            const QString mismatch = TableMismatch(window());
            QVERIFY2(mismatch.isEmpty() || window().Stage() == TStage::Idle,
                qPrintable(move + QStringLiteral(": ") + mismatch));
            QVERIFY2(!qobject_cast<TCardImg*>(QApplication::focusWidget()), qPrintable(move));
            QVERIFY(window().Game().isConsistent());
        }
        const TGameState& end = window().State();
        QCOMPARE(end.Wins + end.Losses <= 1, true);
        const QString result = end.Counts[kPlayerSeat] == 0 && end.Counts[kComputerSeat] == 0
            ? QStringLiteral("Ничья")
            : end.Counts[kComputerSeat] == 0 ? QStringLiteral("Проигрыш")
                                             : QStringLiteral("Победа");
        QVERIFY(AccessibleText(Table(window()), QAccessible::Description).startsWith(result));
        QVERIFY(Announced(window()).contains(
            QStringLiteral("Счёт: побед %1, поражений %2").arg(end.Wins).arg(end.Losses)));
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
