#pragma once

#include "CardPictures.h"
#include "CardSet.h"
#include "ModalToolWindow.h"

#include <QImage>

#include <functional>
#include <memory>

namespace Ui {
class TDiscardsWindow;
}

// The discarded-cards window: every card beaten off the table in the current game, in one
// overlapping row in card-number order, on green. The picture is built once, when the window
// opens; the window is created for each opening and freed when it closes. The main window's
// command is one call:
//
//     TDiscardsWindow::ShowModalFor(Discards, CardPictures, this, [this] { ClickSound(); });
//
// The cards are drawn in the design given, which must outlive the window.
class TDiscardsWindow : public ModalToolWindow
{
    Q_OBJECT
public:
    // Creates the window, builds its picture, clicks, shows it modally centred on the screen,
    // clicks again once it has closed, and frees it.
    static void ShowModalFor(TCardSet Discards, const TCardPictures& Cards, QWidget* parent,
        const std::function<void()>& ClickSound);

    explicit TDiscardsWindow(const TCardPictures& Cards, QWidget* parent = nullptr);
    ~TDiscardsWindow() override;

    // Makes the window 80 + 15 pixels per discarded card wide and paints the row into its picture.
    void ShowDiscards(TCardSet Discards);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FormClick();
    void PaintDiscards();

    std::unique_ptr<Ui::TDiscardsWindow> ui;
    // At the window's device pixel ratio, so that the cards are as fine as the screen.
    QImage DiscardsBitmap;
    TCardSet m_discards;
    const TCardPictures* m_cards;
};
