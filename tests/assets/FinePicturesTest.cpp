// The finer card pictures for dense screens: one pair per design and scale, the same grid as the
// GIFs at `scale` times the size, transparent outside a smooth outline that stays within the GIFs'
// corner rows, and drawn anew at that size rather than enlarged from the GIFs.

#include "AssetPaths.h"

#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Design
{
    int number;
    int cardHeight;
    std::vector<int> cornerRows; // the GIFs' key-coloured rows at each corner
};

const Design designs[] = {
    { 1, 110, { 5, 3, 2, 1, 1 } },
    { 2, 110, { 5, 3, 2, 1, 1 } },
    { 3, 110, { 5, 3, 2, 1, 1 } },
    { 4, 110, { 5, 3, 2, 1, 1 } },
    { 5, 96, { 2, 1 } },
    { 6, 100, { 5, 3, 2, 1, 1 } },
};
constexpr int kCardWidth = 71;

std::vector<int> fineScales()
{
    std::vector<int> scales;
    for (const QString& scale : QStringLiteral(TALVEI_FINE_SCALES).split(u','))
        scales.push_back(scale.toInt());
    return scales;
}

struct Case
{
    Design design;
    int scale;
    bool sheet;
};

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const Design& design : designs)
        for (int scale : fineScales())
            for (bool sheet : { false, true })
                all.push_back({ design, scale, sheet });
    return all;
}

QString nameOf(const Case& c)
{
    return (c.sheet ? QStringLiteral("K%1") : QStringLiteral("O%1")).arg(c.design.number);
}

void PrintTo(const Case& c, std::ostream* out)
{
    *out << nameOf(c).toStdString() << "@" << c.scale << "x";
}

class FinePicture : public testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        const Case& c = GetParam();
        fine = QImage(assetsDir() + QStringLiteral("/cards/%1@%2x.png").arg(nameOf(c)).arg(c.scale))
                   .convertToFormat(QImage::Format_ARGB32);
        coarse = QImage(assetsDir() + QStringLiteral("/cards/%1.gif").arg(nameOf(c)))
                     .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(fine.isNull());
        ASSERT_FALSE(coarse.isNull());
        card = QSize(kCardWidth, c.design.cardHeight);
    }
    int columns() const { return GetParam().sheet ? 9 : 1; }
    int rows() const { return GetParam().sheet ? 4 : 1; }
    QRect fineCell(int column, int row) const
    {
        const int s = GetParam().scale;
        return QRect(QPoint(column * card.width() * s, row * card.height() * s), card * s);
    }

    QImage fine;
    QImage coarse;
    QSize card;
};

TEST_P(FinePicture, IsTheGridAtItsScale)
{
    EXPECT_EQ(fine.size(), coarse.size() * GetParam().scale);
    EXPECT_EQ(coarse.size(), QSize(columns() * card.width(), rows() * card.height()));
}

// Every pixel of the GIFs' corner rows, at the fine scale, is fully transparent, so the card
// buttons' outline (which keeps those rows for the table's clicks) never cuts the smooth edge;
// the middles of the four edges are opaque; and the corner has partly transparent pixels, the
// smooth edge.
TEST_P(FinePicture, HasASmoothEdgeInsideTheCornerRows)
{
    const int s = GetParam().scale;
    const std::vector<int>& corner = GetParam().design.cornerRows;
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) {
            SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
            const QRect cell = fineCell(column, row);
            int partial = 0;
            for (int y = 0; y < cell.height(); ++y) {
                for (int x = 0; x < cell.width(); ++x) {
                    const int alpha = qAlpha(fine.pixel(cell.topLeft() + QPoint(x, y)));
                    const int fromTop = std::min(y, cell.height() - 1 - y) / s;
                    const int fromSide = std::min(x, cell.width() - 1 - x) / s;
                    if (fromTop < int(corner.size()) && fromSide < corner[size_t(fromTop)]) {
                        ASSERT_EQ(alpha, 0) << "(" << x << ", " << y << ") in a corner row";
                    }
                    partial += alpha > 0 && alpha < 255;
                }
            }
            EXPECT_GE(partial, 4 * s) << "no smoothed pixels along the corners";
            const int w = cell.width(), h = cell.height();
            for (QPoint middle : { QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2),
                     QPoint(w - 1, h / 2), QPoint(w / 2, h / 2) })
                EXPECT_EQ(qAlpha(fine.pixel(cell.topLeft() + middle)), 255);
        }
    }
}

// How far apart two pictures of one size are: the mean over all pixels of the largest channel
// difference, pixels transparent in either one left out.
double meanDistance(const QImage& a, const QImage& b)
{
    double sum = 0;
    int counted = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAlpha(p) < 255 || qAlpha(q) < 255)
                continue;
            sum += std::max({ std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)) });
            ++counted;
        }
    }
    return counted ? sum / counted : 0;
}

// Each fine cell, reduced to the card's size, shows the card of the same cell of the GIF (much
// closer to it than to the next card), and it is not the GIF enlarged: the enlargements, by
// repeating pixels or smoothly, differ from it clearly.
TEST_P(FinePicture, ShowsTheSameCardsDrawnAtTheFinerSize)
{
    const int s = GetParam().scale;
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) {
            SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
            const QImage cell = fine.copy(fineCell(column, row));
            const QImage gifCell
                = coarse.copy(QRect(QPoint(column * card.width(), row * card.height()), card));
            const QImage reduced
                = cell.scaled(card, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double same = meanDistance(reduced, gifCell);
            EXPECT_LT(same, 20.0);
            if (columns() > 1) {
                const int other = (column + 1) % columns();
                const QImage next
                    = coarse.copy(QRect(QPoint(other * card.width(), row * card.height()), card));
                EXPECT_GT(meanDistance(reduced, next), same);
            }
            for (Qt::TransformationMode mode :
                { Qt::FastTransformation, Qt::SmoothTransformation }) {
                const QImage enlarged = gifCell.scaled(card * s, Qt::IgnoreAspectRatio, mode);
                EXPECT_GT(meanDistance(cell, enlarged), 1.5) << "enlarged, mode " << mode;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, FinePicture, testing::ValuesIn(cases()), [](const testing::TestParamInfo<Case>& row) {
        return QStringLiteral("%1_at_%2x")
            .arg(nameOf(row.param))
            .arg(row.param.scale)
            .toStdString();
    });

} // namespace
