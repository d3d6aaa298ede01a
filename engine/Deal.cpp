#include "Game.h"

#include <cstring>

void TGame::NewGame()
{
    const TCommandEnd check { *this };
    if (DealCards())
        SetStage(TStage::stPlayerAttacks);
    else
        ComputerAttack();
}

bool TGame::DealCards()
{
    TGameState& s = m_state;
    for (int i = 1; i <= 36; ++i)
        s.Deck[i] = TCardNo(i);
    // For k = 36 down to 1 a card picked from positions 1..k moves to k and the cards above the
    // pick close the gap: every order equally likely, positions above k final. The draws come
    // all 36 in one call: picks[36 - k] is the one from 0..k-1.
    std::array<std::uint8_t, 36> picks;
    m_random.ShufflePicks(picks);
    for (int k = 36; k >= 1; --k) {
        const int p = picks[std::size_t(36 - k)] + 1;
        const TCardNo picked = s.Deck[p];
        std::memmove(&s.Deck[p], &s.Deck[p + 1], std::size_t(k - p));
        s.Deck[k] = picked;
    }
    s.DeckCount = 24;
    s.PlayerCount = 6;
    s.ComputerCount = 6;
    ClearTable();
    s.PlayerHand = {};
    s.ComputerHand = {};
    s.Discards = {};

    const int trumpSuit = SuitOf(s.Deck[1]);
    m_observer.SetTrumpIcon(trumpSuit);
    s.TrumpCards = SuitCards(trumpSuit);

    // The side with the lower trump moves first; a side without trumps never beats one that has
    // them, and with none on either side the player begins. 37 stands for "no trump".
    int playerLowest = 37;
    for (int i = 36; i >= 31; --i) {
        s.PlayerHand.add(s.Deck[i]);
        if (s.TrumpCards.contains(s.Deck[i]) && s.Deck[i] < playerLowest)
            playerLowest = s.Deck[i];
    }
    bool playerFirst = true;
    for (int i = 30; i >= 25; --i) {
        s.ComputerHand.add(s.Deck[i]);
        if (s.TrumpCards.contains(s.Deck[i]) && s.Deck[i] < playerLowest)
            playerFirst = false;
    }
    m_observer.LayoutPlayerHand();
    m_observer.RedrawTable();
    return playerFirst;
}
