// Which language a run speaks, and what the catalogues make of the texts: the desktop's list of
// languages, the option's names, the plural forms of every language, and sentences with their
// cards and counts where each language's grammar puts them.
#include "CardIndices.h"
#include "CardNames.h"
#include "Cards.h"
#include "DeckImages.h"
#include "GameTexts.h"
#include "ScriptHelp.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

// Checks which language is chosen and what each language's texts then say. Most tests are tables:
// a _data slot lists the rows, and the slot of the same name fetches one row, creates a local
// TTranslations for its language and compares the texts asked for while that object lives. The
// choice of language is checked on lists and strings handed in by the rows. The sentences are
// built from small hand-made game states, and the deck pictures are compared pixel by pixel with
// those loaded in Russian. The optional language is registered with Qt's type system here so that
// it can be a column of such a table.
Q_DECLARE_METATYPE(std::optional<TLanguage>)

namespace {

// Lets a test write a set as a braced list, as in Cards({ 36 }) for the ace of hearts alone. The
// numbers go to the set as they are, so the caller keeps them within 1..kCardCount.
TCardSet Cards(std::initializer_list<int> cards)
{
    TCardSet set;
    for (int card : cards)
        set.add(card);
    return set;
}

// The same picture, give or take a few steps of a colour channel: a face sheet's GIF palette is
// chosen for the whole sheet, so other letters elsewhere on it shift its shades a little.
bool Alike(const QImage& a, const QImage& b, int shades)
{
    // The sizes must be settled first: the loops below run over the first picture's rows and
    // columns and read the second at the same places.
    if (a.size() != b.size())
        return false;
    // Both are brought to one format with unpremultiplied alpha, so that the four channels are
    // compared on the same 0..255 scale however each picture was stored.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            // The limit holds for each channel by itself and is inclusive: with shades at 48 a
            // difference of 48 passes and one of 49 fails. With 0 the pixels must be equal, alpha
            // included. One pixel over the limit decides the whole picture.
            if (std::abs(qRed(p) - qRed(q)) > shades || std::abs(qGreen(p) - qGreen(q)) > shades
                || std::abs(qBlue(p) - qBlue(q)) > shades
                || std::abs(qAlpha(p) - qAlpha(q)) > shades)
                return false;
        }
    // Two empty pictures also end here, since their sizes agree and the loops have nothing to
    // visit.
    return true;
}

} // namespace

