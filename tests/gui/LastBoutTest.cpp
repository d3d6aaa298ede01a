// The last-bout window: opened by F6 and by its menu item, it follows the game while open, lays
// each answer over the card it beat, reads as text, and closes by Esc and by F6.
#include "LastBoutWindow.h"
#include "MainWindowTestCase.h"

#include <QAction>
#include <QPainter>
#include <QTest>

class LastBoutTest : public TMainWindowTestCase
{
    Q_OBJECT

private slots:
    void followsTheGameWhileOpen()
    {
        TALVEI_REQUIRE_DESIGNS();
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        auto* item = window().findChild<QAction*>(QStringLiteral("LastBoutAction"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Последний ход"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F6));

        Position({ { 36, 5 }, { 1, 2 } }, TStage::PlayerAttacks);
        QTest::keyClick(&window(), Qt::Key_F6);
        TLastBoutWindow* bout = window().LastBoutWindow();
        QVERIFY(bout);
        QVERIFY(bout->isVisible());
        QCOMPARE(bout->windowTitle(), QStringLiteral("Последний ход"));
        QCOMPARE(bout->Text(), QStringLiteral("В этой игре ещё ни один ход не закончен."));
        QVERIFY(bout->CardPlace(36).isEmpty());

        // The computer cannot beat the ace of trumps and takes it when the player says so.
        window().PlayCard(window().Cards(36));
        QCOMPARE(window().Stage(), TStage::ComputerTakes);
        QVERIFY(!window().Bouts().HasLast()); // the card is still on the table
        window().PressActionButton();
        QVERIFY(bout->isVisible());
        QCOMPARE(bout->Text(), QStringLiteral("Вы пошли тузом червей.\nПротивник забрал 1 карту."));
        QVERIFY(!bout->CardPlace(36).isEmpty());
        QCOMPARE(bout->accessibleDescription(), bout->Text());

        // A new game forgets the last bout.
        window().StartNewGame();
        QCOMPARE(bout->Text(), QStringLiteral("В этой игре ещё ни один ход не закончен."));

        bout->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bout));
        QTest::keyClick(bout, Qt::Key_Escape);
        QVERIFY(!bout->isVisible());
        QVERIFY(window().isVisible()); // Esc closed this window, not the game
        item->trigger();
        QVERIFY(bout->isVisible());
        QCOMPARE(window().LastBoutWindow(), bout); // the same window, opened again
        QVERIFY(QTest::qWaitForWindowActive(bout));
        QTest::keyClick(bout, Qt::Key_F6);
        QVERIFY(!bout->isVisible());
    }

    // Each answer lies over the card it beat, down and to the right so that the beaten card's
    // corner shows; the thrown-in cards lie apart after the pairs.
    void pairsLieTogether()
    {
        TALVEI_REQUIRE_DESIGNS();
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        TBoutRecord record;
        record.CardLaid(kComputerSeat, 21, TLay::Lead);
        record.CardLaid(kPlayerSeat, 25, TLay::Beat);
        record.CardLaid(kComputerSeat, 22, TLay::Add);
        TCardSet thrownIn;
        thrownIn.add(23);
        record.TableTaken(kPlayerSeat, {}, thrownIn);
        TLastBoutWindow bout(window().CardPictures());
        bout.ShowBout(record);
        const QRect lead = bout.CardPlace(21);
        const QRect answer = bout.CardPlace(25);
        const QRect added = bout.CardPlace(22);
        const QRect thrown = bout.CardPlace(23);
        QCOMPARE(lead.size(), window().CardPictures().Size());
        QVERIFY(answer.x() > lead.x() && answer.y() > lead.y());
        QVERIFY(answer.intersects(lead) && !answer.contains(lead.topLeft()));
        QVERIFY(added.left() > answer.right());
        QCOMPARE(added.y(), lead.y());
        QVERIFY(thrown.left() > added.right());
        QVERIFY(bout.rect().contains(thrown) && bout.rect().contains(answer));
        QCOMPARE(bout.Text().split(u'\n').size(), 5);
        // The answer is drawn over the card it beat.
        bout.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bout));
        const QImage shown = bout.grab().toImage();
        QImage alone(window().CardPictures().Size() * shown.devicePixelRatio(),
            QImage::Format_ARGB32_Premultiplied);
        alone.setDevicePixelRatio(shown.devicePixelRatio());
        alone.fill(QColor(0, 128, 0));
        {
            QPainter painter(&alone);
            window().CardPictures().DrawFace(painter, QPoint(0, 0), 25);
        }
        const QPoint middle = answer.center() - answer.topLeft();
        QCOMPARE(shown.pixelColor((answer.topLeft() + middle) * shown.devicePixelRatio()),
            alone.pixelColor(middle * shown.devicePixelRatio()));
    }
};

QTEST_MAIN(LastBoutTest)
#include "LastBoutTest.moc"
