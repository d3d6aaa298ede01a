/*
 * Replays games into the tallies in order and looks tallies up.
 */
#include "Record.h"

void TRecord::Apply(const std::vector<TRecordEvent>& events)
{
    for (const TRecordEvent& event : events)
        Add(event);
}

const TTally& TRecord::Tally(const TRecordKey& key) const
{
    // Static, so the reference stays valid after the call; looking up an unknown key adds no
    // entry.
    static const TTally kNone;
    const auto found = m_tallies.find(key);
    return found == m_tallies.end() ? kNone : found->second;
}
