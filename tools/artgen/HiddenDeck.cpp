/*
 * Paints a card design with cats by overriding the single elements that PaintedDeck calls while it
 * lays out a card. The base class keeps the paper, the corner indices and the pip positions; the
 * overrides here add ears and faces to pips and aces and replace the court pictures and the back.
 * Court cards and the back share paintCatFace(), which changes the painter's pen and brush, so its
 * callers wrap it in save() and restore().
 */
#include "HiddenDeck.h"

#include "SuitShape.h"

#include <QPainterPath>

namespace {

// Ranks count from six as 0, so jack is 5, queen 6 and king 7.
constexpr int Jack = 5;
constexpr int Queen = 6;

const QColor Ink(40, 30, 30);
const QColor Gold(240, 190, 40);

DeckStyle catStyle(const QStringList& courtLetters)
{
    DeckStyle style;
    style.suitColours
        = { QColor(214, 40, 90), QColor(236, 110, 20), QColor(40, 110, 60), QColor(50, 40, 110) };
    style.indices = indicesWith(courtLetters);
    style.indexPixelSize = 14;
    style.paper = QColor(255, 250, 236);
    style.backColour = QColor(120, 70, 150);
    style.backAccent = QColor(160, 110, 190);
    return style;
}

// Two pointed ears on top of a shape of the given width.
QPainterPath ears(QPointF centre, qreal width)
{
    QPainterPath p;
    const qreal top = centre.y() - width * 0.62;
    for (int side : { -1, 1 }) {
        // For a width of 100 the ear's inner base lies 44 above the centre, its tip 84 and its
        // outer base 38. The bases reach into the shape, so whatever is painted next covers them.
        p.moveTo(centre.x() + side * width * 0.12, top + width * 0.18);
        p.lineTo(centre.x() + side * width * 0.42, top - width * 0.22);
        p.lineTo(centre.x() + side * width * 0.46, top + width * 0.24);
        p.closeSubpath();
    }
    return p;
}

} // namespace

HiddenDeck::HiddenDeck(const QStringList& courtLetters)
    : PaintedDeck(catStyle(courtLetters))
{ }

// The ears go first so that the pip covers their bases, and the eyes last so that they lie on top.
// For pips in the lower half the caller has already turned the painter, so the whole face comes
// out upside down.
void HiddenDeck::paintPip(QPainter& painter, QPointF centre, qreal width, int suit)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ears(centre, width), suitColour(suit));
    // The qualified name calls the plain pip of the base class; an unqualified call would come
    // back to this override without end.
    PaintedDeck::paintPip(painter, centre, width, suit);
    const qreal eye = width * 0.09;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (int side : { -1, 1 })
        painter.drawEllipse(
            centre + QPointF(side * width * 0.18, -width * 0.12), eye * 1.5, eye * 1.6);
    // The pupils are smaller than the whites and sit 0.02 of the width lower, so the white shows
    // more above them.
    painter.setBrush(Ink);
    for (int side : { -1, 1 })
        painter.drawEllipse(
            centre + QPointF(side * width * 0.18, -width * 0.1), eye * 0.8, eye * 1.0);
    painter.restore();
}

// Builds on paintPip() for ears and eyes, then adds a mouth and whiskers that are too fine for the
// small pips. The centre is 4 units below the card's, which offsets the ears rising above the pip.
void HiddenDeck::paintAce(QPainter& painter, QRectF card, int suit)
{
    const qreal width = card.width() * 0.5;
    const QPointF centre = card.center() + QPointF(0, 4);
    paintPip(painter, centre, width, suit);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QPointF mouth = centre + QPointF(0, width * 0.1);
    // Qt measures arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 180 degrees and sweeping 180 more gives the lower half of each ellipse, and the two
    // halves meet at the mouth point.
    painter.drawArc(
        QRectF(mouth - QPointF(width * 0.16, width * 0.06), QSizeF(width * 0.16, width * 0.12)),
        180 * 16, 180 * 16);
    painter.drawArc(QRectF(mouth - QPointF(0, width * 0.06), QSizeF(width * 0.16, width * 0.12)),
        180 * 16, 180 * 16);
    for (int side : { -1, 1 }) {
        painter.drawLine(centre + QPointF(side * width * 0.2, width * 0.08),
            centre + QPointF(side * width * 0.55, width * 0.02));
        painter.drawLine(centre + QPointF(side * width * 0.2, width * 0.13),
            centre + QPointF(side * width * 0.55, width * 0.17));
    }
    painter.restore();
}

// The size is a unit of measure, not the width: the head is 1.7 sizes wide and 1.44 high, and the
// whiskers span 2 sizes. Pen and brush are left changed, so callers set their own again before
// drawing on.
void HiddenDeck::paintCatFace(QPainter& painter, QPointF centre, qreal size, QColor fur)
{
    painter.setPen(QPen(Ink, 0.8));
    painter.setBrush(fur);
    // Drawn before the head, whose ellipse then hides the lower part of the ears.
    painter.drawPath(ears(centre, size * 1.6));
    painter.drawEllipse(centre, size * 0.85, size * 0.72);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 200, 90));
    for (int side : { -1, 1 })
        painter.drawEllipse(
            centre + QPointF(side * size * 0.33, -size * 0.12), size * 0.16, size * 0.2);
    painter.setBrush(Ink);
    for (int side : { -1, 1 })
        painter.drawEllipse(
            centre + QPointF(side * size * 0.33, -size * 0.12), size * 0.05, size * 0.16);
    painter.setBrush(QColor(240, 120, 150));
    painter.drawEllipse(centre + QPointF(0, size * 0.16), size * 0.1, size * 0.07);
    painter.setPen(QPen(Ink, 0.6));
    for (int side : { -1, 1 }) {
        painter.drawLine(centre + QPointF(side * size * 0.25, size * 0.22),
            centre + QPointF(side * size * 1.0, size * 0.12));
        painter.drawLine(centre + QPointF(side * size * 0.25, size * 0.3),
            centre + QPointF(side * size * 1.0, size * 0.36));
    }
}

