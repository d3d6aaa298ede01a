/*
 * Paints whole cards from a DeckStyle, which supplies colours, index texts and the kind of back.
 * paintFace() fills the paper, draws the corner index twice and then hands the middle to the pips,
 * the court picture or the ace, depending on the rank. Those elements are virtual, so a subclass
 * can change one and keep the layout. Ranks run from 0 for six to 8 for ace, and the same number
 * indexes the texts and the pip layouts.
 */
#include "PaintedDeck.h"

#include "CourtFigure.h"
#include "SuitShape.h"

#include <QFont>
#include <QPainterPath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr int Jack = 5;
constexpr int Ace = 8;

// Pip centres of six to ten: columns 0 left, 1 centre, 2 right; rows as a fraction of the pip
// area's height. Pips below the middle are drawn upside down, as on printed cards.
struct Pip
{
    // Indexes the three x positions worked out in paintPips(), so it must be 0, 1 or 2.
    int column;
    qreal row;
};

// Accepts only ranks 0 to 4, and the list for a rank holds rank + 6 pips. The table is static, so
// the returned reference stays valid after the call.
const std::vector<Pip>& pipLayout(int rank)
{
    static const std::vector<Pip> layouts[5] = {
        { { 0, 0 }, { 2, 0 }, { 0, 0.5 }, { 2, 0.5 }, { 0, 1 }, { 2, 1 } },
        { { 0, 0 }, { 2, 0 }, { 1, 0.25 }, { 0, 0.5 }, { 2, 0.5 }, { 0, 1 }, { 2, 1 } },
        { { 0, 0 }, { 2, 0 }, { 1, 0.25 }, { 0, 0.5 }, { 2, 0.5 }, { 1, 0.75 }, { 0, 1 },
            { 2, 1 } },
        { { 0, 0 }, { 2, 0 }, { 0, 1.0 / 3 }, { 2, 1.0 / 3 }, { 1, 0.5 }, { 0, 2.0 / 3 },
            { 2, 2.0 / 3 }, { 0, 1 }, { 2, 1 } },
        { { 0, 0 }, { 2, 0 }, { 1, 1.0 / 6 }, { 0, 1.0 / 3 }, { 2, 1.0 / 3 }, { 0, 2.0 / 3 },
            { 2, 2.0 / 3 }, { 1, 5.0 / 6 }, { 0, 1 }, { 2, 1 } },
    };
    return layouts[rank];
}

} // namespace

// Moves the point to the origin, turns, and moves back, so the point itself stays put: about (50,
// 50), a drawing at (10, 20) lands at (90, 80). The change stays on the painter, so callers need
// save() before and restore() after.
void turnAbout(QPainter& painter, QPointF centre)
{
    painter.translate(centre);
    painter.rotate(180);
    painter.translate(-centre);
}

std::array<QString, 9> russianIndices()
{
    return { QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
        QStringLiteral("10"), QStringLiteral("В"), QStringLiteral("Д"), QStringLiteral("К"),
        QStringLiteral("Т") };
}

// Starts from the Russian set and overwrites places 5 to 8, so the numbers 6 to 10 stay the same
// in each language.
std::array<QString, 9> indicesWith(const QStringList& courtLetters)
{
    std::array<QString, 9> indices = russianIndices();
    if (courtLetters.isEmpty())
        return indices;
    // A partial list is refused, since it would leave letters of two languages mixed on the cards.
    if (courtLetters.size() != 4)
        throw std::runtime_error("the court letters are four: jack, queen, king, ace");
    for (int i = 0; i < 4; ++i)
        indices[size_t(Jack + i)] = courtLetters[i];
    return indices;
}

PaintedDeck::PaintedDeck(DeckStyle style)
    : m_style(std::move(style))
{ }

void PaintedDeck::paintFace(QPainter& painter, QRect cell, int rank, int suit)
{
    const QRectF card(cell);
    painter.fillRect(cell, m_style.paper);
    paintIndex(painter, card, rank, suit);
    painter.save();
    // After the half turn the same call, with the same coordinates, puts the index upside down in
    // the lower right corner.
    turnAbout(painter, card.center());
    paintIndex(painter, card, rank, suit);
    painter.restore();
    // The order of the tests matters: below 5 are the number cards, then 5 to 7 are court cards,
    // and what remains is the ace.
    if (rank < Jack)
        paintPips(painter, card, rank, suit);
    else if (rank < Ace)
        paintCourt(painter, card.adjusted(17, 8, -17, -8), rank, suit);
    else
        paintAce(painter, card, suit);
}

void PaintedDeck::paintIndex(QPainter& painter, QRectF card, int rank, int suit)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(m_style.indexPixelSize);
    const QString& text = m_style.indices[size_t(rank)];
    // A text such as "10" is squeezed because the box below is only 16 units wide.
    if (text.size() > 1)
        font.setStretch(QFont::ExtraCondensed);
    painter.setFont(font);
    painter.setPen(suitColour(suit));
    const qreal size = m_style.indexPixelSize;
    // With a pixel size of 14 the box runs from 3 to 19 below the card's top, and the small suit
    // sign is centred at 25, so a larger font pushes the sign down too.
    const QRectF textBox(card.left() + 1, card.top() + 3, 16, size + 2);
    painter.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop, text);
    const QPointF suitCentre(textBox.center().x(), textBox.bottom() + 6);
    painter.fillPath(SuitShape::path(suit, SuitShape::boxAround(suitCentre, 9)), suitColour(suit));
}

