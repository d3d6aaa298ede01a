#include "DiscardsWindow.h"

#include "Cursors.h"
#include "GameTexts.h"
#include "ui_DiscardsWindow.h"

#include <QPainter>

namespace {

constexpr int kClientHeight = 123;
constexpr int kBaseWidth = 80;
// Each card shows its leftmost 15 pixels before the next one covers the rest.
constexpr int kCardStep = 15;
constexpr int kFirstCardX = 10;
constexpr int kCardY = 5;
const QColor kGreen(0, 128, 0);

} // namespace

void TDiscardsWindow::ShowModalFor(TCardSet Discards, const TCardPictures& Cards, QWidget* parent,
    const std::function<void()>& ClickSound)
{
    const auto window = std::make_unique<TDiscardsWindow>(Cards, parent);
    window->ShowDiscards(Discards);
    ClickSound();
    window->exec();
    ClickSound();
}

TDiscardsWindow::TDiscardsWindow(const TCardPictures& Cards, QWidget* parent)
    : ModalToolWindow(parent)
    , ui(std::make_unique<Ui::TDiscardsWindow>())
    , m_cards(&Cards)
{
    ui->setupUi(this);
    setFixedSize(size());
    setCursor(ScreenCursor(1));
    connect(this, &ModalToolWindow::clicked, this, &TDiscardsWindow::FormClick);
}

TDiscardsWindow::~TDiscardsWindow() = default;

void TDiscardsWindow::ShowDiscards(TCardSet Discards)
{
    setFixedSize(kBaseWidth + kCardStep * Discards.count(), kClientHeight);
    m_discards = Discards;
    PaintDiscards();
    // The picture names no card; a screen reader reads the list with the window's title.
    setAccessibleDescription(GameTexts::discards(Discards));
}

void TDiscardsWindow::PaintDiscards()
{
    const qreal ratio = devicePixelRatioF();
    DiscardsBitmap = QImage(size() * ratio, QImage::Format_RGB32);
    DiscardsBitmap.setDevicePixelRatio(ratio);
    DiscardsBitmap.fill(kGreen);
    QPainter canvas(&DiscardsBitmap);
    QPoint at(kFirstCardX, kCardY);
    for (TCardNo card : m_discards) {
        m_cards->DrawFace(canvas, at, card);
        at.rx() += kCardStep;
    }
}

void TDiscardsWindow::paintEvent(QPaintEvent*)
{
    // Shown on a screen of another ratio than it was made for, the row is made again.
    if (DiscardsBitmap.devicePixelRatio() != devicePixelRatioF())
        PaintDiscards();
    QPainter(this).drawImage(0, 0, DiscardsBitmap);
}

void TDiscardsWindow::FormClick()
{
    close();
}
