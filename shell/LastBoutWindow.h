#pragma once

#include "BoutRecord.h"
#include "CardPictures.h"

#include <QDialog>

class QLabel;

// The last-bout window ("Последний ход", the key F6): the bout that ended last, its cards in the
// order laid, each answer lying over the card it beat as on the table, the cards the computer
// threw in after them apart at the right, and below the bout in words (who laid each card and how
// the bout ended). It stays open beside the table and follows the game: the main window shows
// every bout in it as it ends. Esc or F6 closes it; its text can be read by a screen reader and
// walked through with the keyboard.
//
// The cards are drawn in the design given, which must outlive the window.
class TLastBoutWindow : public QDialog
{
    Q_OBJECT

public:
    TLastBoutWindow(const TCardPictures& cards, QWidget* parent = nullptr);

    // Shows the record's last bout (or that none has ended yet), sized to fit it.
    void ShowBout(const TBoutRecord& record);
    // The text shown under the cards, one line a card or an ending.
    QString Text() const;
    // Where card `card` of the bout lies in the window, or an empty rectangle where it is not
    // shown.
    QRect CardPlace(TCardNo card) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TPlaced
    {
        TCardNo card;
        QPoint at;
    };

    const TCardPictures* m_cards;
    QLabel* m_text;
    std::vector<TPlaced> m_placed; // in drawing order: each later card over the ones before
};
