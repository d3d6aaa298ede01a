#pragma once

#include "CardSet.h"
#include "ModalToolWindow.h"

#include <QImage>

#include <functional>
#include <memory>

class QPainter;

namespace Ui {
class TSbrosFrm;
}

// The discarded-cards window: every card beaten off the table in the current game, in one
// overlapping row in card-number order, on green. The picture is built once, when the window
// opens; the window is created for each opening and freed when it closes. The main window's
// command is one call:
//
//     TSbrosFrm::ShowModalFor(Discards, DrawCard, ScreenCursor, this, [this] { ClickSound(); });
class TSbrosFrm : public ModalToolWindow
{
    Q_OBJECT
public:
    // Draws one card face with its top-left corner at (X, Y): the presentation's DrawCard.
    using TDrawCard = std::function<void(int X, int Y, TCardNo Card, QPainter& Canvas)>;

    // Creates the window, builds its picture, clicks, shows it modally centred on the screen,
    // clicks again once it has closed, and frees it.
    static void ShowModalFor(TCardSet Discards, const TDrawCard& DrawCard,
        const TScreenCursor& ScreenCursor, QWidget* parent,
        const std::function<void()>& ClickSound);

    explicit TSbrosFrm(const TScreenCursor& ScreenCursor, QWidget* parent = nullptr);
    ~TSbrosFrm() override;

    // Makes the window 80 + 15 pixels per discarded card wide and paints the row into its picture.
    void ShowDiscards(TCardSet Discards, const TDrawCard& DrawCard);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FormClick();

    std::unique_ptr<Ui::TSbrosFrm> ui;
    QImage SbrosBitmap;
};