// Takes only jack, queen and king: the rank less Jack indexes three furs, so any other rank would
// read outside the array.
void HiddenDeck::paintCourt(QPainter& painter, QRectF frame, int rank, int suit)
{
    static const QColor furs[3]
        = { QColor(240, 160, 70), QColor(200, 200, 205), QColor(90, 80, 80) };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(frame, QColor(255, 240, 215));
    const QPointF centre = frame.center();
    // A frame 40 wide gives a size of 16.8, so the whiskers span 33.6 and stay inside the frame.
    const qreal size = frame.width() * 0.42;
    const QPointF face = centre + QPointF(0, size * 0.15);
    // Body first, so the head sits on it.
    painter.setPen(QPen(Ink, 0.8));
    painter.setBrush(suitColour(suit));
    painter.drawRoundedRect(QRectF(face.x() - size * 0.9, face.y() + size * 0.45, size * 1.8,
                                frame.bottom() - face.y()),
        size * 0.5, size * 0.5);
    paintCatFace(painter, face, size, furs[rank - Jack]);
    painter.setPen(QPen(Ink, 0.7));
    if (rank == Jack) {
        painter.setBrush(suitColour(suit));
        // The sweep from 0 to 180 degrees keeps the upper half of the ellipse, a domed cap whose
        // flat edge lies 0.6 sizes above the face's centre, just below the top of the head at
        // 0.72.
        painter.drawChord(
            QRectF(face.x() - size * 0.7, face.y() - size * 1.05, size * 1.4, size * 0.9), 0,
            180 * 16);
    } else if (rank == Queen) {
        painter.setBrush(QColor(240, 90, 140));
        const QPointF bow = face + QPointF(size * 0.55, -size * 0.75);
        painter.drawEllipse(bow + QPointF(-size * 0.18, 0), size * 0.2, size * 0.13);
        painter.drawEllipse(bow + QPointF(size * 0.18, 0), size * 0.2, size * 0.13);
    } else {
        painter.setBrush(Gold);
        QPainterPath crown;
        // The crown's base is 0.1 sizes below the top of the head, so it sits on the fur without a
        // gap.
        const qreal base = face.y() - size * 0.62;
        crown.moveTo(face.x() - size * 0.45, base);
        crown.lineTo(face.x() - size * 0.5, base - size * 0.5);
        crown.lineTo(face.x() - size * 0.22, base - size * 0.25);
        crown.lineTo(face.x(), base - size * 0.6);
        crown.lineTo(face.x() + size * 0.22, base - size * 0.25);
        crown.lineTo(face.x() + size * 0.5, base - size * 0.5);
        crown.lineTo(face.x() + size * 0.45, base);
        crown.closeSubpath();
        painter.drawPath(crown);
    }
    painter.fillPath(
        SuitShape::path(
            suit, SuitShape::boxAround(QPointF(face.x(), frame.bottom() - size * 0.5), size * 0.5)),
        Qt::white);
    // The border comes last so that the body and whiskers cannot cover it. The inset of half a
    // unit puts the one-unit line wholly inside the frame instead of astride its edge.
    painter.setPen(QPen(suitColour(suit), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

void HiddenDeck::paintBack(QPainter& painter, QRect cell)
{
    const QRectF card(cell);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(card, style().backColour);
    // Paw prints all over, then a cat looking over the lower edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(style().backAccent);
    // The spacing is fixed and does not follow the cell's size: paws lie 24 apart, odd rows are
    // shifted by 12, and the rows run from 10 to 85 below the top.
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QPointF paw(
                card.left() + 12 + column * 24 + (row % 2) * 12, card.top() + 10 + row * 15);
            painter.drawEllipse(paw, 3.2, 2.8);
            for (int toe = -1; toe <= 1; ++toe)
                painter.drawEllipse(paw + QPointF(toe * 3.2, -4 + (toe == 0 ? -1 : 0)), 1.3, 1.5);
        }
    }
    // The chin ends 0.23 sizes above the lower edge: the face's centre is 0.95 sizes up and the
    // head reaches 0.72 down.
    const qreal size = card.width() * 0.36;
    const QPointF face(card.center().x(), card.bottom() - size * 0.95);
    paintCatFace(painter, face, size, QColor(240, 160, 70));
    // Pen and brush must be set again because paintCatFace() leaves its whisker pen and nose
    // colour behind. The paws follow the face so that they lie over its chin.
    painter.setPen(QPen(Ink, 0.8));
    painter.setBrush(QColor(240, 160, 70));
    for (int side : { -1, 1 })
        painter.drawEllipse(face + QPointF(side * size * 0.55, size * 0.8), size * 0.3, size * 0.2);
    painter.restore();
}
