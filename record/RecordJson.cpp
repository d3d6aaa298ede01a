/*
 * Turns a record into indented JSON and reads such text back. Writing takes the figures from each
 * tally's getters. Reading works from the outside in: the JSON itself, the format name, the
 * version, the list, then each tally's fields, and last TTally::Restore, which judges whether the
 * figures fit together. The first failure ends the reading with a problem text, so a partly read
 * record is never returned.
 */
#include "RecordJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <set>

namespace RecordJson {

// Each outcome's underlying char is already its letter in the file, so a win followed by a loss
// gives "WL"; Outcomes turns the letters back.
static QString Letters(const std::deque<TOutcome>& outcomes)
{
    QString letters;
    for (TOutcome outcome : outcomes)
        letters += QLatin1Char(char(outcome));
    return letters;
}

static QJsonObject TallyObject(const TRecordKey& key, const TTally& tally)
{
    const TStreak& streak = tally.Streak();
    // The casts to qint64 pick the JSON value's integer constructor rather than the double one,
    // which keeps large counts exact. "finished" could be worked out from the other counts;
    // ReadTally uses it as a cross-check.
    return {
        { "opponent", QString::fromStdString(key.opponent) },
        { "rules", QString::fromStdString(key.rules) },
        { "finished", qint64(tally.Finished()) },
        { "won", qint64(tally.Won()) },
        { "lost", qint64(tally.Lost()) },
        { "drawn", qint64(tally.Drawn()) },
        { "abandoned", qint64(tally.Abandoned()) },
        { "streak", streak.result ? QString(QLatin1Char(char(*streak.result))) : QString() },
        { "streakLength", qint64(streak.length) },
        { "longestWinningStreak", qint64(tally.LongestWinningStreak()) },
        { "last", Letters(tally.Last()) },
    };
}

QByteArray Write(const TRecord& record)
{
    QJsonArray tallies;
    for (const auto& [key, tally] : record.Tallies())
        tallies.append(TallyObject(key, tally));
    const QJsonObject root { { "format", QLatin1String(kFormat) }, { "version", kVersion },
        { "tallies", tallies } };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// A count as the file writes it: a whole number written as such, exactly (never through a double,
// which is exact only to 2^53), at most the tally's largest; "finished" may be the sum of three.
static std::optional<std::int64_t> Count(
    const QJsonObject& object, const char* name, std::int64_t most = TTally::kMostCount)
{
    // A missing field, a value of another type and a fraction such as 1.5 all end as -1 here, so
    // the one range check below refuses them together with negative numbers.
    const QJsonValue value = object.value(QLatin1String(name));
    constexpr qint64 kNone = -1;
    const qint64 number = value.isDouble() ? value.toInteger(kNone) : kNone;
    if (number < 0 || number > most)
        return std::nullopt;
    return std::int64_t(number);
}

// One unknown letter refuses the whole string. An empty string is valid and gives an empty list,
// which is not the same as none.
static std::optional<std::vector<TOutcome>> Outcomes(const QString& letters)
{
    std::vector<TOutcome> outcomes;
    for (QChar letter : letters) {
        // The bound comes before the narrowing to char, which would keep only the low byte: U+0157
        // would otherwise become 0x57 and pass for 'W'.
        const std::optional<TOutcome> outcome
            = letter.unicode() < 128 ? OutcomeFromLetter(char(letter.unicode())) : std::nullopt;
        if (!outcome)
            return std::nullopt;
        outcomes.push_back(*outcome);
    }
    return outcomes;
}

// A key word: what this program writes is short and plain.
static std::optional<std::string> Word(const QJsonObject& object, const char* name)
{
    const QString word = object.value(QLatin1String(name)).toString();
    // A missing field or one that is not a string reads as empty and is refused here too. The
    // length is in UTF-16 units: 64 pass, 65 do not.
    if (word.isEmpty() || word.size() > 64)
        return std::nullopt;
    return word.toStdString();
}

static std::optional<TStreak> Streak(const QJsonObject& object)
{
    const QJsonValue letter = object.value(QLatin1String("streak"));
    const std::optional<std::int64_t> length = Count(object, "streakLength");
    if (!letter.isString() || !length)
        return std::nullopt;
    // No streak has an empty letter. The length is passed on as read, and Restore refuses it
    // unless it is 0.
    if (letter.toString().isEmpty())
        return TStreak { std::nullopt, *length };
    const std::optional<std::vector<TOutcome>> result = Outcomes(letter.toString());
    // Exactly one letter may stand here, so "WW" is refused. "A" does get through, and Restore
    // turns it down because an abandoned game makes no streak.
    if (!result || result->size() != 1)
        return std::nullopt;
    return TStreak { result->front(), *length };
}

static std::optional<TTally> ReadTally(const QJsonObject& object)
{
    TTally::TFigures figures;
    // Three times the largest count is 3 * 2^60, still below 2^63, so the limit for "finished"
    // fits the type.
    const auto won = Count(object, "won"), lost = Count(object, "lost"),
               drawn = Count(object, "drawn"), abandoned = Count(object, "abandoned"),
               finished = Count(object, "finished", 3 * TTally::kMostCount),
               longest = Count(object, "longestWinningStreak");
    const auto streak = Streak(object);
    const QJsonValue lastValue = object.value(QLatin1String("last"));
    const auto last = lastValue.isString() ? Outcomes(lastValue.toString()) : std::nullopt;
    // The sum comes last because it dereferences the counts tested before it. Each is at most
    // 2^60, so it cannot overflow. With 7 won, 4 lost and 1 drawn, only 12 finished is accepted.
    if (!won || !lost || !drawn || !abandoned || !finished || !longest || !streak || !last
        || *finished != *won + *lost + *drawn)
        return std::nullopt;
    // The order must follow the declaration of TFigures: the counts share one type, so two of them
    // swapped would still compile.
    figures = { *won, *lost, *drawn, *abandoned, *streak, *longest, *last };
    return TTally::Restore(figures);
}

static TParsed Refused(const char* problem)
{
    return { std::nullopt, QString::fromLatin1(problem) };
}

// Qt's own description of a parse error is translated into the run's language; standard error's
// lines are English.
static const char* ParseErrorText(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return "an object is not closed";
    case QJsonParseError::MissingNameSeparator:
        return "a colon is missing after a name";
    case QJsonParseError::UnterminatedArray:
        return "an array is not closed";
    case QJsonParseError::MissingValueSeparator:
        return "a comma is missing between values";
    case QJsonParseError::IllegalValue:
        return "an illegal value";
    case QJsonParseError::TerminationByNumber:
        return "the text ends in a number";
    case QJsonParseError::IllegalNumber:
        return "an illegal number";
    case QJsonParseError::IllegalEscapeSequence:
        return "an illegal escape sequence";
    case QJsonParseError::IllegalUTF8String:
        return "text that is not UTF-8";
    case QJsonParseError::UnterminatedString:
        return "a string is not closed";
    case QJsonParseError::MissingObject:
        return "an object was expected";
    case QJsonParseError::DeepNesting:
        return "nested too deeply";
    case QJsonParseError::DocumentTooLarge:
        return "too large";
    case QJsonParseError::GarbageAtEnd:
        return "more text after the end";
    case QJsonParseError::NoError:
        break;
    }
    // Reached for NoError and for any code that has no case above, so the caller always gets a
    // text.
    return "a parse error";
}

TParsed Read(const QByteArray& text)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return { std::nullopt,
            QStringLiteral("not JSON: %1 at byte %2")
                .arg(QLatin1String(ParseErrorText(error.error)))
                .arg(error.offset) };
    const QJsonObject root = document.object();
    // For a document that is an array, object() gives an empty object; the test of isObject
    // refuses it before any field counts.
    if (!document.isObject() || root.value(QLatin1String("format")) != QLatin1String(kFormat))
        return Refused("not a record of this game");
    const QJsonValue version = root.value(QLatin1String("version"));
    if (!version.isDouble())
        return Refused("no version");
    // Compared as a double, so that version 1.5 is refused rather than cut down to 1.
    if (version.toDouble() != kVersion)
        return { std::nullopt,
            QStringLiteral("version %1, this program reads version %2")
                .arg(version.toDouble())
                .arg(kVersion) };
    if (!root.value(QLatin1String("tallies")).isArray())
        return Refused("no tallies");
    TRecord record;
    std::set<TRecordKey> seen;
    for (const QJsonValue value : root.value(QLatin1String("tallies")).toArray()) {
        const QJsonObject object = value.toObject();
        const std::optional<std::string> opponent = Word(object, "opponent");
        const std::optional<std::string> rules = Word(object, "rules");
        const std::optional<TTally> tally = ReadTally(object);
        // One bad tally refuses the whole text instead of being skipped; otherwise a later Write
        // of the result would lose it without a word.
        if (!value.isObject() || !opponent || !rules || !tally)
            return Refused("a tally is damaged");
        const TRecordKey key { *opponent, *rules };
        // The insertion reports false when the key is already in the set. The key is opponent and
        // rules together, and a repeated one refuses the text, since nothing tells which of the
        // two tallies is right.
        if (!seen.insert(key).second)
            return Refused("a tally appears twice");
        record.Set(key, *tally);
    }
    // An empty list of tallies is valid and gives an empty record. Callers tell success by the
    // record being there.
    return { record, QString() };
}

} // namespace RecordJson
