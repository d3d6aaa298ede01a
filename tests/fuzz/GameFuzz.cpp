// Drives the game directly with commands decoded from arbitrary bytes: each byte is a new game,
// a card to play or to pass the attack on with (any number, 0 and those above 36 included), the
// button, or an option. The seed's last bit picks the rules: classic, or with passing. The
// invariants are checked after every command, and a refused card must change nothing.
#include "FixedDeckSource.h"
#include "Game.h"
#include "Mt64Random.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 8)
        return 0;
    std::uint64_t seed = 0;
    for (int i = 0; i < 8; ++i)
        seed = seed << 8 | data[i];
    TMt64Random random(seed);
    TNullObserver none;
    TGame game(random, none);
    game.SetRules({ seed & 1 ? TRuleSet::Passing : TRuleSet::Classic });
    for (std::size_t i = 8; i < size; ++i) {
        const std::uint8_t command = data[i];
        if (command < 80) {
            const TGameState before = game.State();
            const TStage stage = game.Stage();
            const bool taken
                = command < 40 ? game.PlayCard(command) : game.TransferCard(command - 40);
            if (!taken && (!(game.State() == before) || game.Stage() != stage))
                std::abort();
        } else if (command < 200) {
            game.PressActionButton();
        } else if (command < 210) {
            game.NewGame();
        } else if (command < 230) {
            game.SoundOn = !game.SoundOn;
        } else {
            game.AnimationOn = !game.AnimationOn;
        }
        if (!game.isConsistent())
            std::abort();
    }
    return 0;
}
