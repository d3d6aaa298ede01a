#pragma once

#include "CardPictures.h"

#include <QImage>

class QAction;
class QActionGroup;
class TMt64Random;
class TWindowScale;

// The card design the window shows: which one (1..6), chosen from the menu, at random from the
// run's design stream, or the hidden sixth; its pictures read at the window's drawing ratio; and
// the first design, whose pictures wait until the window's first frame is out. The design items
// of the menu and the random-design tick mirror it.
class TDesignLoader
{
public:
    TDesignLoader(TMt64Random& stream, const TWindowScale& scale);

    // The design items (their Tag is the design) and the random-design item.
    void TakeItems(QActionGroup& items, QAction& randomItem);

    // The design as loaded now. Until the first design's pictures are read, its card size alone.
    // The same object for the whole run: whatever draws cards may keep a reference to it.
    const TCardPictures& Pictures() const { return m_pictures; }
    // The current design's card back, its key colour already transparent, the first design read
    // first if it is still waiting. Valid until the next design change.
    const QImage& Back();

    // Design 1..6 read now, at the drawing ratio, and its item ticked (6 has none: the item ticked
    // before stays ticked). It replaces a first design still unread.
    void Select(int design);
    // A design drawn from the run's design stream, 1..5.
    int RandomDesign();
    // The first frame needs the design's item ticked and its card size (the card buttons are
    // sized with the window), but none of its pictures: decoding them is the largest part of the
    // start, so it waits until the window is on the screen. Whatever draws a card, shows the hand
    // or hands out the back calls FinishLoad first, so nothing ever sees the design half loaded.
    // False when even the size could not be read alone: then the design is read whole now, as a
    // change of design reads it.
    bool SelectFirst(int design);
    // Whether the first design's pictures still wait for the first frame.
    bool Pending() const { return m_pending != 0; }
    void FinishLoad();
    // The design read again for a new drawing ratio; a first design still waiting is read at the
    // new ratio when its time comes.
    void Reload();

    // The random-design item: a random design at each new game.
    bool RandomEachGame() const { return m_random; }
    void ToggleRandom();

private:
    void TickItem(int design);

    TMt64Random& m_stream;
    const TWindowScale& m_scale;
    QActionGroup* m_items = nullptr;
    QAction* m_randomItem = nullptr;
    // The design's pictures at the window's ratio; the card buttons draw from it.
    TCardPictures m_pictures;
    int m_design = 0; // the design loaded, 1..6
    int m_pending = 0; // the first design, while its pictures wait to be read; else 0
    bool m_random = false;
};
