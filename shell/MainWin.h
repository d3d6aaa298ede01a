#pragma once

#include "BoutRecord.h"
#include "CardImg.h"
#include "CardPictures.h"
#include "CuePlayer.h"
#include "DesignLoader.h"
#include "GameSession.h"
#include "Narrator.h"
#include "ObserverList.h"
#include "RecordKeeper.h"
#include "RepaintingObserver.h"
#include "SuitIcons.h"
#include "TablePicture.h"
#include "WindowScale.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <memory>

class QAction;
class TAnnouncer;
class THintFrame;
class TLastBoutWindow;
class TStatisticsWindow;
namespace Ui {
class TMainFrm;
}

// The main window: the table, the player's hand as card buttons, the action button, the message
// panel and the menu. It owns the game and shows what the game reports (it is the last of the
// game's listeners); it decides no rule itself.
class TMainFrm : public QMainWindow, public TRepaintingObserver
{
    Q_OBJECT

public:
    // The run's streams are seeded with `seed`: the deal's deals the cards, the design's picks the
    // random designs. `cues` plays the sound cues; it is not owned and may be null for silence.
    TMainFrm(std::uint64_t seed, ICuePlayer* cues, QWidget* parent = nullptr);
    ~TMainFrm() override;

    void SetCuePlayer(ICuePlayer* cues) { m_cues = cues; }
    // The player's record: it hears the game's reports, is told every opponent chosen, and what
    // it finds wrong with its file is said in a message box over the window. Not owned, it
    // outlives the window. Until one is given the window keeps its own, for the run only (the
    // tests' windows read and write no record).
    void SetRecordKeeper(TRecordKeeper* record);
    TRecordKeeper& RecordKeeper() { return *m_record; }

    // The current design's card back, its key colour already transparent: draw it with any
    // QPainter and the corners stay clear. Valid until the next design change.
    const QImage& BackBitmap() { return m_designs.Back(); }
    // The design as loaded now, for drawing cards as the window does: until the first frame is
    // out, the first design's card size alone (see SelectFirstDesign).
    const TCardPictures& CardPictures() const { return m_cardPictures; }
    const QImage& TableBitmap() const { return m_picture.TableBitmap(); }
    // The button of card n (1..36).
    TCardImg* Cards(int n) const { return m_cards[size_t(n)]; }
    const TGameState& State() const { return m_game.State(); }
    TGame& Game() { return m_game; }
    // The game with its seats, streams and opponents, as the window plays it.
    TGameSession& Session() { return m_session; }
    // The game's stage; the action button's Tag mirrors it.
    TStage Stage() const;
    // The window's outer size (frame and menu included), as the window system reports it.
    QSize OuterSize() const { return frameGeometry().size(); }
    // The device pixel ratio the pictures, the cards and the cursors are made for: the window's
    // own, taken again whenever the window comes to a screen with another one.
    qreal PictureRatio() const { return m_geometry.Ratio(); }
    // The window's scale and the table's lengths at it (see TWindowScale).
    qreal Scale() const { return m_geometry.Scale(); }
    int Scaled(int length) const { return m_geometry.Scaled(length); }
    QRect Scaled(QRect rect) const { return m_geometry.Scaled(rect); }

    // --- Commands of the menu, the buttons and the panel.
    void StartNewGame();
    void PressActionButton();
    // A click on a card of the hand; `transfer` (Shift held) plays it as a pass of the attack where
    // the card could either beat or pass.
    void CardClick(TCardImg* Sender, bool transfer = false);
    void PlayCard(TCardImg* Sender, bool transfer = false);
    // A design item (its Tag is the design), or null for a random design 1..5.
    void ChooseDesign(QAction* Sender);
    void ToggleRandomDesign();
    void MessagePanelDoubleClick();
    void ToggleCloth();
    void ToggleSound();
    void ToggleAnimation();
    // "Перевод": passing the attack on, from the next deal.
    void TogglePassing();
    // A scale item (its Tag is the percentage), and the steps through the items (Ctrl+Plus,
    // Ctrl+Minus and Ctrl+0).
    void SetScale(qreal scale);
    void ZoomIn();
    void ZoomOut();
    void ExitGame();
    void ShowDiscards();
    // Opens the last-bout window beside the table, or brings it forward (the key F6).
    void ShowLastBout();
    // The last-bout window, or null before it is first opened.
    TLastBoutWindow* LastBoutWindow() const { return m_lastBoutWindow; }
    const TBoutRecord& Bouts() const { return m_bouts; }
    void ShowAbout();
    // "Игра" → "Статистика…": the record's window, the record read again first for the games
    // of another run (MainWinRecord.cpp).
    void ShowStatistics();
    // The opponent from the computer's next decision on; the score is unaffected.
    void ChooseOpponent(TOpponent opponent);
    // The seat that plays the computer's side from its next decision on, or null for the classic
    // rules: what ChooseOpponent does, for any seat. Not owned; it must outlive its use.
    void SetOpponentSeat(ISeat* seat);
    // Lifts the card the strong computer would play in the player's place, or puts the focus on
    // the action button when pressing it is best, and says so (the key F4). Plays nothing. The card
    // or the button is marked and the message panel shows the advice until the next move.
    void ShowHint();
    // The card the hint marks now (0 for none), and whether it marks the action button.
    TCardNo HintedCard() const { return m_hintedCard; }
    bool ButtonHinted() const;
    // Whether a computer that thinks is deciding now, off the window's thread. Meanwhile the
    // window paints and answers, and the player's commands wait their turn (TGameSession::Wait).
    bool Thinking() const { return m_session.Thinking(); }
    // The table picture reaches the screen now, before this returns.
    void FormPaint();
    // Tells the screen reader what lies on the table (the key F3).
    void ReadTable();

