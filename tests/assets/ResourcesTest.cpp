// The pictures as the program sees them: linked in through talvei_assets and read back from
// the resource paths the windows use.

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct Resource
{
    const char* path;
    int width;
    int height;
    int maxColours; // 0: any
};

const Resource resources[] = {
    { ":/cards/O1.gif", 71, 110, 256 },
    { ":/cards/K1.gif", 639, 440, 256 },
    { ":/cards/O2.gif", 71, 110, 256 },
    { ":/cards/K2.gif", 639, 440, 256 },
    { ":/cards/O3.gif", 71, 110, 256 },
    { ":/cards/K3.gif", 639, 440, 256 },
    { ":/cards/O4.gif", 71, 110, 256 },
    { ":/cards/K4.gif", 639, 440, 256 },
    { ":/cards/O5.gif", 71, 96, 256 },
    { ":/cards/K5.gif", 639, 384, 256 },
    { ":/cards/O6.gif", 71, 100, 256 },
    { ":/cards/K6.gif", 639, 400, 256 },
    { ":/cursors/C1.png", 32, 32, 16 },
    { ":/cursors/C2.png", 32, 32, 16 },
    { ":/icons/ICO1-32.png", 32, 32, 16 },
    { ":/icons/ICO2-32.png", 32, 32, 16 },
    { ":/icons/ICO3-32.png", 32, 32, 16 },
    { ":/icons/ICO4-32.png", 32, 32, 16 },
    { ":/icons/ICO1-16.png", 16, 16, 16 },
    { ":/icons/ICO2-16.png", 16, 16, 16 },
    { ":/icons/ICO3-16.png", 16, 16, 16 },
    { ":/icons/ICO4-16.png", 16, 16, 16 },
    { ":/icons/MAINICON-16.png", 16, 16, 16 },
    { ":/icons/MAINICON-32.png", 32, 32, 16 },
    { ":/icons/MAINICON-48.png", 48, 48, 0 },
    { ":/icons/MAINICON-64.png", 64, 64, 0 },
    { ":/icons/MAINICON-128.png", 128, 128, 0 },
    { ":/icons/MAINICON-256.png", 256, 256, 0 },
    // For screens of twice the density and more.
    { ":/cards/O1@2x.png", 142, 220, 0 },
    { ":/cards/K1@2x.png", 1278, 880, 0 },
    { ":/cards/O5@2x.png", 142, 192, 0 },
    { ":/cards/K5@2x.png", 1278, 768, 0 },
    { ":/cards/O6@2x.png", 142, 200, 0 },
    { ":/cards/K6@2x.png", 1278, 800, 0 },
    { ":/cards/O3@3x.png", 213, 330, 0 },
    { ":/cards/K3@3x.png", 1917, 1320, 0 },
    { ":/cursors/C1@2x.png", 64, 64, 0 },
    { ":/cursors/C2@2x.png", 64, 64, 0 },
    { ":/icons/ICO1-64.png", 64, 64, 0 },
    { ":/icons/ICO4-64.png", 64, 64, 0 },
    { ":/icons/MAINICON-96.png", 96, 96, 0 },
};

void PrintTo(const Resource& resource, std::ostream* out)
{
    *out << resource.path;
}

class EmbeddedPicture : public testing::TestWithParam<Resource>
{ };

TEST_P(EmbeddedPicture, LoadsWithItsSizeAndColourLimit)
{
    const QImage image(QString::fromLatin1(GetParam().path));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(GetParam().width, GetParam().height));
    if (GetParam().maxColours == 0)
        return;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    EXPECT_LE(colours.size(), GetParam().maxColours);
}

INSTANTIATE_TEST_SUITE_P(Talvei, EmbeddedPicture, testing::ValuesIn(resources),
    [](const testing::TestParamInfo<Resource>& row) {
        std::string name = row.param.path;
        for (char& c : name)
            c = std::isalnum(uchar(c)) ? c : '_';
        return name;
    });

// The cursors' hot spot (6, 0) is the fingertip of the pointing hand: that pixel is drawn, and
// the closed hand has nothing there.
TEST(Cursors, PointingFingertipIsAtTheHotSpot)
{
    const QImage pointing(QStringLiteral(":/cursors/C1.png"));
    const QImage closed(QStringLiteral(":/cursors/C2.png"));
    ASSERT_FALSE(pointing.isNull());
    ASSERT_FALSE(closed.isNull());
    EXPECT_EQ(qAlpha(pointing.pixel(6, 0)), 255);
    EXPECT_EQ(qAlpha(closed.pixel(6, 0)), 0);
    EXPECT_EQ(qAlpha(pointing.pixel(31, 0)), 0) << "a cursor keeps its background clear";
}

// The cursors twice as large keep the fingertip at twice (6, 0): the tip's top row is drawn
// around x 12, and the closed hand has nothing there.
TEST(Cursors, FineHandsKeepTheFingertip)
{
    const QImage pointing(QStringLiteral(":/cursors/C1@2x.png"));
    const QImage closed(QStringLiteral(":/cursors/C2@2x.png"));
    ASSERT_FALSE(pointing.isNull());
    ASSERT_FALSE(closed.isNull());
    int tip = 0;
    for (int x = 11; x <= 15; ++x)
        tip = std::max(tip, qAlpha(pointing.pixel(x, 1)));
    EXPECT_EQ(tip, 255);
    EXPECT_EQ(qAlpha(closed.pixel(12, 1)), 0);
    EXPECT_EQ(qAlpha(pointing.pixel(63, 0)), 0);
}

// Hearts and diamonds red, clubs and spades black, as the trump icon shows the suit.
TEST(SuitIcons, HaveTheSuitsColours)
{
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const QImage icon(QStringLiteral(":/icons/ICO%1-32.png").arg(n));
        ASSERT_FALSE(icon.isNull());
        const QRgb centre = icon.pixel(16, 16);
        EXPECT_EQ(qAlpha(centre), 255);
        if (n <= 2)
            EXPECT_GT(qRed(centre), 150);
        else
            EXPECT_LT(qRed(centre), 80);
        EXPECT_LT(qGreen(centre), 80);
    }
}

} // namespace
