#pragma once

// The player's whole record: a tally per opponent and rule set. Keys are the words the record
// file uses ("classic", "strong", "master"; "classic" rules), so that a new opponent or rule set
// is only a new key, and a key this version does not know is kept as it was read.
#include "Tally.h"

#include <compare>
#include <map>
#include <string>
#include <vector>

struct TRecordKey
{
    std::string opponent;
    std::string rules;
    auto operator<=>(const TRecordKey&) const = default;
};

// One game as the record takes it: for whom it counts and how it went.
struct TRecordEvent
{
    TRecordKey key;
    TOutcome outcome;
    bool operator==(const TRecordEvent&) const = default;
};

class TRecord
{
public:
    void Add(const TRecordEvent& event) { m_tallies[event.key].Add(event.outcome); }
    // Two windows each keep the games they saw since they last wrote; a window that writes
    // applies its own games, in order, to the record as it finds it on disk, so that a game of
    // either window is counted once and none is lost.
    void Apply(const std::vector<TRecordEvent>& events);

    // The tally of a key; an empty one when no game was kept for it.
    const TTally& Tally(const TRecordKey& key) const;
    void Set(const TRecordKey& key, const TTally& tally) { m_tallies[key] = tally; }
    const std::map<TRecordKey, TTally>& Tallies() const { return m_tallies; }
    bool Empty() const { return m_tallies.empty(); }

    bool operator==(const TRecord&) const = default;

private:
    std::map<TRecordKey, TTally> m_tallies;
};
