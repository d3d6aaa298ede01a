#include "CardNames.h"

#include "Cards.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// A word of a card's name and the case it stands in, which tells the catalogue's translator
// apart the words that are spelt alike in another language.
struct TWord
{
    const char* text;
    const char* grammaticalCase;
};

// By rank index, six to ace.
const TWord kRanks[] = { QT_TRANSLATE_NOOP3("CardNames", "шестёрка", "rank, nominative"),
    QT_TRANSLATE_NOOP3("CardNames", "семёрка", "rank, nominative"),
    QT_TRANSLATE_NOOP3("CardNames", "восьмёрка", "rank, nominative"),
    QT_TRANSLATE_NOOP3("CardNames", "девятка", "rank, nominative"),
    QT_TRANSLATE_NOOP3("CardNames", "десятка", "rank, nominative"),
    QT_TRANSLATE_NOOP3("CardNames", "валет", "rank, nominative"),
    QT_TRANSLATE_NOOP3("CardNames", "дама", "rank, nominative"),
    QT_TRANSLATE_NOOP3("CardNames", "король", "rank, nominative"),
    QT_TRANSLATE_NOOP3("CardNames", "туз", "rank, nominative") };
const TWord kRanksInstrumental[]
    = { QT_TRANSLATE_NOOP3("CardNames", "шестёркой", "rank, instrumental"),
          QT_TRANSLATE_NOOP3("CardNames", "семёркой", "rank, instrumental"),
          QT_TRANSLATE_NOOP3("CardNames", "восьмёркой", "rank, instrumental"),
          QT_TRANSLATE_NOOP3("CardNames", "девяткой", "rank, instrumental"),
          QT_TRANSLATE_NOOP3("CardNames", "десяткой", "rank, instrumental"),
          QT_TRANSLATE_NOOP3("CardNames", "валетом", "rank, instrumental"),
          QT_TRANSLATE_NOOP3("CardNames", "дамой", "rank, instrumental"),
          QT_TRANSLATE_NOOP3("CardNames", "королём", "rank, instrumental"),
          QT_TRANSLATE_NOOP3("CardNames", "тузом", "rank, instrumental") };
// Jack, king and ace are named as persons are: "валета", not "валет".
const TWord kRanksAccusative[] = { QT_TRANSLATE_NOOP3("CardNames", "шестёрку", "rank, accusative"),
    QT_TRANSLATE_NOOP3("CardNames", "семёрку", "rank, accusative"),
    QT_TRANSLATE_NOOP3("CardNames", "восьмёрку", "rank, accusative"),
    QT_TRANSLATE_NOOP3("CardNames", "девятку", "rank, accusative"),
    QT_TRANSLATE_NOOP3("CardNames", "десятку", "rank, accusative"),
    QT_TRANSLATE_NOOP3("CardNames", "валета", "rank, accusative"),
    QT_TRANSLATE_NOOP3("CardNames", "даму", "rank, accusative"),
    QT_TRANSLATE_NOOP3("CardNames", "короля", "rank, accusative"),
    QT_TRANSLATE_NOOP3("CardNames", "туза", "rank, accusative") };
// By suit number: hearts, diamonds, clubs, spades. A card is "of hearts" (genitive plural); the
// trumps are "hearts" (nominative plural).
const TWord kSuitsGenitive[] = { QT_TRANSLATE_NOOP3("CardNames", "червей", "suit of a card"),
    QT_TRANSLATE_NOOP3("CardNames", "бубен", "suit of a card"),
    QT_TRANSLATE_NOOP3("CardNames", "треф", "suit of a card"),
    QT_TRANSLATE_NOOP3("CardNames", "пик", "suit of a card") };
const TWord kSuits[] = { QT_TRANSLATE_NOOP3("CardNames", "черви", "trump suit"),
    QT_TRANSLATE_NOOP3("CardNames", "бубны", "trump suit"),
    QT_TRANSLATE_NOOP3("CardNames", "трефы", "trump suit"),
    QT_TRANSLATE_NOOP3("CardNames", "пики", "trump suit") };

bool IsCard(TCardNo card)
{
    return card >= 1 && card <= kCardCount;
}

QString Translated(const TWord& word)
{
    return QCoreApplication::translate("CardNames", word.text, word.grammaticalCase);
}

// The rank word in its case and the suit: "дама пик", and in English "queen of spades".
QString Name(const TWord& rank, TCardNo card)
{
    return QCoreApplication::translate("CardNames", "%1 %2", "rank and suit of a card")
        .arg(Translated(rank), Translated(kSuitsGenitive[SuitOf(card)]));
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
    return suit >= 0 && suit < 4 ? Translated(kSuits[suit]) : QString();
}

QString CardList(TCardSet cards)
{
    QStringList names;
    for (TCardNo card : cards)
        names << CardName(card);
    return names.join(QStringLiteral(", "));
}