// Qt Test runs each private slot, and one with a _data partner once for every row. The names and
// types in QFETCH must match those given to addColumn, or the row fails when it runs.
class LanguageChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    // The desktop's names come in order of preference. The first whose language is offered wins,
    // whatever its region, so "de-AT" gives "de". Names of languages not offered are passed over
    // rather than ending the search: "be-BY", "de-DE" gives "de". Russian is the answer when the
    // list yields nothing, as for "C", an empty list or French alone.
    void desktopLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::newRow("Russian") << QStringList { "ru-RU", "ru" } << "ru";
        QTest::newRow("English") << QStringList { "en-US", "en" } << "en";
        QTest::newRow("British") << QStringList { "en-GB" } << "en";
        QTest::newRow("German") << QStringList { "de-DE", "de" } << "de";
        QTest::newRow("Austrian") << QStringList { "de-AT" } << "de";
        QTest::newRow("Ukrainian") << QStringList { "uk-UA" } << "uk";
        QTest::newRow("the C locale") << QStringList { "C" } << "ru";
        QTest::newRow("nothing at all") << QStringList {} << "ru";
        QTest::newRow("French alone") << QStringList { "fr-FR", "fr" } << "ru";
        // Falling back to Russian waits for the end of the list: French is not offered, but the
        // English after it still counts.
        QTest::newRow("French, then English") << QStringList { "fr-FR", "en" } << "en";
        QTest::newRow("Ukrainian, then Russian") << QStringList { "uk-UA", "ru-RU" } << "uk";
        QTest::newRow("Belarusian, then German") << QStringList { "be-BY", "de-DE" } << "de";
        QTest::newRow("Russian before English") << QStringList { "ru-RU", "en-US" } << "ru";
        QTest::newRow("a name that is no locale") << QStringList { "xx", "de" } << "de";
    }
    void desktopLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        // The list is an argument here, so the result does not hang on the language of the desktop
        // that runs the tests.
        QCOMPARE(TTranslations::DesktopLanguage(uiLanguages), language);
    }

    // A language asked for by name must be exactly one of the offered codes. There is no trimming
    // of regions or folding of case as a help to the user: "en_US" and "DE" are both refused,
    // although the desktop's "en-US" above leads to "en".
    void named_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<std::optional<TLanguage>>("language");
        for (const char* code : { "ru", "en", "uk", "de" })
            QTest::newRow(code) << code << std::optional<TLanguage>(QString::fromLatin1(code));
        // An empty optional means the name was refused; no row expects a fallback to Russian here,
        // so the caller can tell a wrong name from a chosen language.
        QTest::newRow("fr") << "fr" << std::optional<TLanguage>();
        QTest::newRow("upper case") << "DE" << std::optional<TLanguage>();
        QTest::newRow("a path") << "../en" << std::optional<TLanguage>();
        QTest::newRow("empty") << "" << std::optional<TLanguage>();
        QTest::newRow("a locale's name") << "en_US" << std::optional<TLanguage>();
    }
    // Russian and every catalogue built in; nothing in the code lists them.
    void offered() { QCOMPARE(TTranslations::Offered(), QStringList({ "de", "en", "ru", "uk" })); }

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
        // The two text columns are the grammatical cases a count takes in a sentence: the
        // nominative, as in "1 карта", and the accusative, as in "1 карту". They differ only where
        // the noun is singular, so a mix-up of the two shows at 1 and 21.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("nominative");
        QTest::addColumn<QString>("accusative");
        // The numbers are picked for the Slavic plural rules: 1 and 21 take the singular form, 2
        // and 22 the second, 5 and 25 the third. 11 and 111 end in 1 and yet take the third form,
        // which a rule looking only at the last digit would get wrong. English and German need one
        // column each, as their noun is the same in both cases.
        const struct
        {
            int n;
            const char* nominative;
            const char* accusative;
            const char* english;
            const char* ukrainian;
            const char* ukrainianAccusative;
            const char* german;
        } rows[] = {
            { 1, "1 карта", "1 карту", "1 card", "1 карта", "1 карту", "1 Karte" },
            { 2, "2 карты", "2 карты", "2 cards", "2 карти", "2 карти", "2 Karten" },
            { 5, "5 карт", "5 карт", "5 cards", "5 карт", "5 карт", "5 Karten" },
            { 11, "11 карт", "11 карт", "11 cards", "11 карт", "11 карт", "11 Karten" },
            { 21, "21 карта", "21 карту", "21 cards", "21 карта", "21 карту", "21 Karten" },
            { 22, "22 карты", "22 карты", "22 cards", "22 карти", "22 карти", "22 Karten" },
            { 25, "25 карт", "25 карт", "25 cards", "25 карт", "25 карт", "25 Karten" },
            { 111, "111 карт", "111 карт", "111 cards", "111 карт", "111 карт", "111 Karten" },
        };
        // Every entry becomes four test rows, one per language, named like "uk 21" so that a
        // failure tells both the language and the number.
        for (const auto& row : rows) {
            QTest::addRow("ru %d", row.n) << "ru" << row.n << QString::fromUtf8(row.nominative)
                                          << QString::fromUtf8(row.accusative);
            QTest::addRow("en %d", row.n) << "en" << row.n << row.english << row.english;
            QTest::addRow("uk %d", row.n) << "uk" << row.n << QString::fromUtf8(row.ukrainian)
                                          << QString::fromUtf8(row.ukrainianAccusative);
            QTest::addRow("de %d", row.n) << "de" << row.n << row.german << row.german;
        }
    }
    void counts()
    {
        QFETCH(QString, language);
        QFETCH(int, n);
        QFETCH(QString, nominative);
        QFETCH(QString, accusative);
        // The object must have a name and come before the first text: an unnamed temporary would
        // be gone by the end of its own statement, before anything is translated.
        const TTranslations translations(language);
        // The catalogue is asked directly first, with the context, source text and remark that
        // form its key. With no catalogue Qt would only put the number into the source text and
        // give "5 карта" for 5, so the Russian rows also prove that Russian has a catalogue of its
        // own.
        QCOMPARE(
            QCoreApplication::translate("GameTexts", "%n карта", "a count of cards, nominative", n),
            nominative);
        QCOMPARE(
            QCoreApplication::translate("GameTexts", "%n карту", "a count of cards, accusative", n),
            accusative);
        // The same counts through the program's own functions, which must agree with the direct
        // lookups above.
        QCOMPARE(GameTexts::cardCount(n), nominative);
        QCOMPARE(GameTexts::cardCountAccusative(n), accusative);
    }

    // The sentences whose cards and counts another language puts elsewhere than Russian does, or
    // inflects otherwise.
    void sentences_data()
    {
        // The expected texts stand in the order in which sentences() collects them, nine for each
        // language. A text added there needs an entry at the same place in every row here.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("en") << "en"
                            << QStringList {
                                   "On the table: queen of spades beaten by the king of spades; "
                                   "jack of clubs not beaten. The computer has 1 card. The deck "
                                   "has 3 cards. Trumps are hearts, the ace of hearts under the "
                                   "deck.",
                                   "king of spades, beating the queen of spades",
                                   "Hint: beat it with the ace of hearts.",
                                   "Hint: press “No more...”.",
                                   "The computer adds: six of diamonds. You took 4 cards.",
                                   "\"Talvei\" card game ver.2.5 Score - 12:3",
                                   "You win! The computer's cards: ace of hearts. Score: won 1, "
                                   "lost 0.",
                                   "six of diamonds",
                                   "jack of clubs",
                               };
        // Ukrainian inflects the card by its part in the sentence: the ace is "туз чирв" on its
        // own but "тузом чирв" in the hint to beat with it. The last two entries check the
        // instrumental and the accusative by themselves, "шісткою бубон" and "валета треф".
        QTest::newRow("uk") << "uk"
                            << QStringList {
                                   "На столі: дама пік побита королем пік; валет треф не побитий. "
                                   "У суперника 1 карта. У колоді 3 карти. Козирі — чирви, під "
                                   "колодою туз чирв.",
                                   "король пік, б’є карту «дама пік»",
                                   "Підказка: бийте тузом чирв.",
                                   "Підказка: натисніть «Усе, нема...».",
                                   "Суперник підкидає: шістка бубон. Ви забрали 4 карти.",
                                   "Гра в \"Тальвеї\" ver.2.5 Рахунок - 12:3",
                                   "Перемога! Карти суперника: туз чирв. Рахунок: перемог 1, "
                                   "поразок 0.",
                                   "шісткою бубон",
                                   "валета треф",
                               };
        // German joins suit and rank in one word and mostly leaves it unchanged, but the jack has
        // an accusative of its own: "Kreuz-Bube" on the table, "Kreuz-Buben" as the last entry.
        QTest::newRow("de") << "de"
                            << QStringList {
                                   "Auf dem Tisch: Pik-Dame geschlagen mit Pik-König; Kreuz-Bube "
                                   "nicht geschlagen. Der Computer hat 1 Karte. Im Stapel: 3 "
                                   "Karten. Trumpf ist Herz, unter dem Stapel liegt Herz-Ass.",
                                   "Pik-König, schlägt Pik-Dame",
                                   "Tipp: Schlagen Sie mit Herz-Ass.",
                                   "Tipp: Drücken Sie „Keine mehr...“.",
                                   "Der Computer legt nach: Karo-Sechs. Sie haben 4 Karten "
                                   "genommen.",
                                   "Kartenspiel \"Talvei\" ver.2.5 Stand - 12:3",
                                   "Gewonnen! Die Karten des Computers: Herz-Ass. Stand: 1 "
                                   "gewonnen, 0 verloren.",
                                   "Karo-Sechs",
                                   "Kreuz-Buben",
                               };
    }
    void sentences()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        const TTranslations translations(language);
        TGameState state;
        // One card in the computer's hand and three in the deck make the same sentence use two
        // plural forms: "1 карта" and "3 карти" in Ukrainian.
        state.Counts[kComputerSeat] = 1;
        state.DeckCount = 3;
        // The card at index 1 is the one the description names as lying under the deck. The trump
        // suit is taken from the same card, so the two parts of the sentence agree on hearts.
        state.Deck[1] = 36; // the ace of hearts
        state.TrumpCards = SuitCards(SuitOf(36));
        // The computer's queen of spades, the player's king of spades on it, then the computer's
        // jack of clubs with no answer. The flag is true for the computer's cards. With no roles
        // given, the expected text pairs the cards by their order on the table.
        const std::vector<TTableCard> table = { { 27, true }, { 31, false }, { 22, true } };
        // Only the wins are set; the expected "lost 0" relies on the other count starting at zero.
        TGameEnd end;
        end.result = TGameResult::Won;
        end.computerCards = Cards({ 36 });
        end.wins = 1;
        // The index given to tableCardTip counts from 0, so 1 is the king that beats the queen. In
        // the second hint card 0 means that there is no card to play, and the text names the
        // button to press instead.
        const QStringList said
            = { GameTexts::tableDescription(state, table), GameTexts::tableCardTip(table, 1),
                  GameTexts::hint(TDecision::Defend, TStage::PlayerDefends, 36),
                  GameTexts::hint(TDecision::ThrowIn, TStage::ComputerTakes, 0),
                  GameTexts::playerTookTable(4, Cards({ 1 })), GameTexts::caption(12, 3),
                  GameTexts::gameOver(end), CardNameInstrumental(1), CardNameAccusative(22) };
        // A different number of texts stops the test here, before the loop can index past the end
        // of the expected list.
        QCOMPARE(said.size(), expected.size());
        for (qsizetype i = 0; i < said.size(); ++i)
            QCOMPARE(said[i], expected[i]);
    }

    // Passing the attack on, in every language: the computer's pass and the player's as the
    // screen reader hears them, the hint, the panel, a table where an answer beat the card passed
    // on (not the card before it), and the last bout with a pass each way.
    void passingSentences_data()
    {
        // Each row holds fourteen texts: seven asked for one by one, then the seven lines of the
        // last bout. The computer's pass appears in both parts, in the present tense as it happens
        // and in the past tense in the account of the bout.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ru")
            << "ru"
            << QStringList {
                   "Противник переводит семёркой бубен.",
                   "Вы перевели семёркой червей.",
                   "Подсказка: переведите семёркой бубен.",
                   "Подсказка: переведите семёркой червей (с Shift).",
                   "Отбивайтесь или переводите...",
                   "На столе: семёрка пик не побита; семёрка червей побита восьмёркой червей. У "
                   "противника 2 карты. Колода кончилась. Козыри — черви.",
                   "восьмёрка червей, бьёт карту «семёрка червей»",
                   "Вы пошли семёркой пик.",
                   "Противник перевёл семёркой бубен.",
                   "Вы перевели семёркой червей.",
                   "Противник побил семёрку червей восьмёркой червей.",
                   "Противник побил семёрку бубен восьмёркой бубен.",
                   "Противник побил семёрку пик восьмёркой пик.",
                   "Бито: карты ушли в сброс.",
               };
        QTest::newRow("en")
            << "en"
            << QStringList {
                   "The computer passes the attack on with the seven of diamonds.",
                   "You passed the attack on with the seven of hearts.",
                   "Hint: pass the attack on with the seven of diamonds.",
                   "Hint: pass the attack on with the seven of hearts (hold Shift).",
                   "Defend or pass it on...",
                   "On the table: seven of spades not beaten; seven of hearts beaten by the eight "
                   "of hearts. The computer has 2 cards. The deck is used up. Trumps are hearts.",
                   "eight of hearts, beating the seven of hearts",
                   "You led the seven of spades.",
                   "The computer passed the attack on with the seven of diamonds.",
                   "You passed the attack on with the seven of hearts.",
                   "The computer beat the seven of hearts with the eight of hearts.",
                   "The computer beat the seven of diamonds with the eight of diamonds.",
                   "The computer beat the seven of spades with the eight of spades.",
                   "Beaten off: the cards went to the discards.",
               };
        // The seven of hearts appears in three forms in this row: "сімка чирв" on the table,
        // "сімкою чирв" when it passes the attack on and "сімку чирв" when it is beaten.
        QTest::newRow("uk") << "uk"
                            << QStringList {
                                   "Суперник переводить сімкою бубон.",
                                   "Ви перевели сімкою чирв.",
                                   "Підказка: переведіть сімкою бубон.",
                                   "Підказка: переведіть сімкою чирв (із Shift).",
                                   "Відбивайтеся або переводьте...",
                                   "На столі: сімка пік не побита; сімка чирв побита вісімкою "
                                   "чирв. У суперника 2 карти. Колода скінчилася. Козирі — чирви.",
                                   "вісімка чирв, б’є карту «сімка чирв»",
                                   "Ви пішли сімкою пік.",
                                   "Суперник перевів сімкою бубон.",
                                   "Ви перевели сімкою чирв.",
                                   "Суперник побив сімку чирв вісімкою чирв.",
                                   "Суперник побив сімку бубон вісімкою бубон.",
                                   "Суперник побив сімку пік вісімкою пік.",
                                   "Відбій: карти пішли в скид.",
                               };
        // The German verb splits around the card in the present, "schiebt mit Karo-Sieben weiter",
        // and closes the sentence in the past, "weitergeschoben". A sentence glued together from a
        // verb and a card name could not give both.
        QTest::newRow("de")
            << "de"
            << QStringList {
                   "Der Computer schiebt mit Karo-Sieben weiter.",
                   "Sie haben mit Herz-Sieben weitergeschoben.",
                   "Tipp: Schieben Sie mit Karo-Sieben weiter.",
                   "Tipp: Schieben Sie mit Herz-Sieben weiter (mit Umschalttaste).",
                   "Wehren Sie sich oder schieben Sie weiter...",
                   "Auf dem Tisch: Pik-Sieben nicht geschlagen; Herz-Sieben geschlagen mit "
                   "Herz-Acht. Der Computer hat 2 Karten. Der Stapel ist aufgebraucht. Trumpf ist "
                   "Herz.",
                   "Herz-Acht, schlägt Herz-Sieben",
                   "Sie haben Pik-Sieben ausgespielt.",
                   "Der Computer hat mit Karo-Sieben weitergeschoben.",
                   "Sie haben mit Herz-Sieben weitergeschoben.",
                   "Der Computer hat Herz-Sieben mit Herz-Acht geschlagen.",
                   "Der Computer hat Karo-Sieben mit Karo-Acht geschlagen.",
                   "Der Computer hat Pik-Sieben mit Pik-Acht geschlagen.",
                   "Abgewehrt: Die Karten sind abgelegt.",
               };
    }
    void passingSentences()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        const TTranslations translations(language);
        // DeckCount is left as it starts, which the expected text tells as a deck used up. The
        // trump suit is still named, but no card under the deck, although index 1 is filled.
        TGameState state;
        state.Counts[kComputerSeat] = 2;
        state.Deck[1] = 36; // the ace of hearts
        state.TrumpCards = SuitCards(SuitOf(36));
        // The computer's seven of spades, the player's seven of hearts passed on, the computer's
        // eight of hearts on it; the seven of spades waits.
        const std::vector<TTableCard> table = { { 7, true, TTableRole::Attack },
            { 8, false, TTableRole::Attack }, { 12, true, TTableRole::Answer } };
        // This is a separate bout from the table above: here the player leads the seven of spades,
        // the computer passes it on with the seven of diamonds, and the player passes it back with
        // the seven of hearts. The computer then has three sevens to beat.
        TBoutRecord record;
        record.CardLaid(kPlayerSeat, 7, TLay::Lead);
        record.CardLaid(kComputerSeat, 5, TLay::Transfer);
        record.CardLaid(kPlayerSeat, 8, TLay::Transfer);
        // The calls name only the card laid, yet the sentences also name the card beaten: 12 goes
        // with 8, 9 with 5 and 11 with 7. The sevens were laid as 7, 5, 8, so the answers do not
        // follow the order of laying.
        record.CardLaid(kComputerSeat, 12, TLay::Beat);
        record.CardLaid(kComputerSeat, 9, TLay::Beat);
        record.CardLaid(kComputerSeat, 11, TLay::Beat);
        // Closes the bout and accounts for its last sentence: six cards laid and this end make the
        // seven lines expected from lastBout.
        record.BoutBeaten({});
        // The first seven texts are spelled out as a QStringList so that the plus joins two lists,
        // with the lines of the bout at the end.
        const QStringList said
            = QStringList { GameTexts::computerPassesOn(5), GameTexts::playerPassedOn(8),
                  GameTexts::hint(
                      TDecision::Defend, TStage::PlayerDefends, 5, GameTexts::THintPlay::Transfer),
                  GameTexts::hint(TDecision::Defend, TStage::PlayerDefends, 8,
                      GameTexts::THintPlay::TransferWithShift),
                  GameTexts::panelText(TStage::PlayerDefends, true),
                  GameTexts::tableDescription(state, table), GameTexts::tableCardTip(table, 2) }
            + GameTexts::lastBout(record);
        QCOMPARE(said, expected);
    }

    // The designs that print letters in their corners print the run's language's letters on the
    // court cards and aces, and nothing else of them changes (but for the shades of the 1x GIF's
    // palette, made for the whole sheet); a language that prints Russian's
    // letters gets Russian's pictures. At 1x and at the fine scales.
    void cornerLetters()
    {
        for (int scale : { 1, 2, 3 }) {
            for (int design : { 3, 6 }) {
                // The Russian pictures are loaded while no TTranslations object of this test is
                // alive, since those of the loop below end with each turn. They serve as the
                // reference for all languages at this design and scale.
                const std::optional<TCardPictures> russian = LoadDeckImages(design, scale);
                QVERIFY(russian);
                // Russian is among the languages offered, so the reference is also compared with
                // pictures loaded under Russian's own catalogue, where no card may change.
                for (const TLanguage& language : TTranslations::Offered()) {
                    const TTranslations translations(language);
                    // These loops are not rows of a table, so the messages must carry the
                    // language, design and scale themselves.
                    const QString row = QStringLiteral("%1, design %2 at %3x")
                                            .arg(language)
                                            .arg(design)
                                            .arg(scale);
                    // The pictures are loaded after the language is set, because their letters
                    // depend on the language in force at that moment. The pointer test comes first
                    // in the check below, as an empty optional has no scale to ask for.
                    const std::optional<TCardPictures> cards = LoadDeckImages(design, scale);
                    QVERIFY2(cards && cards->Scale() == scale, qPrintable(row));
                    // Whether a change is expected follows from the letters themselves and not
                    // from a list of languages, so a new catalogue is judged correctly without an
                    // edit here.
                    const bool ownLetters = CourtLetters() != RussianCourtLetters();
                    int changed = 0;
                    for (TCardNo card = 1; card <= kCardCount; ++card) {
                        // The fine pictures are not quantised: exactly the same.
                        const bool same
                            = Alike(cards->Face(card), russian->Face(card), scale == 1 ? 48 : 0);
                        // The cards run in fours from the sixes, so 1..20 are the sixes to tens
                        // and must match one by one. The other sixteen, 21..36, are only counted
                        // when they differ.
                        if (RankOf(card) < 5) // six to ten print figures
                            QVERIFY2(same, qPrintable(row + QStringLiteral(", card %1").arg(card)));
                        else if (!same)
                            ++changed;
                    }
                    // Some letters look alike in two alphabets (Latin B and Cyrillic В): not every
                    // court card need change, but some must where the letters are others.
                    QVERIFY2(ownLetters ? changed > 0 : changed == 0, qPrintable(row));
                }
            }
        }
        // The loops only ask whether letters differ from Russian's, and would be content if every
        // language printed Russian's. This fixes the actual letters of one language and their
        // order, from jack to ace.
        const TTranslations english(QStringLiteral("en"));
        QCOMPARE(CourtLetters(), QStringLiteral("JQKA"));
    }

    // talvei-script reads no catalogue: its help comes in the languages the build copied from
    // the catalogues, chosen from the environment as the window's language is.
    void scriptHelp_data()
    {
        // The rows set the order of precedence: LANGUAGE, a list split at colons, then LC_ALL,
        // LC_MESSAGES and LANG. LANGUAGE "fr:it" offers nothing usable, so LANG "en_GB.UTF-8"
        // decides. LANGUAGE counts even beside LANG "C". Region, encoding and modifier play no
        // part in the match, and Russian is left when nothing fits.
        QTest::addColumn<QStringList>("environment"); // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("usage");
        const QString russian = QStringLiteral("Использование: talvei-script [параметры]");
        const QString english = QStringLiteral("Usage: talvei-script [options]");
        const QString german = QStringLiteral("Aufruf: talvei-script [Optionen]");
        const QString ukrainian = QStringLiteral("Використання: talvei-script [параметри]");
        QTest::newRow("nothing set") << QStringList { "", "", "", "" } << "ru" << russian;
        QTest::newRow("C") << QStringList { "", "", "", "C.UTF-8" } << "ru" << russian;
        QTest::newRow("POSIX") << QStringList { "", "POSIX", "", "" } << "ru" << russian;
        QTest::newRow("English") << QStringList { "", "", "", "en_US.UTF-8" } << "en" << english;
        QTest::newRow("German") << QStringList { "", "", "", "de_DE.UTF-8" } << "de" << german;
        QTest::newRow("Ukrainian")
            << QStringList { "", "", "", "uk_UA.UTF-8" } << "uk" << ukrainian;
        QTest::newRow("French") << QStringList { "", "", "", "fr_FR.UTF-8" } << "ru" << russian;
        QTest::newRow("LANGUAGE first")
            << QStringList { "de:en", "", "", "en_US.UTF-8" } << "de" << german;
        QTest::newRow("LANGUAGE's second")
            << QStringList { "fr:uk", "", "", "C" } << "uk" << ukrainian;
        QTest::newRow("LANGUAGE of none offered")
            << QStringList { "fr:it", "", "", "en_GB.UTF-8" } << "en" << english;
        QTest::newRow("LC_ALL over LANG")
            << QStringList { "", "de_AT.UTF-8", "en_US.UTF-8", "ru_RU.UTF-8" } << "de" << german;
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList { "", "", "uk_UA", "en_US.UTF-8" } << "uk" << ukrainian;
        QTest::newRow("a locale with a modifier")
            << QStringList { "", "", "", "de_DE@euro" } << "de" << german;
    }
    void scriptHelp()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        QFETCH(QString, usage);
        // The list owns the bytes that valueOf points into, so it must stay alive and unchanged
        // until the language has been chosen.
        QList<QByteArray> values;
        for (const QString& value : environment)
            values << value.toUtf8();
        // An empty entry in a row stands for a variable that is not set and is passed as a null
        // pointer, the way getenv reports one.
        auto valueOf = [&](int i) { return values[i].isEmpty() ? nullptr : values[i].constData(); };
        const std::string chosen
            = ScriptHelp::Language(valueOf(0), valueOf(1), valueOf(2), valueOf(3));
        QCOMPARE(QString::fromStdString(chosen), language);
        // The help is a view that owns nothing and need not end in a zero byte, so its length is
        // handed over when it is turned into a QString.
        const std::string_view help = ScriptHelp::Text(chosen);
        const QString text = QString::fromUtf8(help.data(), qsizetype(help.size()));
        // Only the first line, the usage, is compared in full; the rest of the help is searched
        // for words that no language translates.
        QCOMPARE(text.section(u'\n', 0, 0), usage);
        // Every language lists the same commands and options.
        for (const char* word : { "deal D1 ... D36", "opponent classic|strong|master", "hint",
                 "-h, --help", "-v, --version", "talvei-script(6)" })
            QVERIFY2(text.contains(QLatin1String(word)), word);
    }

    // Every hint and every stage's texts in each language, with no Russian word left.
    void stagesAndHints_data()
    {
        // The second column is a pattern of letters that may not occur. For English and German it
        // covers the basic Cyrillic block. Ukrainian shares most of its letters with Russian, so
        // only the four that it lacks, in both cases, can give a Russian word away.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("russianLetters");
        QTest::newRow("en") << "en"
                            << "[\\x{0400}-\\x{04FF}]";
        QTest::newRow("de") << "de"
                            << "[\\x{0400}-\\x{04FF}]";
        QTest::newRow("uk") << "uk"
                            << "[ыэъёЫЭЪЁ]";
    }
    void stagesAndHints()
    {
        QFETCH(QString, language);
        QFETCH(QString, russianLetters);
        const TTranslations translations(language);
        const QRegularExpression cyrillic(russianLetters);
        for (TStage stage :
            { TStage::Idle, TStage::PlayerAttacks, TStage::PlayerDefends, TStage::ComputerTakes }) {
            // These three texts must exist at every stage, so an empty one fails as well as one
            // with a forbidden letter.
            for (const QString& text : { GameTexts::panelText(stage),
                     GameTexts::buttonCaption(stage), GameTexts::panelTip(stage) })
                QVERIFY2(!text.contains(cyrillic) && !text.isEmpty(), qPrintable(text));
            // Every decision is tried at every stage, even pairs that a game would not produce,
            // with no card and with two different cards: sixty hints for each language.
            for (TDecision decision : { TDecision::None, TDecision::Lead, TDecision::Defend,
                     TDecision::Add, TDecision::ThrowIn })
                for (TCardNo card : { TCardNo(0), TCardNo(5), TCardNo(31) }) {
                    // Unlike the texts above, a hint may be empty, since some of these
                    // combinations have nothing to advise; only its letters are checked.
                    const QString text = GameTexts::hint(decision, stage, card);
                    QVERIFY2(!text.contains(cyrillic), qPrintable(text));
                }
        }
    }
};

// No window system is needed: this main creates a QCoreApplication, and QImage, which the picture
// comparison uses, works without a GUI application.
QTEST_GUILESS_MAIN(LanguageChoiceTest)
#include "LanguageChoiceTest.moc"
