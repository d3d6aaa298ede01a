// The checkers themselves: each breach planted into a good picture must be caught, or the
// picture tests would pass on broken files.

#include "AssetPaths.h"
#include "CardRules.h"
#include "GifStructure.h"

#include <QFile>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

// O3 as the generator writes it: header, screen descriptor, a 256-entry global table, then the
// image descriptor straight away.
constexpr int ScreenPacked = 10;
// The header takes 6 bytes and the screen descriptor 7, then come 256 colours of 3 bytes, so the
// descriptor starts at byte 781.
constexpr int ImageDescriptor = 13 + 3 * 256;
// The flags follow the separator byte and four 16-bit numbers (left, top, width, height), which
// puts them at byte 790.
constexpr int ImagePacked = ImageDescriptor + 9;
const QSize BackSize(71, 110);

QByteArray goodGif()
{
    QFile file(assetsDir() + QStringLiteral("/cards/O3.gif"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Fault
{
    const char* name;
    std::function<void(QByteArray&)> plant;
    const char* expected; // a piece of the breach the checker must report
};

// Each edit relies on the fixed offsets above. The low three bits of the screen flags hold the
// table size as a power of two less one: 7 means 256 entries, so subtracting 1 leaves 6, or 128.
const Fault faults[] = {
    { "version 88a", [](QByteArray& b) { b[4] = '8'; }, "version" },
    { "no global table", [](QByteArray& b) { b[ScreenPacked] = char(b[ScreenPacked] & 0x7F); },
        "global table" },
    { "global table of 128", [](QByteArray& b) { b[ScreenPacked] = char(b[ScreenPacked] - 1); },
        "global table of 128" },
    { "local table flag",
        [](QByteArray& b) {
            // 0x87 sets the local table flag and size 7, so 768 bytes of colours must follow for
            // the image data to stay where a reader looks for it.
            b[ImagePacked] = char(0x87);
            b.insert(ImagePacked + 1, QByteArray(3 * 256, '\0'));
        },
        "local table" },
    { "interlaced", [](QByteArray& b) { b[ImagePacked] = char(0x40); }, "interlaced" },
    { "transparent graphic control",
        [](QByteArray& b) {
            // A graphic control extension with its transparency bit set, placed before the image
            // it applies to. The length is passed because the literal contains zero bytes, which
            // would otherwise end it early.
            b.insert(ImageDescriptor, QByteArray("\x21\xF9\x04\x01\x00\x00\x00\x00", 8));
        },
        "transparent" },
    { "second image",
        [](QByteArray& b) {
            // Copies everything from the image descriptor up to the trailer, the last byte, and
            // inserts the copy before that trailer so that both images belong to the stream.
            b.insert(b.size() - 1, b.mid(ImageDescriptor, b.size() - 1 - ImageDescriptor));
        },
        "2 images" },
    { "image narrower than the screen", [](QByteArray& b) { b[ImageDescriptor + 5] = 70; },
        "image 70" },
    { "cut short", [](QByteArray& b) { b.chop(40); }, "" },
};

void PrintTo(const Fault& fault, std::ostream* out)
{
    *out << fault.name;
}

class GifFault : public testing::TestWithParam<Fault>
{ };

TEST_P(GifFault, IsReported)
{
    QByteArray bytes = goodGif();
    // Confirms that the image separator stands where the edits expect it. The size is tested
    // first, so an unread or short file fails here instead of being indexed past its end.
    ASSERT_EQ(bytes.size() > ImagePacked ? uchar(bytes[ImageDescriptor]) : 0, 0x2C);
    // The untouched picture has to pass first, or a breach found below could not be put down to
    // the planted fault.
    ASSERT_TRUE(gifFormatBreaches(readGifStructure(bytes), BackSize).isEmpty());
    GetParam().plant(bytes);
    const QStringList breaches = gifFormatBreaches(readGifStructure(bytes), BackSize);
    ASSERT_FALSE(breaches.isEmpty());
    EXPECT_TRUE(breaches.join(u';').contains(QLatin1String(GetParam().expected)))
        << breaches.join(u';').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Planted, GifFault, testing::ValuesIn(faults), [](const testing::TestParamInfo<Fault>& row) {
        std::string name = row.param.name;
        // GoogleTest accepts only letters, digits and underscores here, so "version 88a" becomes
        // "version_88a". The cast matters because isalnum is undefined for negative values.
        for (char& c : name)
            c = std::isalnum(uchar(c)) ? c : '_';
        return name;
    });

// A small card drawn by hand: white inside, magenta in the corner rows of the ellipse 16.
QImage fixtureCard()
{
    // Large enough that the corners do not meet: the top row keeps 12 - 2 * 5 = 2 white pixels,
    // and 14 - 2 * 5 = 4 rows have no key colour.
    const QSize size(12, 14);
    const int rows[5] = { 5, 3, 2, 1, 1 };
    QImage card(size, QImage::Format_RGB32);
    card.fill(Qt::white);
    for (int r = 0; r < 5; ++r) {
        for (int x = 0; x < rows[r]; ++x) {
            for (QPoint p :
                { QPoint(x, r), QPoint(size.width() - 1 - x, r), QPoint(x, size.height() - 1 - r),
                    QPoint(size.width() - 1 - x, size.height() - 1 - r) })
                card.setPixel(p, qRgb(255, 0, 255));
        }
    }
    return card;
}

TEST(CardRules, AcceptTheExactCornersAndCatchEachBreach)
{
    const QImage good = fixtureCard();
    const QRect whole(QPoint(), good.size());
    EXPECT_TRUE(cardRuleBreaches(good, whole, 16).isEmpty());
    EXPECT_FALSE(cardRuleBreaches(good, whole, 9).isEmpty()) << "the rows of the ellipse 9";

    // Every plant changes one pixel and leaves (0, 13) alone, since that pixel supplies the key
    // and a new colour there would shift the verdict on the whole card. Hence exactly one breach
    // each. Row 9 is 4 from the bottom, the last corner row, one pixel long.
    const struct
    {
        const char* name;
        QPoint pixel;
        QRgb colour;
    } plants[] = {
        { "key colour inside", { 6, 7 }, qRgb(255, 0, 255) },
        { "key row one too long", { 5, 0 }, qRgb(255, 0, 255) },
        { "top-right corner pixel lost", { 11, 0 }, qRgb(255, 255, 255) },
        { "last corner row lost", { 0, 9 }, qRgb(255, 255, 255) },
    };
    for (const auto& plant : plants) {
        SCOPED_TRACE(plant.name);
        QImage bad = good;
        bad.setPixel(plant.pixel, plant.colour);
        EXPECT_EQ(cardRuleBreaches(bad, whole, 16).size(), 1);
    }
}

TEST(CardRules, ReadTheKeyFromEachCellsOwnBottomLeftPixel)
{
    // Two cards side by side, the second keyed in another colour: each is judged on its own.
    const QImage left = fixtureCard();
    // Only the key changes, to green. Were the first card's magenta used for both, the second
    // card's corners would all be reported as lacking the key.
    QImage right = fixtureCard();
    for (int y = 0; y < right.height(); ++y)
        for (int x = 0; x < right.width(); ++x)
            if (right.pixel(x, y) == qRgb(255, 0, 255))
                right.setPixel(x, y, qRgb(0, 255, 0));
    QImage sheet(left.width() * 2, left.height(), QImage::Format_RGB32);
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            sheet.setPixel(x, y, left.pixel(x, y));
            sheet.setPixel(left.width() + x, y, right.pixel(x, y));
        }
    EXPECT_TRUE(cardRuleBreaches(sheet, QRect(QPoint(), left.size()), 16).isEmpty());
    EXPECT_TRUE(cardRuleBreaches(sheet, QRect(QPoint(left.width(), 0), left.size()), 16).isEmpty());
}

} // namespace
