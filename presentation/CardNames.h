#pragma once

#include "CardSet.h"

#include <QString>

// The card's name in Russian, as a screen reader should say it: "дама пик", "туз червей".
QString CardName(TCardNo card);
