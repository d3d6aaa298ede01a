#pragma once

#include "GameObserver.h"

#include <string>
#include <vector>

// Writes down every request of the game in the scripted driver's words ("redraw", "stage 2",
// "sound Click.wav async", ...), in the order they come.
class TRecordingObserver : public IGameObserver
{
public:
    std::vector<std::string> Events;

    void RedrawTable() override { Events.emplace_back("redraw"); }
    void LayoutPlayerHand() override { Events.emplace_back("layout"); }
    void PlayCue(std::string_view file, TCueMode mode) override;
    void StageChanged(TStage stage, std::string_view, std::string_view, bool) override;
    void ShowOkButton() override { Events.emplace_back("show-button"); }
    void PaintBackground() override { Events.emplace_back("background"); }
    void ShowBanner(std::string_view text) override;
    void RevealComputerCards() override { Events.emplace_back("reveal"); }
    void ShowTable() override { Events.emplace_back("show"); }
    void SetCaption(std::string_view text) override;
    void SetTrumpIcon(int suit) override;
};
