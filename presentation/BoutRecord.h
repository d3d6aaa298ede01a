#pragma once

#include "CardSet.h"
#include "Chairs.h"
#include "GameObserver.h"

#include <vector>

// A card of a bout, in the order laid, with who laid it and how.
struct TBoutCard
{
    TSeatNo side;
    TCardNo card;
    TLay how;
};

// Who answered whom, for cards in the order laid: for each card, the place of the card it beat, or
// -1 for a card of the attack. Each answer beats the last card of the attack laid before it that
// still stands unbeaten, as the defender answers them; an answer with no such card beats nothing
// and is not a card of the attack either. The last bout and the screen reader's table both pair
// cards by this.
std::vector<int> AnsweredPlaces(const std::vector<bool>& isAnswer);

// A card of the attack and the card that beat it (0 while it stands unbeaten).
struct TBoutPair
{
    TBoutCard attack;
    TCardNo beatenBy = 0;
    TSeatNo defender = kPlayerSeat;
};

// How a bout ended.
enum class TBoutEnd : std::uint8_t { Beaten, PlayerTook, ComputerTook, GameOver };

// One bout from its first card to its end.
struct TBout
{
    std::vector<TBoutCard> cards;
    TBoutEnd end = TBoutEnd::Beaten;
    // The cards the computer added as the player gave up; they never lay on the table.
    TCardSet thrownIn;

    // Who attacked: the side of the first card.
    TSeatNo Attacker() const { return cards.empty() ? kComputerSeat : cards.front().side; }
    // For each card in the order laid, the card it beat (0 for a card of the attack): the last
    // card of the attack laid before it that was still unbeaten, as the defender answers them.
    std::vector<TCardNo> Answered() const;
    // The cards of the attack in the order laid, each with its answer, as they lay on the table.
    std::vector<TBoutPair> Pairs() const;
};

// The last bout of the game that has ended, put together from the game's reports as they come:
// it hears them before the window, which shows it. A new game forgets the last one.
class TBoutRecord : public TNullObserver
{
public:
    void Dealt(TCardNo trumpCard, TRules rules) override;
    void CardLaid(TSeatNo side, TCardNo card, TLay how) override;
    void TableTaken(TSeatNo side, TCardSet cards, TCardSet thrownIn) override;
    void BoutBeaten(TCardSet cards) override;
    // A game that ends with cards still on the table ends their bout too.
    void GameEnded(const TGameEnd& end) override;

    // Whether a bout has ended in this game yet.
    bool HasLast() const { return m_hasLast; }
    const TBout& Last() const { return m_last; }
    // The bout on the table now, as far as it has been reported.
    const TBout& Current() const { return m_current; }

private:
    void Close(TBoutEnd end, TCardSet thrownIn = {});

    TBout m_current;
    TBout m_last;
    bool m_hasLast = false;
};
