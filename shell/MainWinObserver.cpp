// What the game reports, turned into pictures, texts and cues.
#include "MainWin.h"

#include "CardsUnit.h"
#include "RowLayout.h"
#include "ui_MainFrm.h"

namespace {

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

void TMainFrm::RedrawTable()
{
    FinishDesignLoad();
    m_titleOnTable = false;
    m_picture.RedrawTable(State(), m_cardPictures, m_colorDesk, OuterSize());
    FormPaint();
    m_narrator.TableRedrawn(State());
    Publish();
}

// The hand in ascending card number, squeezed to end before the action button from seven cards
// on. Cards that have left the hand are hidden where they were.
void TMainFrm::LayoutPlayerHand()
{
    FinishDesignLoad();
    const TGameState& state = State();
    const int step = RowStep(state.PlayerCount, ui->OkBtn->x(), m_cardPictures.Width());
    int x = kRowLeft;
    for (int n = 1; n <= kCardCount; ++n) {
        TCardImg* card = m_cards[size_t(n)];
        const bool inHand = state.PlayerHand.contains(n);
        if (inHand) {
            card->move(x, kHandTop);
            x += step;
        }
        if (!inHand && card->hasFocus())
            FocusTable();
        card->setVisible(inHand);
    }
    m_narrator.Seen(state);
    DescribeHand();
    Publish();
}

void TMainFrm::PlayCue(std::string_view file, TCueMode mode)
{
    if (m_cues)
        m_cues->Play(Utf8(file), mode);
}

void TMainFrm::StageChanged(
    TStage stage, std::string_view panelText, std::string_view buttonCaption, bool buttonVisible)
{
    ui->OkBtn->setProperty("Tag", int(stage));
    ui->MsgPanel->setText(Utf8(panelText));
    ui->OkBtn->setText(Utf8(buttonCaption));
    if (!buttonVisible && ui->OkBtn->hasFocus())
        FocusTable();
    ui->OkBtn->setVisible(buttonVisible);
    m_narrator.StageSet(State(), stage);
    Publish();
}

void TMainFrm::ShowOkButton()
{
    ui->OkBtn->show();
}

void TMainFrm::PaintBackground()
{
    m_titleOnTable = false;
    m_picture.PaintBackground(m_colorDesk, OuterSize());
    m_narrator.PictureCleared();
}

void TMainFrm::ShowBanner(std::string_view text)
{
    m_picture.ShowBanner(Utf8(text), OuterSize());
    m_narrator.BannerShown(Utf8(text));
    Publish();
}

void TMainFrm::RevealComputerCards()
{
    FinishDesignLoad();
    m_picture.RevealComputerCards(State(), m_cardPictures, OuterSize());
    m_narrator.ComputerCardsShown(State().ComputerHand);
    Publish();
}

void TMainFrm::ShowTable()
{
    FormPaint();
}

void TMainFrm::SetCaption(std::string_view text)
{
    setWindowTitle(Utf8(text));
}

void TMainFrm::SetTrumpIcon(int suit)
{
    if (suit >= 0 && suit < 4)
        setWindowIcon(SuitIcon(suit));
}
