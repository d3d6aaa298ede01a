// The window's scale: every part of the table takes its place and size times the scale, a click
// anywhere on a card of the larger hand plays that card, the cards and the table are drawn from
// the fine artwork (the pixels of the ratio-2 drawing at 200 %), the keys step through the scales,
// and back at 100 % the window is the same to the pixel.
#include "MainWindowTestCase.h"
#include "RowLayout.h"

#include <QAction>
#include <QActionGroup>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <cmath>

namespace {

// The rectangle as the window places it at the scale: each edge on the nearest whole pixel.
QRect ScaledRect(QRect rect, qreal scale)
{
    const int left = qRound(rect.left() * scale);
    const int top = qRound(rect.top() * scale);
    return QRect(left, top, qRound((rect.left() + rect.width()) * scale) - left,
        qRound((rect.top() + rect.height()) * scale) - top);
}

QWidget* Part(TMainFrm& window, const char* name)
{
    return window.findChild<QWidget*>(QString::fromLatin1(name));
}

} // namespace

class ScaleTest : public TMainWindowTestCase
{
    Q_OBJECT

private slots:
    void geometry_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : { 125, 150, 200 })
            QTest::newRow(qPrintable(QString::number(percent))) << percent;
    }
    void geometry()
    {
        QFETCH(int, percent);
        TALVEI_REQUIRE_DESIGNS();
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        Position({ { 5, 9, 13, 30 }, { 1, 2 }, { 20 } }, TStage::PlayerDefends);
        QWidget* table = Part(window(), "ClientArea");
        QWidget* button = Part(window(), "ActionButton");
        QWidget* panel = Part(window(), "MessagePanel");
        const QSize outer = window().OuterSize();
        const QRect buttonAt = button->geometry();
        const QRect panelAt = panel->geometry();
        const QRect cardAt = window().Cards(5)->geometry();
        const int fontPixels = panel->font().pixelSize();
        const QImage plain = window().grab().toImage();

        const qreal scale = percent / 100.0;
        window().SetScale(scale);
        QCOMPARE(window().Scale(), scale);
        QCOMPARE(table->size(), QSize(qRound(632 * scale), qRound(414 * scale)));
        QCOMPARE(button->geometry(), ScaledRect(buttonAt, scale));
        QCOMPARE(panel->geometry(), ScaledRect(panelAt, scale));
        QCOMPARE(panel->font().pixelSize(), qRound(fontPixels * scale));
        // The hand's first card: place and size times the scale.
        const QRect card = window().Cards(5)->geometry();
        QCOMPARE(card.topLeft(), QPoint(qRound(kRowLeft * scale), qRound(kHandTop * scale)));
        QCOMPARE(
            card.size(), QSize(qRound(cardAt.width() * scale), qRound(cardAt.height() * scale)));
        // The window stays fixed at its new size, the menu's height apart.
        QCOMPARE(window().minimumSize(), window().maximumSize());
        QCOMPARE(window().OuterSize() - outer, QSize(table->width() - 632, table->height() - 414));
        // Grown from the middle of the screen, it is moved back onto it: wholly where it fits,
        // else with its top-left corner in the screen's.
        window().SetScale(1);
        const QRect room = window().screen()->availableGeometry();
        window().move(room.center());
        QTRY_COMPARE(window().frameGeometry().topLeft(), room.center());
        window().SetScale(scale);
        const QRect frame = window().frameGeometry();
        QVERIFY(room.contains(frame.topLeft()));
        if (frame.width() <= room.width())
            QVERIFY(frame.right() <= room.right());
        else
            QCOMPARE(frame.left(), room.left());
        if (frame.height() <= room.height())
            QVERIFY(frame.bottom() <= room.bottom());
        else
            QCOMPARE(frame.top(), room.top());
        const QAction* ticked
            = window().findChild<QActionGroup*>(QStringLiteral("ScaleGroup"))->checkedAction();
        QCOMPARE(ticked->property("Tag").toInt(), percent);

        window().SetScale(1);
        QCOMPARE(window().OuterSize(), outer);
        QCOMPARE(window().grab().toImage(), plain);
    }

    // A click on the part of a card that only the larger card covers lifts it, and a second one
    // plays it: the cards are hit where they are shown.
    void clickPlaysEachCard_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : { 150, 200 })
            QTest::newRow(qPrintable(QString::number(percent))) << percent;
    }
    void clickPlaysEachCard()
    {
        QFETCH(int, percent);
        TALVEI_REQUIRE_DESIGNS();
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        const qreal scale = percent / 100.0;
        window().SetScale(scale);
        for (int played : { 5, 9, 13, 30 }) {
            Position({ { 5, 9, 13, 30 }, { 1, 2 } }, TStage::PlayerAttacks);
            TCardImg* card = window().Cards(played);
            const int corner = qRound(16 * scale);
            const QPoint low(corner, card->height() - corner);
            QVERIFY(low.y() > card->height() / scale); // below the card at 100 %
            const QPoint inWindow = card->mapTo(&window(), low);
            QCOMPARE(window().childAt(inWindow), static_cast<QWidget*>(card));
            QTest::mouseClick(card, Qt::LeftButton, {}, low);
            QCOMPARE(card->y(), qRound(kLiftedTop * scale));
            QTest::mouseClick(card, Qt::LeftButton, {}, card->mapFrom(&window(), inWindow));
            QVERIFY2(window().State().TableCount >= 1
                    && window().State().TableCards[1] == TCardNo(played),
                qPrintable(QStringLiteral("card %1 not played").arg(played)));
        }
    }

    // The table is the drawing for the screen's ratio times the scale, pixel for pixel (at 200 % on
    // an ordinary screen, the ratio-2 drawing), and where the program has artwork of that ratio a
    // card is that artwork, not the 100 % pictures enlarged (200 % at ratio 1, 150 % at ratio 2).
    void sharp_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : { 150, 200 })
            QTest::newRow(qPrintable(QString::number(percent))) << percent;
    }
    void sharp()
    {
        QFETCH(int, percent);
        TALVEI_REQUIRE_DESIGNS();
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        Position(
            { { 5, 9, 13, 30 }, { 1, 2, 3 }, { 20, 24 }, { 36, 33, 34 } }, TStage::PlayerAttacks);
        const qreal scale = percent / 100.0;
        window().SetScale(scale);
        const qreal ratio = window().PictureRatio() * scale;
        QCOMPARE(window().CardPictures().Scale(), ratio <= 2 ? 2 : 3);

        TTablePicture drawing(QSize(632, 364), ratio);
        drawing.SetDeskBitmap(TMainWindowFixture::Tile());
        drawing.RedrawTable(
            window().State(), window().CardPictures(), true, window().OuterSize() / scale);
        // Above the hand and the button, which lie over the picture.
        const int above = int(kLiftedTop * ratio);
        QImage shown = Part(window(), "ClientArea")->grab().toImage();
        shown = shown.copy(0, 0, drawing.TableBitmap().width(), above)
                    .convertToFormat(QImage::Format_RGB32);
        QImage expected = drawing.TableBitmap()
                              .copy(0, 0, drawing.TableBitmap().width(), above)
                              .convertToFormat(QImage::Format_RGB32);
        expected.setDevicePixelRatio(shown.devicePixelRatio());
        QCOMPARE(shown, expected);

        // The middle of a card button, away from the corners, is the fine face as stored.
        TCardImg* card = window().Cards(9);
        QImage button = card->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage face = window().CardPictures().Face(9).convertToFormat(QImage::Format_RGB32);
        button.setDevicePixelRatio(1);
        face.setDevicePixelRatio(1);
        const qreal fine = window().CardPictures().Scale();
        const QRect middle(20, 20, int(face.width() - 40), int(face.height() - 40));
        if (fine == ratio)
            QCOMPARE(button.copy(middle), face.copy(middle));
        else
            QSKIP("the screen's ratio needs artwork finer than the program has");
    }

    // The tooltips find what lies under the pointer on the larger table: the deck, and no longer
    // the deck where only the 100 % deck would be.
    void tooltipsFollow()
    {
        TALVEI_REQUIRE_DESIGNS();
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        Position({ { 5 }, { 1, 2 }, {}, { 36, 33, 34 } }, TStage::PlayerAttacks);
        window().SetScale(2);
        QWidget* table = Part(window(), "ClientArea");
        const auto tipAt = [table](QPoint at) {
            QToolTip::hideText();
            QHelpEvent help(QEvent::ToolTip, at, table->mapToGlobal(at));
            QCoreApplication::sendEvent(table, &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // Where the deck lies at 100 %: bare table at 200 %.
        QCOMPARE(tipAt(QPoint(550, 50)), QString());
        // The deck's middle at 200 %, past the table's right edge at 100 %.
        QVERIFY(tipAt(QPoint(2 * 550, 2 * 50)).startsWith(QStringLiteral("Козырь: ")));
        QToolTip::hideText();
    }

    // Ctrl+Plus and Ctrl+Minus step through the scales and stop at the ends; Ctrl+0 goes back to
    // 100 %.
    void keys()
    {
        window().show();
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        const auto press = [this](int key) {
            QTest::keyClick(&window(), Qt::Key(key), Qt::ControlModifier);
            return qRound(window().Scale() * 100);
        };
        QCOMPARE(press(Qt::Key_Plus), 125);
        QCOMPARE(press(Qt::Key_Equal), 150);
        QCOMPARE(press(Qt::Key_Plus), 200);
        QCOMPARE(press(Qt::Key_Plus), 200);
        QCOMPARE(press(Qt::Key_Minus), 150);
        QCOMPARE(press(Qt::Key_0), 100);
        QCOMPARE(press(Qt::Key_Minus), 100);
    }
};

QTEST_MAIN(ScaleTest)
#include "ScaleTest.moc"
