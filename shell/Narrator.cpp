#include "Narrator.h"

#include "Speech.h"

void TNarrator::NewGame()
{
    m_dealPending = true;
}

void TNarrator::Seen(const TGameState& state)
{
    if (m_dealPending) {
        NoteDeal(state);
        return;
    }
    if (!TableGrewFromRecord(state))
        NoteClearedTable(state);
    NoteNewCards(state);
    m_seen = state;
}

void TNarrator::StageSet(const TGameState& state, TStage stage)
{
    Seen(state);
    switch (stage) {
    case TStage::stIdle:
        Say(Speech::gameOver(state));
        break;
    case TStage::stPlayerAttacks:
        Say(Speech::yourAttack());
        break;
    case TStage::stPlayerDefends:
        // The computer sets this stage before it lays its lead; the player hears the card first.
        m_defencePending = true;
        break;
    case TStage::stComputerTakes:
        Say(Speech::computerGivesUp());
        break;
    }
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

void TNarrator::TableRedrawn(const TGameState& state)
{
    m_showsBanner = false;
    m_banner.clear();
    m_revealed = {};
    Seen(state);
}

void TNarrator::Lifted(TCardNo card)
{
    Say(Speech::lifted(card));
}

void TNarrator::Refused()
{
    Say(Speech::refused());
}

QString TNarrator::TakeNews()
{
    if (m_defencePending) {
        m_defencePending = false;
        Say(Speech::yourDefence());
    }
    const QString news = m_news.join(u' ');
    m_news.clear();
    return news;
}

QString TNarrator::TableDescription() const
{
    if (m_showsBanner)
        return Speech::bannerDescription(m_banner, m_revealed);
    return Speech::tableDescription(m_seen, m_table);
}

void TNarrator::Say(const QString& sentence)
{
    m_news << sentence;
}

void TNarrator::NoteDeal(const TGameState& state)
{
    m_dealPending = false;
    m_defencePending = false;
    Say(Speech::newGame(state.Deck[1]));
    m_table.clear();
    NoteNewCards(state); // none after a deal, but a table is never left unrecorded
    m_seen = state;
}

// Whether the cards in play are the recorded ones with perhaps more laid after them.
bool TNarrator::TableGrewFromRecord(const TGameState& state) const
{
    if (size_t(state.TableCount) < m_table.size())
        return false;
    for (size_t i = 0; i < m_table.size(); ++i)
        if (state.TableCards[i + 1] != m_table[i].card)
            return false;
    return true;
}

// The recorded cards have left the table: beaten off, or taken into a hand. A side that takes
// has them all; when the player takes, the computer's cards that went with them were added.
void TNarrator::NoteClearedTable(const TGameState& state)
{
    TCardSet gone;
    for (const TTableCard& laid : m_table)
        gone.add(laid.card);
    m_table.clear();
    if (gone.empty())
        return;
    if ((gone & state.Discards) == gone) {
        Say(Speech::beaten());
    } else if ((gone & state.ComputerHand) == gone) {
        Say(Speech::computerTookTable(gone.count()));
    } else if ((gone & state.PlayerHand) == gone) {
        const TCardSet added = m_seen.ComputerHand & state.PlayerHand;
        Say(Speech::playerTookTable(gone.count() + added.count(), added));
    }
}

// Cards laid since the last report. A card that was in the computer's hand is the computer's: its
// lead or its addition when the computer attacks, its answer when the player does.
void TNarrator::NoteNewCards(const TGameState& state)
{
    for (size_t i = m_table.size(); i < size_t(state.TableCount); ++i) {
        const TCardNo card = state.TableCards[i + 1];
        const bool byComputer = m_seen.ComputerHand.contains(card);
        m_table.push_back({ card, byComputer });
        if (!byComputer)
            continue;
        if (!m_table.front().byComputer) {
            Say(Speech::computerBeats(card));
        } else if (i == 0) {
            Say(Speech::computerLeads(card));
            if (m_defencePending) {
                m_defencePending = false;
                Say(Speech::yourDefence());
            }
        } else {
            Say(Speech::computerAdds(card));
        }
    }
}
