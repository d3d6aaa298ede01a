// The searching computers' inner loop alone: a sample of the hidden cards drawn from a seat's view
// and played to the end of the game by the play-outs' rule of thumb, over and over. Positions are
// taken from seeded games of the classic rules at every decision of the computer's, so that the
// play-outs start from early, middle and late positions as in a real search.
//
// Run: build/default/bench/playout_bench [--playouts N] [--views V]
// prints play-outs per second (CPU time of the process). For an instruction count,
//   valgrind --tool=callgrind build/default/bench/playout_bench --playouts 200000
// minus the same with --playouts 0, divided by the play-outs.
#include "Game.h"
#include "PlayoutPolicy.h"
#include "SearchSeat.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

// Keeps the view of each decision the classic computer is asked for.
class TViewKeeper final : public ISeat
{
public:
    TCardNo Decide(const TSeatView& view) override
    {
        // A computer with no card left has nothing to search (and is no longer asked).
        if (!view.Hand().empty())
            Views.push_back(view);
        return m_classic.Decide(view);
    }
    std::vector<TSeatView> Views;

private:
    TClassicComputer m_classic;
};

std::vector<TSeatView> CollectViews(int wanted)
{
    TMt64Random deals(777);
    TNullObserver none;
    TGame game(deals, none);
    TViewKeeper keeper;
    game.SetComputer(keeper);
    while (int(keeper.Views.size()) < wanted) {
        game.NewGame();
        while (game.Stage() != TStage::Idle) {
            const TCardNo card = game.LegalCards().lowest();
            if (card != 0)
                game.PlayCard(card);
            else
                game.PressActionButton();
        }
    }
    keeper.Views.resize(std::size_t(wanted));
    return keeper.Views;
}

} // namespace

int main(int argc, char** argv)
{
    long playouts = 200000;
    int views = 2000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--playouts") == 0)
            playouts = std::atol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--views") == 0)
            views = std::atoi(argv[i + 1]);
    }
    const std::vector<TSeatView> all = CollectViews(views);
    TMt64Random random(4242);
    long playerWins = 0;
    const std::clock_t start = std::clock();
    for (long p = 0; p < playouts; ++p) {
        const TSeatView& view = all[std::size_t(p % views)];
        const TPlayResult result = TPlayoutPolicy::PlayOut(TSearchSeat::Sample(view, random));
        playerWins += result == TPlayResult::LostBy(kComputerSeat) ? 1 : 0;
    }
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    if (playouts > 0)
        std::printf("%ld play-outs in %.3f s CPU: %.0f play-outs/s (player won %ld)\n", playouts,
            seconds, double(playouts) / seconds, playerWins);
    return 0;
}
