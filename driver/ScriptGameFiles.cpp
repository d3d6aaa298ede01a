/*
 * Saving takes a record from the session, stamps it and writes its text; loading parses a record
 * completely before handing it to the session, and exceptions from either file step become
 * returned messages.
 */
#include "ScriptGameFiles.h"

#include "GameRecordFile.h"
#include "GameRecordText.h"

#include <ctime>
#include <exception>

namespace {

std::string UtcNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc {};
    // A four-digit year gives 20 characters plus the terminator; strftime returns 0 if the text
    // does not fit.
    char text[32] = {};
    if (!gmtime_r(&now, &utc) || !std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc))
        return "unknown";
    return text;
}

} // namespace

std::optional<std::string> SaveGameFile(const TGameSession& session, const std::string& path)
{
    std::optional<TGameRecord> record = session.Record();
    if (!record)
        return "there is no game to save";
    record->program = TALVEI_VERSION;
    // The time of saving, so saving the same game again gives a later date.
    record->date = UtcNow();
    try {
        WriteFileAtomically(path, WriteGameRecord(*record));
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::nullopt;
}

std::optional<std::string> LoadGameFile(
    TGameSession& session, const std::string& path, std::optional<std::size_t> moves)
{
    TGameRecord record;
    try {
        record = ReadGameRecord(ReadSmallFile(path, kMaxGameRecordSize));
    } catch (const TGameRecordError& error) {
        // Only TGameRecordError gets the path put in front.
        return "'" + path + "': " + error.what();
    } catch (const std::exception& error) {
        return error.what();
    }
    if (auto fault = session.Load(record, moves))
        return "'" + path + "': " + *fault;
    return std::nullopt;
}
