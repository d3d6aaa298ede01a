// Shows one of the two secondary windows with the real card pictures and cursors, for looking at
// them and for scripts/window-shots: window_preview discards|about [design 1..6] [ru|en|uk|de ...].
// The discards are those of a game in its middle game: a dozen cards of mixed ranks and suits.
#include "AboutBox.h"
#include "DeckImages.h"
#include "DiscardsWindow.h"
#include "Translations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString kind = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("discards");
    const int design = argc > 2 ? std::atoi(argv[2]) : 1;
    const TTranslations translations(
        TTranslations::Named(QString::fromLocal8Bit(argc > 3 ? argv[3] : "ru"))
            .value_or(TTranslations::Russian()));
    const std::optional<TCardPictures> cards = LoadDeckImages(design);
    if (!cards)
        return 1;

    const auto noClick = [] {};
    if (kind == QLatin1String("about")) {
        TAboutBox::ShowModalFor(cards->Back(), nullptr, noClick);
    } else {
        TCardSet discards;
        for (int card : { 1, 4, 6, 9, 11, 14, 19, 22, 27, 28, 31, 36 })
            discards.add(card);
        TDiscardsWindow::ShowModalFor(discards, *cards, nullptr, noClick);
    }
    return 0;
}
