#pragma once

#include "GameObserver.h"
#include "GameState.h"
#include "GameTexts.h"

#include <QString>
#include <QStringList>

#include <vector>

// Turns what the game reports into sentences for a screen reader: each sentence comes from the
// report that caused it (the computer's lead, addition or answer, a table beaten off or taken,
// whose turn it is, the end of a game). It also keeps what the table picture shows, the game or a
// banner, for the table's description.
//
// It hears the game's reports before the window does; the window tells it what the window shows
// and collects the sentences once a command has run.
class TNarrator : public TNullObserver
{
public:
    // --- Reports of the game.
    void Dealt(TCardNo trumpCard, TRules rules) override;
    void CardLaid(TSeatNo side, TCardNo card, TLay how) override;
    void TableTaken(TSeatNo side, TCardSet cards, TCardSet thrownIn) override;
    void BoutBeaten(TCardSet cards) override;
    void StageChanged(TStage stage, bool buttonShown) override;
    void GameEnded(const TGameEnd& end) override;

    // --- What the window shows. The table picture was drawn from `state` with the cards in play
    // `table`, or the hand laid out: the table's description tells that state. A cleared picture, a
    // banner and the computer's cards face up replace the game in it until the next redraw.
    void TableRedrawn(const TGameState& state, const std::vector<TTableCard>& table);
    void HandShown(const TGameState& state, const std::vector<TTableCard>& table);
    void PictureCleared();
    void BannerShown(const QString& text);
    void ComputerCardsShown(TCardSet cards);

    // The player's own moves that the game refuses or that change nothing in it.
    void Lifted(TCardNo card);
    void Refused();
    // The hint's advice, as GameTexts::hint words it.
    void Hinted(const QString& advice) { Say(advice); }

    // The sentences since the last call, in the order things happened, as one text.
    QString TakeNews();
    // What the table picture shows now: the game as last shown, or a banner.
    QString TableDescription() const;

private:
    void Say(const QString& sentence);

    TGameState m_shown; // as last drawn
    std::vector<TTableCard> m_table; // m_shown's cards in play, with who laid each
    bool m_defencePending = false; // "your defence" waits for the lead it follows
    bool m_passedOn = false; // the player's pass: the attack that follows is not announced
    QStringList m_news;

    bool m_showsBanner = false;
    QString m_banner;
    TCardSet m_revealed;
};
