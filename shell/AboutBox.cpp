#include "AboutBox.h"

#include "AboutSettings.h"
#include "AppTitle.h"
#include "Cursors.h"
#include "GameTexts.h"
#include "ui_AboutBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPainter>
#include <QUrl>

namespace {

const QColor kGreen(0, 128, 0);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kWindowText(0, 0, 0);
const QPoint kBackPlace(5, 5);

// Linux has no "MS Sans Serif"; Liberation Sans has Arial's widths, which come close to it, where
// the desktop's own substitute (DejaVu Sans) is a tenth wider and the captions would not fit.
QFont msSansSerif(int pixels, bool underline = false)
{
    QFont font;
    font.setFamilies({ QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans") });
    font.setPixelSize(pixels);
    font.setUnderline(underline);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Narrows the label's font just enough for its text to show whole in its fixed place, for
// substitute fonts wider than the one the places were measured with.
void fitText(QLabel* label)
{
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    if (needed <= label->width())
        return;
    QFont font = label->font();
    font.setStretch(100 * label->width() / needed);
    label->setFont(font);
}

} // namespace

TAboutBox::TOpenUrl TAboutBox::desktopOpener()
{
    // The desktop starts the browser on its own; it only says whether it found one to start.
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

void TAboutBox::ShowModalFor(
    const QImage& BackBitmap, QWidget* parent, const std::function<void()>& ClickSound)
{
    const auto box = std::make_unique<TAboutBox>(BackBitmap, desktopOpener(), parent);
    ClickSound();
    box->exec();
    ClickSound();
}

TAboutBox::TAboutBox(const QImage& BackBitmap, TOpenUrl OpenUrl, QWidget* parent)
    : ModalToolWindow(parent)
    , ui(std::make_unique<Ui::TAboutBox>())
    , m_back(BackBitmap)
    , m_openUrl(std::move(OpenUrl))
{
    ui->setupUi(this);
    setFixedSize(size());
    ui->TitleLabel->setText(GameTexts::gameTitle());
    ui->AuthorLabel->setText(
        QCoreApplication::translate("AboutSettings", AboutSettings::AuthorLine));
    ui->PlaceAndYearLabel->setText(
        QCoreApplication::translate("AboutSettings", AboutSettings::PlaceAndYearLine));
    ui->EmailField->setText(QString::fromUtf8(AboutSettings::ContactEmail));
    ui->WebField->setText(QString::fromUtf8(AboutSettings::WebAddress));
    ui->EmailField->setCursorPosition(0);
    ui->WebField->setCursorPosition(0);
    // Each address is read out with the line above it as its name.
    ui->EmailCaption->setBuddy(ui->EmailField);
    ui->WebCaption->setBuddy(ui->WebField);
    applyLook();
    // A click on the panel or anything on it goes no further than the panel.
    ui->ContactPanel->setAttribute(Qt::WA_NoMousePropagation);

    connect(this, &ModalToolWindow::clicked, this, &TAboutBox::FormClick);
    connect(ui->VisitSiteButton, &QToolButton::clicked, this, &TAboutBox::VisitSite);
}

TAboutBox::~TAboutBox() = default;

// Colours, pixel-sized fonts and the hand cursors, which a form file cannot express.
void TAboutBox::applyLook()
{
    setColour(this, QPalette::Window, kGreen);
    setCursor(ScreenCursor(1));

    ui->TitleLabel->setFont(msSansSerif(16));
    setColour(ui->TitleLabel, QPalette::WindowText, kNavy);
    for (QLabel* line : { ui->AuthorLabel, ui->PlaceAndYearLabel }) {
        line->setFont(msSansSerif(13));
        setColour(line, QPalette::WindowText, kWindowText);
    }

    const QColor panelColour = QApplication::palette(ui->ContactPanel).color(QPalette::Window);
    setColour(ui->ContactPanel, QPalette::Window, panelColour);
    ui->ContactPanel->setCursor(ScreenCursor(2));
    for (QLabel* caption : { ui->EmailCaption, ui->WebCaption }) {
        caption->setFont(msSansSerif(13));
        setColour(caption, QPalette::WindowText, kMaroon);
        caption->setCursor(ScreenCursor(2));
    }
    for (QLineEdit* address : { ui->EmailField, ui->WebField }) {
        address->setFont(msSansSerif(13));
        setColour(address, QPalette::Base, panelColour);
        setColour(address, QPalette::Text, kBlue);
    }
    ui->VisitSiteButton->setFont(msSansSerif(11, true));
    setColour(ui->VisitSiteButton, QPalette::ButtonText, kBlue);
    ui->VisitSiteButton->setCursor(ScreenCursor(1));
    for (QLabel* label : { ui->TitleLabel, ui->EmailCaption, ui->AuthorLabel, ui->PlaceAndYearLabel,
             ui->WebCaption })
        fitText(label);
}

void TAboutBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The back is the main window's, as fine as its screen; on a coarser one it is scaled down.
    if (m_back.devicePixelRatio() != devicePixelRatioF())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(kBackPlace, m_back);
}

void TAboutBox::FormClick()
{
    close();
}

// Without a browser the player still gets the address, in a box of its own to copy it from.
void TAboutBox::VisitSite()
{
    const QString address = QString::fromUtf8(AboutSettings::WebAddress);
    if (m_openUrl(QUrl(address)))
        return;
    QMessageBox box(QMessageBox::NoIcon, AppTitle(), address, QMessageBox::Ok, this);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}
