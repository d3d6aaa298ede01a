/*
 * Compares what the main window shows with the state its game holds and words the first mismatch
 * for the caller to report. The game's own consistency is tested first, because the checks of the
 * hand, the action button and panel, and the caption all take its state as the truth. An empty
 * string means agreement throughout, and nothing here changes the window or the game.
 */
#include "WindowAgreement.h"

#include "MainWin.h"
#include "Panel.h"

#include <QPushButton>

namespace {

// Unscaled heights, passed through Scaled() before comparing; a lifted card stands 10 units above
// the row.
constexpr int kHandTop = 250;
constexpr int kLiftedTop = 240;

// The action button and the message panel for each stage, as the player reads them.
struct TStageLook
{
    const char* button;
    const char* panel;
};
// Indexed by the numeric value of TStage, so the rows must keep the order of that enum and a new
// stage needs a row.
constexpr TStageLook kStageLooks[] = {
    { "Старт", "Новая игра (F5)" },
    { "Бито", "Ваш ход..." },
    { "Беру", "Ход противника. Отбивайтесь..." },
    { "Всё, нету...", "Беру. Добавляйте..." },
};

QString HandDisagreement(TMainFrm& window)
{
    const TGameState& state = window.State();
    int lifted = 0;
    // Below zero, so that a first card at x = 0 passes.
    int lastX = -1;
    for (int n = 1; n <= kCardCount; ++n) {
        const TCardImg* card = window.Cards(n);
        const bool shown = !card->isHidden();
        // Catches both directions: a card shown outside the hand and a card of the hand left
        // hidden.
        if (shown != state.Hands[kPlayerSeat].contains(n))
            return QStringLiteral("card %1 is %2 but %3 the hand")
                .arg(n)
                .arg(shown ? "shown" : "hidden", shown ? "not in" : "in");
        if (!shown)
            continue;
        // The monkey also picks the scale items: the rows are where the scale puts them.
        if (card->y() == window.Scaled(kLiftedTop))
            ++lifted;
        else if (card->y() != window.Scaled(kHandTop))
            return QStringLiteral("card %1 stands at y = %2").arg(n).arg(card->y());
        // Hidden cards never reach this, so a hand of 3, 7 and 12 must stand in that order from
        // left to right, with no two at the same x.
        if (card->x() <= lastX)
            return QStringLiteral("card %1 is not right of the card before it").arg(n);
        lastX = card->x();
    }
    if (lifted > 1)
        return QStringLiteral("%1 cards are lifted at once").arg(lifted);
    return {};
}

QString StageDisagreement(TMainFrm& window)
{
    const TGame& game = window.Game();
    const int stage = int(game.Stage());
    const auto* ok = window.findChild<QPushButton*>(QStringLiteral("ActionButton"));
    const int mirrored = ok->property("Tag").toInt();
    if (mirrored != stage)
        return QStringLiteral("the button is at stage %1, the game at %2").arg(mirrored).arg(stage);
    const auto* panel = window.findChild<TPanel*>(QStringLiteral("MessagePanel"));
    const TStageLook& look = kStageLooks[stage];
    if (ok->text() != QString::fromUtf8(look.button))
        return QStringLiteral("the button reads \"%1\" at stage %2").arg(ok->text()).arg(stage);
    // With passing the defending player's panel names it.
    const bool passingDefence = game.Rules().Passing() && game.Stage() == TStage::PlayerDefends;
    const QString panelText = passingDefence ? QStringLiteral("Отбивайтесь или переводите...")
                                             : QString::fromUtf8(look.panel);
    if (panel->text() != panelText)
        return QStringLiteral("the panel reads \"%1\" at stage %2").arg(panel->text()).arg(stage);
    // Equality is the mismatch, since the two flags have opposite senses: hidden (true) while the
    // game wants it visible (true), or shown while it does not.
    if (ok->isHidden() == game.ActionButtonVisible())
        return QStringLiteral("the button is %1 at stage %2")
            .arg(ok->isHidden() ? "hidden" : "shown")
            .arg(stage);
    return {};
}

QString CaptionDisagreement(TMainFrm& window, bool aGameHasEnded)
{
    const TGameState& state = window.State();
    QString expected = QStringLiteral("Игра в \"Тальвеи\" ver.2.5");
    // The flag has to come from the caller, as a score of 0:0 may mean no game finished or only
    // draws.
    if (aGameHasEnded)
        expected += QStringLiteral(" Счёт - %1:%2").arg(state.Wins).arg(state.Losses);
    if (window.windowTitle() != expected)
        return QStringLiteral("the caption is \"%1\", not \"%2\"")
            .arg(window.windowTitle(), expected);
    return {};
}

} // namespace

QString WindowDisagreement(TMainFrm& window, bool aGameHasEnded)
{
    if (!window.Game().isConsistent())
        return QStringLiteral("the game's state is inconsistent");
    // All three checks run before the loop starts; their order only decides which mismatch is
    // reported.
    for (const QString& found : { HandDisagreement(window), StageDisagreement(window),
             CaptionDisagreement(window, aGameHasEnded) })
        if (!found.isEmpty())
            return found;
    return {};
}
