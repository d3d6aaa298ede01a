#pragma once

#include "GameState.h"

#include <string_view>

enum class TCueMode { Async, Sync };

// Everything the game asks of the screen and the speakers. The main window implements it; tests
// and the scripted driver record it. The game never draws and never plays a sound itself.
class IGameObserver
{
public:
    virtual ~IGameObserver() = default;

    // The table picture is painted anew from the state and shown before the call returns.
    virtual void RedrawTable() = 0;
    // The card buttons of the player's hand are placed, shown, and all others hidden.
    virtual void LayoutPlayerHand() = 0;
    // A cue that is to sound now (the sound option has already been applied). A Sync cue returns
    // only when it has ended.
    virtual void PlayCue(std::string_view file, TCueMode mode) = 0;
    // The stage changed: the message panel's text, the action button's caption and visibility.
    virtual void StageChanged(TStage stage, std::string_view panelText,
        std::string_view buttonCaption, bool buttonVisible)
        = 0;
    // The action button is shown again (the player's first card of an attack).
    virtual void ShowOkButton() = 0;

    // The end-of-game picture, in this order: background, banner, (on a win) the computer's cards
    // face up, then the picture is shown.
    virtual void PaintBackground() = 0;
    virtual void ShowBanner(std::string_view text) = 0;
    virtual void RevealComputerCards() = 0;
    virtual void ShowTable() = 0;

    virtual void SetCaption(std::string_view text) = 0;
    // The window's icon shows the trump suit (0 hearts, 1 diamonds, 2 clubs, 3 spades).
    virtual void SetTrumpIcon(int suit) = 0;
};

// Does nothing: the game then plays on its own, as in the benchmark.
class TNullObserver : public IGameObserver
{
public:
    void RedrawTable() override { }
    void LayoutPlayerHand() override { }
    void PlayCue(std::string_view, TCueMode) override { }
    void StageChanged(TStage, std::string_view, std::string_view, bool) override { }
    void ShowOkButton() override { }
    void PaintBackground() override { }
    void ShowBanner(std::string_view) override { }
    void RevealComputerCards() override { }
    void ShowTable() override { }
    void SetCaption(std::string_view) override { }
    void SetTrumpIcon(int) override { }
};
