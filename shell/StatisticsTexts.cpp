/*
 * Turns the record's keys and figures into display texts, each sentence or name going through tr()
 * so that a catalogue can replace the Russian source. A key that is not recognised comes back as
 * it stands, and a missing share or streak becomes a dash. The sentences about the chart format
 * their shares with share(), so a figure reads the same there as in the table.
 */
#include "StatisticsTexts.h"

#include "RussianCount.h"

#include <QCoreApplication>

#include <cmath>

namespace {

class TTexts
{
    // Gives the class a static tr() without making it a QObject; the texts are looked up under the
    // context StatisticsTexts.
    Q_DECLARE_TR_FUNCTIONS(StatisticsTexts)
};

const QString kDash = QStringLiteral("—");

} // namespace

namespace StatisticsTexts {

QString opponentName(const std::string& word)
{
    if (word == "classic")
        return TTexts::tr("Обычный", "an opponent");
    if (word == "strong")
        return TTexts::tr("Сильный", "an opponent");
    if (word == "master")
        return TTexts::tr("Мастер", "an opponent");
    return QString::fromStdString(word);
}

QString rulesName(const std::string& word)
{
    if (word == "classic")
        return TTexts::tr("Классические", "the rule set");
    if (word == "passing")
        return TTexts::tr("С переводом", "the rule set: passing the attack on");
    return QString::fromStdString(word);
}

QString share(std::optional<double> share)
{
    // No value differs from a share of 0, which reads "0 %".
    if (!share)
        return kDash;
    // Rounded to the nearest whole: 2 wins in 3 games give 66.67, shown as "67 %".
    return TTexts::tr("%1 %", "a share in per cent").arg(std::lround(*share * 100));
}

QString streak(const TStreak& streak)
{
    if (!streak.result)
        return kDash;
    // Counts beyond an int are not to be met; the catalogue takes an int.
    const int n = int(std::min<std::int64_t>(streak.length, 1000000000));
    switch (*streak.result) {
    case TOutcome::Won:
        return RussianCounted(
            TTexts::tr("%n победа", "a streak", n), n, "%n победа", "%n победы", "%n побед");
    case TOutcome::Lost:
        return RussianCounted(TTexts::tr("%n поражение", "a streak", n), n, "%n поражение",
            "%n поражения", "%n поражений");
    case TOutcome::Drawn:
        return RussianCounted(
            TTexts::tr("%n ничья", "a streak", n), n, "%n ничья", "%n ничьи", "%n ничьих");
    case TOutcome::Abandoned:
        break;
    }
    return kDash;
}

QString trend(const QString& name, int window, double first, double now)
{
    // The three texts go into one arg() call, which replaces them in a single pass, so a "%2"
    // inside a name stays as it is.
    return RussianCounted(TTexts::tr("%1: доля побед за %n игру сначала %2, теперь %3.",
                              "an opponent, a count of games, two shares", window),
        window, "%1: доля побед за %n игру сначала %2, теперь %3.",
        "%1: доля побед за %n игры сначала %2, теперь %3.",
        "%1: доля побед за %n игр сначала %2, теперь %3.")
        .arg(name, share(first), share(now));
}

QString shareOf(const QString& name, std::optional<double> value)
{
    return TTexts::tr("%1: побед %2.", "an opponent, then a share").arg(name, share(value));
}

QString noGames()
{
    return TTexts::tr("Законченных игр пока нет.");
}

} // namespace StatisticsTexts
