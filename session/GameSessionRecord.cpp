// The session's game record: the game so far as a record, and a record loaded by replaying it.
#include "GameSession.h"

#include "ClassicComputer.h"
#include "FixedDeckSource.h"

#include <cassert>
#include <exception>

namespace {

// The computer's recorded moves, in order; past them, the seat `after` decides. A recorded move
// the rules refuse is never given to the game: the classic computer's move stands in, so that the
// game goes on whole, and the replay stops there (Refused).
class TRecordSeat final : public ISeat
{
public:
    TRecordSeat(std::vector<TMove> moves, ISeat& after)
        : m_moves(std::move(moves))
        , m_after(after)
    { }

    TCardNo Decide(const TSeatView& view) override { return DecideMove(view).Code(); }
    TMove DecideMove(const TSeatView& view) override
    {
        if (m_next >= m_moves.size() || m_refused)
            return m_refused ? m_classic.DecideMove(view) : m_after.DecideMove(view);
        const TMove move = m_moves[m_next++];
        if (view.Moves().contains(move))
            return move;
        m_refused = true;
        return m_classic.DecideMove(view);
    }
    bool Refused() const { return m_refused; }
    // Which of the recorded moves was refused, counted from 1.
    std::size_t RefusedAt() const { return m_refused ? m_next : 0; }

private:
    std::vector<TMove> m_moves;
    std::size_t m_next = 0;
    ISeat& m_after;
    bool m_refused = false;
    TClassicComputer m_classic;
};

std::string MoveText(std::size_t index, const TSeatMove& m)
{
    std::string text = "move " + std::to_string(index + 1) + " (";
    text += m.seat == kPlayerSeat ? "P " : "C ";
    if (m.move.kind == TMoveKind::Pass)
        return text + "pass)";
    if (m.move.kind == TMoveKind::Transfer)
        text += '>';
    return text + std::to_string(int(m.move.card)) + ")";
}

// The player's move through the game's commands: true when the game took it.
bool PlayPlayerMove(TGame& game, TMove move)
{
    switch (move.kind) {
    case TMoveKind::Lay:
        return game.PlayerView().Legal().contains(move.card) && game.PlayCard(move.card);
    case TMoveKind::Transfer:
        return game.TransferCard(move.card);
    case TMoveKind::Pass: {
        const TPlayState& position = game.Position();
        if (game.Stage() == TStage::Idle || !game.ActionButtonVisible() || position.IsOver()
            || position.ToMove() != kPlayerSeat || !position.CanPass())
            return false;
        game.PressActionButton();
        return true;
    }
    }
    return false;
}

// Deals (from the source the game was given) and replays the first `count` moves of the record;
// the fault where the game and the record part.
std::optional<std::string> Replay(
    TGame& game, const TGameRecord& record, std::size_t count, ISeat& after)
{
    std::vector<TMove> computer;
    for (std::size_t i = 0; i < count; ++i)
        if (record.moves[i].seat == kComputerSeat)
            computer.push_back(record.moves[i].move);
    TRecordSeat seat(std::move(computer), after);
    game.SetComputer(seat);
    game.SetRules(record.rules);
    const auto& log = game.Log().moves;
    // Where the log and the record first differ among the moves played so far.
    const auto parted = [&]() -> std::optional<std::string> {
        for (std::size_t i = 0; i < std::min(log.size(), count); ++i)
            if (!(log[i] == record.moves[i]))
                return MoveText(i, record.moves[i]) + ": the game went otherwise ("
                    + MoveText(i, log[i]) + ")";
        return std::nullopt;
    };
    // Where the seat met a recorded move the rules refuse: the move of the log at that place is the
    // classic computer's, which stood in for it.
    const auto refused = [&]() -> std::optional<std::string> {
        std::size_t computerMoves = 0;
        for (std::size_t i = 0; i < count; ++i)
            if (record.moves[i].seat == kComputerSeat && ++computerMoves == seat.RefusedAt())
                return MoveText(i, record.moves[i]) + ": the rules refuse it";
        return std::string("a move of the computer's: the rules refuse it");
    };
    try {
        game.NewGame();
        while (log.size() < count) {
            if (seat.Refused())
                return refused();
            if (const auto fault = parted())
                return fault;
            const std::size_t i = log.size();
            const TSeatMove& m = record.moves[i];
            if (game.Position().IsOver())
                return MoveText(i, m) + ": the game is already over";
            if (m.seat != kPlayerSeat || !PlayPlayerMove(game, m.move))
                return MoveText(i, m) + ": the rules refuse it";
        }
        if (seat.Refused())
            return refused();
    } catch (const std::exception& error) {
        // A recorded computer move the rules refuse, or a seat past the record that failed; the
        // game is left as it stood before the move.
        if (auto fault = parted())
            return fault;
        if (log.size() < count)
            return MoveText(log.size(), record.moves[log.size()]) + ": the rules refuse it";
        return std::string("the computer's seat failed: ") + error.what();
    }
    return parted();
}

} // namespace

std::optional<TGameRecord> TGameSession::Record() const
{
    const TMoveLog& log = m_game.Log();
    if (!log.dealt)
        return std::nullopt;
    TGameRecord record;
    record.rules = m_game.Rules();
    record.opponent = m_opponent;
    record.seed = m_seed;
    if (m_game.Position().IsOver()) {
        const TPlayResult result = m_game.Position().Result();
        record.result = result.drawn      ? TRecordResult::Drawn
            : result.loser == kPlayerSeat ? TRecordResult::Lost
                                          : TRecordResult::Won;
    }
    record.deck = log.deck;
    record.moves = log.moves;
    return record;
}

std::optional<std::string> TGameSession::Load(
    const TGameRecord& record, std::optional<std::size_t> moves)
{
    if (Thinking())
        return "the computer is thinking";
    if (!TFixedDeckSource::IsPermutation(record.deck))
        return "the deck must hold every card 1..36 exactly once";
    const std::size_t count = moves.value_or(record.moves.size());
    if (count > record.moves.size())
        return "the game has " + std::to_string(record.moves.size()) + " moves, not "
            + std::to_string(count);
    TClassicComputer classic;
    {
        TFixedDeckSource deck(record.deck);
        TNullObserver quiet;
        TGame scratch(deck, quiet);
        if (auto fault = Replay(scratch, record, count, classic))
            return fault;
    }
    m_opponent = record.opponent;
    ISeat* opponent = ComputerSeat();
    const bool defer = m_game.DeferAnswers;
    m_game.DeferAnswers = false;
    m_deal.UseDeckOnce(record.deck);
    // The scratch game took the same moves from the same deal, so the game takes them too.
    [[maybe_unused]] const auto fault
        = Replay(m_game, record, count, opponent ? *opponent : classic);
    assert(!fault);
    m_game.DeferAnswers = defer;
    SeatComputer();
    return std::nullopt;
}
