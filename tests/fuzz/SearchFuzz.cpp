// The searching computers from arbitrary positions: the first eight bytes seed the deal, the
// ninth picks the rules (bit 0: passing), how the computer is asked (bit 1: for any move, else
// for a card or a pass) and its budget's shape (bits 2-3: two samples, the deck's last cards and
// the endgame solved exactly), and each further byte picks one legal move of the side to move,
// either side's. Where the bytes run out, the game goes on by the first legal move until the
// computer is to move; it then decides, and its move must be one the position allows. Reaching
// late positions takes a byte a move here, where the scripted driver needs a line a move: so the
// sampling, the play-outs and the exact endgame are all reached, at a small budget.
#include "Game.h"
#include "Mt64Random.h"
#include "SearchSeat.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The k-th of the position's moves (k taken round their number): the cards to lay, then passing,
// then the cards that pass the attack on.
TMove PickMove(const TLegalMoves& legal, unsigned k)
{
    const unsigned count
        = unsigned(legal.lay.count() + (legal.pass ? 1 : 0) + legal.transfer.count());
    k %= count;
    for (TCardNo card : legal.lay)
        if (k-- == 0)
            return TMove::Lay(card);
    if (legal.pass && k-- == 0)
        return TMove::Pass();
    for (TCardNo card : legal.transfer)
        if (k-- == 0)
            return TMove::Transfer(card);
    std::abort();
}

TSearchBudget Budget(std::uint8_t shape)
{
    TSearchBudget b;
    b.samples = 1 + (shape & 1);
    b.solveDeckAtMost = shape & 2 ? 3 : 0;
    b.solvedSamples = 1;
    b.sampleNodes = 16;
    b.decisionNodes = 64;
    b.endgameNodes = shape & 2 ? 4000 : 64; // the exact endgame solved through, or cut short
    b.tableBits = 4; // a table of the game's size takes longer to make than the search
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 9)
        return 0;
    std::uint64_t seed = 0;
    for (int i = 0; i < 8; ++i)
        seed = seed << 8 | data[i];
    const std::uint8_t options = data[8];
    TMt64Random deal(seed);
    TNullObserver none;
    TGame game(deal, none);
    game.SetRules({ options & 1 ? TRuleSet::Passing : TRuleSet::Classic });
    game.NewGame();
    TPlayState position = game.Position();

    // A game that passes cards back and forth could run on: the bytes are at most a few
    // thousand, and the first legal move always ends a game well within this.
    constexpr int kMoveLimit = 20000;
    int moves = 0;
    for (std::size_t i = 9; i < size && !position.IsOver(); ++i, ++moves)
        position.Play(PickMove(position.Moves(), data[i]));
    while (!position.IsOver() && position.ToMove() != kComputerSeat && moves++ < kMoveLimit)
        position.Play(PickMove(position.Moves(), 0));
    if (position.IsOver() || position.ToMove() != kComputerSeat)
        return 0;

    TMt64Random thinking(~seed);
    TSearchSeat seat(Budget(std::uint8_t(options >> 2)), thinking);
    const TSeatView view = TGame::ComputerView(position);
    const TMove move = options & 3 ? seat.DecideMove(view) : TMove::Of(seat.Decide(view));
    if (!position.Moves().contains(move)) {
        std::fprintf(
            stderr, "the searching computer chose a move the position refuses: %d\n", move.Code());
        std::abort();
    }
    position.Play(move);
    return 0;
}
