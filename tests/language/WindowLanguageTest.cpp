// The whole window in the desktop's language: under an English desktop every text it shows or
// says is English, and under a Russian or C locale every text is the one the program shows with no
// catalogue at all, which the other window tests pin word for word.
#include "AboutBox.h"
#include "DiscardsWindow.h"
#include "FontUnits.h"
#include "GameTexts.h"
#include "LastBoutWindow.h"
#include "MainWindowFixture.h"
#include "Panel.h"
#include "TablePicture.h"
#include "Translations.h"
#include "WindowTexts.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <optional>

namespace {

// Three games by keys, the windows opened from the menu, and the message box of a missing table
// tile, in the language of the translations installed now; nothing when the games could not be
// played to their end.
std::optional<QStringList> EveryText()
{
    TMainWindowFixture fixture(false, 7);
    TMainFrm& window = fixture.window();
    TWindowTexts texts(window);
    texts.Take(QStringLiteral("start"));
    if (!texts.PlayGames(3))
        return std::nullopt;
    for (const QString& message : fixture.messages)
        texts.texts << QStringLiteral("message box: ") + message;
    TDiscardsWindow discards(window.CardPictures(), &window);
    discards.ShowDiscards(window.State().Discards);
    texts.TakeWindow(discards, QStringLiteral("discards"));
    discards.ShowDiscards({});
    texts.TakeWindow(discards, QStringLiteral("no discards"));
    TAboutBox about(
        window.BackBitmap(), [](const QUrl&) { return true; }, &window);
    texts.TakeWindow(about, QStringLiteral("about"));
    TLastBoutWindow lastBout(window.CardPictures(), &window);
    lastBout.ShowBout(window.Bouts());
    texts.TakeWindow(lastBout, QStringLiteral("last bout"));
    lastBout.ShowBout(TBoutRecord());
    texts.TakeWindow(lastBout, QStringLiteral("no last bout"));
    // The hint's advice in the message panel.
    window.ShowHint();
    texts.texts << QStringLiteral("hint panel: ")
            + window.findChild<TPanel*>(QStringLiteral("MessagePanel"))->Notice();
    return texts.texts;
}

QStringList Banners()
{
    return { GameTexts::titleBanner(), GameTexts::resultBanner(TGameResult::Drawn),
        GameTexts::resultBanner(TGameResult::Lost), GameTexts::resultBanner(TGameResult::Won) };
}

} // namespace

class WindowLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    // Run with LANG=en_US.UTF-8 and LANGUAGE=en.
    void englishEverywhere()
    {
        QCOMPARE(TTranslations::DesktopLanguage(), TLanguage::English);
        const TTranslations translations(TTranslations::DesktopLanguage());
        const std::optional<QStringList> window = EveryText();
        QVERIFY2(window, "the games were not played to their end");
        const QStringList texts = *window + Banners();
        const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        QStringList russian = texts.filter(cyrillic);
        russian.removeDuplicates();
        QVERIFY2(russian.isEmpty(), qPrintable(russian.mid(0, 10).join(u'\n')));
        // Not an empty walk: the texts of a game are among them.
        const QString all = texts.join(u'\n');
        for (const char* expected : { "ActionButton text: Start", "MessagePanel text: Your move...",
                 "The computer leads: ", "Score - ", "discards title: Discarded cards",
                 "game 3 move", "table tip: Trumps: ", "The table picture was not found",
                 "last bout title: Last bout", "hint panel: Hint: " })
            QVERIFY2(all.contains(QLatin1String(expected)), expected);
    }

    // The banners' size search fits the English words into the box the Russian ones have: the
    // first size of the steps from 50 points at which the words are wider than the table less 100
    // pixels.
    void englishBannersFitTheBox()
    {
        const TTranslations translations(TLanguage::English);
        for (const QString& banner : Banners()) {
            const QFont font = TTablePicture::BannerFont(banner, 632);
            QVERIFY2(QFontMetrics(font).horizontalAdvance(banner) > 532, qPrintable(banner));
            int points = 50;
            while (PointsToPixels(points) < font.pixelSize())
                points += 10;
            QCOMPARE(PointsToPixels(points), font.pixelSize());
            QVERIFY2(points > 50, qPrintable(banner)); // the words fit at 50 and grew
            QFont smaller = font;
            smaller.setPixelSize(PointsToPixels(points - 10));
            QVERIFY2(QFontMetrics(smaller).horizontalAdvance(banner) <= 532, qPrintable(banner));
        }
    }

    // Run with LANG=ru_RU.UTF-8, and again with LANG=C.UTF-8: the same walk with the desktop's
    // catalogues installed as without any.
    void russianAsToday()
    {
        QCOMPARE(TTranslations::DesktopLanguage(), TLanguage::Russian);
        const std::optional<QStringList> today = EveryText();
        QVERIFY2(today, "the games were not played to their end");
        QVERIFY(today->join(u'\n').contains(QStringLiteral("Ваш ход...")));
        const TTranslations translations(TTranslations::DesktopLanguage());
        const std::optional<QStringList> translated = EveryText();
        QVERIFY2(translated, "the games were not played to their end");
        QCOMPARE(translated->size(), today->size());
        for (qsizetype i = 0; i < today->size(); ++i)
            QCOMPARE((*translated)[i], (*today)[i]);
    }
};

QTEST_MAIN(WindowLanguageTest)
#include "WindowLanguageTest.moc"
