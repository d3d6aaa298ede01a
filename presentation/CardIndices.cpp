/*
 * Joins the court letters into one string, either translated for the running language or straight
 * from the Russian source text; both functions walk the same table, so their letters come in the
 * same order.
 */
#include "CardIndices.h"

#include <QCoreApplication>

namespace {

// Jack, queen, king, ace: the order the generator reads them from each catalogue.
const char* const kLetters[][2] = {
    QT_TRANSLATE_NOOP3(
        "CardIndices", "В", "corner letter of a jack, on the designs that print letters"),
    QT_TRANSLATE_NOOP3(
        "CardIndices", "Д", "corner letter of a queen, on the designs that print letters"),
    QT_TRANSLATE_NOOP3(
        "CardIndices", "К", "corner letter of a king, on the designs that print letters"),
    QT_TRANSLATE_NOOP3(
        "CardIndices", "Т", "corner letter of an ace, on the designs that print letters"),
};

} // namespace

QString CourtLetters()
{
    QString letters;
    // Where no translation is found, translate returns the source text, so the Russian letter
    // stands.
    for (const auto& letter : kLetters)
        letters += QCoreApplication::translate("CardIndices", letter[0], letter[1]);
    return letters;
}

QString RussianCourtLetters()
{
    QString letters;
    for (const auto& letter : kLetters)
        letters += QString::fromUtf8(letter[0]);
    return letters;
}