    // --- The table and the hand as the game's state has them now.
    // The table picture is painted anew and shown before this returns.
    void RedrawTable() override;
    // The card buttons of the player's hand are placed, shown, and all others hidden.
    void LayoutPlayerHand() override;
    // The end-of-game picture's steps, each shown at the next paint: the table cleared to its
    // cloth, a banner over it, the computer's cards face up.
    void PaintBackground();
    void ShowBanner(const QString& text);
    void RevealComputerCards();

    // --- IGameObserver (MainWinObserver.cpp)
    void Dealt(TCardNo trumpCard, TRules rules) override;
    void CardLaid(TSeatNo side, TCardNo card, TLay how) override;
    void TableTaken(TSeatNo side, TCardSet cards, TCardSet thrownIn) override;
    void BoutBeaten(TCardSet cards) override;
    void StageChanged(TStage stage, bool buttonShown) override;
    void ActionButtonShown() override;
    void GameEnded(const TGameEnd& end) override;
    void ScoreChanged(std::int32_t wins, std::int32_t losses) override;
    void Cue(TCue cue, TCueMode mode) override;

signals:
    // Once a run, just after the window's first frame is on the screen (after the first design's
    // pictures are read): the moment for work the first frame need not wait for.
    void FirstFrameShown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Everything a command makes the game say is told once, when the command has run: a screen
    // reader cuts each piece of news off with the next. Commands may nest ("Старт").
    class TSpokenCommand
    {
    public:
        explicit TSpokenCommand(TMainFrm& window);
        ~TSpokenCommand();

    private:
        TMainFrm& m_window;
    };

    // After a command of the game: when it stopped for the computer's answer, which a computer
    // that searches thinks out off the window's thread, the pointer says so in time; the move is
    // played, and the commands that waited for it run, when it is found.
    void ShowThinking();
    void ThinkingFinished();
    // Registers the game's listeners (MainWinObserver.cpp).
    void ListenToGame();
    // A message box that does not wait: the game goes on under it.
    void ShowRecordProblem(const QString& text);
    // The hint's marks (MainWinHint.cpp): the card (or, for 0, the action button) and the advice
    // shown in the message panel; cleared by the next move, when the panel's own text shows again.
    void MarkHint(TCardNo card, const QString& advice);
    void ClearHint();
    void UpdateLastBoutWindow();

    void FormCreate();
    void FormShow();
    // On a screen with another ratio the design, the cursors and the table picture are made
    // again for it.
    void UpdateRatio();
    QSize PictureOuter() const { return m_geometry.PictureOuter(); }
    // A card of the hand lifted or lowered in place, and whether it is lifted.
    void LiftCard(TCardImg* card, bool lifted);
    bool IsLifted(const TCardImg* card) const;
    void PlaceTitleBanner();
    void ConnectMenu();
    void InstallCursors();
    void LoadDesk();
    void CreateCards();
    const QIcon& SuitIcon(int suit) { return m_suitIcons.Of(suit); }
    void SelectFirstDesign(int Design);
    void FinishDesignLoad() { m_designs.FinishLoad(); }
    void RefreshAfterDesignChange();
    void RefreshTable();
    void ClickSound();
    void SetTrumpIcon(int suit);
    std::vector<TTableCard> TableRows() const;
    // Keys and the screen reader (MainWinAccess.cpp).
    void SetUpAccessibility();
    bool ActionButtonKeyPress(const QKeyEvent* key);
    void MoveFocusAlongHand(int step);
    void FocusTable();
    void DescribeHand();
    void Publish();

    std::unique_ptr<Ui::TMainFrm> ui;
    ICuePlayer* m_cues;
    // Everyone who hears the game's reports, the window last (ListenToGame).
    TObserverList m_reports;
    TGameSession m_session;
    // The session's game, which the window shows.
    TGame& m_game;
    TTablePicture m_picture;
    TWindowScale m_geometry { *this };
    TDesignLoader m_designs { m_session.Streams().Design, m_geometry };
    // The design's pictures at the window's ratio, which the card buttons draw from, and where the
    // hand's row ends: the loader's and the scale's, by their old names.
    const TCardPictures& m_cardPictures = m_designs.Pictures();
    const QRect& m_buttonBase = m_geometry.ButtonBase();
    std::array<TCardImg*, 37> m_cards {}; // indexed by card number; 0 unused
    TSuitIcons m_suitIcons;
    // The master of the cloth's tick, which is no game option; the menu item mirrors it.
    bool m_colorDesk = true;
    TNarrator m_narrator;
    TBoutRecord m_bouts;
    TLastBoutWindow* m_lastBoutWindow = nullptr; // a child, made at its first opening
    THintFrame* m_hintFrame = nullptr; // made at the first hint that marks the button
    TCardNo m_hintedCard = 0;
    TAnnouncer* m_announcer = nullptr;
    int m_commandDepth = 0;
    // The title banner is on the table until the first redraw; it is placed again once the window
    // knows its frame, with the outer size the end-of-game banners are placed with.
    bool m_titleOnTable = false;
    QSize m_titleOuter;
    bool m_shown = false;
    bool m_firstFrameShown = false;

    TRecordKeeper m_runRecord;
    TRecordKeeper* m_record = &m_runRecord;
    QPointer<TStatisticsWindow> m_statistics; // while open

    // The busy pointer shows only when the computer thinks long enough to be noticed.
    QTimer m_busyPointer;
    bool m_busyPointerShown = false;
};
