// Feeds arbitrary bytes to the game record's reader: it either refuses them with its own error or
// gives a record that its writer writes back into a text read as the same record; a record read
// is then loaded into a session, which either refuses it and keeps its game or plays it, and
// either way the game still holds together.
#include "GameRecordText.h"
#include "GameSession.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TGameRecord record;
    try {
        record = ReadGameRecord(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const TGameRecordError&) {
        return 0;
    }
    if (!(ReadGameRecord(WriteGameRecord(record)) == record))
        std::abort();
    // The classic computer past the record, whatever opponent it names: the moves are what is
    // fuzzed, not the search.
    record.opponent = TOpponent::Classic;
    TNullObserver quiet;
    TGameSession session(1, quiet);
    session.NewGame();
    const TGameState before = session.Game().State();
    const std::size_t count = size > 0 ? data[size - 1] : 0;
    if (session.Load(record, count <= record.moves.size() ? count : record.moves.size())) {
        if (!(session.Game().State() == before))
            std::abort();
    }
    if (!session.Game().isConsistent())
        std::abort();
    return 0;
}
