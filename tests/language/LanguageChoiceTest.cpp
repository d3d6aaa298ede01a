// Which language a run speaks, and what the catalogues make of the texts: the desktop's list of
// languages, the option's names, the plural forms of both languages, and English sentences with
// their cards and counts where English grammar puts them.
#include "CardNames.h"
#include "Cards.h"
#include "GameTexts.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(TLanguage)
Q_DECLARE_METATYPE(std::optional<TLanguage>)

namespace {

TCardSet Cards(std::initializer_list<int> cards)
{
    TCardSet set;
    for (int card : cards)
        set.add(card);
    return set;
}

} // namespace

class LanguageChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void desktopLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<TLanguage>("language");
        QTest::newRow("Russian") << QStringList { "ru-RU", "ru" } << TLanguage::Russian;
        QTest::newRow("English") << QStringList { "en-US", "en" } << TLanguage::English;
        QTest::newRow("British") << QStringList { "en-GB" } << TLanguage::English;
        QTest::newRow("German") << QStringList { "de-DE", "de" } << TLanguage::Russian;
        QTest::newRow("the C locale") << QStringList { "C" } << TLanguage::Russian;
        QTest::newRow("nothing at all") << QStringList {} << TLanguage::Russian;
        QTest::newRow("French, then English")
            << QStringList { "fr-FR", "en" } << TLanguage::English;
        QTest::newRow("Ukrainian, then Russian")
            << QStringList { "uk-UA", "ru-RU" } << TLanguage::Russian;
        QTest::newRow("Russian before English")
            << QStringList { "ru-RU", "en-US" } << TLanguage::Russian;
    }
    void desktopLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(TLanguage, language);
        QCOMPARE(TTranslations::DesktopLanguage(uiLanguages), language);
    }

    void named_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<std::optional<TLanguage>>("language");
        QTest::newRow("ru") << "ru" << std::optional(TLanguage::Russian);
        QTest::newRow("en") << "en" << std::optional(TLanguage::English);
        QTest::newRow("fr") << "fr" << std::optional<TLanguage>();
        QTest::newRow("empty") << "" << std::optional<TLanguage>();
        QTest::newRow("a locale's name") << "en_US" << std::optional<TLanguage>();
    }
    void named()
    {
        QFETCH(QString, code);
        QFETCH(std::optional<TLanguage>, language);
        QCOMPARE(TTranslations::Named(code), language);
    }

    // Russian's three forms come from its catalogue itself, and agree with what the program says
    // with no catalogue; English has two.
    void counts_data()
    {
        QTest::addColumn<TLanguage>("language");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("nominative");
        QTest::addColumn<QString>("accusative");
        const struct
        {
            int n;
            const char* nominative;
            const char* accusative;
            const char* english;
        } rows[] = { { 1, "1 карта", "1 карту", "1 card" }, { 2, "2 карты", "2 карты", "2 cards" },
            { 5, "5 карт", "5 карт", "5 cards" }, { 11, "11 карт", "11 карт", "11 cards" },
            { 21, "21 карта", "21 карту", "21 cards" }, { 22, "22 карты", "22 карты", "22 cards" },
            { 25, "25 карт", "25 карт", "25 cards" },
            { 111, "111 карт", "111 карт", "111 cards" } };
        for (const auto& row : rows) {
            QTest::addRow("ru %d", row.n)
                << TLanguage::Russian << row.n << QString::fromUtf8(row.nominative)
                << QString::fromUtf8(row.accusative);
            QTest::addRow("en %d", row.n)
                << TLanguage::English << row.n << row.english << row.english;
        }
    }
    void counts()
    {
        QFETCH(TLanguage, language);
        QFETCH(int, n);
        QFETCH(QString, nominative);
        QFETCH(QString, accusative);
        const TTranslations translations(language);
        QCOMPARE(
            QCoreApplication::translate("GameTexts", "%n карта", "a count of cards, nominative", n),
            nominative);
        QCOMPARE(
            QCoreApplication::translate("GameTexts", "%n карту", "a count of cards, accusative", n),
            accusative);
        QCOMPARE(GameTexts::cardCount(n), nominative);
        QCOMPARE(GameTexts::cardCountAccusative(n), accusative);
    }

    // The sentences whose cards and counts English puts elsewhere than Russian does.
    void englishSentences()
    {
        const TTranslations translations(TLanguage::English);
        TGameState state;
        state.ComputerCount = 1;
        state.DeckCount = 3;
        state.Deck[1] = 36; // the ace of hearts
        state.TrumpCards = SuitCards(SuitOf(36));
        const std::vector<TTableCard> table = { { 27, true }, { 31, false }, { 22, true } };
        QCOMPARE(GameTexts::tableDescription(state, table),
            QStringLiteral("On the table: queen of spades beaten by the king of spades; jack of "
                           "clubs not beaten. The computer has 1 card. The deck has 3 cards. "
                           "Trumps are hearts, the ace of hearts under the deck."));
        QCOMPARE(GameTexts::tableCardTip(table, 1),
            QStringLiteral("king of spades, beating the queen of spades"));
        QCOMPARE(GameTexts::hint(TDecision::Defend, TStage::PlayerDefends, 36),
            QStringLiteral("Hint: beat it with the ace of hearts."));
        QCOMPARE(GameTexts::hint(TDecision::ThrowIn, TStage::ComputerTakes, 0),
            QStringLiteral("Hint: press “No more...”."));
        QCOMPARE(GameTexts::playerTookTable(4, Cards({ 1 })),
            QStringLiteral("The computer adds: six of diamonds. You took 4 cards."));
        QCOMPARE(
            GameTexts::caption(12, 3), QStringLiteral("\"Talvei\" card game ver.2.5 Score - 12:3"));
        TGameEnd end;
        end.result = TGameResult::Won;
        end.computerCards = Cards({ 36 });
        end.wins = 1;
        QCOMPARE(GameTexts::gameOver(end),
            QStringLiteral("You win! The computer's cards: ace of hearts. Score: won 1, lost 0."));
        QCOMPARE(CardNameInstrumental(1), QStringLiteral("six of diamonds"));
        QCOMPARE(CardNameAccusative(22), QStringLiteral("jack of clubs"));
    }

    // Every hint and every stage's texts in English, with no Russian word left.
    void englishStagesAndHints()
    {
        const TTranslations translations(TLanguage::English);
        const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        for (TStage stage :
            { TStage::Idle, TStage::PlayerAttacks, TStage::PlayerDefends, TStage::ComputerTakes }) {
            for (const QString& text : { GameTexts::panelText(stage),
                     GameTexts::buttonCaption(stage), GameTexts::panelTip(stage) })
                QVERIFY2(!text.contains(cyrillic) && !text.isEmpty(), qPrintable(text));
            for (TDecision decision : { TDecision::None, TDecision::Lead, TDecision::Defend,
                     TDecision::Add, TDecision::ThrowIn })
                for (TCardNo card : { TCardNo(0), TCardNo(5), TCardNo(31) }) {
                    const QString text = GameTexts::hint(decision, stage, card);
                    QVERIFY2(!text.contains(cyrillic), qPrintable(text));
                }
        }
    }
};

QTEST_GUILESS_MAIN(LanguageChoiceTest)
#include "LanguageChoiceTest.moc"
