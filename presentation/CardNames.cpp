#include "CardNames.h"

#include "Cards.h"

#include <QStringList>

namespace {

// By rank index, six to ace.
const char* const kRanks[] = { "шестёрка", "семёрка", "восьмёрка", "девятка", "десятка", "валет",
    "дама", "король", "туз" };
const char* const kRanksInstrumental[] = { "шестёркой", "семёркой", "восьмёркой", "девяткой",
    "десяткой", "валетом", "дамой", "королём", "тузом" };
// Jack, king and ace are named as persons are: "валета", not "валет".
const char* const kRanksAccusative[] = { "шестёрку", "семёрку", "восьмёрку", "девятку", "десятку",
    "валета", "даму", "короля", "туза" };
// By suit number: hearts, diamonds, clubs, spades. A card is "of hearts" (genitive plural); the
// trumps are "hearts" (nominative plural).
const char* const kSuitsGenitive[] = { "червей", "бубен", "треф", "пик" };
const char* const kSuits[] = { "черви", "бубны", "трефы", "пики" };

bool IsCard(TCardNo card)
{
    return card >= 1 && card <= kCardCount;
}

QString Name(const char* rank, TCardNo card)
{
    return QString::fromUtf8(rank) + u' ' + QString::fromUtf8(kSuitsGenitive[SuitOf(card)]);
}

} // namespace

QString CardName(TCardNo card)
{
    return IsCard(card) ? Name(kRanks[RankOf(card)], card) : QString();
}

QString CardNameInstrumental(TCardNo card)
{
    return IsCard(card) ? Name(kRanksInstrumental[RankOf(card)], card) : QString();
}

QString CardNameAccusative(TCardNo card)
{
    return IsCard(card) ? Name(kRanksAccusative[RankOf(card)], card) : QString();
}

bool CardNameIsMasculine(TCardNo card)
{
    constexpr int kJack = 5, kKing = 7, kAce = 8;
    const int rank = RankOf(card);
    return IsCard(card) && (rank == kJack || rank == kKing || rank == kAce);
}

QString SuitName(int suit)
{
    return suit >= 0 && suit < 4 ? QString::fromUtf8(kSuits[suit]) : QString();
}

QString CardList(TCardSet cards)
{
    QStringList names;
    for (TCardNo card : cards)
        names << CardName(card);
    return names.join(QStringLiteral(", "));
}
