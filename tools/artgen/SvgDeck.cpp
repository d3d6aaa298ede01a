/*
 * Draws cards from a vector file in which each picture is a named element. The constructor loads
 * the file or throws, and both paint methods pass an element name to render().
 */
#include "SvgDeck.h"

#include <stdexcept>

SvgDeck::SvgDeck(const QString& file, qreal bleed)
    : m_renderer(file)
    , m_bleed(bleed)
{
    if (!m_renderer.isValid())
        throw std::runtime_error("cannot read the card deck " + file.toStdString());
}

QString SvgDeck::elementId(int rank, int suit)
{
    // Rank must be 0 to 8 and suit 0 to 3, since neither is checked; 8 and 2 give "1_club".
    static const char* const ranks[9] = { "6", "7", "8", "9", "10", "jack", "queen", "king", "1" };
    static const char* const suits[4] = { "heart", "diamond", "club", "spade" };
    return QStringLiteral("%1_%2").arg(QLatin1String(ranks[rank]), QLatin1String(suits[suit]));
}

void SvgDeck::paintFace(QPainter& painter, QRect cell, int rank, int suit)
{
    render(painter, cell, elementId(rank, suit));
}

void SvgDeck::paintBack(QPainter& painter, QRect cell)
{
    render(painter, cell, QStringLiteral("back"));
}

void SvgDeck::render(QPainter& painter, QRect cell, const QString& id)
{
    if (!m_renderer.elementExists(id))
        throw std::runtime_error("the card deck has no element " + id.toStdString());
    // White shows wherever the element is transparent.
    painter.fillRect(cell, Qt::white);
    // A bleed of 2 turns a 71 by 110 cell into 75 by 114.
    m_renderer.render(&painter, id, QRectF(cell).adjusted(-m_bleed, -m_bleed, m_bleed, m_bleed));
}