void PaintedDeck::paintPip(QPainter& painter, QPointF centre, qreal width, int suit)
{
    painter.fillPath(SuitShape::path(suit, SuitShape::boxAround(centre, width)), suitColour(suit));
}

// Turns the layout's fractions into positions. On a card 100 by 100 the columns are at 31, 50 and
// 69 and the rows run from 16 to 84, so a row of 0.25 lies at 33.
void PaintedDeck::paintPips(QPainter& painter, QRectF card, int rank, int suit)
{
    const qreal width = card.width() * 0.19;
    const qreal columns[3] = { card.left() + card.width() * 0.31, card.center().x(),
        card.left() + card.width() * 0.69 };
    const qreal top = card.top() + card.height() * 0.16;
    const qreal bottom = card.top() + card.height() * 0.84;
    for (const Pip& pip : pipLayout(rank)) {
        const QPointF centre(columns[pip.column], top + (bottom - top) * pip.row);
        painter.save();
        // The comparison is strict, so pips exactly in the middle row stay upright. Each pip has
        // its own save() and restore(), otherwise one turn would carry over to the next pip.
        if (pip.row > 0.5)
            turnAbout(painter, centre);
        // A virtual call: a subclass's pip is placed and turned just like the plain one.
        paintPip(painter, centre, width, suit);
        painter.restore();
    }
}

void PaintedDeck::paintAce(QPainter& painter, QRectF card, int suit)
{
    const QPointF centre = card.center();
    const qreal width = card.width() * 0.52;
    if (suit == SuitShape::Spades) {
        // The ace of spades traditionally carries an ornament: a ring around its pip.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(suitColour(suit), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, width * 0.72, width * 0.85);
        painter.restore();
    }
    paintPip(painter, centre, width, suit);
}

void PaintedDeck::paintCourt(QPainter& painter, QRectF frame, int rank, int suit)
{
    CourtFigure figure(rank, suit, suitColour(suit));
    figure.paint(painter, frame);
}

void PaintedDeck::paintBack(QPainter& painter, QRect cell)
{
    if (m_style.back == DeckStyle::Back::Lattice)
        paintLatticeBack(painter, QRectF(cell));
    else
        paintSuitsBack(painter, QRectF(cell));
}

void PaintedDeck::paintLatticeBack(QPainter& painter, QRectF card)
{
    painter.fillRect(card, Qt::white);
    const QRectF panel = card.adjusted(4, 4, -4, -4);
    painter.fillRect(panel, m_style.backColour);
    painter.save();
    // The lines below run past the panel on purpose of coverage, and the clip keeps them off the
    // white border, which is 4 units wide.
    painter.setClipRect(panel);
    painter.setPen(QPen(m_style.backAccent, 1));
    const qreal step = 6;
    const qreal span = card.width() + card.height();
    // Each step draws one line down to the right and one up to the right, both at 45 degrees.
    // Lines slant across the full card height, so d has to start at least that far left of the
    // card to fill its left corner.
    for (qreal d = -span; d < span; d += step) {
        painter.drawLine(QPointF(card.left() + d, card.top()),
            QPointF(card.left() + d + card.height(), card.bottom()));
        painter.drawLine(QPointF(card.left() + d, card.bottom()),
            QPointF(card.left() + d + card.height(), card.top()));
    }
    // Ends the clip and drops the line pen; the oval that follows sets its own pen and brush and
    // covers the middle of the lattice.
    painter.restore();
    const QPointF centre = card.center();
    painter.setBrush(m_style.paper);
    painter.setPen(QPen(m_style.backAccent, 1.5));
    painter.drawEllipse(centre, card.width() * 0.28, card.width() * 0.36);
    const qreal offset = card.width() * 0.11;
    // Indexed by suit: 0 on top, 1 right, 2 below and 3 left.
    const QPointF places[4] = { { 0, -offset }, { offset, 0 }, { 0, offset }, { -offset, 0 } };
    for (int suit = 0; suit < 4; ++suit)
        painter.fillPath(SuitShape::path(suit, SuitShape::boxAround(centre + places[suit], 9)),
            m_style.backColour);
}

void PaintedDeck::paintSuitsBack(QPainter& painter, QRectF card)
{
    painter.fillRect(card, m_style.backColour);
    const qreal step = 11;
    int row = 0;
    for (qreal y = card.top() + 5; y < card.bottom(); y += step, ++row) {
        int column = 0;
        // Odd rows begin 5.5 further right, half a step, so the signs are staggered. Adding row
        // and column shifts the suits by one per row: the first row starts 0, 1, 2, 3 and the next
        // 1, 2, 3, 0.
        for (qreal x = card.left() + (row % 2 ? 10 : 4.5); x < card.right(); x += step, ++column)
            painter.fillPath(
                SuitShape::path((row + column) % 4, SuitShape::boxAround(QPointF(x, y), 5)),
                m_style.backAccent);
    }
    // The plate has a fixed size of 36 by 44 and is painted over the finished pattern, so the four
    // signs on it stand on plain paper.
    const QRectF plate(card.center() - QPointF(18, 22), QSizeF(36, 44));
    painter.setPen(QPen(m_style.backAccent, 2));
    painter.setBrush(m_style.paper);
    painter.drawRoundedRect(plate, 5, 5);
    const QPointF c = plate.center();
    const QPointF places[4] = { { -8, -10 }, { 8, -10 }, { -8, 10 }, { 8, 10 } };
    for (int suit = 0; suit < 4; ++suit)
        painter.fillPath(
            SuitShape::path(suit, SuitShape::boxAround(c + places[suit], 12)), suitColour(suit));
}
