#include "Game.h"

#include <algorithm>

namespace {
constexpr int kHandSize = 6;
}

void TGame::SetStage(TStage stage)
{
    if (stage < TStage::Idle || stage > TStage::ComputerTakes)
        return;
    m_stage = stage;
    // In his attack the player's first card brings the button back (ShowActionButton).
    m_actionButtonVisible = stage != TStage::PlayerAttacks;
    if (stage == TStage::PlayerAttacks)
        m_state.AttacksLeft = m_state.ComputerCount;
    Report(&IGameObserver::StageChanged, stage, m_actionButtonVisible);
}

bool TGame::EndBout(bool ComputerAttacked)
{
    TGameState& s = m_state;
    const TCardSet beaten = m_tableSet;
    s.Discards = s.Discards | beaten;
    ClearTable();
    if (!beaten.empty())
        Report(&IGameObserver::BoutBeaten, beaten);

    if (ComputerAttacked) {
        ComputerDraws();
        PlayerDraws();
    } else {
        PlayerDraws();
        ComputerDraws();
    }
    const bool over = s.ComputerCount == 0 || s.PlayerCount == 0;
    if (over)
        GameOver();
    return !over;
}

// Takes cards from the top of the deck until the hand holds six or the deck is empty; the trump
// under the deck comes last, and whoever draws it is known to hold it. Card by card, each card is
// reported as it comes; otherwise the cards move at once.
TCardSet TGame::RefillFromDeck(TSide side, TCardSet& hand, std::uint8_t& count)
{
    TGameState& s = m_state;
    const int wanted = count < kHandSize ? kHandSize - count : 0;
    const int n = std::min<int>(wanted, s.DeckCount);
    TCardSet drawn;
    if (AnimationOn && m_observer) {
        drawn = DrawOneByOne(side, hand, count, n);
    } else {
        // Every place up to the count holds a card 1..36.
        std::uint64_t bits = 0;
        for (int i = 0; i < n; ++i)
            bits |= std::uint64_t(1) << (s.Deck[s.DeckCount - i] - 1);
        drawn = TCardSet::fromMask(bits);
        hand = hand | drawn;
        count = std::uint8_t(count + n);
        s.DeckCount = std::uint8_t(s.DeckCount - n);
    }
    if (n > 0 && s.DeckCount == 0)
        m_known[int(side)].add(s.Deck[1]);
    return drawn;
}

TCardSet TGame::DrawOneByOne(TSide side, TCardSet& hand, std::uint8_t& count, int n)
{
    TGameState& s = m_state;
    TCardSet drawn;
    for (int i = 0; i < n; ++i) {
        const TCardNo card = s.Deck[s.DeckCount];
        hand.add(card);
        drawn.add(card);
        ++count;
        --s.DeckCount;
        Report(&IGameObserver::CardDrawn, side, card);
        ClickSound();
    }
    return drawn;
}

void TGame::ComputerDraws()
{
    const TCardSet drawn
        = RefillFromDeck(TSide::Computer, m_state.ComputerHand, m_state.ComputerCount);
    Report(&IGameObserver::HandRefilled, TSide::Computer, drawn, AnimationOn);
}

void TGame::PlayerDraws()
{
    const TCardSet drawn = RefillFromDeck(TSide::Player, m_state.PlayerHand, m_state.PlayerCount);
    Report(&IGameObserver::HandRefilled, TSide::Player, drawn, AnimationOn);
}

void TGame::GameOver()
{
    TGameState& s = m_state;
    TGameEnd end;
    end.computerCards = s.ComputerHand;
    TCue cue;
    if (s.ComputerCount == 0 && s.PlayerCount == 0) {
        end.result = TGameResult::Drawn;
        cue = TCue::Drawn;
    } else if (s.ComputerCount == 0) {
        end.result = TGameResult::Lost;
        cue = TCue::Lost;
        ++s.Losses;
    } else {
        end.result = TGameResult::Won;
        cue = TCue::Won;
        ++s.Wins;
    }
    end.wins = s.Wins;
    end.losses = s.Losses;
    Report(&IGameObserver::GameEnded, end);
    SetStage(TStage::Idle);
    Report(&IGameObserver::ScoreChanged, s.Wins, s.Losses);
    Cue(cue, TCueMode::Async);
}
