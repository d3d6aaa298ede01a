// The game's commands over the position: the player's moves checked against its Legal() and
// played through it, the computer asked for its moves until the player is to move again (or, for
// a window whose computer thinks, stopped where its answer is first owed), and the deal.
#include "Game.h"
#include "GameReports.h"

#include <algorithm>

// A move and its reports; then what it led to: the end of the game, or the player's next attack.
void TGame::PlayMove(TMove move)
{
    m_log.moves.push_back({ m_play.ToMove(), move });
    TGameReports reports(m_observer, { SoundOn, AnimationOn }, m_play, m_thrownIn);
    m_play.Play(move, reports);
    FollowAttacksLeft();
    if (reports.Ended())
        GameOver(m_play.Result());
    else if (reports.PlayerAttacksNext())
        ShowPlayerAttack();
}

void TGame::FollowAttacksLeft()
{
    if (!m_play.IsOver() && m_play.Attacker() == kPlayerSeat)
        m_play.ShowAttacksLeft(m_play.Allowance());
}

void TGame::ShowPlayerAttack()
{
    FollowAttacksLeft();
    Report(&IGameObserver::StageChanged, TStage::PlayerAttacks, false);
}

void TGame::NewGame()
{
    const TCommandEnd check { *this };
    m_answerOwed = false;
    m_thrownIn = {};
    if (DealCards())
        ShowPlayerAttack();
    else
        AfterPlayerMove();
}

bool TGame::DealCards()
{
    // The shuffle's draws, all 36 in one call: picks[36 - k] is the one from 0..k-1.
    std::array<std::uint8_t, 36> picks;
    m_random.ShufflePicks(picks);
    const bool playerFirst = m_play.Deal(picks, m_nextRules) == kPlayerSeat;
    m_log.dealt = true;
    std::copy(m_play.Cards().Deck.begin() + 1, m_play.Cards().Deck.end(), m_log.deck.begin());
    m_log.moves.clear();
    FollowAttacksLeft();
    Report(&IGameObserver::Dealt, m_play.Cards().Deck[1], m_play.Rules());
    return playerFirst;
}

TCardSet TGame::TransferCards() const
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
        return m_play.Transfers().contains(n) && TransferCard(n);
    PlayMove(TMove::Lay(TCardNo(n)));
    AfterPlayerMove();
    return true;
}

bool TGame::TransferCard(int n)
{
    const TCommandEnd check { *this };
    if (!TransferCards().contains(n))
        return false;
    PlayMove(TMove::Transfer(TCardNo(n)));
    AfterPlayerMove();
    return true;
}

// The action button is the player's pass: the bout beaten off, taking, or adding no more. A
// hidden button cannot be pressed, and nothing happens while the computer's answer is owed.
void TGame::PressActionButton()
{
    const TCommandEnd check { *this };
    if (!ActionButtonVisible() || m_answerOwed)
        return;
    if (Stage() == TStage::Idle) {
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

void TGame::ComputerTurns()
{
    ComputerTurns(m_play, *m_computer, [this](TMove move) { PlayMove(move); });
}

bool TGame::EndBout(bool ComputerAttacked)
{
    TGameReports reports(m_observer, { SoundOn, AnimationOn }, m_play, m_thrownIn);
    m_play.BeatOffAs(ComputerAttacked ? kComputerSeat : kPlayerSeat, reports);
    if (reports.Ended())
        GameOver(m_play.Result());
    return !m_play.IsOver();
}

void TGame::GameOver(TPlayResult result)
{
    TGameEnd end;
    end.computerCards = m_play.Hand(kComputerSeat);
    std::int32_t wins = m_play.Cards().Wins;
    std::int32_t losses = m_play.Cards().Losses;
    TCue cue;
    if (result.drawn) {
        end.result = TGameResult::Drawn;
        cue = TCue::Drawn;
    } else if (result.loser == kPlayerSeat) {
        end.result = TGameResult::Lost;
        cue = TCue::Lost;
        ++losses;
    } else {
        end.result = TGameResult::Won;
        cue = TCue::Won;
        ++wins;
    }
    m_play.ShowScore(wins, losses);
    end.wins = wins;
    end.losses = losses;
    Report(&IGameObserver::GameEnded, end);
    Report(&IGameObserver::StageChanged, TStage::Idle, true);
    Report(&IGameObserver::ScoreChanged, wins, losses);
    if (SoundOn)
        Report(&IGameObserver::Cue, cue, TCueMode::Async);
}
