#include "CardNames.h"

#include "Cards.h"

QString CardName(TCardNo card)
{
    static const char* const ranks[] = { "шестёрка", "семёрка", "восьмёрка", "девятка", "десятка",
        "валет", "дама", "король", "туз" };
    // By suit number: hearts, diamonds, clubs, spades.
    static const char* const suits[] = { "червей", "бубен", "треф", "пик" };
    if (card < 1 || card > kCardCount)
        return {};
    return QString::fromUtf8(ranks[RankOf(card)]) + u' ' + QString::fromUtf8(suits[SuitOf(card)]);
}
