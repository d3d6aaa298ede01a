// What a screen reader is told while whole games are played by keys: every move of the computer,
// every change of the stage and the end of each game come as a notification that names what
// happened, and the table's description is reported whenever it changes. Runs with Qt's
// accessibility switched on (with_accessibility_bus.sh), so that every event reaches the handler.
#include "CardNames.h"
#include "KeyPlayer.h"
#include "MainWindowTestCase.h"

#include <QAccessible>
#include <QTest>

#include <vector>

namespace {

struct TRecorded
{
    QAccessible::Event type;
    QAccessible::Role role;
    QString object; // the object's name in the window
    QString name;
    QString description;
};

std::vector<TRecorded> recorded;

void Record(QAccessibleEvent* event)
{
    QAccessibleInterface* face = event->accessibleInterface();
    if (!face)
        return;
    recorded.push_back(
        { event->type(), face->role(), event->object() ? event->object()->objectName() : QString(),
            face->text(QAccessible::Name), face->text(QAccessible::Description) });
}

// The notifications of the move, as Orca speaks them: shown again, with the news as the name.
QStringList News()
{
    QStringList news;
    for (const TRecorded& e : recorded)
        if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification)
            news << e.name;
    return news;
}

// A sentence of the news that begins with "Противник" and names the card in either case.
bool ComputerCardTold(const QStringList& news, TCardNo card)
{
    for (const QString& piece : news)
        for (const QString& sentence : piece.split(QStringLiteral(". ")))
            if (sentence.startsWith(QStringLiteral("Противник"))
                && (sentence.contains(CardName(card))
                    || sentence.contains(CardNameInstrumental(card))))
                return true;
    return false;
}

// What each text of the message panel, that is each stage, must be told as.
QString StageSentence(const QString& panel)
{
    if (panel == QStringLiteral("Ваш ход..."))
        return QStringLiteral("Ваш ход.");
    if (panel == QStringLiteral("Ход противника. Отбивайтесь..."))
        return QStringLiteral("Отбивайтесь.");
    if (panel == QStringLiteral("Беру. Добавляйте..."))
        return QStringLiteral("Противник берёт.");
    return QStringLiteral("Счёт: побед"); // "Новая игра (F5)": a game has ended
}

QString TableDescription(TMainFrm& window)
{
    QWidget* table = window.findChild<QWidget*>(QStringLiteral("ClientArea"));
    return QAccessible::queryAccessibleInterface(table)->text(QAccessible::Description);
}

// Empty when the move's events tell everything the move changed.
QString Untold(TMainFrm& window, const TGameState& before, const QString& tableBefore)
{
    const QStringList news = News();
    for (const QString& piece : news)
        if (piece.isEmpty())
            return QStringLiteral("an empty notification");
    const QString all = news.join(u' ');
    for (TCardNo card : before.Hands[kComputerSeat] & ~window.State().Hands[kComputerSeat])
        if (!ComputerCardTold(news, card))
            return QStringLiteral("the computer's %1 in \"%2\"").arg(CardName(card), all);
    for (const TRecorded& e : recorded)
        if (e.type == QAccessible::NameChanged && e.object == QStringLiteral("MessagePanel")
            && !all.contains(StageSentence(e.name)))
            return QStringLiteral("stage \"%1\" in \"%2\"").arg(e.name, all);
    const QString table = TableDescription(window);
    if (table != tableBefore) {
        const auto told = std::find_if(recorded.rbegin(), recorded.rend(), [](const TRecorded& e) {
            return e.type == QAccessible::DescriptionChanged && e.object == "ClientArea";
        });
        if (told == recorded.rend() || told->description != table)
            return QStringLiteral("the table's new description \"%1\"").arg(table);
    }
    return {};
}

} // namespace

class AnnouncementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TALVEI_REQUIRE_DESIGNS();
        QAccessible::installUpdateHandler(Record);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    void wholeGames_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::newRow("seed 31") << quint64(31);
        QTest::newRow("seed 32") << quint64(32);
    }
    void wholeGames()
    {
        QFETCH(quint64, seed);
        TMainWindowFixture fixture(true, seed);
        TMainFrm& window = fixture.window();
        // Qt's bridge switches accessibility on once it has found the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        TKeyPlayer player(window);

        recorded.clear();
        player.PressActionButton(); // "Старт"
        const TGameState& state = window.State();
        QVERIFY(News().join(u' ').contains(
            QStringLiteral("Новая игра. Козыри — %1, под колодой %2.")
                .arg(SuitName(SuitOf(state.Deck[1])), CardName(state.Deck[1]))));
        int moves = 0;
        while (window.Stage() != TStage::Idle) {
            QVERIFY2(++moves < 400, "the game does not end");
            const TGameState before = window.State();
            const QString tableBefore = TableDescription(window);
            recorded.clear();
            const QString move = player.PlayMove();
            const QString untold = Untold(window, before, tableBefore);
            QVERIFY2(untold.isEmpty(), qPrintable(move + QStringLiteral(": not told: ") + untold));
        }
        QVERIFY(News().join(u' ').contains(
            QStringLiteral("Счёт: побед %1, поражений %2.").arg(state.Wins).arg(state.Losses)));
    }
};

QTEST_MAIN(AnnouncementTest)
#include "AnnouncementTest.moc"
