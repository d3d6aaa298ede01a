/*
 * Holds the card pictures of the chosen design and can put off reading them. SelectFirst takes
 * what LoadDeckSize gives and marks the design pending; FinishLoad, which Back also calls, then
 * reads it through Select. A pending value of 0 means nothing is owed. TakeItems must come before
 * a selection or toggle, which use the menu items it stores.
 */
#include "DesignLoader.h"

#include "DeckImages.h"
#include "Mt64Random.h"
#include "WindowScale.h"

#include <QAction>
#include <QActionGroup>

TDesignLoader::TDesignLoader(TMt64Random& stream, const TWindowScale& scale)
    : m_stream(stream)
    , m_scale(scale)
{ }

void TDesignLoader::TakeItems(QActionGroup& items, QAction& randomItem)
{
    m_items = &items;
    m_randomItem = &randomItem;
}

const QImage& TDesignLoader::Back()
{
    FinishLoad();
    return m_pictures.Back();
}

void TDesignLoader::Select(int design)
{
    m_pending = 0; // a design chosen now replaces the first one if it is still unread
    // When the load fails the former pictures stay, yet the design is still recorded and ticked.
    if (std::optional<TCardPictures> pictures = LoadDeckImages(design, m_scale.DrawingRatio()))
        m_pictures = std::move(*pictures);
    m_design = design;
    TickItem(design);
}

int TDesignLoader::RandomDesign()
{
    return int(m_stream.Below(5)) + 1;
}

bool TDesignLoader::SelectFirst(int design)
{
    std::optional<TCardPictures> size = LoadDeckSize(design);
    if (!size) {
        Select(design);
        return false;
    }
    m_pictures = std::move(*size);
    TickItem(design);
    m_design = design;
    m_pending = design;
    return true;
}

void TDesignLoader::FinishLoad()
{
    if (m_pending != 0)
        Select(m_pending); // the same size: the card buttons keep their shape
}

void TDesignLoader::Reload()
{
    // A pending design is left alone: FinishLoad will read it at the ratio in force then.
    if (m_pending == 0)
        if (std::optional<TCardPictures> pictures
            = LoadDeckImages(m_design, m_scale.DrawingRatio()))
            m_pictures = std::move(*pictures);
}

void TDesignLoader::ToggleRandom()
{
    m_random = !m_random;
    m_randomItem->setChecked(m_random);
}

void TDesignLoader::TickItem(int design)
{
    for (QAction* item : m_items->actions())
        if (item->property("Tag").toInt() == design)
            item->setChecked(true);
}
