// What the game reports, turned into pictures, texts and cues. Each report makes the repaints
// and the sounds a player has always seen and heard for it, in the same order. The record, the
// bout record and the narrator have heard each report before the window does.
#include "MainWin.h"

#include "CueFiles.h"
#include "GameTexts.h"
#include "RowLayout.h"
#include "ui_MainFrm.h"

// The listeners in the order they hear each report: the window comes last, since it shows what
// the others keep (the last bout, the table in words) and says what the record reports.
void TMainFrm::ListenToGame()
{
    m_reports.Add(*m_record);
    m_reports.Add(m_bouts);
    m_reports.Add(m_narrator);
    m_reports.Add(*this);
    connect(m_record, &TRecordKeeper::ProblemFound, this, &TMainFrm::ShowRecordProblem);
}

void TMainFrm::Dealt(TCardNo trumpCard, TRules)
{
    ClearHint();
    UpdateLastBoutWindow();
    SetTrumpIcon(SuitOf(trumpCard));
    LayoutPlayerHand();
    RedrawTable();
}

void TMainFrm::CardLaid(TSeatNo side, TCardNo card, TLay how)
{
    ClearHint();
    TRepaintingObserver::CardLaid(side, card, how);
}

// Nothing is repainted: the refill that follows shows the table empty.
void TMainFrm::TableTaken(TSeatNo, TCardSet, TCardSet)
{
    ClearHint();
    UpdateLastBoutWindow();
    Publish();
}

void TMainFrm::BoutBeaten(TCardSet)
{
    ClearHint();
    UpdateLastBoutWindow();
    Publish();
}

void TMainFrm::StageChanged(TStage stage, bool buttonShown)
{
    ClearHint();
    ui->ActionButton->setProperty("Tag", int(stage));
    ui->MessagePanel->setText(GameTexts::panelText(stage, m_game.Rules().Passing()));
    ui->ActionButton->setText(GameTexts::buttonCaption(stage));
    if (!buttonShown && ui->ActionButton->hasFocus())
        FocusTable();
    ui->ActionButton->setVisible(buttonShown);
    Publish();
}

void TMainFrm::ActionButtonShown()
{
    ui->ActionButton->show();
}

// The end-of-game picture: background, banner, (on a win) the computer's cards face up, then the
// picture is shown.
void TMainFrm::GameEnded(const TGameEnd& end)
{
    ClearHint();
    UpdateLastBoutWindow();
    PaintBackground();
    ShowBanner(GameTexts::resultBanner(end.result));
    if (end.result == TGameResult::Won)
        RevealComputerCards();
    FormPaint();
}

void TMainFrm::ScoreChanged(std::int32_t wins, std::int32_t losses)
{
    setWindowTitle(GameTexts::caption(wins, losses));
}

void TMainFrm::Cue(TCue cue, TCueMode mode)
{
    if (m_cues)
        m_cues->Play(CueFile(cue), mode);
}

// --- The window's own drawing.

void TMainFrm::RedrawTable()
{
    FinishDesignLoad();
    m_titleOnTable = false;
    m_picture.RedrawTable(State(), m_cardPictures, m_colorDesk, PictureOuter());
    FormPaint();
    m_narrator.TableRedrawn(State(), TableRows());
    Publish();
}

// The hand in ascending card number, squeezed to end before the action button from seven cards
// on. Cards that have left the hand are hidden where they were.
void TMainFrm::LayoutPlayerHand()
{
    FinishDesignLoad();
    ClearHint(); // a lifted card drops back into the row
    const TGameState& state = State();
    const int step = RowStep(state.Counts[kPlayerSeat], m_buttonBase.x(), m_cardPictures.Width());
    int x = kRowLeft;
    for (int n = 1; n <= kCardCount; ++n) {
        TCardImg* card = m_cards[size_t(n)];
        const bool inHand = state.Hands[kPlayerSeat].contains(n);
        if (inHand) {
            card->move(Scaled(x), Scaled(kHandTop));
            x += step;
        }
        if (!inHand && card->hasFocus())
            FocusTable();
        card->setVisible(inHand);
    }
    m_narrator.HandShown(state, TableRows());
    DescribeHand();
    Publish();
}

// The cards in play in the order laid, with who laid each, as the game keeps them, and what each
// does as the reports of the bout told it (a pass lies among the attack); a card no report told
// of (a table set up directly) is read by who laid it.
std::vector<TTableCard> TMainFrm::TableRows() const
{
    const TGameState& state = State();
    const TCardSet byComputer = m_game.TableByComputer();
    TCardSet attacked;
    TCardSet answered;
    for (const TBoutCard& laid : m_bouts.Current().cards) {
        (laid.how == TLay::Beat ? answered : attacked).add(laid.card);
        (laid.how == TLay::Beat ? attacked : answered).remove(laid.card);
    }
    std::vector<TTableCard> rows;
    rows.reserve(state.TableCount);
    for (int i = 1; i <= state.TableCount; ++i) {
        const TCardNo card = state.TableCards[size_t(i)];
        const TTableRole role = answered.contains(card) ? TTableRole::Answer
            : attacked.contains(card)                   ? TTableRole::Attack
                                                        : TTableRole::BySide;
        rows.push_back({ card, byComputer.contains(card), role });
    }
    return rows;
}

void TMainFrm::PaintBackground()
{
    m_titleOnTable = false;
    m_picture.PaintBackground(m_colorDesk, PictureOuter());
    m_narrator.PictureCleared();
}

void TMainFrm::ShowBanner(const QString& text)
{
    m_picture.ShowBanner(text, PictureOuter());
    m_narrator.BannerShown(text);
    Publish();
}

void TMainFrm::RevealComputerCards()
{
    FinishDesignLoad();
    m_picture.RevealComputerCards(State(), m_cardPictures, PictureOuter());
    m_narrator.ComputerCardsShown(State().Hands[kComputerSeat]);
    Publish();
}

void TMainFrm::SetTrumpIcon(int suit)
{
    if (suit >= 0 && suit < 4)
        setWindowIcon(SuitIcon(suit));
}
