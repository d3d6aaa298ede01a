// What the pointer resting on the table, a card or the message panel shows: the deck and the
// trump, the computer's hand, a card in play with the card it beat or was beaten by, the panel's
// meaning.
#include "MainWindowTestCase.h"
#include "Position.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

class ToolTipTest : public TMainWindowTestCase
{
    Q_OBJECT

    // A position as the game would have it, then one card played by the player through the
    // window, so that the computer answers as in a game.
    void PlayFrom(const TPosition& p, TCardNo card)
    {
        Position(p, TStage::PlayerAttacks);
        window().Cards(card)->click();
        window().Cards(card)->click();
        QCOMPARE(window().State().TableCards[1], card);
    }

    // The tooltip the widget shows for the pointer at `place`, or an empty text for none.
    static QString TipAt(QWidget* widget, QPoint place)
    {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, place, widget->mapToGlobal(place));
        QCoreApplication::sendEvent(widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    QWidget* table() { return window().findChild<QWidget*>(QStringLiteral("ClientArea")); }

private slots:

    // The seven of diamonds beaten by the eight, hearts trumps, four cards left in the deck.
    void tableWithDeck_data()
    {
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("tip");
        QTest::newRow("the beaten card")
            << QPoint(15, 150) << QStringLiteral("семёрка бубен побита восьмёркой бубен");
        QTest::newRow("the card that beat it")
            << QPoint(40, 150) << QStringLiteral("восьмёрка бубен, бьёт карту «семёрка бубен»");
        QTest::newRow("the trump under the deck")
            << QPoint(495, 60) << QStringLiteral("Козырь: черви. В колоде: 4 карты");
        QTest::newRow("the deck's backs")
            << QPoint(570, 100) << QStringLiteral("Козырь: черви. В колоде: 4 карты");
        QTest::newRow("the computer's hand")
            << QPoint(20, 40) << QStringLiteral("У противника 1 карта");
        QTest::newRow("bare cloth") << QPoint(300, 60) << QString();
    }
    void tableWithDeck()
    {
        QFETCH(QPoint, place);
        QFETCH(QString, tip);
        PlayFrom({ .player = { 5, 30 }, .computer = { 9, 1 }, .deck = { 20, 21, 22, 23 } }, 5);
        QCOMPARE(window().State().TableCount, 2);
        QCOMPARE(TipAt(table(), place), tip);
    }

    // Once the deck is gone the trump is still told where the deck lay.
    void deckGone()
    {
        PlayFrom({ .player = { 5, 30 }, .computer = { 9, 1 }, .trumpSuit = Hearts }, 5);
        QCOMPARE(
            TipAt(table(), QPoint(495, 60)), QStringLiteral("Козырь: черви. Колода кончилась"));
    }

    // An attack the computer gave up on: the card is unbeaten.
    void unbeatenCard()
    {
        PlayFrom({ .player = { 36, 30 }, .computer = { 9, 1 }, .deck = { 20, 21 } }, 36);
        QCOMPARE(window().Stage(), TStage::ComputerTakes);
        QCOMPARE(TipAt(table(), QPoint(15, 150)), QStringLiteral("туз червей не побит"));
    }

    // No game on the table (the title, or a result): nothing to explain but the panel.
    void titleHasNoTips()
    {
        QCOMPARE(TipAt(table(), QPoint(495, 60)), QString());
        QCOMPARE(TipAt(window().findChild<QWidget*>(QStringLiteral("MessagePanel")), QPoint(5, 5)),
            QStringLiteral("Игра не идёт: «Старт» или F5 начинает новую"));
    }

    void handCardName()
    {
        PlayFrom({ .player = { 5, 30 }, .computer = { 9, 1 }, .deck = { 20, 21 } }, 5);
        QCOMPARE(TipAt(window().Cards(30), QPoint(30, 50)), QStringLiteral("король треф"));
    }
};

QTEST_MAIN(ToolTipTest)
#include "ToolTipTest.moc"
