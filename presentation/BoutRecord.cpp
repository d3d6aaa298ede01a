/*
 * Gathers the cards of the running bout as the game reports them and, when the bout closes, moves
 * it whole into the last one. Pairing is worked out afresh on request: Pairs relies on Answered,
 * which relies on AnsweredPlaces. It rests on the order of the cards and on which were laid as
 * beats, so cards must be appended as they are laid.
 */
#include "BoutRecord.h"

std::vector<int> AnsweredPlaces(const std::vector<bool>& isAnswer)
{
    std::vector<int> places(isAnswer.size(), -1);
    // A stack of places: attack, attack, answer, answer gives -1, -1, 1, 0.
    std::vector<int> unbeaten;
    for (size_t i = 0; i < isAnswer.size(); ++i) {
        if (!isAnswer[i]) {
            unbeaten.push_back(int(i));
        } else if (!unbeaten.empty()) {
            places[i] = unbeaten.back();
            unbeaten.pop_back();
        }
    }
    return places;
}

std::vector<TCardNo> TBout::Answered() const
{
    std::vector<bool> isAnswer(cards.size());
    for (size_t i = 0; i < cards.size(); ++i)
        isAnswer[i] = cards[i].how == TLay::Beat;
    const std::vector<int> places = AnsweredPlaces(isAnswer);
    std::vector<TCardNo> answered(cards.size(), 0);
    for (size_t i = 0; i < cards.size(); ++i)
        if (places[i] >= 0)
            answered[i] = cards[size_t(places[i])].card;
    return answered;
}

std::vector<TBoutPair> TBout::Pairs() const
{
    const std::vector<TCardNo> answered = Answered();
    std::vector<TBoutPair> pairs;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (answered[i] == 0) {
            pairs.push_back({ cards[i], 0, NextSeat(cards[i].side, kChairs) });
            continue;
        }
        // The beaten card was laid earlier, so its pair is already in the list.
        for (TBoutPair& pair : pairs)
            if (pair.attack.card == answered[i]) {
                pair.beatenBy = cards[i].card;
                pair.defender = cards[i].side;
            }
    }
    return pairs;
}

void TBoutRecord::Dealt(TCardNo, TRules)
{
    m_current = {};
    m_last = {};
    m_hasLast = false;
}

void TBoutRecord::CardLaid(TSeatNo side, TCardNo card, TLay how)
{
    m_current.cards.push_back({ side, card, how });
}

void TBoutRecord::TableTaken(TSeatNo side, TCardSet, TCardSet thrownIn)
{
    Close(side == kPlayerSeat ? TBoutEnd::PlayerTook : TBoutEnd::ComputerTook, thrownIn);
}

void TBoutRecord::BoutBeaten(TCardSet)
{
    Close(TBoutEnd::Beaten);
}

void TBoutRecord::GameEnded(const TGameEnd&)
{
    // A bout closed by a take or a beat has left the current one empty; closing again would
    // overwrite the last bout with nothing.
    if (!m_current.cards.empty())
        Close(TBoutEnd::GameOver);
}

void TBoutRecord::Close(TBoutEnd end, TCardSet thrownIn)
{
    m_current.end = end;
    m_current.thrownIn = thrownIn;
    m_last = std::move(m_current);
    // A moved-from vector has no specified contents, so the next bout needs this reset.
    m_current = {};
    m_hasLast = true;
}
