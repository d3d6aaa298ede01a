#include "MainWin.h"
#include "MainWindowTestCase.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs `look` on the modal window the command opens, then closes it with a click on its top-left
// corner (green in both windows). Returns once the command has returned.
void RunCommand(TMainFrm& window, const char* item, const std::function<void(QWidget*)>& look)
{
    QTimer::singleShot(100, &window, [look] {
        QWidget* shown = QApplication::activeModalWidget();
        QVERIFY(shown);
        look(shown);
        QTest::mouseClick(shown->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
    });
    window.findChild<QAction*>(QString::fromLatin1(item))->trigger();
}

// The picture the discarded-cards window must show: the cards on green, 15 pixels apart.
QImage ExpectedDiscards(TCardSet discards, const TCardPictures& cards)
{
    QImage picture(80 + 15 * discards.count(), 123, QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 0));
    QPainter canvas(&picture);
    QPoint at(10, 5);
    for (TCardNo card : discards) {
        cards.DrawFace(canvas, at, card);
        at.rx() += 15;
    }
    return picture;
}

} // namespace

// The main window's two commands that open the secondary windows, with the real card pictures.
class MenuCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { TALVEI_REQUIRE_DESIGNS(); }

    void clickAsTheWindowOpensAndCloses_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<bool>("soundOn");
        for (const char* item : { "DiscardsAction", "AboutAction" }) {
            QTest::addRow("%s, sound on", item) << QByteArray(item) << true;
            QTest::addRow("%s, sound off", item) << QByteArray(item) << false;
        }
    }

    void clickAsTheWindowOpensAndCloses()
    {
        QFETCH(QByteArray, item);
        QFETCH(bool, soundOn);
        TMainWindowFixture fixture;
        if (!soundOn)
            fixture.window().findChild<QAction*>(QStringLiteral("SoundAction"))->trigger();
        fixture.cues.cues.clear();

        QStringList cuesWhileOpen;
        RunCommand(fixture.window(), item, [&](QWidget*) { cuesWhileOpen = fixture.cues.cues; });
        const QStringList click { QStringLiteral("Click.wav") };
        QCOMPARE(cuesWhileOpen, soundOn ? click : QStringList());
        QCOMPARE(fixture.cues.cues, soundOn ? click + click : QStringList());
    }

    void discardsWindowShowsTheGamesDiscards()
    {
        TMainWindowFixture fixture;
        TGameState state = fixture.window().State();
        for (int card : { 3, 4, 20, 36 })
            state.Discards.add(card);
        fixture.window().Game().SetPosition(state, TStage::Idle);

        QImage shown;
        RunCommand(fixture.window(), "DiscardsAction", [&](QWidget* window) {
            shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        });
        QCOMPARE(shown, ExpectedDiscards(state.Discards, fixture.window().CardPictures()));
    }

    // The About box shows the back of the design in use, also after a change of design.
    void aboutBoxShowsTheBackInUse()
    {
        TMainWindowFixture fixture;
        fixture.window().findChild<QAction*>(QStringLiteral("Design5Action"))->trigger();
        const QImage back = fixture.window().BackBitmap();
        QImage expected(back.size(), QImage::Format_RGB32);
        expected.fill(QColor(0, 128, 0));
        QPainter(&expected).drawImage(0, 0, back);

        QImage shown;
        RunCommand(fixture.window(), "AboutAction", [&](QWidget* box) {
            shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        });
        QCOMPARE(shown.copy(QRect(QPoint(5, 5), back.size())), expected);
    }
};

QTEST_MAIN(MenuCommandsTest)
#include "MenuCommandsTest.moc"
