#include "LastBoutWindow.h"

#include "GameTexts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 10;
// An answer lies this far right of and below the card it beat, so that the beaten card's corner,
// with its rank and suit, shows.
constexpr QPoint kAnswerOffset(18, 24);
constexpr int kPairGap = 8;
// The thrown-in cards overlap as in the discards window, a gap away from the pairs.
constexpr int kThrownStep = 15;
constexpr int kThrownGap = 24;
constexpr int kTextWidth = 360;
const QColor kGreen(0, 128, 0);

} // namespace

TLastBoutWindow::TLastBoutWindow(const TCardPictures& cards, QWidget* parent)
    // A dialog, not a tool window: the main window's shortcuts also work in a tool window of it,
    // and its Esc would end the game instead of closing this.
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_cards(&cards)
    , m_text(new QLabel(this))
{
    setWindowTitle(GameTexts::lastBoutTitle());
    setAccessibleName(GameTexts::lastBoutTitle());
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    // The keyboard reaches the text, and a screen reader reads it from there.
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_text->setFocusPolicy(Qt::StrongFocus);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_text->setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TLastBoutWindow::ShowBout(const TBoutRecord& record)
{
    m_placed.clear();
    int right = 0;
    int bottom = 0;
    if (record.HasLast()) {
        const TBout& bout = record.Last();
        QPoint at(kMargin, kMargin);
        const QSize card = m_cards->Size();
        for (const TBoutPair& pair : bout.Pairs()) {
            m_placed.push_back({ pair.attack.card, at });
            if (pair.beatenBy != 0)
                m_placed.push_back({ pair.beatenBy, at + kAnswerOffset });
            at.rx() += card.width() + kAnswerOffset.x() + kPairGap;
        }
        if (!bout.thrownIn.empty()) {
            at.rx() += kThrownGap - kPairGap;
            for (TCardNo thrown : bout.thrownIn) {
                m_placed.push_back({ thrown, at });
                at.rx() += kThrownStep;
            }
            at.rx() += card.width() - kThrownStep + kPairGap;
        }
        right = at.x() - kPairGap + kMargin;
        bottom = kMargin + card.height() + kAnswerOffset.y() + kMargin;
    }
    const QString text = GameTexts::lastBout(record).join(u'\n');
    m_text->setText(text);
    m_text->setAccessibleName(text);
    setAccessibleDescription(text);
    const int width = std::max(right, kTextWidth + 2 * kMargin);
    m_text->setFixedWidth(width - 2 * kMargin);
    layout()->setContentsMargins(kMargin, bottom > 0 ? bottom : kMargin, kMargin, kMargin);
    layout()->activate();
    update();
}

QString TLastBoutWindow::Text() const
{
    return m_text->text();
}

QRect TLastBoutWindow::CardPlace(TCardNo card) const
{
    for (const TPlaced& placed : m_placed)
        if (placed.card == card)
            return QRect(placed.at, m_cards->Size());
    return {};
}

void TLastBoutWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kGreen);
    for (const TPlaced& placed : m_placed)
        m_cards->DrawFace(painter, placed.at, placed.card);
}

// Esc and F6 are the main window's shortcuts too (the end of the game, and this window): here
// they are this window's keys.
bool TLastBoutWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_F6)
            && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QDialog::event(event);
}

// F6 opened the window and closes it again; Esc closes it as it closes any dialog.
void TLastBoutWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F6 && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
