#pragma once

#include "ModalToolWindow.h"

#include <QImage>

#include <functional>
#include <memory>

class QUrl;

namespace Ui {
class TAboutBox;
}

// The About box: the program's title, the studio's lines (AboutSettings.h), the card back of the
// design in use, and a button that opens the studio's site in the user's browser. A click on the
// green area or the three upper lines closes it; the lower panel and everything on it do not.
// The main window's command is one call:
//
//     TAboutBox::ShowModalFor(BackBitmap, this, [this] { ClickSound(); });
class TAboutBox : public ModalToolWindow
{
    Q_OBJECT
public:
    // Hands an address to the user's browser without waiting; false when no browser could be
    // started. Tests replace it.
    using TOpenUrl = std::function<bool(const QUrl&)>;
    static TOpenUrl desktopOpener();

    // Creates the box, clicks, shows it modally centred on the screen, clicks again once it has
    // closed, and frees it. BackBitmap is the design's back as the table draws it, its key
    // colour already transparent (KeyOut).
    static void ShowModalFor(
        const QImage& BackBitmap, QWidget* parent, const std::function<void()>& ClickSound);

    TAboutBox(
        const QImage& BackBitmap, TOpenUrl OpenUrl = desktopOpener(), QWidget* parent = nullptr);
    ~TAboutBox() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyLook();
    void FormClick();
    void VisitSite();

    std::unique_ptr<Ui::TAboutBox> ui;
    QImage m_back;
    TOpenUrl m_openUrl;
};
