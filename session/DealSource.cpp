/*
 * Passes draws and shuffles on to the stream, except that a chosen deck serves one shuffle and is
 * then dropped.
 */
#include "DealSource.h"

void TDealSource::UseDeckOnce(const std::array<TCardNo, 36>& order)
{
    m_deck.emplace(order);
}

std::uint32_t TDealSource::Below(std::uint32_t k)
{
    return m_stream.Below(k);
}

void TDealSource::ShufflePicks(std::array<std::uint8_t, 36>& picks)
{
    if (!m_deck) {
        m_stream.ShufflePicks(picks);
        return;
    }
    m_deck->ShufflePicks(picks);
    m_deck.reset();
}
