#include "TablePicture.h"

#include "CardsUnit.h"
#include "FontUnits.h"
#include "RowLayout.h"

#include <QPainter>

namespace {

constexpr int kTopRow = 5; // the computer's hand, the deck, the revealed cards
constexpr int kDeckLeft = 490; // the trump card; also where the computer's row must end
constexpr int kTableTop = 125;
const QColor kPlainGreen(0x00, 0x80, 0x00);

} // namespace

TTablePicture::TTablePicture(QSize size)
    : m_table(size, QImage::Format_ARGB32_Premultiplied)
{
    m_table.fill(kPlainGreen);
}

void TTablePicture::RedrawTable(
    const TGameState& state, const QImage& back, bool colorDesk, QSize outer)
{
    PaintBackground(colorDesk, outer);
    QPainter painter(&m_table);
    DrawComputerHand(painter, state, back);
    DrawDeck(painter, state, back);
    DrawTableCards(painter, state);
}

void TTablePicture::DrawComputerHand(QPainter& painter, const TGameState& state, const QImage& back)
{
    const int step = RowStep(state.ComputerCount, kDeckLeft);
    int x = kRowLeft;
    for (int i = 0; i < state.ComputerCount; ++i, x += step)
        painter.drawImage(x, kTopRow, back);
}

// The trump lies face up under the deck; the backs above it climb two pixels right and down each,
// starting 20 pixels to the right of the trump so that a strip of it stays visible.
void TTablePicture::DrawDeck(QPainter& painter, const TGameState& state, const QImage& back)
{
    if (state.DeckCount == 0)
        return;
    DrawCard(kDeckLeft, kTopRow, state.Deck[1], painter);
    for (int j = 1; j < state.DeckCount; ++j)
        painter.drawImage(508 + 2 * j, kTopRow + 2 * j, back);
}

void TTablePicture::DrawTableCards(QPainter& painter, const TGameState& state)
{
    for (int i = 1; i <= state.TableCount; ++i)
        DrawCard(15 * i - 5, kTableTop, state.TableCards[size_t(i)], painter);
}

void TTablePicture::PaintBackground(bool colorDesk, QSize outer)
{
    if (!colorDesk || !HasDeskBitmap()) {
        m_table.fill(kPlainGreen);
        return;
    }
    QPainter painter(&m_table);
    for (int y = 0; y < outer.height(); y += m_desk.height())
        for (int x = 0; x < outer.width(); x += m_desk.width())
            painter.drawImage(x, y, m_desk);
}

// The banner's sizes: from 50 points in steps of 10. The cap only stops a text of invisible
// characters from growing for ever.
constexpr int kBannerFirst = 50, kBannerStep = 10, kBannerCap = 500;

static QFont BannerFontAt(int points)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(PointsToPixels(points));
    return font;
}

// The first size of the steps at which the text would be wider than the limit if its width grew
// in proportion to the font's pixel size, from its width at the first size.
static int PredictedBannerPoints(qint64 widthAtFirst, int limit)
{
    int points = kBannerFirst + kBannerStep;
    while (points < kBannerCap
        && widthAtFirst * PointsToPixels(points) <= qint64(limit) * PointsToPixels(kBannerFirst))
        points += kBannerStep;
    return points;
}

// Each size tried is a font engine made and the text shaped anew, the costly part of the first
// banner. The text's width grows in proportion to the size, give or take a pixel of rounding or
// hinting per glyph, so the width at 50 points predicts the answer and the search only confirms
// it: the size found is wider than the limit and the one 10 points smaller is not, which for a
// width that grows with the size is exactly the first size of the steps from 50. Three sizes are
// measured instead of one for every step, and the last of them is the one the banner is drawn in.
QFont TTablePicture::BannerFont(const QString& text, int clientWidth)
{
    const int limit = clientWidth - 100;
    auto width
        = [&](int points) { return QFontMetrics(BannerFontAt(points)).horizontalAdvance(text); };
    const int widthAtFirst = width(kBannerFirst);
    if (widthAtFirst > limit)
        return BannerFontAt(kBannerFirst);
    int points = PredictedBannerPoints(widthAtFirst, limit);
    if (points < kBannerCap && width(points) <= limit) {
        // Predicted too small: on to the first size that is wider; the one below it was not.
        do
            points += kBannerStep;
        while (points < kBannerCap && width(points) <= limit);
        return BannerFontAt(points);
    }
    // Wide enough, or the cap: down while the size below is wide enough too.
    while (points - kBannerStep > kBannerFirst && width(points - kBannerStep) > limit)
        points -= kBannerStep;
    return BannerFontAt(points);
}

void TTablePicture::ShowBanner(const QString& text, QSize outer)
{
    if (text.isEmpty())
        return; // nothing to centre, and the size search would never end
    const QFont font = BannerFont(text, m_table.width());
    const QFontMetrics metrics(font);
    const int x = (outer.width() - metrics.horizontalAdvance(text)) / 2;
    const int y = (outer.height() - metrics.height()) / 2 - 50;
    QPainter painter(&m_table);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(x, y + metrics.ascent(), text);
    painter.setPen(QColor(0x00, 0x00, 0xFF));
    painter.drawText(x + 1, y + 1 + metrics.ascent(), text);
}

void TTablePicture::RevealComputerCards(const TGameState& state, QSize outer)
{
    QPainter painter(&m_table);
    const int step = RowStep(state.ComputerCount, outer.width());
    int x = kRowLeft;
    for (TCardNo card : state.ComputerHand) {
        DrawCard(x, kTopRow, card, painter);
        x += step;
    }
}
