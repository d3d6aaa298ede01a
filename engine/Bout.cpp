#include "Game.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

using namespace std::string_view_literals;

namespace {

struct TStageTexts
{
    std::string_view panel;
    std::string_view button;
};

constexpr TStageTexts kStageTexts[] = {
    { "Новая игра (F5)"sv, "Старт"sv },
    { "Ваш ход..."sv, "Бито"sv },
    { "Ход противника. Отбивайтесь..."sv, "Беру"sv },
    { "Беру. Добавляйте..."sv, "Всё, нету..."sv },
};

constexpr int kHandSize = 6;

// The caption with the score, written into the caller's buffer (no allocation at the end of
// every game). The text takes 48 bytes, and each number at most 11.
using TCaptionBuffer = std::array<char, 80>;
std::string_view ScoreCaption(std::int32_t wins, std::int32_t losses, TCaptionBuffer& buffer)
{
    constexpr std::string_view kText = "Игра в \"Тальвеи\" ver.2.5 Счёт - "sv;
    constexpr int kNumber = 11; // "-2147483648"
    static_assert(kText.size() + 2 * kNumber + 1 <= std::tuple_size_v<TCaptionBuffer>);
    char* out = std::copy(kText.begin(), kText.end(), buffer.data());
    out = std::to_chars(out, out + kNumber, wins).ptr;
    *out++ = ':';
    out = std::to_chars(out, out + kNumber, losses).ptr;
    return { buffer.data(), std::size_t(out - buffer.data()) };
}

} // namespace

void TGame::SetStage(TStage stage)
{
    if (stage < TStage::stIdle || stage > TStage::stComputerTakes)
        return;
    m_stage = stage;
    // In his attack the player's first card brings the button back (ShowOkButton).
    m_okVisible = stage != TStage::stPlayerAttacks;
    if (stage == TStage::stPlayerAttacks)
        m_state.AttacksLeft = m_state.ComputerCount;
    const TStageTexts& texts = kStageTexts[size_t(stage)];
    m_observer.StageChanged(stage, texts.panel, texts.button, m_okVisible);
}

bool TGame::EndBout(bool ComputerAttacked)
{
    TGameState& s = m_state;
    s.Discards = s.Discards | m_tableSet;
    ClearTable();

    if (ComputerAttacked) {
        ComputerDraws();
        PlayerDraws();
    } else {
        PlayerDraws();
        ComputerDraws();
    }
    const bool over = s.ComputerCount == 0 || s.PlayerCount == 0;
    if (over)
        GameOver();
    return !over;
}

// Takes cards from the top of the deck until the hand holds six or the deck is empty; the trump
// under the deck comes last. The number is known before the first card, so the loop is counted.
void TGame::RefillFromDeck(TCardSet& hand, std::uint8_t& count, bool repaintEach)
{
    TGameState& s = m_state;
    const int wanted = count < kHandSize ? kHandSize - count : 0;
    const int n = std::min<int>(wanted, s.DeckCount);
    for (int i = 0; i < n; ++i) {
        hand.add(s.Deck[s.DeckCount]);
        ++count;
        --s.DeckCount;
        if (AnimationOn) {
            if (repaintEach)
                m_observer.RedrawTable();
            ClickSound();
        }
    }
}

void TGame::ComputerDraws()
{
    const std::uint8_t before = m_state.ComputerCount;
    RefillFromDeck(m_state.ComputerHand, m_state.ComputerCount, true);
    const bool drew = m_state.ComputerCount != before;
    if (!(AnimationOn && drew))
        m_observer.RedrawTable();
}

void TGame::PlayerDraws()
{
    RefillFromDeck(m_state.PlayerHand, m_state.PlayerCount, false);
    m_observer.RedrawTable();
    m_observer.LayoutPlayerHand();
}

void TGame::GameOver()
{
    TGameState& s = m_state;
    m_observer.PaintBackground();
    int result;
    if (s.ComputerCount == 0 && s.PlayerCount == 0) {
        result = 1;
        m_observer.ShowBanner("Ничья!!!");
    } else if (s.ComputerCount == 0) {
        result = 2;
        ++s.Losses;
        m_observer.ShowBanner("Проигрыш!!!");
    } else {
        result = 3;
        ++s.Wins;
        m_observer.ShowBanner("Победа!!!");
        m_observer.RevealComputerCards();
    }
    m_observer.ShowTable();
    SetStage(TStage::stIdle);

    TCaptionBuffer caption;
    m_observer.SetCaption(ScoreCaption(s.Wins, s.Losses, caption));

    constexpr std::string_view kEndCues[] = { "Snd01.wav"sv, "Snd02.wav"sv, "Snd03.wav"sv };
    Cue(kEndCues[result - 1], TCueMode::Async);
}
