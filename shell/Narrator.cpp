#include "Narrator.h"

void TNarrator::Dealt(TCardNo trumpCard, TRules)
{
    m_defencePending = false;
    m_passedOn = false;
    Say(GameTexts::newGame(trumpCard));
}

// The player's own cards need no words: the player laid them. A pass is told all the same, since
// the same card might have beaten; the player then attacks, and is not told so.
void TNarrator::CardLaid(TSeatNo side, TCardNo card, TLay how)
{
    if (side == kPlayerSeat) {
        if (how == TLay::Transfer) {
            Say(GameTexts::playerPassedOn(card));
            m_passedOn = true;
        }
        return;
    }
    switch (how) {
    case TLay::Lead:
        Say(GameTexts::computerLeads(card));
        if (m_defencePending) {
            m_defencePending = false;
            Say(GameTexts::yourDefence());
        }
        break;
    case TLay::Add:
        Say(GameTexts::computerAdds(card));
        break;
    case TLay::Beat:
        Say(GameTexts::computerBeats(card));
        break;
    case TLay::Transfer:
        Say(GameTexts::computerPassesOn(card));
        break;
    }
}

void TNarrator::TableTaken(TSeatNo side, TCardSet cards, TCardSet thrownIn)
{
    if (side == kComputerSeat)
        Say(GameTexts::computerTookTable(cards.count()));
    else
        Say(GameTexts::playerTookTable(cards.count(), thrownIn));
}

void TNarrator::BoutBeaten(TCardSet)
{
    Say(GameTexts::beaten());
}

void TNarrator::StageChanged(TStage stage, bool)
{
    switch (stage) {
    case TStage::Idle: // the end of a game has been told
        break;
    case TStage::PlayerAttacks:
        if (!m_passedOn)
            Say(GameTexts::yourAttack());
        m_passedOn = false;
        break;
    case TStage::PlayerDefends:
        // The computer sets this stage before it lays its lead; the player hears the card first.
        m_defencePending = true;
        break;
    case TStage::ComputerTakes:
        Say(GameTexts::computerGivesUp());
        break;
    }
}

void TNarrator::GameEnded(const TGameEnd& end)
{
    Say(GameTexts::gameOver(end));
}

void TNarrator::TableRedrawn(const TGameState& state, const std::vector<TTableCard>& table)
{
    m_showsBanner = false;
    m_banner.clear();
    m_revealed = {};
    HandShown(state, table);
}

void TNarrator::HandShown(const TGameState& state, const std::vector<TTableCard>& table)
{
    m_shown = state;
    m_table = table;
}

void TNarrator::PictureCleared()
{
    m_showsBanner = true;
    m_banner.clear();
    m_revealed = {};
}

void TNarrator::BannerShown(const QString& text)
{
    m_showsBanner = true;
    m_banner = text;
}

void TNarrator::ComputerCardsShown(TCardSet cards)
{
    m_revealed = cards;
}

void TNarrator::Lifted(TCardNo card)
{
    Say(GameTexts::lifted(card));
}

void TNarrator::Refused()
{
    Say(GameTexts::refused());
}

QString TNarrator::TakeNews()
{
    if (m_defencePending) {
        m_defencePending = false;
        Say(GameTexts::yourDefence());
    }
    const QString news = m_news.join(u' ');
    m_news.clear();
    return news;
}

QString TNarrator::TableDescription() const
{
    if (m_showsBanner)
        return GameTexts::bannerDescription(m_banner, m_revealed);
    return GameTexts::tableDescription(m_shown, m_table);
}

void TNarrator::Say(const QString& sentence)
{
    m_news << sentence;
}
