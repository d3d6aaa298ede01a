/*
 * Checks one card against its key colour and returns a line of text for each pixel that breaks the
 * rule. The corner size selects a short table of row lengths, and the state this table expects of
 * every pixel is compared with its actual colour. The card must lie inside the picture, since no
 * bounds are tested here.
 */
#include "CardRules.h"

#include <algorithm>
#include <vector>

namespace {

// Written out here rather than shared with the generator, so a slip in one shows up against
// the other.
std::vector<int> cornerRows(int cornerEllipse)
{
    return cornerEllipse == 9 ? std::vector<int> { 2, 1 } : std::vector<int> { 5, 3, 2, 1, 1 };
}

bool shouldBeKey(int x, int y, QSize size, const std::vector<int>& rows)
{
    // Distances to the nearer edge fold the four corners into one: with width 71, x = 70 and x = 0
    // both give 0.
    const int fromTop = std::min(y, size.height() - 1 - y);
    const int fromSide = std::min(x, size.width() - 1 - x);
    return fromTop < int(rows.size()) && fromSide < rows[size_t(fromTop)];
}

} // namespace

QStringList cardRuleBreaches(const QImage& picture, QRect card, int cornerEllipse)
{
    QStringList breaches;
    const QRgb key = picture.pixel(card.bottomLeft());
    const std::vector<int> rows = cornerRows(cornerEllipse);
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            const bool isKey = picture.pixel(card.topLeft() + QPoint(x, y)) == key;
            const bool wanted = shouldBeKey(x, y, card.size(), rows);
            if (isKey != wanted)
                breaches << QStringLiteral("(%1,%2) of the card at (%3,%4): %5")
                                .arg(x)
                                .arg(y)
                                .arg(card.left())
                                .arg(card.top())
                                .arg(wanted ? QStringLiteral("corner pixel without the key colour")
                                            : QStringLiteral("key colour inside the card"));
        }
    }
    return breaches;
}
