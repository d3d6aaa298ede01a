// The pixels of a dealt table in every design at the ratio the test runs at (QT_SCALE_FACTOR 1,
// 1.5 and 2, see CMakeLists.txt), pinned by their hashes: the table picture, the hand of card
// buttons as the window shows it, the computer's cards face up after a won game and the
// discarded-cards window. The hashes were taken from the drawing that scaled the fine sheet for
// every card in every frame, so the pictures prepared once per design and ratio are held to give
// exactly its pixels.
#include "MainWindowTestCase.h"
#include "DiscardsWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCryptographicHash>
#include <QTest>

#include <map>
#include <string>

namespace {

QByteArray Hash(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(QByteArrayView(
            reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4));
    return hash.result().toHex().left(16);
}

// Cards at places of both parities, so that every half-pixel offset at ratio 1.5 is drawn: the
// table's cards at 10, 25, 40 ..., the deck's backs at 510, 512 ..., the hand 80 apart.
const TPosition kTable { { 1, 6, 11, 16, 21, 26 }, { 2, 7, 12, 17, 22, 27 },
    { 3, 8, 13, 18, 23, 28, 33, 35 },
    { 4, 5, 9, 10, 14, 15, 19, 20, 24, 25, 29, 30, 31, 32, 34, 36 } };

// The part of a picture of ratio r that shows the logical rectangle `area`.
QImage Pixels(const QImage& picture, QRect area, qreal r)
{
    return picture.copy(QRect(QPoint(qRound(area.x() * r), qRound(area.y() * r)),
        QSize(qRound(area.width() * r), qRound(area.height() * r))));
}

} // namespace

class FramePixelsTest : public QObject
{
    Q_OBJECT

private slots:
    void pixels_data()
    {
        QTest::addColumn<int>("design");
        for (int design = 1; design <= 6; ++design)
            QTest::addRow("design %d", design) << design;
    }
    void pixels()
    {
        QFETCH(int, design);
        TALVEI_REQUIRE_DESIGNS();
        TMainWindowFixture fixture;
        TMainFrm& window = fixture.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const qreal r = window.devicePixelRatioF();
        if (design == 6) {
            window.MessagePanelDoubleClick();
        } else {
            for (QAction* item :
                window.findChild<QActionGroup*>(QStringLiteral("DesignGroup"))->actions())
                if (item->property("Tag").toInt() == design)
                    window.ChooseDesign(item);
        }
        fixture.Position(kTable, TStage::PlayerAttacks);
        window.findChild<QWidget*>(QStringLiteral("ClientArea"))->setFocus();

        QStringList hashes;
        hashes << QString::fromLatin1(Hash(window.TableBitmap()));
        // The hand over the table, left of the action button, as the window puts it together.
        const QWidget* table = window.findChild<QWidget*>(QStringLiteral("ClientArea"));
        const QRect hand(table->mapTo(&window, QPoint(0, 235)), QSize(485, 129));
        hashes << QString::fromLatin1(Hash(Pixels(window.grab().toImage(), hand, r)));

        window.PaintBackground();
        window.RevealComputerCards();
        hashes << QString::fromLatin1(Hash(window.TableBitmap()));

        TDiscardsWindow discards(window.CardPictures(), &window);
        discards.ShowDiscards(~TCardSet());
        hashes << QString::fromLatin1(Hash(discards.grab().toImage()));

        const std::string key = QStringLiteral("%1 %2").arg(r).arg(design).toStdString();
        const QString seen = hashes.join(QLatin1Char(' '));
        qInfo().noquote() << "pixels" << key.c_str() << seen;
        const auto expected = kExpected.find(key);
        QVERIFY2(expected != kExpected.end(), ("no hashes for " + key).c_str());
        QCOMPARE(seen, QString::fromStdString(expected->second));
    }

private:
    // "ratio design" -> the table, the hand, the revealed cards, the discards.
    const std::map<std::string, std::string> kExpected {
        { "1 1", "43bd83bb3454529b 5e74f0e3639569fc 7e30eb3872cfdb29 645883764ee554c1" },
        { "1 2", "06481a39bcabea47 56b3b5c8c1ea6fb5 76a7088f23479bd5 2293e673878a675b" },
        { "1 3", "31ac8c0915f780c9 6149aec1c8ccb816 c78a5211460e9592 6075ef2ec77dd2de" },
        { "1 4", "ea47d7b3b81ce080 246b1defc13d412b 4a8411f85b2ac30f c5bba51759268151" },
        { "1 5", "3972049ddacc549c 4c0f814f4f9e444c a24951b6367f8fe4 02a0ce33fc638712" },
        { "1 6", "5a229cccb7fb9652 cce49ec568e5a881 1055df0989e2adea cc89920396e6f567" },
        { "1.5 1", "4fc46f2d200f949b 0d4df929f1b06afb 73bbc5b0e4770d9c b23309b50762883c" },
        { "1.5 2", "98df478abadceede 3dc53a4a8a750f30 f21b07b3e6b906ca 2ed8d9cc698cdda4" },
        { "1.5 3", "375d913dd5984c7b f77798f6759e0269 040ce77a91ef7736 da9ed7759ab433e3" },
        { "1.5 4", "08c0032fb44d66ae d5f7db326bdb7e4e 49cc5470ad046324 6af6611d700e436a" },
        { "1.5 5", "170f46e7b55b3367 65e3f4001c246f41 6c46d9d38c64b7b2 20a71f54ad30dd17" },
        { "1.5 6", "0b31425c7590be49 24457dec12358e9d b09590f4965c3b29 d9251f09e5bba160" },
        { "2 1", "ba74f63ed1a308e9 f8cff704c966a22e b652fc9a4c0057d2 c449eb43ee8ca920" },
        { "2 2", "e9e070d4bbe3ba94 a6f88932fe0cd013 9c13883fceec86b8 9943e58e9f0b6bd7" },
        { "2 3", "b74db4c8ca3614b5 9263c2fc0961f9f7 f7dfd5ec000d3b63 db65982674d98601" },
        { "2 4", "9cc798634b48ca86 2c5ccd04dd9de85c 35edb48143c6e704 a764a25d70dddb40" },
        { "2 5", "cee6639afef05738 2bb02eb94352e25d 8aba5d8e6d4e18a8 b13743a82d92b39a" },
        { "2 6", "3f2f3f1a2175073b 4430545cf23a490d e985115c12726a09 f0e384c26fab644f" },
    };
};

QTEST_MAIN(FramePixelsTest)
#include "FramePixelsTest.moc"
