#pragma once

#include "GameState.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

// The off-screen picture of the table: everything above the message panel except the player's
// hand, which is made of card buttons laid over it. Its pixels are the window's client
// coordinates. Every change is painted here completely and then copied to the screen in one go,
// so a half-drawn table is never seen.
//
// `outer` is the main window's outer size (frame and menu included): the background tiles and the
// banner are measured against it, as the table was designed for the whole window.
class TTablePicture
{
public:
    explicit TTablePicture(QSize size = {});

    const QImage& TableBitmap() const { return m_table; }

    // The background tile, or a null image for none.
    void SetDeskBitmap(const QImage& tile) { m_desk = tile; }
    bool HasDeskBitmap() const
    {
        return !m_desk.isNull() && m_desk.width() > 0 && m_desk.height() > 0;
    }

    // The whole picture from the state: background, the computer's backs, the deck with the trump
    // under it, and the cards in play.
    void RedrawTable(const TGameState& state, const QImage& back, bool colorDesk, QSize outer);
    // The tile repeated from the top-left corner, or plain green without a tile or the option.
    void PaintBackground(bool colorDesk, QSize outer);
    // Text large and centred, black with a blue copy one pixel lower right.
    void ShowBanner(const QString& text, QSize outer);
    // The banner's font for Text: bold italic "Times New Roman" at the first of 50, 60, 70 ...
    // points at which Text is wider than the client width less 100 (50 if it already is; 500 at
    // most). The text's width must grow with the size (see the definition).
    static QFont BannerFont(const QString& text, int clientWidth);
    // The computer's cards face up along the top, after a game the player has won.
    void RevealComputerCards(const TGameState& state, QSize outer);

private:
    void DrawComputerHand(QPainter& painter, const TGameState& state, const QImage& back);
    void DrawDeck(QPainter& painter, const TGameState& state, const QImage& back);
    void DrawTableCards(QPainter& painter, const TGameState& state);

    QImage m_table;
    QImage m_desk;
};
