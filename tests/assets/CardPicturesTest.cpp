// The twelve card pictures as the game's loader expects them: GIF structure read byte by byte,
// then the decoded picture's size, grid and key-colour corners.

#include "AssetPaths.h"
#include "CardRules.h"
#include "GifStructure.h"

#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

struct Picture
{
    const char* name;
    int cardWidth;
    int cardHeight;
    // Picks the corner shape in cardRuleBreaches: 9 means key rows of 2 and 1 pixels, while 16
    // means rows of 5, 3, 2, 1 and 1.
    int cornerEllipse;
    // True for a grid of nine columns by four rows, false for a single card; K5 must therefore
    // measure 639 by 384 pixels and O5 71 by 96.
    bool sheet;
};

const Picture pictures[] = {
    { "O1", 71, 110, 16, false },
    { "K1", 71, 110, 16, true },
    { "O2", 71, 110, 16, false },
    { "K2", 71, 110, 16, true },
    { "O3", 71, 110, 16, false },
    { "K3", 71, 110, 16, true },
    { "O4", 71, 110, 16, false },
    { "K4", 71, 110, 16, true },
    { "O5", 71, 96, 9, false },
    { "K5", 71, 96, 9, true },
    { "O6", 71, 100, 16, false },
    { "K6", 71, 100, 16, true },
};

QString pathOf(const Picture& picture)
{
    return assetsDir() + QStringLiteral("/cards/%1.gif").arg(QLatin1String(picture.name));
}

QByteArray bytesOf(const Picture& picture)
{
    // A file that can't be opened yields an empty array, which the caller must check before
    // reading structure from it.
    QFile file(pathOf(picture));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Picture; otherwise a failing row would be printed as raw bytes.
void PrintTo(const Picture& picture, std::ostream* out)
{
    *out << picture.name;
}

class CardPicture : public testing::TestWithParam<Picture>
{
protected:
    int columns() const { return GetParam().sheet ? 9 : 1; }
    int rows() const { return GetParam().sheet ? 4 : 1; }
    int width() const { return columns() * GetParam().cardWidth; }
    int height() const { return rows() * GetParam().cardHeight; }
};

TEST_P(CardPicture, IsOneFullImageWithA256ColourGlobalTableAndNoTransparency)
{
    const QByteArray bytes = bytesOf(GetParam());
    ASSERT_FALSE(bytes.isEmpty()) << pathOf(GetParam()).toStdString();
    const QStringList breaches
        = gifFormatBreaches(readGifStructure(bytes), QSize(width(), height()));
    EXPECT_TRUE(breaches.isEmpty()) << breaches.join(QStringLiteral("; ")).toStdString();
}

TEST_P(CardPicture, EveryCellObeysTheKeyColourRule)
{
    QImageReader reader(pathOf(GetParam()), "gif");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    // Stops here on a wrong size, because the loops below read pixels at positions computed from
    // the grid and a smaller image would put them outside it.
    ASSERT_EQ(image.size(), QSize(width(), height()));
    const QSize card(GetParam().cardWidth, GetParam().cardHeight);
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) {
            SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
            // For K5, column 2 of row 1 starts at (142, 96).
            const QRect cell(QPoint(column * card.width(), row * card.height()), card);
            const QStringList breaches = cardRuleBreaches(image, cell, GetParam().cornerEllipse);
            EXPECT_TRUE(breaches.isEmpty())
                << breaches.size() << " breaches, first " << breaches.value(0).toStdString();
        }
    }
}

// The names become part of the test names, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Designs, CardPicture, testing::ValuesIn(pictures),
    [](const testing::TestParamInfo<Picture>& row) { return std::string(row.param.name); });

// Two cells painted alike would mean a card drawn twice and another missing.
TEST(FaceSheets, HaveNoTwoCellsAlike)
{
    for (const Picture& picture : pictures) {
        if (!picture.sheet)
            continue;
        SCOPED_TRACE(picture.name);
        const QImage image(pathOf(picture), "gif");
        ASSERT_FALSE(image.isNull());
        const QSize card(picture.cardWidth, picture.cardHeight);
        std::vector<QImage> cells;
        // Cells are collected row by row, so index 13 in a failure is row 1, column 4. Converting
        // to RGB32 drops the palette, so colours are what is compared.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 9; ++column)
                cells.push_back(
                    image.copy(QRect(QPoint(column * card.width(), row * card.height()), card))
                        .convertToFormat(QImage::Format_RGB32));
        for (size_t a = 0; a < cells.size(); ++a)
            for (size_t b = a + 1; b < cells.size(); ++b)
                EXPECT_NE(cells[a], cells[b]) << "cells " << a << " and " << b;
    }
}

} // namespace
