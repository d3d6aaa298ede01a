#include "TablePicture.h"

#include "Chairs.h"
#include "DevicePixels.h"
#include "FontUnits.h"
#include "RowLayout.h"
#include "TableLayout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor kPlainGreen(0x00, 0x80, 0x00);

QImage PictureOf(QSize size, qreal ratio)
{
    QImage picture(
        QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))),
        QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(kPlainGreen);
    return picture;
}

// The tile as stored, every pixel made opaque: a tile is copied onto the table, never blended
// with what was there before.
QImage Opaque(const QImage& tile)
{
    QImage opaque = tile.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < opaque.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < opaque.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    opaque.reinterpretAsFormat(QImage::Format_RGB32);
    return opaque;
}

} // namespace

TTablePicture::TTablePicture(QSize size, qreal ratio)
    : m_size(size)
    , m_table(PictureOf(size, ratio))
{ }

void TTablePicture::SetDeskBitmap(const QImage& tile)
{
    m_desk = tile.isNull() ? QImage() : Opaque(tile);
    MakeFineDesk();
}

// The tile for a denser screen, drawn once through a tiled brush: the brush wraps at the tile's
// edges, so the smoothing blends each edge with the opposite one and the tiles join without seams.
void TTablePicture::MakeFineDesk()
{
    m_fineDesk = QImage();
    const qreal ratio = Ratio();
    if (!HasDeskBitmap() || ratio == 1)
        return;
    const QSize pixels(qRound(m_desk.width() * ratio), qRound(m_desk.height() * ratio));
    m_fineDesk = QImage(pixels, QImage::Format_RGB32);
    QPainter painter(&m_fineDesk);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(pixels.width() / qreal(m_desk.width()), pixels.height() / qreal(m_desk.height()));
    painter.fillRect(QRect(QPoint(0, 0), m_desk.size()), QBrush(m_desk));
    // Left at ratio 1: it is drawn in device pixels (DevicePixels.h).
}

void TTablePicture::SetRatio(qreal ratio, const TCardPictures& cards, QSize outer)
{
    m_table = PictureOf(m_size, ratio);
    MakeFineDesk();
    for (TStep& step : m_steps) {
        if (outer.isValid())
            step.outer = outer;
        Draw(step, cards);
    }
}

void TTablePicture::RedrawTable(
    const TGameState& state, const TCardPictures& cards, bool colorDesk, QSize outer)
{
    m_steps = { { TStep::TKind::Table, state, colorDesk, {}, outer } };
    Draw(m_steps.back(), cards);
}

void TTablePicture::PaintBackground(bool colorDesk, QSize outer)
{
    m_steps = { { TStep::TKind::Background, {}, colorDesk, {}, outer } };
    Draw(m_steps.back(), TCardPictures());
}

void TTablePicture::ShowBanner(const QString& text, QSize outer)
{
    if (text.isEmpty())
        return; // nothing to centre, and the size search would never end
    m_steps.push_back({ TStep::TKind::Banner, {}, false, text, outer });
    Draw(m_steps.back(), TCardPictures());
}

void TTablePicture::RevealComputerCards(
    const TGameState& state, const TCardPictures& cards, QSize outer)
{
    m_steps.push_back({ TStep::TKind::Reveal, state, false, {}, outer });
    Draw(m_steps.back(), cards);
}

void TTablePicture::Draw(const TStep& step, const TCardPictures& cards)
{
    if (step.kind == TStep::TKind::Table || step.kind == TStep::TKind::Background)
        DrawBackground(step.colorDesk, step.outer);
    if (step.kind == TStep::TKind::Banner) {
        DrawBanner(step.text, step.outer);
        return;
    }
    if (step.kind == TStep::TKind::Background)
        return;
    QPainter painter(&m_table);
    if (step.kind == TStep::TKind::Reveal) {
        DrawRevealed(painter, step.state, cards, step.outer);
        return;
    }
    DrawComputerHand(painter, step.state, cards);
    DrawDeck(painter, step.state, cards);
    DrawTableCards(painter, step.state, cards);
}

void TTablePicture::DrawComputerHand(
    QPainter& painter, const TGameState& state, const TCardPictures& cards)
{
    for (int k = 0; k < state.Counts[kComputerSeat]; ++k)
        cards.DrawBack(
            painter, TableLayout::ComputerCardPlace(k, state.Counts[kComputerSeat], cards.Width()));
}

void TTablePicture::DrawDeck(QPainter& painter, const TGameState& state, const TCardPictures& cards)
{
    if (state.DeckCount == 0)
        return;
    cards.DrawFace(painter, TableLayout::TrumpPlace(), state.Deck[1]);
    for (int j = 1; j < state.DeckCount; ++j)
        cards.DrawBack(painter, TableLayout::DeckBackPlace(j));
}

void TTablePicture::DrawTableCards(
    QPainter& painter, const TGameState& state, const TCardPictures& cards)
{
    for (int i = 1; i <= state.TableCount; ++i)
        cards.DrawFace(painter, TableLayout::TableCardPlace(i), state.TableCards[size_t(i)]);
}

void TTablePicture::DrawBackground(bool colorDesk, QSize outer)
{
    if (!colorDesk || !HasDeskBitmap()) {
        m_table.fill(kPlainGreen);
        return;
    }
    QPainter painter(&m_table);
    const qreal ratio = Ratio();
    if (ratio == 1) {
        for (int y = 0; y < outer.height(); y += m_desk.height())
            for (int x = 0; x < outer.width(); x += m_desk.width())
                painter.drawImage(x, y, m_desk);
        return;
    }
    // Each tile on the device pixel nearest its place, as Qt puts a picture of the canvas's ratio.
    TDevicePixels device(painter);
    for (int y = 0; y < outer.height(); y += m_desk.height())
        for (int x = 0; x < outer.width(); x += m_desk.width())
            device.Draw(QPoint(qRound(x * ratio), qRound(y * ratio)), m_fineDesk);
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

void TTablePicture::DrawBanner(const QString& text, QSize outer)
{
    const QFont font = BannerFont(text, m_size.width());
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

void TTablePicture::DrawRevealed(
    QPainter& painter, const TGameState& state, const TCardPictures& cards, QSize outer)
{
    int k = 0;
    for (TCardNo card : state.Hands[kComputerSeat])
        cards.DrawFace(painter,
            TableLayout::RowCardPlace(k++, state.Counts[kComputerSeat], outer.width(),
                cards.Width(), TableLayout::kTopRow),
            card);
}
