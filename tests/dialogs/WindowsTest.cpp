#include "AboutBox.h"
#include "AboutSettings.h"
#include "DiscardsWindow.h"
#include "EventCounter.h"
#include "SyntheticDesign.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

const QColor kGreen(0, 128, 0);
constexpr int kCardWidth = Synthetic::kWidth;
constexpr int kCardHeight = Synthetic::kHeight;

// The made-up design's pixel (x, y) of the card's face: it tells which card lies on top.
QRgb facePixel(const TCardPictures& cards, TCardNo card, int x, int y)
{
    return cards.Face(card).pixel(x, y);
}

TCardSet cardsFrom(std::initializer_list<int> cards)
{
    TCardSet set;
    for (int card : cards)
        set.add(card);
    return set;
}

} // namespace

class WindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void discardsWindowFitsTheRow_data();
    void discardsWindowFitsTheRow();
    void discardsOverlapInNumberOrder_data();
    void discardsOverlapInNumberOrder();
    void aboutBoxClosesOnlyOnItsUpperPart_data();
    void aboutBoxClosesOnlyOnItsUpperPart();
    void aboutBoxDrawsTheBackAsTheTableDoes();
    void aboutBoxShowsTheAddressWhenNoBrowserStarts();
    void keysDoNotClose_data();
    void keysDoNotClose();
    void opensCentredOnTheScreen_data();
    void opensCentredOnTheScreen();
    void mouseAndCloseBoxClose_data();
    void mouseAndCloseBoxClose();
    void commandClicksAroundTheWindowAndFreesIt_data();
    void commandClicksAroundTheWindowAndFreesIt();

private:
    std::unique_ptr<ModalToolWindow> makeWindow(const QByteArray& kind, QWidget* parent = nullptr);
    QList<QUrl> m_opened;
    TCardPictures m_cards;
    QImage m_back;
};

// The windows draw in the current design, as in the game: a made-up one whose every pixel is
// known, loaded through the game's own entry.
void WindowsTest::initTestCase()
{
    m_cards = Synthetic::Pictures();
    m_back = m_cards.Back();
}

std::unique_ptr<ModalToolWindow> WindowsTest::makeWindow(const QByteArray& kind, QWidget* parent)
{
    if (kind == "about") {
        return std::make_unique<TAboutBox>(
            m_back,
            [this](const QUrl& url) {
                m_opened.append(url);
                return true;
            },
            parent);
    }
    auto window = std::make_unique<TDiscardsWindow>(m_cards, parent);
    window->ShowDiscards(cardsFrom({ 7, 20 }));
    return window;
}

static void showAndWait(QWidget* window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void WindowsTest::discardsWindowFitsTheRow_data()
{
    QTest::addColumn<quint64>("discards");
    QTest::addColumn<int>("width");

    QTest::newRow("none") << quint64(0) << 80;
    QTest::newRow("two") << quint64(cardsFrom({ 3, 4 }).mask()) << 110;
    QTest::newRow("all 36") << quint64(TCardSet::all().mask()) << 620;
}

void WindowsTest::discardsWindowFitsTheRow()
{
    QFETCH(quint64, discards);
    QFETCH(int, width);
    TDiscardsWindow window(m_cards);
    window.ShowDiscards(TCardSet::fromMask(discards));
    showAndWait(&window);
    QCOMPARE(window.windowHandle()->size(), QSize(width, 123));
    QCOMPARE(window.minimumSize(), window.maximumSize());
}

void WindowsTest::discardsOverlapInNumberOrder_data()
{
    QTest::addColumn<quint64>("discards");

    QTest::newRow("none") << quint64(0);
    QTest::newRow("two") << quint64(cardsFrom({ 30, 5 }).mask());
    QTest::newRow("scattered") << quint64(cardsFrom({ 36, 1, 17, 18, 2 }).mask());
    QTest::newRow("all 36") << quint64(TCardSet::all().mask());
}

// Card k (from 0, in card-number order) shows its leftmost 15 pixels at x = 10 + 15k, y = 5; the
// last one shows whole, its rounded corners on green; everything else is green.
void WindowsTest::discardsOverlapInNumberOrder()
{
    QFETCH(quint64, discards);
    const TCardSet cards = TCardSet::fromMask(discards);
    TDiscardsWindow window(m_cards);
    window.ShowDiscards(cards);
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);

    int x = 10;
    TCardNo last = 0;
    for (TCardNo card : cards) {
        // Rows clear of the corners, at both edges of the strip that stays in sight.
        for (QPoint p : { QPoint(0, 10), QPoint(14, 10), QPoint(0, kCardHeight - 11) })
            QCOMPARE(shown.pixel(x + p.x(), 5 + p.y()), facePixel(m_cards, card, p.x(), p.y()));
        QCOMPARE(shown.pixelColor(x, 4), kGreen);
        last = card;
        x += 15;
    }
    const int lastX = x - 15;
    if (last != 0) {
        QVERIFY(Synthetic::FaceAt(shown, lastX, 5, last, m_cards));
        QCOMPARE(shown.pixelColor(lastX + kCardWidth - 1, 5 + kCardHeight - 1), kGreen);
        QCOMPARE(shown.pixelColor(lastX + kCardWidth, 50), kGreen);
    }
    QCOMPARE(shown.pixelColor(9, 50), kGreen);
    QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1), kGreen);
    QCOMPARE(shown.pixelColor(10, 5 + kCardHeight), kGreen);
}

