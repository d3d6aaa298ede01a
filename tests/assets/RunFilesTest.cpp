// The files beside the program: six WAV cues the sound player can read from their headers, and
// the table tile.

#include "AssetPaths.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

namespace {

struct Cue
{
    const char* file;
    int milliseconds;
};

const Cue cues[] = {
    { "Click.wav", 60 },
    { "Comp.wav", 700 },
    { "You.wav", 700 },
    { "Snd01.wav", 1200 },
    { "Snd02.wav", 1600 },
    { "Snd03.wav", 1500 },
};

// Goes through uchar so that bytes from 0x80 up are not sign-extended, and widens before shifting
// so that the top byte cannot overflow an int. The caller makes sure that at + 3 is inside the
// array.
quint32 le32(const QByteArray& b, int at)
{
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16
        | quint32(uchar(b[at + 3])) << 24;
}

quint16 le16(const QByteArray& b, int at)
{
    return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8);
}

// A file that cannot be opened gives an empty array, which the size and "BM" assertions then
// catch.
QByteArray readRunFile(const char* name)
{
    QFile file(runDir() + u'/' + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// GoogleTest finds this by argument lookup and shows the file name for a failing row.
void PrintTo(const Cue& cue, std::ostream* out)
{
    *out << cue.file;
}

class SoundCue : public testing::TestWithParam<Cue>
{ };

TEST_P(SoundCue, IsMono16BitPcmOfItsLength)
{
    const QByteArray wav = readRunFile(GetParam().file);
    ASSERT_GE(wav.size(), 44);
    EXPECT_EQ(wav.left(4), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
    EXPECT_EQ(le32(wav, 4), quint32(wav.size() - 8));
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(le32(wav, 16), 16u);
    EXPECT_EQ(le16(wav, 20), 1) << "PCM";
    const int channels = le16(wav, 22);
    const quint32 rate = le32(wav, 24);
    const int bits = le16(wav, 34);
    EXPECT_EQ(bits, 16);
    EXPECT_EQ(le32(wav, 28), rate * quint32(channels * bits / 8)) << "byte rate";
    EXPECT_EQ(le16(wav, 32), channels * bits / 8) << "block align";
    EXPECT_EQ(wav.mid(36, 4), "data");
    const quint32 dataBytes = le32(wav, 40);
    // The samples must run from byte 44 to the end of the file, with no chunk after them. This and
    // the rate check are assertions because the length computed below depends on both values.
    ASSERT_EQ(dataBytes, quint32(wav.size() - 44));
    ASSERT_GT(rate, 0u);
    const quint32 frames = dataBytes / quint32(channels * bits / 8);
    // Whole milliseconds, rounded down: at 22050 Hz, 1323 frames give 60, but 1322 give 59.
    EXPECT_EQ(frames * 1000 / rate, quint32(GetParam().milliseconds));
    EXPECT_LT(frames, 2 * rate) << "every cue is under two seconds";
}

TEST_P(SoundCue, IsNotSilent)
{
    const QByteArray wav = readRunFile(GetParam().file);
    ASSERT_GT(wav.size(), 44);
    int peak = 0;
    // Steps by one 16-bit sample; at + 1 keeps the second byte of the last read in range.
    for (int at = 44; at + 1 < wav.size(); at += 2)
        peak = std::max(peak, std::abs(int(qint16(le16(wav, at)))));
    EXPECT_GT(peak, 8000);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SoundCue, testing::ValuesIn(cues), [](const testing::TestParamInfo<Cue>& row) {
        // Drops the four characters of ".wav", since a test name may not contain a dot:
        // "Click.wav" becomes "Click".
        return std::string(row.param.file, std::strlen(row.param.file) - 4);
    });

TEST(SoundCues, AreAllDifferent)
{
    std::set<QByteArray> seen;
    // Compares the samples without the header. insert() reports false for a duplicate, so two
    // unreadable files, both empty here, fail as well.
    for (const Cue& cue : cues)
        EXPECT_TRUE(seen.insert(readRunFile(cue.file).mid(44)).second) << cue.file;
}

// An unweighted sum from 0 to 765, enough for comparing neighbouring pixels.
int brightness(QRgb c)
{
    return qRed(c) + qGreen(c) + qBlue(c);
}

TEST(DeskTile, IsAGreenBitmapThatJoinsItselfWithoutASeam)
{
    const QByteArray bytes = readRunFile("Desk.bmp");
    ASSERT_EQ(bytes.left(2), "BM");
    QImageReader reader(runDir() + QStringLiteral("/Desk.bmp"));
    EXPECT_EQ(reader.format(), "bmp");
    const QImage tile = reader.read();
    ASSERT_FALSE(tile.isNull()) << reader.errorString().toStdString();
    ASSERT_GT(tile.width(), 8);
    ASSERT_GT(tile.height(), 8);
    long red = 0, green = 0, blue = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            red += qRed(tile.pixel(x, y));
            green += qGreen(tile.pixel(x, y));
            blue += qBlue(tile.pixel(x, y));
        }
    // Green must exceed one and a half times red, and blue below, in whole numbers: averages of 90
    // and 60 would just fail.
    EXPECT_GT(2 * green, 3 * red);
    EXPECT_GT(2 * green, 3 * blue);

    // Across the wrap the step from one pixel to the next is no larger than inside the tile.
    const auto columnStep = [&](int a, int b) {
        // Sums the differences over the whole column, so the seam is judged as a line and one odd
        // pixel weighs little.
        long sum = 0;
        for (int y = 0; y < tile.height(); ++y)
            sum += std::abs(brightness(tile.pixel(a, y)) - brightness(tile.pixel(b, y)));
        return sum;
    };
    const auto rowStep = [&](int a, int b) {
        long sum = 0;
        for (int x = 0; x < tile.width(); ++x)
            sum += std::abs(brightness(tile.pixel(x, a)) - brightness(tile.pixel(x, b)));
        return sum;
    };
    // The widest step between neighbours inside the tile is the measure for the seam, where the
    // last column meets column 0 and the last row meets row 0.
    long widestColumnStep = 0, widestRowStep = 0;
    for (int x = 0; x + 1 < tile.width(); ++x)
        widestColumnStep = std::max(widestColumnStep, columnStep(x, x + 1));
    for (int y = 0; y + 1 < tile.height(); ++y)
        widestRowStep = std::max(widestRowStep, rowStep(y, y + 1));
    EXPECT_LE(columnStep(tile.width() - 1, 0), widestColumnStep);
    EXPECT_LE(rowStep(tile.height() - 1, 0), widestRowStep);
}

} // namespace
