#pragma once

#include "CardDeck.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>

// How one of our own drawn designs looks: the colours of the suits, the rank letters of the
// corner index and the back.
struct DeckStyle
{
    enum class Back { Lattice, Suits };

    std::array<QColor, 4> suitColours;
    std::array<QString, 9> indices;
    int indexPixelSize = 14;
    QColor paper = QColor(255, 255, 250);
    Back back = Back::Lattice;
    QColor backColour;
    QColor backAccent;
};

// The corner letters of the ranks six .. ace as Russian cards print them: 6 .. 10, В, Д, К, Т.
std::array<QString, 9> russianIndices();
// The same with the letters of jack, queen, king and ace given (J, Q, K, A in English); Russian's
// when `courtLetters` is empty.
std::array<QString, 9> indicesWith(const QStringList& courtLetters);

// A design drawn with QPainter: corner indices, the usual pip layouts for six to ten, a large
// ace and framed court cards. Subclasses replace single elements.
class PaintedDeck : public CardDeck
{
public:
    explicit PaintedDeck(DeckStyle style);

    void paintFace(QPainter& painter, QRect cell, int rank, int suit) override;
    void paintBack(QPainter& painter, QRect cell) override;

protected:
    const DeckStyle& style() const { return m_style; }
    QColor suitColour(int suit) const { return m_style.suitColours[size_t(suit)]; }

    virtual void paintPip(QPainter& painter, QPointF centre, qreal width, int suit);
    virtual void paintAce(QPainter& painter, QRectF card, int suit);
    virtual void paintCourt(QPainter& painter, QRectF frame, int rank, int suit);
    void paintIndex(QPainter& painter, QRectF card, int rank, int suit);

private:
    void paintPips(QPainter& painter, QRectF card, int rank, int suit);
    void paintLatticeBack(QPainter& painter, QRectF card);
    void paintSuitsBack(QPainter& painter, QRectF card);

    DeckStyle m_style;
};

// Rotates the painter by half a turn about a point, for the lower half of a card.
void turnAbout(QPainter& painter, QPointF centre);
