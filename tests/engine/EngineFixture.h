/*
 * Gives engine tests a game with repeatable draws and a log of its reports, so that a test can set
 * a position, play on, and check both state and events.
 */
#pragma once

#include "Game.h"
#include "Mt64Random.h"
#include "Position.h"
#include "RecordingObserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// A game with a recording observer and a seeded generator; positions are set up directly.
class EngineTest : public ::testing::Test
{
protected:
    TMt64Random random { 1 };
    TRecordingObserver observer;
    // Must stay below random and observer: members are constructed in declaration order, and the
    // game is built from both.
    TGame game { random, observer };

    void Start(const TPosition& position, TStage stage)
    {
        game.SetPosition(MakeState(position), stage);
        ASSERT_TRUE(game.isConsistent()) << "the test's own position is not consistent";
        // Drops anything reported so far, so EventAt and CountOf see only what the test does next.
        observer.Events.clear();
    }
    const TGameState& s() const { return game.State(); }

    std::vector<int> Table() const
    {
        // Slot 0 is skipped: with a TableCount of 2 this copies slots 1 and 2.
        return { s().TableCards.begin() + 1, s().TableCards.begin() + 1 + s().TableCount };
    }
    static std::vector<int> Cards(TCardSet set) { return { set.begin(), set.end() }; }

    // Index of the first event equal to text, or -1.
    int EventAt(const std::string& text) const
    {
        const auto& e = observer.Events;
        const auto it = std::find(e.begin(), e.end(), text);
        return it == e.end() ? -1 : int(it - e.begin());
    }
    int CountOf(const std::string& text) const
    {
        return int(std::count(observer.Events.begin(), observer.Events.end(), text));
    }
};
