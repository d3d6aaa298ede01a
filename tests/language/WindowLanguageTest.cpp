// The whole window in the desktop's language: under an English, Ukrainian or German desktop every
// text it shows or says is in that language, and under a Russian or C locale every text is the one
// the program shows with no catalogue at all, which the other window tests pin word for word.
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
#include <QLabel>
#include <QPushButton>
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
    // Run with LANGUAGE set to a language the game offers other than Russian: every text the
    // window shows or says is in it. For a language written in Latin letters no Cyrillic letter
    // is left; for Ukrainian, none of the letters Ukrainian lacks and Russian has.
    void desktopLanguageEverywhere()
    {
        const TLanguage language = TTranslations::DesktopLanguage();
        QVERIFY2(language != TTranslations::Russian(), "LANGUAGE does not name a language offered");
        const TTranslations translations(language);
        const std::optional<QStringList> window = EveryText();
        QVERIFY2(window, "the games were not played to their end");
        const QStringList texts = *window + Banners();
        const QRegularExpression russian(language == QLatin1String("uk")
                ? QStringLiteral("[ыэъёЫЭЪЁ]")
                : QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        QStringList left = texts.filter(russian);
        left.removeDuplicates();
        QVERIFY2(left.isEmpty(), qPrintable(left.mid(0, 10).join(u'\n')));
        // Not an empty walk, and not the Russian one: the texts of a game in this language are
        // among them.
        const QString all = texts.join(u'\n');
        const QString yourMove = QCoreApplication::translate("GameTexts", "Ваш ход...");
        const QString discards = QCoreApplication::translate("TDiscardsWindow", "Сброшенные карты");
        const QString lastBout = QCoreApplication::translate(
            "GameTexts", "Последний ход", "the window with the last bout of the game");
        const QString hint = QCoreApplication::translate(
            "GameTexts", "Подсказка: бейте %1.", "a card in the instrumental");
        QVERIFY(yourMove != QStringLiteral("Ваш ход..."));
        for (const QString& expected : { QStringLiteral("MessagePanel text: ") + yourMove,
                 QStringLiteral("discards title: ") + discards, QStringLiteral("game 3 move"),
                 QStringLiteral("Desk.bmp"), QStringLiteral("last bout title: ") + lastBout,
                 QStringLiteral("hint panel: ") + hint.section(u':', 0, 0) })
            QVERIFY2(all.contains(expected), qPrintable(expected));
    }

    // In every language the banners are placed by the same size search in the same box: the
    // first size of the steps from 50 points at which the words are wider than the table less
    // 100 pixels, or 50 points when they are wider already; and the words fit on the table.
    void bannersFitTheBox()
    {
        for (const TLanguage& language : TTranslations::Offered()) {
            const TTranslations translations(language);
            for (const QString& banner : Banners()) {
                const QString row = language + QStringLiteral(": ") + banner;
                const QFont font = TTablePicture::BannerFont(banner, 632);
                const int width = QFontMetrics(font).horizontalAdvance(banner);
                QVERIFY2(width > 532 && width <= 632, qPrintable(row));
                int points = 50;
                while (PointsToPixels(points) < font.pixelSize())
                    points += 10;
                QCOMPARE(PointsToPixels(points), font.pixelSize());
                if (points == 50)
                    continue;
                QFont smaller = font;
                smaller.setPixelSize(PointsToPixels(points - 10));
                QVERIFY2(QFontMetrics(smaller).horizontalAdvance(banner) <= 532, qPrintable(row));
            }
        }
    }

    // In every language the action button's caption and the panel's text of each stage (with
    // passing and without) fit their places in the window's own fonts: a text wider than its
    // place fails.
    void textsFitTheirPlaces()
    {
        for (const TLanguage& language : TTranslations::Offered()) {
            const TTranslations translations(language);
            TMainWindowFixture fixture(true, 7);
            auto* button = fixture.window().findChild<QPushButton*>(QStringLiteral("ActionButton"));
            auto* panel = fixture.window().findChild<QLabel*>(QStringLiteral("MessagePanel"));
            QVERIFY(button && panel);
            for (TStage stage : { TStage::Idle, TStage::PlayerAttacks, TStage::PlayerDefends,
                     TStage::ComputerTakes }) {
                const QString caption = GameTexts::buttonCaption(stage);
                button->setText(caption);
                QVERIFY2(button->sizeHint().width() <= button->width(),
                    qPrintable(language + QStringLiteral(": button ") + caption));
                for (bool passing : { false, true }) {
                    const QString text = GameTexts::panelText(stage, passing);
                    QVERIFY2(panel->fontMetrics().horizontalAdvance(text)
                            <= panel->contentsRect().width(),
                        qPrintable(language + QStringLiteral(": panel ") + text));
                }
            }
        }
    }

    // Run with LANG=ru_RU.UTF-8, and again with LANG=C.UTF-8: the same walk with the desktop's
    // catalogues installed as without any.
    void russianAsToday()
    {
        QCOMPARE(TTranslations::DesktopLanguage(), TTranslations::Russian());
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
