/*
 * Turns game notifications into lines of text appended to Events, in the order the calls arrive;
 * one notification may add several lines.
 */
#include "RecordingObserver.h"

#include "Cards.h"

using namespace std::string_view_literals;

void TRecordingObserver::Dealt(TCardNo trumpCard, TRules)
{
    Events.push_back("icon " + std::to_string(SuitOf(trumpCard)));
    LayoutPlayerHand();
    RedrawTable();
}

void TRecordingObserver::StageChanged(TStage stage, bool)
{
    Events.push_back("stage " + std::to_string(int(stage)));
}

void TRecordingObserver::GameEnded(const TGameEnd& end)
{
    // Indexed by the numeric value of TGameResult, so the order must follow that enum: 0 picks
    // "Ничья!!!".
    constexpr std::string_view kBanners[] = { "Ничья!!!"sv, "Проигрыш!!!"sv, "Победа!!!"sv };
    Events.emplace_back("background");
    Events.push_back("banner " + std::string(kBanners[int(end.result)]));
    if (end.result == TGameResult::Won)
        Events.emplace_back("reveal");
    Events.emplace_back("show");
}

void TRecordingObserver::ScoreChanged(std::int32_t wins, std::int32_t losses)
{
    Events.push_back("caption " + Caption(wins, losses));
}

void TRecordingObserver::Cue(TCue cue, TCueMode mode)
{
    Events.push_back(
        "sound " + std::string(CueFile(cue)) + (mode == TCueMode::Sync ? " sync" : " async"));
}

std::string TRecordingObserver::Caption(std::int32_t wins, std::int32_t losses)
{
    // TALVEI_VERSION must be a string literal, as it is joined to its neighbours at compile time.
    // Scores 3 and 1 end the caption with "3:1".
    return "Игра в \"Тальвеи\" ver." TALVEI_VERSION " Счёт - " + std::to_string(wins) + ':'
        + std::to_string(losses);
}

std::string_view TRecordingObserver::CueFile(TCue cue)
{
    // Indexed by the value of TCue: a cue added there needs its file name at the same position
    // here.
    constexpr std::string_view kFiles[]
        = { "Click.wav"sv, "Comp.wav"sv, "You.wav"sv, "Snd01.wav"sv, "Snd02.wav"sv, "Snd03.wav"sv };
    return kFiles[int(cue)];
}
