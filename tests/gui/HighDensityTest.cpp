// The main window on a dense screen, run at the device pixel ratio that QT_SCALE_FACTOR gives
// (2 and 1.5, see CMakeLists.txt): a dealt game grabbed from the window shows the cards from the
// finer pictures, not the 1x ones enlarged, with smooth corners, while the card buttons' corners
// still pass clicks to the table as at 1x.
#include "DeckImages.h"
#include "DiscardsWindow.h"
#include "MainWindowTestCase.h"

#include "Position.h"

#include <QAction>
#include <QActionGroup>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

// The mean over the pixels of the largest channel difference.
double MeanDistance(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::max({ std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)) });
        }
    return sum / (a.width() * a.height());
}

// The part of a picture of ratio r that shows the logical rectangle `area`.
QImage Pixels(const QImage& picture, QRect area, qreal r)
{
    return picture
        .copy(QRect(QPoint(qRound(area.x() * r), qRound(area.y() * r)),
            QSize(qRound(area.width() * r), qRound(area.height() * r))))
        .convertToFormat(QImage::Format_RGB32);
}

// The inside of card n (clear of its rounded corners and its outline), placed at `at` on a
// picture of ratio r, as each kind of picture would show it: drawn from the design's finer sheet
// as the program draws, and from its 1x GIF enlarged.
struct TExpected
{
    QImage fine, nearest, smooth;
};

TExpected Expected(
    const TCardPictures& cards, int design, TCardNo card, QRect inside, qreal r, QPoint at)
{
    QImage canvas(QSize(qCeil((at.x() + cards.Width()) * r), qCeil((at.y() + cards.Height()) * r)),
        QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(r);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    cards.DrawFace(painter, at, card);
    painter.end();
    const QImage gif = QImage(QStringLiteral(":/cards/K%1.gif").arg(design))
                           .copy(cards.FaceCell(card))
                           .convertToFormat(QImage::Format_RGB32);
    const QSize device(qRound(cards.Width() * r), qRound(cards.Height() * r));
    auto enlarged = [&](Qt::TransformationMode mode) {
        return Pixels(gif.scaled(device, Qt::IgnoreAspectRatio, mode), inside, r);
    };
    return { Pixels(canvas, inside.translated(at), r), enlarged(Qt::FastTransformation),
        enlarged(Qt::SmoothTransformation) };
}

int DesignOf(TMainFrm& window)
{
    return window.findChild<QActionGroup*>(QStringLiteral("DesignGroup"))
        ->checkedAction()
        ->property("Tag")
        .toInt();
}

} // namespace

class HighDensityTest : public TMainWindowTestCase
{
    Q_OBJECT

private:
    qreal ratio() { return window().devicePixelRatioF(); }
    const TCardPictures& cards() { return window().CardPictures(); }

    void WindowMade() override
    {
        QVERIFY2(ratio() > 1, "run this test with QT_SCALE_FACTOR above 1");
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        // The first design's pictures are read just after the first frame.
        QTRY_VERIFY(cards().HasFaces());
    }

private slots:

    // The window's ratio chooses the pictures: the finest needed, 2x up to ratio 2.
    void picturesOfTheWindowsRatio()
    {
        QCOMPARE(window().PictureRatio(), ratio());
        QCOMPARE(cards().Scale(), ArtworkScale(ratio()));
        QVERIFY(cards().Scale() >= ratio());
        QCOMPARE(window().TableBitmap().devicePixelRatio(), ratio());
        QCOMPARE(window().TableBitmap().width(), qCeil(632 * ratio()));
        QCOMPARE(cards().Size(), window().Cards(1)->size());
    }

    // A card of the dealt hand, as the window shows it, is the card of the fine sheet: it is
    // clearly nearer to it than to the 1x picture enlarged, by repeating pixels or smoothly.
    void handCardsAreDrawnFromTheFinePictures()
    {
        window().StartNewGame();
        const TCardNo card = window().State().Hands[kPlayerSeat].lowest();
        TCardImg* button = window().Cards(card);
        QVERIFY(button->isVisible());
        const QImage shown = window().grab().toImage();
        const QRect inside(4, 4, cards().Width() - 8, cards().Height() - 8);
        const QPoint at = button->mapTo(&window(), QPoint());
        const QImage seen = Pixels(shown, inside.translated(at), ratio());
        const TExpected expected = Expected(cards(), DesignOf(window()), card, inside, ratio(), at);
        const double fine = MeanDistance(seen, expected.fine);
        QVERIFY2(fine < 1.0, qPrintable(QString::number(fine)));
        for (const QImage& enlarged : { expected.nearest, expected.smooth })
            QVERIFY2(MeanDistance(seen, enlarged) > 2 * fine + 1.0,
                qPrintable(
                    QStringLiteral("%1 against %2").arg(MeanDistance(seen, enlarged)).arg(fine)));
    }

