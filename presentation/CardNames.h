#pragma once

#include "CardSet.h"

#include <QString>

// The card's name in the language of the run, as a screen reader should say it: "дама пик",
// "туз червей", "queen of spades". The cases and the gender are Russian's; English names a card
// alike in all of them.
QString CardName(TCardNo card);
// The same in the instrumental case, for "бьёт девяткой червей": "девяткой червей".
QString CardNameInstrumental(TCardNo card);
// The same in the accusative, for "подкиньте даму пик": "даму пик", "валета треф".
QString CardNameAccusative(TCardNo card);
// Whether the card's rank word is masculine (валет, король, туз): "побит", not "побита".
bool CardNameIsMasculine(TCardNo card);
// The suit (0 hearts, 1 diamonds, 2 clubs, 3 spades) as trumps are named: "черви", "пики".
QString SuitName(int suit);
// Several cards in ascending card number, separated by commas: "шестёрка бубен, дама пик".
QString CardList(TCardSet cards);
