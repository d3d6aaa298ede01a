#include "BoutRecord.h"

std::vector<TBoutPair> TBout::Pairs() const
{
    std::vector<TBoutPair> pairs;
    for (const TBoutCard& card : cards) {
        if (card.how != TLay::Beat || pairs.empty())
            pairs.push_back({ card, 0, Other(card.side) });
        else {
            pairs.back().beatenBy = card.card;
            pairs.back().defender = card.side;
        }
    }
    return pairs;
}

void TBoutRecord::Dealt()
{
    m_current = {};
    m_last = {};
    m_hasLast = false;
}

void TBoutRecord::CardLaid(TSide side, TCardNo card, TLay how)
{
    m_current.cards.push_back({ side, card, how });
}

void TBoutRecord::TableTaken(TSide side, TCardSet thrownIn)
{
    Close(side == TSide::Player ? TBoutEnd::PlayerTook : TBoutEnd::ComputerTook, thrownIn);
}

void TBoutRecord::BoutBeaten()
{
    Close(TBoutEnd::Beaten);
}

void TBoutRecord::GameEnded()
{
    if (!m_current.cards.empty())
        Close(TBoutEnd::GameOver);
}

void TBoutRecord::Close(TBoutEnd end, TCardSet thrownIn)
{
    m_current.end = end;
    m_current.thrownIn = thrownIn;
    m_last = std::move(m_current);
    m_current = {};
    m_hasLast = true;
}
