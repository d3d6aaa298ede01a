// The game's commands over the position: the player's moves checked against its Legal() and
// played through it, the computer asked for its moves until the player is to move again (or, for
// a window whose computer thinks, stopped where its answer is first owed), and the deal.
#include "GameReports.h"

#include <stdexcept>

// A move and its reports, and the stage shown when the player attacks next.
void TGame::PlayMove(TMove move)
{
    TReports reports(*this);
    m_play.Play(move, reports);
    if (reports.PlayerAttacksNext())
        ShowStage(TStage::PlayerAttacks);
}

void TGame::NewGame()
{
    const TCommandEnd check { *this };
    m_answerOwed = false;
    m_firstAnswer = false;
    if (DealCards())
        ShowStage(TStage::PlayerAttacks);
    else
        AfterPlayerMove();
}

bool TGame::DealCards()
{
    // The shuffle's draws, all 36 in one call: picks[36 - k] is the one from 0..k-1.
    std::array<std::uint8_t, 36> picks;
    m_random.ShufflePicks(picks);
    const bool playerFirst = m_play.Deal(picks, m_nextRules) == kPlayerSeat;
    Report(&IGameObserver::Dealt, m_play.Cards().Deck[1]);
    return playerFirst;
}

TCardSet TGame::PassCards() const
{
    return LegalCards() & m_play.Transfers();
}

// A card that can beat beats; one that can only pass the attack on passes it.
bool TGame::PlayCard(int n)
{
    const TCommandEnd check { *this };
    if (!PlayerAsked())
        return false;
    if (!m_play.Legal().contains(n))
        return m_play.Transfers().contains(n) && PassCard(n);
    if (m_play.Phase() == TPhase::Lead)
        m_firstAnswer = true;
    PlayMove(TMove::Lay(TCardNo(n)));
    AfterPlayerMove();
    return true;
}

bool TGame::PassCard(int n)
{
    const TCommandEnd check { *this };
    if (!PassCards().contains(n))
        return false;
    // The player attacks now: the button comes back with the computer's first answer.
    m_firstAnswer = true;
    PlayMove(TMove::Transfer(TCardNo(n)));
    AfterPlayerMove();
    return true;
}

// The action button is the player's pass: the bout beaten off, taking, or adding no more. A
// hidden button cannot be pressed, and nothing happens while the computer's answer is owed.
void TGame::PressActionButton()
{
    const TCommandEnd check { *this };
    if (!m_actionButtonVisible || m_answerOwed)
        return;
    if (m_stage == TStage::Idle) {
        NewGame();
        return;
    }
    if (m_play.ToMove() != kPlayerSeat || !m_play.CanPass())
        return;
    PlayMove(TMove::Pass());
    AfterPlayerMove();
}

void TGame::AfterPlayerMove()
{
    if (m_play.IsOver() || m_play.ToMove() != kComputerSeat)
        return;
    if (DeferAnswers)
        m_answerOwed = true;
    else
        ComputerTurns();
}

void TGame::Answer()
{
    const TCommandEnd check { *this };
    if (!m_answerOwed)
        return;
    m_answerOwed = false;
    ComputerTurns();
}

void TGame::ComputerAttack()
{
    // Called on its own (tests, tools), the computer attacks from the table as it lies.
    if (m_play.IsOver() || m_play.ToMove() != kComputerSeat)
        ArrangePhase(TStage::PlayerDefends);
    ComputerTurns();
}

// The computer's moves, for as long as it is to move: its seat asked from its view, and an
// answer the rules refuse never played.
void TGame::ComputerTurns()
{
    while (!m_play.IsOver() && m_play.ToMove() == kComputerSeat) {
        // The stage shows the computer's attack before its first card.
        if (m_play.Phase() == TPhase::Lead)
            ShowStage(TStage::PlayerDefends);
        const TMove move = m_computer->DecideMove(ComputerView(m_play));
        if (!m_play.Moves().contains(move))
            throw std::logic_error("the computer's seat chose a move the rules refuse");
        PlayMove(move);
    }
}

bool TGame::EndBout(bool ComputerAttacked)
{
    m_play.m_attacker = ComputerAttacked ? kComputerSeat : kPlayerSeat;
    TReports reports(*this);
    m_play.BeatOff(reports);
    return !m_play.IsOver();
}

void TGame::ShowActionButton()
{
    m_actionButtonVisible = true;
    Report(&IGameObserver::ActionButtonShown);
}

void TGame::GameOver(TPlayResult result)
{
    TGameState& s = m_play.m_cards;
    TGameEnd end;
    end.computerCards = s.Hands[kComputerSeat];
    TCue cue;
    if (result.drawn) {
        end.result = TGameResult::Drawn;
        cue = TCue::Drawn;
    } else if (result.loser == kPlayerSeat) {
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
    ShowStage(TStage::Idle);
    Report(&IGameObserver::ScoreChanged, s.Wins, s.Losses);
    Cue(cue, TCueMode::Async);
}
