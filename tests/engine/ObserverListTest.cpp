// The list of the game's listeners: every report reaches every listener, with its words, in the
// order the listeners were added, one listener's whole report before the next's; and the deal
// tells the rules the game is played by.
#include "ObserverList.h"
#include "Game.h"
#include "Mt64Random.h"
#include "SelfPlay.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Writes every report, with its words, into a log it may share with others, after its tag.
class TReportLog : public IGameObserver
{
public:
    TReportLog(std::vector<std::string>& log, std::string tag)
        : m_log(log)
        , m_tag(std::move(tag))
    { }

    void Dealt(TCardNo trumpCard, TRules rules) override
    {
        Write("dealt", trumpCard, rules.Passing() ? "passing" : "classic");
    }
    void CardLaid(TSeatNo side, TCardNo card, TLay how) override
    {
        Write("laid", int(side), card, int(how));
    }
    void TableTaken(TSeatNo side, TCardSet cards, TCardSet thrownIn) override
    {
        Write("taken", int(side), cards.mask(), thrownIn.mask());
    }
    void BoutBeaten(TCardSet cards) override { Write("beaten", cards.mask()); }
    void CardDrawn(TSeatNo side, TCardNo card) override { Write("drawn", int(side), card); }
    void HandRefilled(TSeatNo side, TCardSet drawn, bool oneByOne) override
    {
        Write("refilled", int(side), drawn.mask(), oneByOne);
    }
    void StageChanged(TStage stage, bool buttonShown) override
    {
        Write("stage", int(stage), buttonShown);
    }
    void ActionButtonShown() override { Write("button"); }
    void GameEnded(const TGameEnd& end) override
    {
        Write("ended", int(end.result), end.computerCards.mask(), end.wins, end.losses);
    }
    void ScoreChanged(std::int32_t wins, std::int32_t losses) override
    {
        Write("score", wins, losses);
    }
    void Cue(TCue cue, TCueMode mode) override { Write("cue", int(cue), int(mode)); }

private:
    template <class... TWords> void Write(const char* report, const TWords&... words)
    {
        std::string line = m_tag + report;
        ((line += ' ' + Word(words)), ...);
        m_log.push_back(line);
    }
    static std::string Word(const char* word) { return word; }
    template <class T> static std::string Word(T value) { return std::to_string(value); }

    std::vector<std::string>& m_log;
    std::string m_tag;
};

// A few whole games with animation on (refills card by card), the rules changed between them.
void PlayGames(IGameObserver& observer)
{
    TMt64Random deals(31);
    TGame game(deals, observer);
    game.AnimationOn = true;
    for (TRuleSet rules : { TRuleSet::Classic, TRuleSet::Passing, TRuleSet::Classic }) {
        game.SetRules(TRules { rules });
        PlayLowestCardGame(game);
    }
}

} // namespace

TEST(ObserverList, EveryListenerHearsEveryReportInTurn)
{
    std::vector<std::string> alone;
    TReportLog single(alone, "");
    PlayGames(single);
    ASSERT_GT(alone.size(), 100u);

    std::vector<std::string> shared;
    TReportLog first(shared, "1 "), second(shared, "2 "), third(shared, "3 ");
    TObserverList list;
    list.Add(first);
    list.Add(third);
    list.Replace(third, second); // in the place of the one it replaces
    list.Add(third);
    PlayGames(list);
    ASSERT_EQ(shared.size(), 3 * alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i)
        for (std::size_t k = 0; k < 3; ++k)
            ASSERT_EQ(shared[3 * i + k], std::to_string(k + 1) + ' ' + alone[i]) << "report " << i;
}

// The rules set for the next deal are the ones the deal tells, whatever they were before.
TEST(ObserverList, TheDealTellsItsRules)
{
    std::vector<std::string> log;
    TReportLog reports(log, "");
    PlayGames(reports);
    std::vector<std::string> deals;
    for (const std::string& line : log)
        if (line.rfind("dealt ", 0) == 0)
            deals.push_back(line.substr(line.rfind(' ') + 1));
    EXPECT_EQ(deals, (std::vector<std::string> { "classic", "passing", "classic" }));
}