    // The trump under the deck, in the table picture itself, the same way.
    void tableCardsAreDrawnFromTheFinePictures()
    {
        window().StartNewGame();
        const TCardNo trump = window().State().Deck[1];
        const QRect inside(4, 4, 16, cards().Height() - 8); // the strip left of the deck's backs
        const QImage seen = Pixels(window().TableBitmap(), inside.translated(490, 5), ratio());
        const TExpected expected
            = Expected(cards(), DesignOf(window()), trump, inside, ratio(), QPoint(490, 5));
        const double fine = MeanDistance(seen, expected.fine);
        QVERIFY2(fine < 1.0, qPrintable(QString::number(fine)));
        QVERIFY(MeanDistance(seen, expected.nearest) > 2 * fine + 1.0);
        QVERIFY(MeanDistance(seen, expected.smooth) > 2 * fine + 1.0);
    }

    // The corner of a hand card blends into the table: between the table's pixels and the
    // card's there are pixels of both, which an enlarged 1x picture with its cut-off pixels
    // would not have.
    void cornersAreSmooth()
    {
        window().StartNewGame();
        TCardImg* button = window().Cards(window().State().Hands[kPlayerSeat].lowest());
        const QImage shown = window().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint at = button->mapTo(&window(), QPoint());
        const QImage table
            = Pixels(window().TableBitmap(), QRect(button->pos(), QSize(8, 8)), ratio());
        const QImage corner = Pixels(shown, QRect(at, QSize(8, 8)), ratio());
        int tableLike = 0, blended = 0;
        for (int y = 0; y < corner.height(); ++y)
            for (int x = 0; x < corner.width(); ++x) {
                const QRgb p = corner.pixel(x, y), t = table.pixel(x, y);
                const int gray = std::abs(qGray(p) - qGray(t));
                tableLike += p == t;
                blended += p != t && gray > 8 && std::abs(qGray(p) - 60) > 8
                    && qGray(p) < qGray(t) + 200;
            }
        QVERIFY(tableLike > 0);
        QVERIFY2(blended >= 2, qPrintable(QString::number(blended)));
        if (ratio() == 2) {
            // Not one colour per logical pixel, as an enlargement would give.
            int uneven = 0;
            for (int y = 0; y + 1 < corner.height(); y += 2)
                for (int x = 0; x + 1 < corner.width(); x += 2) {
                    const QRgb p = corner.pixel(x, y);
                    uneven += corner.pixel(x + 1, y) != p || corner.pixel(x, y + 1) != p
                        || corner.pixel(x + 1, y + 1) != p;
                }
            QVERIFY(uneven >= 3);
        }
    }

    // The corner rows of the outline still decide what a click hits: the cut-off corner is the
    // table's (no lift, the table's cursor), one pixel further in is the card.
    void cornerClicksGoToTheTable()
    {
        window().Game().SetPosition(
            MakeState({ { 5, 9, 30 }, { 1, 2, 3 } }), TStage::PlayerAttacks);
        window().Game().SetStage(TStage::PlayerAttacks);
        window().LayoutPlayerHand();
        window().RedrawTable();
        TCardImg* button = window().Cards(5);
        const QPoint origin = button->mapTo(&window(), QPoint());
        QCOMPARE(window().childAt(origin + QPoint(4, 0)), window().centralWidget());
        QCOMPARE(window().childAt(origin + QPoint(5, 0)), button);
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, origin + QPoint(4, 0));
        QCOMPARE(button->y(), 250);
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, origin + QPoint(5, 0));
        QCOMPARE(button->y(), 240);
    }

    // The hands come from the pictures twice as large, the hot spot on the same fingertip.
    void cursorsAreFine()
    {
        const QCursor hand = window().Cards(1)->cursor();
        QCOMPARE(hand.shape(), Qt::BitmapCursor);
        QCOMPARE(hand.pixmap().devicePixelRatio(), ratio());
        QCOMPARE(hand.pixmap().width(), qRound(32 * ratio()));
        QCOMPARE(hand.hotSpot(), QPoint(qRound(6 * ratio()), 0));
    }

    // The discarded cards in their window from the same fine pictures.
    void discardsAreFine()
    {
        TCardSet discards;
        discards.add(9);
        TDiscardsWindow sbros(cards(), &window());
        sbros.ShowDiscards(discards);
        const QImage shown = sbros.grab().toImage();
        QCOMPARE(shown.devicePixelRatio(), ratio());
        const QRect inside(4, 4, cards().Width() - 8, cards().Height() - 8);
        const QImage seen = Pixels(shown, inside.translated(10, 5), ratio());
        const TExpected expected
            = Expected(cards(), DesignOf(window()), 9, inside, ratio(), QPoint(10, 5));
        QVERIFY(MeanDistance(seen, expected.fine) < 1.0);
        QVERIFY(MeanDistance(seen, expected.nearest) > 1.0);
    }
};

QTEST_MAIN(HighDensityTest)
#include "HighDensityTest.moc"
