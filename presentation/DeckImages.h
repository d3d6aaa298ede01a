#pragma once

#include "CardPictures.h"

#include <optional>

// Loading a card design. Design n (1..6) is the back picture ":/cards/O<n>.gif" and the face
// sheet ":/cards/K<n>.gif"; the back's size is the card size of the whole program. For screens
// with more than one device pixel to a logical pixel the same design also exists painted at 2
// and 3 times the size (":/cards/O<n>@2x.png", ":/cards/K<n>@2x.png" ...), with real alpha.

// The scale of the pictures to draw with at a device pixel ratio: 1 (the GIFs) at ratio 1 and
// below, otherwise the smallest scale built into the program that is at least the ratio, or the
// largest one for a screen denser than all of them.
int ArtworkScale(qreal ratio);

// Design 1..6 read for a screen of the ratio: above 1 the finer pictures of ArtworkScale(ratio),
// the card size staying in logical pixels. Nothing when a picture cannot be read.
std::optional<TCardPictures> LoadDeckImages(int design, qreal ratio = 1);

// The card size of the design without decoding its pictures, from the back picture's header: a
// card drawn with it stays blank until LoadDeckImages. Nothing when the header cannot be read.
std::optional<TCardPictures> LoadDeckSize(int design);
