// How the computer plays.
//
// The computer has no memory and no look-ahead: every choice is the lowest card that qualifies,
// walking the card numbers upwards (so the lowest rank, and within a rank diamonds, clubs,
// spades, hearts). It keeps its trumps back: it never adds a trump to an attack, leads a trump
// only from a hand of nothing but trumps, and beats with a trump only when it holds no higher
// card of the attacked suit. It always beats when it can and never takes by choice. When the
// player takes, it throws in what matches, lowest first, up to one card fewer than the player
// holds. Without randomness, one deal always gives one game.
#include "Game.h"

using namespace std::string_view_literals;

// The computer's cards that may join the bout: non-trumps of a rank already on the table.
TCardSet TGame::CardsToAdd() const
{
    return m_state.ComputerHand & ~m_state.TrumpCards & TableRanks();
}

void TGame::ComputerAttack()
{
    TGameState& s = m_state;
    if (s.PlayerCount == 0 || s.ComputerCount == 0) {
        FinishDefence();
        return;
    }
    if (s.TableCount == 0) {
        SetStage(TStage::stPlayerDefends);
        const TCardSet plain = s.ComputerHand & ~s.TrumpCards;
        PutComputerCard(plain.empty() ? s.ComputerHand.lowest() : plain.lowest());
        return;
    }
    const TCardNo next = CardsToAdd().lowest();
    if (next == 0)
        FinishDefence();
    else
        PutComputerCard(next);
}

void TGame::PutComputerCard(TCardNo card)
{
    LayOnTable(m_state.ComputerHand, m_state.ComputerCount, card);
    m_observer.RedrawTable();
    ClickSound();
}

void TGame::FinishDefence()
{
    if (EndBout(true))
        SetStage(TStage::stPlayerAttacks);
}

void TGame::ComputerDefend()
{
    TGameState& s = m_state;
    if (s.AttacksLeft > 0)
        --s.AttacksLeft;
    if (m_stage == TStage::stComputerTakes)
        return; // already taking: the card just lies on the table
    const TCardNo a = s.TableCards[s.TableCount];
    const TCardSet higher = TCardSet::above(a);
    TCardNo c;
    if (s.TrumpCards.contains(a)) {
        c = (s.ComputerHand & s.TrumpCards & higher).lowest();
    } else {
        // A higher card of the suit comes before any trump, even a lower-numbered one.
        c = (s.ComputerHand & SuitCards(SuitOf(a)) & higher).lowest();
        if (c == 0)
            c = (s.ComputerHand & s.TrumpCards).lowest();
    }
    if (c == 0) {
        SetStage(TStage::stComputerTakes);
        return;
    }
    PutComputerCard(c);
}

// Moves every card on the table into one hand; the table itself is emptied by the caller after
// the cue, so nothing is repainted in between.
void TGame::TakeTable(TCardSet& hand, std::uint8_t& count)
{
    hand = hand | m_tableSet;
    count = std::uint8_t(count + m_state.TableCount);
}

void TGame::PlayerTakes()
{
    TGameState& s = m_state;
    int limit = s.PlayerCount - 1;
    for (TCardNo c : CardsToAdd()) {
        if (limit <= 0)
            break;
        LayOnTable(s.ComputerHand, s.ComputerCount, c);
        --limit;
    }
    TakeTable(s.PlayerHand, s.PlayerCount);
    Cue("Comp.wav"sv, TCueMode::Sync);
    ClearTable();
    if (EndBout(true))
        ComputerAttack();
}

void TGame::ComputerTakes()
{
    TGameState& s = m_state;
    TakeTable(s.ComputerHand, s.ComputerCount);
    Cue("You.wav"sv, TCueMode::Sync);
    ClearTable();
    if (EndBout(false))
        SetStage(TStage::stPlayerAttacks);
}
