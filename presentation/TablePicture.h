#pragma once

#include "CardPictures.h"
#include "GameState.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

// The off-screen picture of the table: everything above the message panel except the player's
// hand, which is made of card buttons laid over it. Its pixels are the window's client
// coordinates. Every change is painted here completely and then copied to the screen in one go,
// so a half-drawn table is never seen.
//
// `outer` is the main window's outer size (frame and menu included): the background tiles and the
// banner are measured against it, as the table was designed for the whole window.
//
// On a dense screen the picture has the window's device pixel ratio: all places and sizes stay in
// logical pixels, and the cards, the banner's letters and the tile are drawn with as many pixels
// as the screen shows there.
class TTablePicture
{
public:
    explicit TTablePicture(QSize size = {}, qreal ratio = 1);

    const QImage& TableBitmap() const { return m_table; }
    // The picture's size in logical pixels, whatever its ratio.
    QSize LogicalSize() const { return m_size; }
    qreal Ratio() const { return m_table.devicePixelRatio(); }

    // The background tile, or a null image for none. The tile is drawn opaque: whatever alpha its
    // file carries, it covers the previous frame completely. It is meant for one screen pixel to
    // one of its pixels and is scaled smoothly for a denser screen.
    void SetDeskBitmap(const QImage& tile);
    bool HasDeskBitmap() const
    {
        return !m_desk.isNull() && m_desk.width() > 0 && m_desk.height() > 0;
    }

    // The whole picture from the state: background, the computer's backs, the deck with the trump
    // under it, and the cards in play, in the design `cards`.
    void RedrawTable(
        const TGameState& state, const TCardPictures& cards, bool colorDesk, QSize outer);
    // The tile repeated from the top-left corner, or plain green without a tile or the option.
    void PaintBackground(bool colorDesk, QSize outer);
    // Text large and centred, black with a blue copy one pixel lower right.
    void ShowBanner(const QString& text, QSize outer);
    // The banner's font for Text: bold italic "Times New Roman" at the first of 50, 60, 70 ...
    // points at which Text is wider than the client width less 100 (50 if it already is; 500 at
    // most). The text's width must grow with the size (see the definition).
    static QFont BannerFont(const QString& text, int clientWidth);
    // The computer's cards face up along the top, after a game the player has won.
    void RevealComputerCards(const TGameState& state, const TCardPictures& cards, QSize outer);
    // Whether the picture shows a game's table now, not a cleared table or a banner.
    bool ShowsGame() const
    {
        return m_steps.size() == 1 && m_steps.front().kind == TStep::TKind::Table;
    }

    // Makes the picture anew at another device pixel ratio: the same frame (table, banners,
    // revealed cards) drawn again, with `cards` as the design loaded for that ratio. A valid
    // `outer` replaces the outer size the frame was drawn with (the window's scale changed it).
    void SetRatio(qreal ratio, const TCardPictures& cards, QSize outer = {});

private:
    // What the present frame was drawn from, in order, so that it can be drawn again.
    struct TStep
    {
        enum class TKind { Table, Background, Banner, Reveal } kind;
        TGameState state;
        bool colorDesk = false;
        QString text;
        QSize outer;
    };

    void Draw(const TStep& step, const TCardPictures& cards);
    void DrawBackground(bool colorDesk, QSize outer);
    void DrawBanner(const QString& text, QSize outer);
    static void DrawRevealed(
        QPainter& painter, const TGameState& state, const TCardPictures& cards, QSize outer);
    static void DrawComputerHand(
        QPainter& painter, const TGameState& state, const TCardPictures& cards);
    static void DrawDeck(QPainter& painter, const TGameState& state, const TCardPictures& cards);
    static void DrawTableCards(
        QPainter& painter, const TGameState& state, const TCardPictures& cards);
    void MakeFineDesk();

    QSize m_size;
    QImage m_table;
    QImage m_desk;
    // The tile at the picture's ratio, made once per ratio rather than scaled in every frame.
    QImage m_fineDesk;
    std::vector<TStep> m_steps;
};
