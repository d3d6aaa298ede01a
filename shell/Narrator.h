#pragma once

#include "GameState.h"
#include "Speech.h"

#include <QString>
#include <QStringList>

#include <vector>

// Tells what happened from what the window is shown. The game reports only that the table, the
// hand or the stage changed; the narrator keeps the table and both hands as they were at the
// last report and turns the difference into sentences: a card that left the computer's hand for
// the table is its lead, its addition or its answer; cards that left the table went to the
// discards ("Бито") or into a hand. It also knows what the table picture shows, the game or a
// banner, for the table's description.
//
// The window calls it from each of its observer routines and collects the sentences once a
// command has run.
class TNarrator
{
public:
    // The next report is a fresh deal.
    void NewGame();
    // The table or a hand may have changed: the table picture was drawn, the hand laid out.
    void Seen(const TGameState& state);
    // A stage was set; `state` already holds the score when a game has ended.
    void StageSet(const TGameState& state, TStage stage);
    // What the table picture shows besides the game: cleared, a banner written on it, the
    // computer's cards laid face up. RedrawTable draws the game again.
    void PictureCleared();
    void BannerShown(const QString& text);
    void ComputerCardsShown(TCardSet cards);
    void TableRedrawn(const TGameState& state);
    // The player's own moves that the game refuses or that change nothing in it.
    void Lifted(TCardNo card);
    void Refused();

    // The sentences since the last call, in the order things happened, as one text.
    QString TakeNews();
    // What the table picture shows now: the game as last reported, or a banner.
    QString TableDescription() const;
    // The cards in play as last reported, with who laid each.
    const std::vector<TTableCard>& Table() const { return m_table; }

private:
    void Say(const QString& sentence);
    void NoteDeal(const TGameState& state);
    void NoteClearedTable(const TGameState& state);
    void NoteNewCards(const TGameState& state);
    bool TableGrewFromRecord(const TGameState& state) const;

    TGameState m_seen; // as at the last report
    std::vector<TTableCard> m_table; // m_seen's cards in play, with who laid each
    bool m_dealPending = false;
    bool m_defencePending = false; // "Отбивайтесь" waits for the lead it follows
    QStringList m_news;

    bool m_showsBanner = false;
    QString m_banner;
    TCardSet m_revealed;
};
