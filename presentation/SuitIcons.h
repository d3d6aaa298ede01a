#pragma once

#include <QIcon>

#include <array>

// The window's icon for each trump suit, made at its first use rather than with the window: no
// icon of a suit is shown before the first deal, and each is made once for the whole run.
class TSuitIcons
{
public:
    // The icon of suit 0..3.
    const QIcon& Of(int suit);

private:
    std::array<QIcon, 4> m_icons; // indexed by suit number
};
