#pragma once

#include "FixedDeckSource.h"
#include "Game.h"
#include "Mt64Random.h"
#include "Opponents.h"
#include "RecordingObserver.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The command interpreter of the scripted driver: one command line in, one JSON line out.
// The protocol is described in docs/script-protocol.md.
class TScriptSession
{
public:
    // The longest line taken, far above the longest command (a deal, about 110 bytes).
    static constexpr std::size_t kMaxLineLength = 4096;

    // The stronger opponents and the hint search with `budgets` (the hint with the strong one's).
    explicit TScriptSession(std::uint64_t seed, const TOpponentBudgets& budgets = {});

    // The response to one line (no newline at its end), or an empty string for a blank line or a
    // comment, which get no response. A bad line gets {"error":...} and changes nothing; so does a
    // line longer than kMaxLineLength, whatever it holds.
    std::string Execute(std::string_view line);

    // The error for a line over kMaxLineLength, for a reader that has dropped the line.
    static std::string LineTooLong();

    const TGame& Game() const { return m_game; }

private:
    // The deal draws from the generator, except right after "deal", when it plays back the picks
    // that give the wanted deck.
    class TDriverRandom : public IRandomSource
    {
    public:
        explicit TDriverRandom(std::uint64_t seed)
            : Generator(seed)
        { }
        std::uint32_t Below(std::uint32_t k) override;
        void ShufflePicks(std::array<std::uint8_t, 36>& picks) override;
        TMt64Random Generator;
        std::optional<TFixedDeckSource> Fixed;
        int FixedLeft = 0;
    };

    std::string Run(std::string_view word, const std::vector<std::string_view>& args);
    std::string Respond(const std::optional<bool>& accepted);

    std::string Respond(const std::optional<bool>& accepted, std::string_view lead);
    // The opponent's and the hint's streams follow the run's seed, and each "new SEED".
    void SeedSearches(std::uint64_t seed);

    TDriverRandom m_random;
    TRecordingObserver m_observer;
    TGame m_game;
    TMt64Random m_opponentRandom { 0 };
    TMt64Random m_hintRandom { 0 };
    TOpponentBudgets m_budgets;
    TOpponents m_opponents;
    TOpponent m_opponent = TOpponent::Classic;
    // The hint is the strong computer's choice for the player's side; made at the first hint.
    std::unique_ptr<TSearchSeat> m_hintSeat;
};
