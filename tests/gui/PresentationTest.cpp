// The card pictures, the card outline, the row rule and the table picture, with a design made
// here so that every pixel is known.
#include "CardShape.h"
#include "FontUnits.h"
#include "RowLayout.h"
#include "SyntheticDesign.h"
#include "TablePicture.h"

#include "Position.h"

#include <QPainter>
#include <QTest>

using namespace Synthetic;

class PresentationTest : public QObject
{
    Q_OBJECT

private:
    TCardPictures m_cards;
    QImage m_back;
    const QSize m_outer { 640, 460 }; // a window a little larger than its client area

    TTablePicture Picture(const TGameState& state, bool colorDesk = false)
    {
        TTablePicture picture(QSize(632, 364));
        picture.RedrawTable(state, m_cards, colorDesk, m_outer);
        return picture;
    }

private slots:
    void init()
    {
        m_cards = Pictures();
        m_back = m_cards.Back();
    }

    void drawCardCopiesItsCell_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("six of hearts") << 4 << 0 << 0;
        QTest::newRow("six of diamonds") << 1 << 0 << 1;
        QTest::newRow("six of spades") << 3 << 0 << 3;
        QTest::newRow("ace of hearts") << 36 << 8 << 0;
        QTest::newRow("ace of diamonds") << 33 << 8 << 1;
    }
    // Every pixel of the card is the sheet's cell pixel, or the canvas where the cell holds its
    // key colour (corners, and the key-coloured pixel inside the card).
    void drawCardCopiesItsCell()
    {
        QFETCH(int, card);
        QFETCH(int, column);
        QFETCH(int, row);
        const QImage sheet = Synthetic::Sheet();
        const QRgb key = sheet.pixel(column * kWidth, row * kHeight + kHeight - 1);
        const QRgb canvasColour = qRgb(1, 2, 3);
        QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(canvasColour);
        QPainter painter(&canvas);
        m_cards.DrawFace(painter, QPoint(20, 30), TCardNo(card));
        painter.end();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const QRgb source = sheet.pixel(column * kWidth + x, row * kHeight + y);
                const QRgb expected = source == key ? canvasColour : source;
                if (canvas.pixel(20 + x, 30 + y) != expected)
                    QFAIL(qPrintable(
                        QStringLiteral("pixel %1,%2 of card %3").arg(x).arg(y).arg(card)));
            }
        QCOMPARE(canvas.pixel(19, 30 + kHeight / 2), canvasColour); // nothing outside the card
        QCOMPARE(canvas.pixel(20 + kWidth, 30 + kHeight / 2), canvasColour);
    }

    // The corners are cut at every corner, row by row from the corner inwards.
    void cardOutlineCorners_data()
    {
        QTest::addColumn<int>("diameter");
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("ellipse 16") << 16 << 110 << QList<int> { 5, 3, 2, 1, 1, 0 };
        QTest::newRow("ellipse 16, design 6") << 16 << 100 << QList<int> { 5, 3, 2, 1, 1, 0 };
        QTest::newRow("ellipse 9") << 9 << 96 << QList<int> { 2, 1, 0 };
    }
    void cardOutlineCorners()
    {
        QFETCH(int, diameter);
        QFETCH(int, height);
        QFETCH(QList<int>, rows);
        const int width = 71;
        const QRegion region = CardRegion(width, height, diameter);
        for (int r = 0; r < rows.size(); ++r) {
            const int cut = rows[r];
            const int top = r;
            const int bottom = height - 1 - r;
            for (int y : { top, bottom }) {
                QVERIFY2(!region.contains(QPoint(cut - 1, y)) || cut == 0, "left corner not cut");
                QVERIFY(region.contains(QPoint(cut, y)));
                QVERIFY2(
                    !region.contains(QPoint(width - cut, y)) || cut == 0, "right corner not cut");
                QVERIFY(region.contains(QPoint(width - 1 - cut, y)));
            }
        }
        // Nothing outside the card, the middle whole.
        QCOMPARE(region.boundingRect(), QRect(0, 0, width, height));
        QVERIFY(region.contains(QRect(0, int(rows.size()), width, height - 2 * int(rows.size()))));
    }

    void rowStep_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("step");
        QTest::newRow("1 card") << 1 << 490 << 80;
        QTest::newRow("6 cards") << 6 << 490 << 80;
        QTest::newRow("7 cards") << 7 << 490 << 58; // 409 / 7 = 58.4
        QTest::newRow("8 cards") << 8 << 490 << 51; // 51.1
        QTest::newRow("10 cards") << 10 << 490 << 41; // 40.9
        QTest::newRow("12 cards") << 12 << 490 << 34;
        QTest::newRow("14 cards") << 14 << 490 << 29;
        QTest::newRow("half to even, down") << 2 * 7 << 10 + 71 + 7 * 9 << 4; // 4.5
        QTest::newRow("half to even, up") << 2 * 7 << 10 + 71 + 7 * 11 << 6; // 5.5
        QTest::newRow("18 cards at 632") << 18 << 632 << 31; // 30.6
    }
    void rowStep()
    {
        QFETCH(int, count);
        QFETCH(int, limit);
        QFETCH(int, step);
        QCOMPARE(RowStep(count, limit, kWidth), step);
    }

    void deckPicture_data()
    {
        QTest::addColumn<int>("deckCount");
        QTest::newRow("after the deal") << 24;
        QTest::newRow("two cards") << 2;
        QTest::newRow("trump alone") << 1;
        QTest::newRow("empty") << 0;
    }
    void deckPicture()
    {
        QFETCH(int, deckCount);
        std::vector<int> deck;
        for (int c = 1; c <= deckCount; ++c)
            deck.push_back(c + 10 > 36 ? c : c + 10);
        TGameState state = MakeState({ {}, {} });
        for (int j = 0; j < deckCount; ++j)
            state.Deck[size_t(j + 1)] = TCardNo(deck[size_t(j)]);
        state.DeckCount = std::uint8_t(deckCount);
        const QImage table = Picture(state).TableBitmap();
        const QRect deckArea(490, 0, 142, 200);
        if (deckCount == 0) {
            QVERIFY(Plain(table, deckArea, kGreen));
            return;
        }
        if (deckCount == 1) {
            QVERIFY(FaceAt(table, 490, 5, state.Deck[1], m_cards));
            QVERIFY(Plain(table, QRect(490 + kWidth, 0, 632 - 490 - kWidth, 200), kGreen));
            return;
        }
        // The top back whole, two pixels right and down per card; the trump's strip on the left.
        const int top = 2 * (deckCount - 1);
        QVERIFY(PictureAt(table, 508 + top, 5 + top, m_back));
        QVERIFY(Plain(table, QRect(508 + top + kWidth, 5 + top + kHeight / 2, 1, 1), kGreen));
        QVERIFY(PictureAt(table.copy(490, 5, 20, kHeight), 0, 0,
            m_cards.Face(state.Deck[1]).copy(0, 0, 20, kHeight)));
        if (deckCount == 24)
            QVERIFY(PictureAt(table, 554, 51, m_back));
    }

    void computerHandAndTableCards_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("lastLeft");
        QTest::newRow("6 backs") << 6 << 410;
        QTest::newRow("7 backs") << 7 << 358;
        QTest::newRow("12 backs") << 12 << 10 + 11 * 34;
    }
    void computerHandAndTableCards()
    {
        QFETCH(int, cards);
        QFETCH(int, lastLeft);
        std::vector<int> hand;
        TGameState state = MakeState({ {}, {}, { 1, 5, 2, 9 } });
        for (int c = 13; c < 13 + cards; ++c)
            state.Hands[kComputerSeat].add(c);
        state.Counts[kComputerSeat] = std::uint8_t(cards);
        const QImage table = Picture(state).TableBitmap();
        QVERIFY(PictureAt(table, lastLeft, 5, m_back));
        QVERIFY(PictureAt(table.copy(10, 5, 20, kHeight), 0, 0, m_back.copy(0, 0, 20, kHeight)));
        // Table cards at 15i - 5, each over the one before: the fourth whole, the others' strips.
        QVERIFY(FaceAt(table, 55, 125, 9, m_cards));
        for (int i = 1; i <= 3; ++i) {
            const int left = 15 * i - 5;
            const QImage strip = m_cards.Face(state.TableCards[size_t(i)]).copy(0, 10, 15, 90);
            QVERIFY(PictureAt(table, left, 135, strip));
        }
    }

    // After a won game: background, banner, then the computer's cards face up over the banner.
    void endOfGamePicture()
    {
        TGameState state = MakeState({ {}, { 7, 2, 3 } });
        TTablePicture picture(QSize(632, 364));
        picture.RedrawTable(MakeState({ { 1 }, { 2 }, { 5, 6 } }), m_cards, false, m_outer);
        picture.PaintBackground(false, m_outer);
        picture.ShowBanner(QStringLiteral("Победа!!!"), m_outer);
        picture.RevealComputerCards(state, m_cards, m_outer);
        const QImage& table = picture.TableBitmap();
        QVERIFY(FaceAt(table, 10, 5, 2, m_cards));
        QVERIFY(FaceAt(table, 90, 5, 3, m_cards));
        QVERIFY(FaceAt(table, 170, 5, 7, m_cards));
        // The old table is gone; the banner is blue over black, in the middle.
        QVERIFY(Plain(table, QRect(0, 320, 632, 44), kGreen));
        int blue = 0;
        for (int x = 0; x < 632; ++x)
            blue += table.pixel(x, (m_outer.height() / 2) - 50 + 20) == qRgb(0, 0, 255);
        QVERIFY(blue > 0);
    }

    void bannerSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wideAt50");
        QTest::newRow("title") << QStringLiteral("\"Тальвеи\"") << false;
        QTest::newRow("short") << QStringLiteral("Ничья!!!") << false;
        QTest::newRow("too wide at 50")
            << QStringLiteral("Очень длинная надпись, шире стола") << true;
    }
    // The banner grows by 10 points from 50 until it is wider than the client width less 100;
    // a text already wider at 50 stays at 50. It is centred on the window's outer size.
    void bannerSize()
    {
        QFETCH(QString, text);
        QFETCH(bool, wideAt50);
        const QFont font = TTablePicture::BannerFont(text, 632);
        QVERIFY(font.bold() && font.italic());
        QVERIFY(QFontMetrics(font).horizontalAdvance(text) > 532);
        if (wideAt50) {
            QCOMPARE(font.pixelSize(), 67);
            return;
        }
        int points = 50;
        while (PointsToPixels(points) < font.pixelSize())
            points += 10;
        QCOMPARE(PointsToPixels(points), font.pixelSize()); // one of 50, 60, 70 ... points
        QFont smaller = font;
        smaller.setPixelSize(PointsToPixels(points - 10));
        QVERIFY(QFontMetrics(smaller).horizontalAdvance(text) <= 532);

        TTablePicture picture(QSize(632, 364));
        picture.ShowBanner(text, m_outer);
        const QImage& table = picture.TableBitmap();
        int left = 632, right = -1, top = 364, bottom = -1;
        for (int y = 0; y < 364; ++y)
            for (int x = 0; x < 632; ++x)
                if (table.pixel(x, y) != kGreen) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // Centred on the outer width (640), not the picture's, and 50 pixels above the middle.
        QVERIFY2(std::abs((left + right) / 2 - m_outer.width() / 2) <= 8,
            qPrintable(QString::number(left)));
        QVERIFY((top + bottom) / 2 < m_outer.height() / 2 - 20);
    }

    void bannerSizeAsStepwiseSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("clientWidth");
        QTest::newRow("title") << QStringLiteral("\"Тальвеи\"") << 632;
        QTest::newRow("draw") << QStringLiteral("Ничья!!!") << 632;
        QTest::newRow("lost") << QStringLiteral("Проигрыш!!!") << 632;
        QTest::newRow("won") << QStringLiteral("Победа!!!") << 632;
        QTest::newRow("wider window") << QStringLiteral("\"Тальвеи\"") << 700;
        QTest::newRow("wide at 50 already") << QStringLiteral("\"Тальвеи\"") << 300;
        QTest::newRow("no room at all") << QStringLiteral("Победа!!!") << 90;
        QTest::newRow("one narrow letter: the cap") << QStringLiteral("I") << 632;
        QTest::newRow("invisible: the cap") << QStringLiteral("\u200B\u200B") << 632;
    }
    // The size is predicted from one measurement; it must be the size that growing the font by 10
    // points at a time from 50 finds, including the cap at 500 and a text wider at 50 already.
    void bannerSizeAsStepwiseSearch()
    {
        QFETCH(QString, text);
        QFETCH(int, clientWidth);
        const QFont font = TTablePicture::BannerFont(text, clientWidth);
        QFont step = font;
        int points = 50;
        for (; points < 500; points += 10) {
            step.setPixelSize(PointsToPixels(points));
            if (QFontMetrics(step).horizontalAdvance(text) > clientWidth - 100)
                break;
        }
        QCOMPARE(font.pixelSize(), PointsToPixels(points));
    }

    // An empty text has no banner; it must not make the size search run for ever either.
    void emptyBanner()
    {
        TTablePicture picture(QSize(632, 364));
        picture.ShowBanner(QString(), m_outer);
        QVERIFY(Plain(picture.TableBitmap(), picture.TableBitmap().rect(), kGreen));
    }

    void background_data()
    {
        QTest::addColumn<bool>("colorDesk");
        QTest::addColumn<bool>("tile");
        QTest::newRow("tiled") << true << true;
        QTest::newRow("option off") << false << true;
        QTest::newRow("no tile") << true << false;
    }
    void background()
    {
        QFETCH(bool, colorDesk);
        QFETCH(bool, tile);
        QImage desk(40, 30, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                desk.setPixel(x, y, qRgb(x * 6, y * 8, 200));
        TTablePicture picture(QSize(632, 364));
        if (tile)
            picture.SetDeskBitmap(desk);
        picture.RedrawTable(MakeState({ {}, {} }), m_cards, colorDesk, m_outer);
        const QImage& table = picture.TableBitmap();
        if (!(colorDesk && tile)) {
            QVERIFY(Plain(table, table.rect(), kGreen));
            return;
        }
        for (QPoint p :
            { QPoint(0, 0), QPoint(39, 29), QPoint(40, 30), QPoint(617, 353), QPoint(631, 363) })
            QCOMPARE(table.pixel(p), desk.pixel(p.x() % 40, p.y() % 30));
    }

    // A tile whose file carries alpha (a 32-bit bitmap) covers the old frame completely: no card
    // of the frame before shows through it; its colours are drawn as stored, opaque.
    void tileWithAlphaIsOpaque()
    {
        QImage desk(40, 30, QImage::Format_ARGB32);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                desk.setPixel(x, y, qRgba(x * 6, y * 8, 200, (x + y) % 2 ? 0 : 128));
        TTablePicture picture(QSize(632, 364));
        picture.SetDeskBitmap(desk);
        picture.RedrawTable(MakeState({ {}, { 1, 2, 3 }, { 5, 6 } }), m_cards, true, m_outer);
        picture.RedrawTable(MakeState({ {}, {} }), m_cards, true, m_outer);
        const QImage& table = picture.TableBitmap();
        for (int y = 0; y < 364; y += 7)
            for (int x = 0; x < 632; x += 5) {
                const QRgb stored = desk.pixel(x % 40, y % 30);
                QCOMPARE(table.pixel(x, y), qRgb(qRed(stored), qGreen(stored), qBlue(stored)));
            }
    }
};

QTEST_MAIN(PresentationTest)
#include "PresentationTest.moc"
