#pragma once

#include "RepaintingObserver.h"

#include <string>
#include <string_view>
#include <vector>

// Writes down what the game reports as the scripted driver's event lines ("redraw", "stage 2",
// "sound Click.wav async", ...), in the order they come: the requests a window makes of its
// screen and speakers for each report. The lines, the banner words and the caption are the
// driver's own constants, whatever language a window speaks; bots and recorded sessions rely on
// them.
class TRecordingObserver : public TRepaintingObserver
{
public:
    std::vector<std::string> Events;

    void Dealt(TCardNo trumpCard, TRules rules) override;
    void TableTaken(TSeatNo, TCardSet, TCardSet) override { }
    void BoutBeaten(TCardSet) override { }
    void StageChanged(TStage stage, bool buttonShown) override;
    void ActionButtonShown() override { Events.emplace_back("show-button"); }
    void GameEnded(const TGameEnd& end) override;
    void ScoreChanged(std::int32_t wins, std::int32_t losses) override;
    void Cue(TCue cue, TCueMode mode) override;

    // The caption's text for a score, as the window of the Russian program writes it.
    static std::string Caption(std::int32_t wins, std::int32_t losses);
    // The file of a cue, as the program's run folder names it.
    static std::string_view CueFile(TCue cue);
    void RedrawTable() override { Events.emplace_back("redraw"); }
    void LayoutPlayerHand() override { Events.emplace_back("layout"); }
};
