#pragma once

#include "EndgameSolver.h"
#include "Mt64Random.h"
#include "PlayState.h"
#include "Seat.h"

#include <array>
#include <vector>

// How much a search seat may spend on one decision. Counted in samples and positions, never in
// time, so that a seeded game replays exactly on any machine.
struct TSearchBudget
{
    // Sampled deals per decision while the deck lasts; each is played out once per move.
    int samples = 0;
    // Positions the exact search may visit once the deck is empty.
    long endgameNodes = 0;
    // With at most this many cards in the deck, each sampled deal is solved exactly instead of
    // played out (0: never), and fewer deals are sampled: an exact value is worth many play-outs.
    int solveDeckAtMost = 0;
    int solvedSamples = 0;
    // Positions the exact search may visit for one move in one sampled deal, and in all the
    // sampled deals of one decision; past either, the sample is played out instead.
    long sampleNodes = 0;
    long decisionNodes = 0;
    // The exact search's table holds 2^tableBits positions, kept from one decision to the next.
    int tableBits = 18;

    static TSearchBudget Strong();
    static TSearchBudget Master();
};

// A computer that thinks: it samples the cards it cannot see, consistently with what its side
// knows, and tries its moves in each sample; once the deck is empty it solves the game exactly
// (SearchSeat.cpp tells the method). Its samples draw from the random source it is given, so a
// seeded game replays exactly.
class TSearchSeat final : public ISeat
{
public:
    TSearchSeat(const TSearchBudget& budget, TMt64Random& random);

    // Decide chooses among laying and passing only; DecideMove also passes the attack on.
    TCardNo Decide(const TSeatView& view) override;
    TMove DecideMove(const TSeatView& view) override;

    // One sample of the hidden cards at a table of two: the other seat's hand (its known cards
    // and enough unseen ones) and the deck below the face-up trump, drawn from what the view
    // leaves unseen.
    static TPlayState Sample(const TSeatView& view, TMt64Random& random);

private:
    // The chosen move's code (TMove::Code) among `legal`.
    TCardNo Choose(const TSeatView& view, const TLegalMoves& legal);
    TCardNo DecideEndgame(const TSeatView& view, const TCardNo* moves, int n);
    TCardNo DecideBySamples(const TSeatView& view, const TCardNo* moves, int n);
    // The score of a finished or solved sample (its value, the solver's valued seat's) for the
    // deciding seat: 2 a win, 1 a draw, 0 a loss.
    int Score(int value, TSeatNo seat) const;

    TSearchBudget m_budget;
    TMt64Random& m_random;
    TEndgameSolver m_solver;
};