void WindowsTest::aboutBoxClosesOnlyOnItsUpperPart_data()
{
    QTest::addColumn<QPoint>("place"); // in the box's client area
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("opensSite");

    QTest::newRow("green area") << QPoint(40, 150) << true << false;
    QTest::newRow("card back") << QPoint(40, 40) << true << false;
    QTest::newRow("TitleLabel") << QPoint(156 + 85, 8 + 10) << true << false;
    QTest::newRow("AuthorLabel") << QPoint(164 + 5, 33 + 8) << true << false;
    QTest::newRow("PlaceAndYearLabel") << QPoint(184 + 5, 61 + 8) << true << false;
    QTest::newRow("ContactPanel edge") << QPoint(88 + 1, 80 + 50) << false << false;
    QTest::newRow("ContactPanel inside") << QPoint(88 + 300, 80 + 10) << false << false;
    QTest::newRow("EmailCaption") << QPoint(88 + 7 + 5, 80 + 8 + 8) << false << false;
    QTest::newRow("EmailField") << QPoint(88 + 20 + 5, 80 + 29 + 12) << false << false;
    QTest::newRow("WebCaption") << QPoint(88 + 7 + 5, 80 + 56 + 8) << false << false;
    QTest::newRow("WebField") << QPoint(88 + 20 + 5, 80 + 77 + 12) << false << false;
    QTest::newRow("VisitSiteButton") << QPoint(88 + 211 + 48, 80 + 75 + 11) << false << true;
}

void WindowsTest::aboutBoxClosesOnlyOnItsUpperPart()
{
    QFETCH(QPoint, place);
    QFETCH(bool, closes);
    QFETCH(bool, opensSite);
    m_opened.clear();
    const auto box = makeWindow("about");
    showAndWait(box.get());
    QCOMPARE(box->windowHandle()->size(), QSize(409, 191));

    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, place);
    QTRY_COMPARE(box->isVisible(), !closes);
    if (opensSite)
        QCOMPARE(m_opened, QList<QUrl> { QUrl(QString::fromUtf8(AboutSettings::WebAddress)) });
    else
        QVERIFY(m_opened.isEmpty());
}

// The back at (5, 5), its key colour (the rounded corners, and one pixel inside) left on green.
void WindowsTest::aboutBoxDrawsTheBackAsTheTableDoes()
{
    TAboutBox box(m_back, [](const QUrl&) { return true; });
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);

    QVERIFY(Synthetic::PictureAt(shown, 5, 5, m_back));
    QCOMPARE(shown.pixelColor(5, 5), kGreen);
    QCOMPARE(shown.pixelColor(5 + kCardWidth - 1, 5), kGreen);
    QCOMPARE(shown.pixelColor(5, 5 + kCardHeight - 1), kGreen);
    QCOMPARE(shown.pixelColor(5 + kCardWidth / 2, 5 + kCardHeight / 2), kGreen);
    QCOMPARE(shown.pixelColor(4, 50), kGreen);
}

// A desktop without a browser: the address comes in a box of its own, and the About box stays.
void WindowsTest::aboutBoxShowsTheAddressWhenNoBrowserStarts()
{
    TAboutBox box(m_back, [](const QUrl&) { return false; });
    showAndWait(&box);
    QString shown;
    QTimer::singleShot(100, this, [&shown] {
        if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = message->windowTitle() + QStringLiteral(": ") + message->text();
            message->accept();
        }
    });
    QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, QPoint(88 + 211 + 48, 80 + 75 + 11));
    QTRY_COMPARE(
        shown, QStringLiteral("Тальвеи ver.2: ") + QString::fromUtf8(AboutSettings::WebAddress));
    QVERIFY(box.isVisible());
}

