// The window as it opens: its parts, texts, fonts, menu and options, the first design and the
// title banner, and the message about a missing background tile.
#include "EventCounter.h"
#include "KeyColour.h"
#include "MainWindowTestCase.h"
#include "Panel.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

const QRgb kGreen = qRgb(0, 0x80, 0);

int CountPixels(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TALVEI_REQUIRE_DESIGNS(); }

    void startState_data()
    {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : { 1, 2, 3, 4, 5, 6, 7, 8 })
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    // Idle with its texts, both options and the coloured table ticked, one of designs 1..5, the
    // hand hidden, and the title banner on the table.
    void startState()
    {
        QFETCH(quint64, seed);
        TMainWindowFixture fixture(true, seed);
        TMainFrm& window = fixture.window();
        QVERIFY(fixture.messages.isEmpty());
        QCOMPARE(int(window.Stage()), int(TStage::Idle));
        QCOMPARE(window.findChild<TPanel*>(QStringLiteral("MessagePanel"))->text(),
            QStringLiteral("Новая игра (F5)"));
        auto* ok = window.findChild<QPushButton*>(QStringLiteral("ActionButton"));
        QCOMPARE(ok->text(), QStringLiteral("Старт"));
        QVERIFY(ok->isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("Игра в \"Тальвеи\" ver.2.5"));
        for (const char* item : { "SoundAction", "AnimationAction", "ClothAction" })
            QVERIFY(window.findChild<QAction*>(QLatin1String(item))->isChecked());
        QVERIFY(!window.findChild<QAction*>(QStringLiteral("RandomDesignAction"))->isChecked());
        QAction* design
            = window.findChild<QActionGroup*>(QStringLiteral("DesignGroup"))->checkedAction();
        QVERIFY(design);
        const int tag = design->property("Tag").toInt();
        QVERIFY(tag >= 1 && tag <= 5);
        QCOMPARE(window.CardPictures().Height(), tag == 5 ? 96 : 110);
        for (int n = 1; n <= 36; ++n)
            QVERIFY(!window.Cards(n)->isVisible());
        QVERIFY(CountPixels(window.TableBitmap(), qRgb(0, 0, 255)) > 500);
    }

    // The window says once that its first frame is out, after that frame: by then the first
    // design's pictures, which wait for it, have been read. Later paints say nothing more.
    void firstFrameShownOnce()
    {
        TMainWindowFixture fixture;
        TMainFrm& window = fixture.window();
        QList<bool> designReadAtSignal;
        connect(&window, &TMainFrm::FirstFrameShown, this, [&designReadAtSignal, &window] {
            designReadAtSignal << window.CardPictures().HasFaces();
        });
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(designReadAtSignal.size(), 1);
        QVERIFY(designReadAtSignal[0]);

        QWidget* table = window.findChild<QWidget*>(QStringLiteral("ClientArea"));
        QVERIFY(table);
        TEventCounter paints(table, QEvent::Paint);
        window.StartNewGame();
        window.FormPaint();
        QVERIFY(paints.Count > 0);
        // The signal is posted from the paint: once what is posted has been delivered, a second
        // one would be here.
        QCoreApplication::processEvents();
        QCOMPARE(designReadAtSignal.size(), 1);
    }

    // The title is centred with the outer size of the window as shown, frame included, as the
    // end-of-game banners are; not with the size before the window had its frame.
    void titleBannerPlacedWithTheFrame()
    {
        TMainWindowFixture fixture;
        TMainFrm& window = fixture.window();
        QVERIFY2(window.frameGeometry().size() != window.size(), "the window has no frame here");
        TTablePicture expected(window.TableBitmap().size());
        expected.SetDeskBitmap(TMainWindowFixture::Tile());
        window.BackBitmap(); // the design read in full
        expected.RedrawTable(window.State(), window.CardPictures(), true, window.OuterSize());
        expected.ShowBanner(QStringLiteral("\"Тальвеи\""), window.OuterSize());
        QVERIFY(expected.TableBitmap() == window.TableBitmap());
    }

    // The places and fonts of the form, fonts as pixel sizes of their 96-dpi points.
    void layout()
    {
        TMainWindowFixture fixture;
        TMainFrm& window = fixture.window();
        QCOMPARE(window.centralWidget()->size(), QSize(632, 414));
        QCOMPARE(window.TableBitmap().size(), QSize(632, 364));
        auto* ok = window.findChild<QPushButton*>(QStringLiteral("ActionButton"));
        QCOMPARE(ok->geometry(), QRect(490, 313, 140, 50));
        QCOMPARE(ok->font().pixelSize(), 24);
        QVERIFY(ok->font().italic());
        QCOMPARE(ok->palette().color(QPalette::ButtonText), QColor(0x80, 0, 0));
        QCOMPARE(ok->property("Tag").toInt(), 0);
        auto* panel = window.findChild<TPanel*>(QStringLiteral("MessagePanel"));
        QCOMPARE(panel->geometry(), QRect(0, 364, 632, 50));
        QCOMPARE(panel->font().pixelSize(), 32);
        QVERIFY(panel->font().italic() && panel->font().underline());
        QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
        QVERIFY(window.OuterSize().height() > 414); // the menu bar is part of the outer size
    }

    // The hands have their fingertip at (6, 0); the panel and the menu keep the arrow rather than
    // the table's closed hand.
    void cursors()
    {
        TMainWindowFixture fixture;
        TMainFrm& window = fixture.window();
        auto hand = [](QWidget* part) {
            return part->cursor().shape() == Qt::BitmapCursor
                    && part->cursor().hotSpot() == QPoint(6, 0)
                ? part->cursor().pixmap().toImage()
                : QImage();
        };
        const QImage pointing
            = hand(window.findChild<QPushButton*>(QStringLiteral("ActionButton")));
        const QImage closed = hand(window.centralWidget());
        QVERIFY(!pointing.isNull() && !closed.isNull());
        QVERIFY(pointing != closed);
        QCOMPARE(hand(window.Cards(17)), pointing);
        QCOMPARE(window.findChild<TPanel*>(QStringLiteral("MessagePanel"))->cursor().shape(),
            Qt::ArrowCursor);
        QCOMPARE(window.menuBar()->cursor().shape(), Qt::ArrowCursor);
    }

    void menu_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<int>("tag");
        QTest::newRow("NewGameAction") << "NewGameAction"
                                       << "Новая игра"
                                       << "F5" << 0;
        QTest::newRow("DiscardsAction") << "DiscardsAction"
                                        << "Сброшенные..."
                                        << "F2" << 0;
        QTest::newRow("ExitAction") << "ExitAction"
                                    << "Выход"
                                    << "Esc" << 0;
        QTest::newRow("SoundAction") << "SoundAction"
                                     << "Звук"
                                     << "" << 0;
        QTest::newRow("AnimationAction") << "AnimationAction"
                                         << "Анимация"
                                         << "" << 0;
        QTest::newRow("ClothAction") << "ClothAction"
                                     << "Цветной стол"
                                     << "" << 0;
        for (int i = 1; i <= 5; ++i) {
            const QString name = QStringLiteral("Design%1Action").arg(i);
            QTest::newRow(qPrintable(name))
                << name << QStringLiteral("Колода № %1").arg(i) << "" << i;
        }
        QTest::newRow("RandomDesignAction") << "RandomDesignAction"
                                            << "Случайный выбор"
                                            << "" << 0;
        QTest::newRow("AboutAction") << "AboutAction"
                                     << "О программе..."
                                     << "" << 0;
    }
    void menu()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(int, tag);
        TMainWindowFixture fixture;
        auto* item = fixture.window().findChild<QAction*>(name);
        QVERIFY(item);
        QCOMPARE(item->text(), text);
        QCOMPARE(item->shortcut(), QKeySequence(shortcut));
        QCOMPARE(item->property("Tag").toInt(), tag);
        const bool radio = tag != 0;
        QCOMPARE(item->actionGroup() != nullptr, radio);
        if (radio)
            QVERIFY(item->actionGroup()->isExclusive());
    }

    // Without Desk.bmp: one message box with the application's title, before the window shows,
    // then a playable window whose table stays plain green even with the coloured table ticked.
    void missingTile()
    {
        // One line on standard error names the folder the tile was looked for in.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^talvei: no readable Desk\\.bmp in /.+ \\(the "
                                              "table tile is read from the folder the game is "
                                              "started in\\)$")));
        TMainWindowFixture fixture(false);
        QCOMPARE(fixture.messages,
            QStringList {
                QStringLiteral("Тальвеи ver.2: Не найден рисунок фона - файл \"Desk.bmp\"") });
        TMainFrm& window = fixture.window();
        QVERIFY(window.findChild<QAction*>(QStringLiteral("ClothAction"))->isChecked());
        window.StartNewGame();
        const QImage& table = window.TableBitmap();
        QCOMPARE(table.pixel(0, 0), kGreen);
        QCOMPARE(table.pixel(631, 363), kGreen);
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
