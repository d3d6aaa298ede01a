// The main window in play: the hand's layout, clicks on the cards, the stages' texts, the end of a
// game, design changes, the table's background and the option items.
#include "CardShape.h"
#include "MainWindowTestCase.h"
#include "Panel.h"
#include "SyntheticDesign.h"

#include "Position.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

QAction* Item(TMainFrm& window, const char* name)
{
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

QPushButton* ActionButton(TMainFrm& window)
{
    return window.findChild<QPushButton*>(QStringLiteral("ActionButton"));
}

// A real click at a point of a card, delivered through the window as the window system would,
// so that the card's outline decides whether the card is hit.
void ClickCard(TMainFrm& window, int card, QPoint at = QPoint(35, 55))
{
    QTest::mouseClick(
        window.windowHandle(), Qt::LeftButton, {}, window.Cards(card)->mapTo(&window, at));
}

// The window's table picture must be what the table gives for the present state: no banner, no
// leftovers.
bool ShowsPlainTable(TMainFrm& window, bool colorDesk)
{
    TTablePicture expected(window.TableBitmap().size());
    expected.SetDeskBitmap(
        TMainWindowFixture::Tile().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    window.BackBitmap(); // the design read in full
    expected.RedrawTable(window.State(), window.CardPictures(), colorDesk, window.OuterSize());
    return expected.TableBitmap() == window.TableBitmap();
}

} // namespace

class MainWindowTest : public TMainWindowTestCase
{
    Q_OBJECT

private slots:
    void handLayout_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("step");
        QTest::newRow("6 cards") << 6 << 80;
        QTest::newRow("7 cards") << 7 << 58;
        QTest::newRow("12 cards") << 12 << 34;
    }
    // The hand in ascending card number from x 10, squeezed before the action button from seven
    // cards on; every other card hidden.
    void handLayout()
    {
        QFETCH(int, cards);
        QFETCH(int, step);
        TGameState state = MakeState({ {}, { 1 } });
        for (int i = 0; i < cards; ++i)
            state.Hands[kPlayerSeat].add(36 - 2 * i);
        state.Counts[kPlayerSeat] = std::uint8_t(cards);
        window().Game().SetPosition(state, TStage::PlayerAttacks);
        window().LayoutPlayerHand();
        int x = 10;
        for (int n = 1; n <= 36; ++n) {
            TCardImg* card = window().Cards(n);
            QCOMPARE(card->isVisible(), state.Hands[kPlayerSeat].contains(n));
            if (!state.Hands[kPlayerSeat].contains(n))
                continue;
            QCOMPARE(card->pos(), QPoint(x, 250));
            QCOMPARE(card->size(), window().CardPictures().Size());
            x += step;
        }
    }

    // A first click lifts a card and lowers the one lifted before; a click on the lifted card
    // plays it.
    void clickLiftsThenPlays()
    {
        Position({ { 5, 9, 30 }, { 1, 2, 3 } }, TStage::PlayerAttacks);
        ClickCard(window(), 5);
        QCOMPARE(window().Cards(5)->y(), 240);
        ClickCard(window(), 9);
        QCOMPARE(window().Cards(5)->y(), 250);
        QCOMPARE(window().Cards(9)->y(), 240);
        QCOMPARE(window().State().TableCount, 0);
        ClickCard(window(), 9);
        QCOMPARE(window().State().TableCards[1], 9);
        QVERIFY(!window().Cards(9)->isVisible());
        QVERIFY(ActionButton(window())->isVisible()); // shown once the attack has a card
        QVERIFY(fixture().cues.cues.contains(QStringLiteral("Click.wav")));
    }

    // The second press of a double-click, which Qt sends as a double-click event, counts as a
    // press: the card is lifted and played.
    void doubleClickPlays()
    {
        Position({ { 5, 9, 30 }, { 1, 2, 3 } }, TStage::PlayerAttacks);
        QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {},
            window().Cards(30)->mapTo(&window(), QPoint(35, 55)));
        QCOMPARE(window().State().TableCount, 1);
        QCOMPARE(window().State().TableCards[1], 30);
    }

    // The card's cut-off corner belongs to the table.
    void cornerIsNotTheCard()
    {
        Position({ { 5, 9, 30 }, { 1, 2, 3 } }, TStage::PlayerAttacks);
        ClickCard(window(), 5, QPoint(0, 0));
        QCOMPARE(window().Cards(5)->y(), 250);
        ClickCard(window(), 5, QPoint(5, 0));
        QCOMPARE(window().Cards(5)->y(), 240);
    }

    // A card the rule refuses stays lifted and nothing changes; in the idle stage nothing plays.
    void refusedCardStaysLifted_data()
    {
        QTest::addColumn<int>("stage");
        QTest::newRow("defending against a trump") << int(TStage::PlayerDefends);
        QTest::newRow("idle") << int(TStage::Idle);
    }
    void refusedCardStaysLifted()
    {
        QFETCH(int, stage);
        Position({ { 5, 9, 30 }, { 1, 2, 3 }, { 16 } }, TStage(stage));
        ClickCard(window(), 9);
        ClickCard(window(), 9);
        QCOMPARE(window().Cards(9)->y(), 240);
        QCOMPARE(window().State().Counts[kPlayerSeat], 3);
        QCOMPARE(window().State().TableCount, 1);
    }

    // Tab reaches the cards, Space clicks the focused one; only the focused card has the frame.
    void keyboardAndFocusFrame()
    {
        Position({ { 5, 9, 30 }, { 1, 2, 3 } }, TStage::PlayerAttacks);
        ClickCard(window(), 5);
        ClickCard(window(), 9);
        QVERIFY(window().Cards(9)->hasFocus());
        auto framed = [&cards = window().CardPictures()](TCardImg* card) {
            QImage plain(card->size(), QImage::Format_ARGB32_Premultiplied);
            plain.fill(Qt::transparent);
            QPainter painter(&plain);
            cards.DrawFace(painter, QPoint(0, 0), card->CardNo());
            painter.end();
            const QImage shown = card->grab().toImage().convertToFormat(plain.format());
            int differ = 0;
            for (int x = 3; x < cards.Width() - 3; ++x)
                differ += shown.pixel(x, 3) != plain.pixel(x, 3);
            return differ;
        };
        QVERIFY(framed(window().Cards(9)) > 10);
        QCOMPARE(framed(window().Cards(5)), 0);

        QTest::keyClick(&window(), Qt::Key_Tab);
        QVERIFY(window().Cards(30)->hasFocus());
        QTest::keyClick(window().Cards(30), Qt::Key_Space);
        QCOMPARE(window().Cards(30)->y(), 240);
        QCOMPARE(window().Cards(9)->y(), 250);
    }

    void stageTexts_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("visible");
        QTest::newRow("idle") << int(TStage::Idle) << "Новая игра (F5)"
                              << "Старт" << true;
        QTest::newRow("player attacks") << int(TStage::PlayerAttacks) << "Ваш ход..."
                                        << "Бито" << false;
        QTest::newRow("player defends")
            << int(TStage::PlayerDefends) << "Ход противника. Отбивайтесь..."
            << "Беру" << true;
        QTest::newRow("computer takes") << int(TStage::ComputerTakes) << "Беру. Добавляйте..."
                                        << "Всё, нету..." << true;
    }
    void stageTexts()
    {
        QFETCH(int, stage);
        QFETCH(QString, panel);
        QFETCH(QString, button);
        QFETCH(bool, visible);
        window().Game().SetPosition(MakeState({ { 5 }, { 1 } }), TStage::PlayerDefends);
        window().Game().SetStage(TStage(stage));
        QCOMPARE(int(window().Stage()), stage);
        QCOMPARE(window()
                     .findChild<QPushButton*>(QStringLiteral("ActionButton"))
                     ->property("Tag")
                     .toInt(),
            stage);
        QCOMPARE(window().findChild<TPanel*>(QStringLiteral("MessagePanel"))->text(), panel);
        QCOMPARE(ActionButton(window())->text(), button);
        QCOMPARE(ActionButton(window())->isVisible(), visible);
    }

    // The player beats the computer's card with his last card, the deck being empty: a win, the
    // computer's three cards face up along the top, the score in the caption.
    void wonGame()
    {
        Position({ { 5 }, { 7, 2, 3 }, { 1 } }, TStage::PlayerDefends);
        ClickCard(window(), 5);
        ClickCard(window(), 5);
        QCOMPARE(int(window().Stage()), int(TStage::Idle));
        QCOMPARE(window().windowTitle(), QStringLiteral("Игра в \"Тальвеи\" ver.2.5 Счёт - 1:0"));
        QCOMPARE(ActionButton(window())->text(), QStringLiteral("Старт"));
        QCOMPARE(fixture().cues.cues.last(), QStringLiteral("Snd03.wav"));
        const QImage& table = window().TableBitmap();
        const TCardPictures& cards = window().CardPictures();
        QVERIFY(Synthetic::FaceAt(table, 10, 5, 2, cards));
        QVERIFY(Synthetic::FaceAt(table, 90, 5, 3, cards));
        QVERIFY(Synthetic::FaceAt(table, 170, 5, 7, cards));
        QVERIFY(!ShowsPlainTable(window(), true)); // the banner

        // "Старт" starts the next game.
        QTest::mouseClick(ActionButton(window()), Qt::LeftButton);
        QCOMPARE(window().State().DeckCount + window().State().TableCount
                + window().State().Counts[kPlayerSeat] + window().State().Counts[kComputerSeat],
            36);
    }

    void designChangeMidGame_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("radius");
        QTest::newRow("1") << "Design1Action" << 110 << 16;
        QTest::newRow("2") << "Design2Action" << 110 << 16;
        QTest::newRow("3") << "Design3Action" << 110 << 16;
        QTest::newRow("4") << "Design4Action" << 110 << 16;
        QTest::newRow("5") << "Design5Action" << 96 << 9;
        QTest::newRow("hidden") << "" << 100 << 16;
    }
    // The game goes on in the new design: every card takes the new size where it stands, a lifted
    // card drops back, the outline follows the design, the table is drawn anew (the banner of a
    // finished game goes), and the hidden design leaves the ticked item alone.
    void designChangeMidGame()
    {
        QFETCH(QString, item);
        QFETCH(int, height);
        QFETCH(int, radius);
        Position({ { 5, 9, 30 }, { 1, 2, 3 }, {}, { 20, 21, 22, 23 } }, TStage::PlayerAttacks);
        window().ShowBanner("Победа!!!");
        ClickCard(window(), 9);
        const QPoint place = window().Cards(9)->pos();
        QAction* ticked
            = window().findChild<QActionGroup*>(QStringLiteral("DesignGroup"))->checkedAction();
        if (item.isEmpty()) {
            QTest::mouseDClick(
                window().findChild<TPanel*>(QStringLiteral("MessagePanel")), Qt::LeftButton);
            QCOMPARE(
                window().findChild<QActionGroup*>(QStringLiteral("DesignGroup"))->checkedAction(),
                ticked);
            QCOMPARE(fixture().cues.cues.last(), QStringLiteral("Snd03.wav"));
        } else {
            Item(window(), item.toLatin1())->trigger();
            QVERIFY(Item(window(), item.toLatin1())->isChecked());
        }
        QCOMPARE(window().CardPictures().Width(), 71);
        QCOMPARE(window().CardPictures().Height(), height);
        QCOMPARE(window().CardPictures().CornerDiameter(), radius);
        QCOMPARE(window().BackBitmap().size(), QSize(71, height));
        TCardImg* card = window().Cards(9);
        QCOMPARE(card->pos(), QPoint(place.x(), 250));
        QCOMPARE(card->size(), QSize(71, height));
        QCOMPARE(window().Cards(20)->size(), QSize(71, height)); // hidden ones too
        for (int n = 1; n <= 36; ++n) // every button, shown or hidden, has the design's outline
            QCOMPARE(window().Cards(n)->mask(), CardRegion(71, height, radius));
        QVERIFY(ShowsPlainTable(window(), true));
    }

    // The hidden design's cue sounds with the sound off; a new game with the random option on
    // replaces the hidden design by one of designs 1 to 5, also when started by "Старт".
    void hiddenDesignAndRandomChoice()
    {
        Item(window(), "SoundAction")->trigger();
        QCOMPARE(window().Game().SoundOn, 0);
        QVERIFY(!Item(window(), "SoundAction")->isChecked());
        QTest::mouseDClick(
            window().findChild<TPanel*>(QStringLiteral("MessagePanel")), Qt::LeftButton);
        QCOMPARE(fixture().cues.cues, QStringList { QStringLiteral("Snd03.wav") });
        QCOMPARE(window().CardPictures().Height(), 100);

        Item(window(), "RandomDesignAction")->trigger();
        QVERIFY(Item(window(), "RandomDesignAction")->isChecked());
        QTest::mouseClick(ActionButton(window()), Qt::LeftButton);
        const int height = window().CardPictures().Height();
        QVERIFY(height == 110 || height == 96);
        QVERIFY(window().Stage() != TStage::Idle);
        QCOMPARE(fixture().cues.cues.size(), 1); // sound off: nothing more

        Item(window(), "SoundAction")->trigger();
        QCOMPARE(window().Game().SoundOn, 1);
        QVERIFY(Item(window(), "SoundAction")->isChecked());
    }

    // Each picture reaches the screen inside the command that draws it: with the animation on,
    // the computer's refill shows card by card, within the one click on "Бито".
    void framesOfTheRefill_data()
    {
        QTest::addColumn<bool>("animation");
        QTest::addColumn<int>("frames");
        // The player's refill, one frame per card the computer draws (or one for all), the lead.
        QTest::newRow("animation on") << true << 1 + 3 + 1;
        QTest::newRow("animation off") << false << 1 + 1 + 1;
    }
    void framesOfTheRefill()
    {
        QFETCH(bool, animation);
        QFETCH(int, frames);
        window().Game().AnimationOn = animation ? 1 : 0;
        // The computer beat the player's 13 with 17 and holds 3 cards; the player holds 5.
        const TGameState state = MakeState(
            { { 5, 9, 30, 31, 32 }, { 1, 2, 3 }, { 13, 17 }, { 20, 21, 22, 23, 24, 25 } });
        window().Game().SetStage(TStage::PlayerAttacks);
        window().Game().SetPosition(state, TStage::PlayerAttacks);
        window().ActionButtonShown();
        struct PaintCounter : QObject
        {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter;
        QApplication::processEvents(); // nothing left over from setting up
        window().centralWidget()->installEventFilter(&counter);
        window().PressActionButton(); // "Бито", straight from the handler: no event loop runs
        window().centralWidget()->removeEventFilter(&counter);
        QCOMPARE(window().State().Counts[kComputerSeat], 6 - 1); // drew 3, then led
        QCOMPARE(counter.paints, frames);
    }

    void animationOption()
    {
        Item(window(), "AnimationAction")->trigger();
        QCOMPARE(window().Game().AnimationOn, 0);
        QVERIFY(!Item(window(), "AnimationAction")->isChecked());
        Item(window(), "AnimationAction")->trigger();
        QCOMPARE(window().Game().AnimationOn, 1);
        QVERIFY(Item(window(), "AnimationAction")->isChecked());
    }

    // The tile, or plain green while the item is unticked; the hand is laid out again.
    void colorDesk()
    {
        Position({ { 5, 9, 30 }, { 1, 2, 3 } }, TStage::PlayerAttacks);
        const QImage tile = TMainWindowFixture::Tile();
        QCOMPARE(window().TableBitmap().pixel(5, 300), tile.pixel(5, 0));
        ClickCard(window(), 5);
        Item(window(), "ClothAction")->trigger();
        QVERIFY(!Item(window(), "ClothAction")->isChecked());
        QCOMPARE(window().TableBitmap().pixel(5, 300), Synthetic::kGreen);
        QCOMPARE(window().Cards(5)->y(), 250);
        Item(window(), "ClothAction")->trigger();
        QVERIFY(Item(window(), "ClothAction")->isChecked());
        QVERIFY(ShowsPlainTable(window(), true));
    }

    // Each deal shows the trump's suit as the window's icon, in the three sizes of its pictures,
    // whether the suit's icon is shown for the first time or again.
    void trumpIcon()
    {
        QSet<int> suits;
        int repeated = 0;
        for (int game = 0; game < 40 && (suits.size() < 4 || repeated == 0); ++game) {
            window().StartNewGame();
            const int suit = SuitOf(window().State().Deck[1]);
            repeated += suits.contains(suit);
            suits.insert(suit);
            const QIcon icon = window().windowIcon();
            QCOMPARE(icon.availableSizes(), (QList<QSize> { { 64, 64 }, { 32, 32 }, { 16, 16 } }));
            for (int size : { 16, 32, 64 }) {
                const QImage file(QStringLiteral(":/icons/ICO%1-%2.png").arg(suit + 1).arg(size));
                QCOMPARE(icon.pixmap(QSize(size, size))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                    file.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            }
        }
        QCOMPARE(suits.size(), 4);
        QVERIFY(repeated > 0);
    }

    // F5 deals, F1 does nothing, Esc closes the window in the middle of a game.
    void keys()
    {
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        const TGameState before = window().State();
        QTest::keyClick(&window(), Qt::Key_F1);
        QVERIFY(!QApplication::activePopupWidget()); // no menu opened either
        QCOMPARE(window().State().DeckCount, before.DeckCount);
        QCOMPARE(int(window().Stage()), int(TStage::Idle));
        QTest::keyClick(&window(), Qt::Key_F5);
        QCOMPARE(window().State().Counts[kPlayerSeat], 6);
        QVERIFY(window().Stage() != TStage::Idle);
        QTest::keyClick(&window(), Qt::Key_Escape);
        QVERIFY(!window().isVisible());
    }

    // Whole games played with the mouse alone: each move double-clicks the first card of the
    // hand that the rule takes, or else presses the action button. Every game must end, with
    // the score in the caption.
    void wholeGamesByMouse_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::newRow("seed 11") << quint64(11);
        QTest::newRow("seed 12") << quint64(12);
        QTest::newRow("seed 13") << quint64(13);
    }
    void wholeGamesByMouse()
    {
        QFETCH(quint64, seed);
        fixture().Reseed(seed);
        QTest::mouseClick(ActionButton(window()), Qt::LeftButton); // "Старт"
        int moves = 0;
        while (window().Stage() != TStage::Idle) {
            QVERIFY2(++moves < 300, "the game does not end");
            const TGameState before = window().State();
            bool played = false;
            for (TCardNo card : before.Hands[kPlayerSeat]) {
                QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {},
                    window().Cards(card)->mapTo(&window(), QPoint(35, 55)));
                // A card played may come back as a drawn one to the same count: any change
                // of the state tells that the move was made.
                if (!(window().State() == before)) {
                    played = true;
                    break;
                }
            }
            if (!played) {
                QVERIFY(ActionButton(window())->isVisible());
                QTest::mouseClick(ActionButton(window()), Qt::LeftButton);
            }
            QVERIFY(window().Game().isConsistent());
        }
        const TGameState& end = window().State();
        QCOMPARE(window().windowTitle(),
            QStringLiteral("Игра в \"Тальвеи\" ver.2.5 Счёт - %1:%2")
                .arg(end.Wins)
                .arg(end.Losses));
        QVERIFY(end.Counts[kPlayerSeat] == 0 || end.Counts[kComputerSeat] == 0);
    }

    void cardNames()
    {
        QCOMPARE(window().Cards(27)->accessibleName(), QStringLiteral("дама пик"));
        QCOMPARE(window().Cards(36)->accessibleName(), QStringLiteral("туз червей"));
        QCOMPARE(window().Cards(1)->accessibleName(), QStringLiteral("шестёрка бубен"));
        QCOMPARE(window().Cards(22)->accessibleName(), QStringLiteral("валет треф"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