void WindowsTest::keysDoNotClose_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("key");

    for (const QByteArray kind : { "about", "discards" }) {
        QTest::addRow("%s, Esc", kind.constData()) << kind << int(Qt::Key_Escape);
        QTest::addRow("%s, Return", kind.constData()) << kind << int(Qt::Key_Return);
        QTest::addRow("%s, keypad Enter", kind.constData()) << kind << int(Qt::Key_Enter);
    }
}

// The main window's Esc ends the program: the key must stop at the secondary window.
void WindowsTest::keysDoNotClose()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, key);
    QWidget mainWindow;
    QAction exitCommand(QStringLiteral("Exit"));
    exitCommand.setShortcut(Qt::Key_Escape);
    mainWindow.addAction(&exitCommand);
    int exits = 0;
    connect(&exitCommand, &QAction::triggered, this, [&exits] { ++exits; });
    mainWindow.resize(300, 200);
    showAndWait(&mainWindow);

    const auto window = makeWindow(kind, &mainWindow);
    showAndWait(window.get());
    QTRY_VERIFY(window->isActiveWindow());
    TEventCounter presses(window.get(), QEvent::KeyPress);
    QTest::keyClick(window->windowHandle(), Qt::Key(key));
    QCOMPARE(presses.Count, 1);
    // Whatever the key left to do later is done now: a close or the main window's command would
    // have happened.
    QCoreApplication::processEvents();
    QVERIFY(window->isVisible());
    QCOMPARE(exits, 0);
}

void WindowsTest::opensCentredOnTheScreen_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("discards") << QByteArray("discards");
    QTest::newRow("about") << QByteArray("about");
}

// Centred on the screen, not over the main window (where a dialog opens by default).
void WindowsTest::opensCentredOnTheScreen()
{
    QFETCH(QByteArray, kind);
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 300, 200);
    showAndWait(&mainWindow);
    const auto window = makeWindow(kind, &mainWindow);
    showAndWait(window.get());
    // A Wayland compositor places windows itself and tells no client where: there the window
    // opens over its parent wherever the compositor puts it, and no position can be read back.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        QSKIP("window positions cannot be read back on Wayland");
    const QPoint offCentre
        = window->geometry().center() - window->screen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 4,
        qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
}

void WindowsTest::mouseAndCloseBoxClose_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<bool>("byCloseBox");

    QTest::newRow("discards, click on a card") << QByteArray("discards") << false;
    QTest::newRow("discards, close box") << QByteArray("discards") << true;
    QTest::newRow("about, close box") << QByteArray("about") << true;
}

void WindowsTest::mouseAndCloseBoxClose()
{
    QFETCH(QByteArray, kind);
    QFETCH(bool, byCloseBox);
    const auto window = makeWindow(kind);
    showAndWait(window.get());
    if (byCloseBox)
        window->windowHandle()->close(); // what the window manager's close box asks for
    else
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(30, 60));
    QTRY_VERIFY(!window->isVisible());
}

void WindowsTest::commandClicksAroundTheWindowAndFreesIt_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("discards") << QByteArray("discards");
    QTest::newRow("about") << QByteArray("about");
}

// The command: one click just before the window shows, one just after it has closed, and the
// window gone by the time the command returns.
void WindowsTest::commandClicksAroundTheWindowAndFreesIt()
{
    QFETCH(QByteArray, kind);
    QWidget mainWindow;
    int clicks = 0;
    int clicksWhileOpen = -1;
    QPointer<QWidget> shown;
    QTimer::singleShot(100, this, [&] {
        shown = QApplication::activeModalWidget();
        clicksWhileOpen = clicks;
        if (shown)
            QTest::mouseClick(shown->windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
    });
    const auto click = [&clicks] { ++clicks; };
    if (kind == "about")
        TAboutBox::ShowModalFor(m_back, &mainWindow, click);
    else
        TDiscardsWindow::ShowModalFor(cardsFrom({ 9 }), m_cards, &mainWindow, click);

    QCOMPARE(clicksWhileOpen, 1);
    QCOMPARE(clicks, 2);
    QVERIFY(shown.isNull());
}

QTEST_MAIN(WindowsTest)
#include "WindowsTest.moc"
