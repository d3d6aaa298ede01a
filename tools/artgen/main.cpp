// talvei-artgen: makes the game's pictures and sounds during the build.
//
//   talvei-artgen design <1..6> <out-dir> <carddecks-dir> [scale...]
//                        O<n>.gif and K<n>.gif, and O<n>@<s>x.png, K<n>@<s>x.png per scale
//   talvei-artgen faces <3|6> <out-dir> <J,Q,K,A> [scale...]
//                        the face sheet of a design that prints letters, with the letters of
//                        jack, queen, king and ace given: K<n>.JQKA.gif and K<n>.JQKA@<s>x.png
//   talvei-artgen icons <icons-dir> <cursors-dir>            icons and cursors (PNG)
//   talvei-artgen desk <file>                                the table tile (BMP)
//   talvei-artgen sounds <out-dir>                           the six WAV cues
//
// Everything is drawn from code and the installed KDE card decks, so two builds give the same
// bytes; nothing it writes is kept in the repository.

#include "DesignWriter.h"
#include "DeskTile.h"
#include "HandArt.h"
#include "HiddenDeck.h"
#include "IconArt.h"
#include "PaintedDeck.h"
#include "SoundCues.h"
#include "SvgDeck.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>

namespace {

DeckStyle classicStyle(const QStringList& courtLetters = {})
{
    DeckStyle style;
    const QColor red(200, 16, 46), black(25, 25, 25);
    style.suitColours = { red, red, black, black };
    style.indices = indicesWith(courtLetters);
    style.indexPixelSize = 17;
    style.back = DeckStyle::Back::Lattice;
    style.backColour = QColor(150, 20, 35);
    style.backAccent = QColor(205, 120, 110);
    return style;
}

// Diamonds blue and clubs green, for players who tell the suits apart by colour.
DeckStyle fourColourStyle()
{
    DeckStyle style;
    style.suitColours
        = { QColor(205, 20, 30), QColor(20, 80, 200), QColor(20, 130, 50), QColor(20, 20, 20) };
    style.indices = { QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
        QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("J"), QStringLiteral("Q"),
        QStringLiteral("K"), QStringLiteral("A") };
    style.indexPixelSize = 14;
    style.back = DeckStyle::Back::Suits;
    style.backColour = QColor(25, 45, 100);
    style.backAccent = QColor(70, 95, 160);
    return style;
}

struct Design
{
    DesignFormat format;
    const char* svgFile; // under the card decks folder; null for our own drawings
    qreal bleed;
};

const Design designs[6] = {
    { { 1, { 71, 110 }, 16, qRgb(255, 0, 255), qRgb(255, 0, 255) }, "svg-gm-paris/paris.svgz", 2 },
    { { 2, { 71, 110 }, 16, qRgb(255, 0, 255), qRgb(255, 0, 255) }, "svg-dondorf/dondorf.svgz",
        0.5 },
    { { 3, { 71, 110 }, 16, qRgb(255, 0, 255), qRgb(255, 0, 255) }, nullptr, 0 },
    { { 4, { 71, 110 }, 16, qRgb(255, 0, 255), qRgb(255, 0, 255) }, nullptr, 0 },
    { { 5, { 71, 96 }, 9, qRgb(255, 0, 255), qRgb(255, 0, 255) }, "svg-standard/standard.svgz", 1 },
    { { 6, { 71, 100 }, 16, qRgb(255, 0, 255), qRgb(255, 0, 255) }, nullptr, 0 },
};

std::unique_ptr<CardDeck> makeDeck(const Design& design, const QString& decksDir)
{
    switch (design.format.number) {
    case 3:
        return std::make_unique<PaintedDeck>(classicStyle());
    case 4:
        return std::make_unique<PaintedDeck>(fourColourStyle());
    case 6:
        return std::make_unique<HiddenDeck>();
    default:
        return std::make_unique<SvgDeck>(
            decksDir + u'/' + QLatin1String(design.svgFile), design.bleed);
    }
}

void save(const QImage& image, const QString& path, const char* format)
{
    QImageWriter writer(path, format);
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The cursors also at twice their size for dense screens (C1@2x.png); the suit icons at 16, 32
// and 64 pixels, so that 16 and 32 exist twice as fine as well.
void writeIcons(const QString& dir, const QString& cursorDir)
{
    save(HandArt::pointingHand(), cursorDir + QStringLiteral("/C1.png"), "png");
    save(HandArt::closedHand(), cursorDir + QStringLiteral("/C2.png"), "png");
    save(HandArt::pointingHand(2), cursorDir + QStringLiteral("/C1@2x.png"), "png");
    save(HandArt::closedHand(2), cursorDir + QStringLiteral("/C2@2x.png"), "png");
    for (int suit = 0; suit < 4; ++suit) {
        for (int size : { 16, 32, 64 })
            save(IconArt::suitIcon(suit, size),
                QStringLiteral("%1/ICO%2-%3.png").arg(dir).arg(suit + 1).arg(size), "png");
    }
    for (int size : { 16, 32, 48, 64, 96, 128, 256 })
        save(IconArt::mainIcon(size), QStringLiteral("%1/MAINICON-%2.png").arg(dir).arg(size),
            "png");
}

// The designs whose corners print letters, drawn with another language's letters; named by the
// letters themselves, so that the program finds them by what its catalogue says.
void writeLetteredFaces(
    int number, const QString& dir, const QStringList& letters, const QStringList& scaleArgs)
{
    std::unique_ptr<CardDeck> deck;
    if (number == 3)
        deck = std::make_unique<PaintedDeck>(classicStyle(letters));
    else if (number == 6)
        deck = std::make_unique<HiddenDeck>(letters);
    else
        throw std::runtime_error("only designs 3 and 6 print letters of their own");
    QList<int> scales;
    for (const QString& scale : scaleArgs) {
        if (scale.toInt() < 2 || scale.toInt() > 4)
            throw std::runtime_error("a scale is 2, 3 or 4");
        scales << scale.toInt();
    }
    QDir().mkpath(dir);
    writeFaces(*deck, designs[number - 1].format, scales, dir,
        QStringLiteral("K%1.%2").arg(number).arg(letters.join(QString())));
}

int run(const QStringList& args)
{
    const QString command = args.value(1);
    if (command == QLatin1String("design") && args.size() >= 5) {
        const int number = args[2].toInt();
        if (number < 1 || number > 6)
            throw std::runtime_error("the design number is 1 to 6");
        const Design& design = designs[number - 1];
        QDir().mkpath(args[3]);
        const std::unique_ptr<CardDeck> deck = makeDeck(design, args[4]);
        writeDesign(*deck, design.format, args[3]);
        for (const QString& scale : args.mid(5)) {
            if (scale.toInt() < 2 || scale.toInt() > 4)
                throw std::runtime_error("a scale is 2, 3 or 4");
            writeFineDesign(*deck, design.format, scale.toInt(), args[3]);
        }
    } else if (command == QLatin1String("faces") && args.size() >= 5) {
        writeLetteredFaces(args[2].toInt(), args[3], args[4].split(u','), args.mid(5));
    } else if (command == QLatin1String("icons") && args.size() == 4) {
        QDir().mkpath(args[2]);
        QDir().mkpath(args[3]);
        writeIcons(args[2], args[3]);
    } else if (command == QLatin1String("desk") && args.size() == 3) {
        QDir().mkpath(QFileInfo(args[2]).absolutePath());
        save(deskTile(128), args[2], "bmp");
    } else if (command == QLatin1String("sounds") && args.size() == 3) {
        QDir().mkpath(args[2]);
        SoundCues::writeAll(args[2]);
    } else {
        std::fputs("usage: talvei-artgen design <n> <dir> <carddecks> [scale...] | "
                   "faces <3|6> <dir> <J,Q,K,A> [scale...] | "
                   "icons <dir> <cursor-dir> | "
                   "desk <file> | sounds <dir>\n",
            stderr);
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The generator never shows a window; fonts and painting work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        return run(QCoreApplication::arguments());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "talvei-artgen: %s\n", e.what());
        return 1;
    }
}
