#pragma once

#include "GameObserver.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// Passes every report of the game to each of its listeners in the order they were added, each
// hearing the whole report before the next hears it. The order is the listeners' contract: one
// that reads another's account of the game (the window reads the record of the bout and the
// narrator's) is added after it. The listeners are not owned and must outlive the list's use.
class TObserverList : public IGameObserver
{
public:
    void Add(IGameObserver& listener) { m_listeners.push_back(&listener); }
    // `replacement` hears the reports in `listener`'s place, in its turn.
    void Replace(IGameObserver& listener, IGameObserver& replacement)
    {
        std::replace(m_listeners.begin(), m_listeners.end(), &listener, &replacement);
    }

    void Dealt(TCardNo trumpCard, TRules rules) override
    {
        Tell(&IGameObserver::Dealt, trumpCard, rules);
    }
    void CardLaid(TSeatNo side, TCardNo card, TLay how) override
    {
        Tell(&IGameObserver::CardLaid, side, card, how);
    }
    void TableTaken(TSeatNo side, TCardSet cards, TCardSet thrownIn) override
    {
        Tell(&IGameObserver::TableTaken, side, cards, thrownIn);
    }
    void BoutBeaten(TCardSet cards) override { Tell(&IGameObserver::BoutBeaten, cards); }
    void CardDrawn(TSeatNo side, TCardNo card) override
    {
        Tell(&IGameObserver::CardDrawn, side, card);
    }
    void HandRefilled(TSeatNo side, TCardSet drawn, bool oneByOne) override
    {
        Tell(&IGameObserver::HandRefilled, side, drawn, oneByOne);
    }
    void StageChanged(TStage stage, bool buttonShown) override
    {
        Tell(&IGameObserver::StageChanged, stage, buttonShown);
    }
    void ActionButtonShown() override { Tell(&IGameObserver::ActionButtonShown); }
    void GameEnded(const TGameEnd& end) override { Tell(&IGameObserver::GameEnded, end); }
    void ScoreChanged(std::int32_t wins, std::int32_t losses) override
    {
        Tell(&IGameObserver::ScoreChanged, wins, losses);
    }
    void Cue(TCue cue, TCueMode mode) override { Tell(&IGameObserver::Cue, cue, mode); }

private:
    // By index: a listener may be added while a report is told (it hears the report too).
    template <class TReport, class... TArgs> void Tell(TReport report, const TArgs&... args)
    {
        for (std::size_t i = 0; i < m_listeners.size(); ++i)
            (m_listeners[i]->*report)(args...);
    }

    std::vector<IGameObserver*> m_listeners;
};
