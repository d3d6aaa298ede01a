#include "AppTitle.h"
#include "MainWin.h"
#include "Mt64Random.h"
#include "QtCuePlayer.h"

#include <QApplication>
#include <QScreen>

static QIcon MainIcon()
{
    QIcon icon;
    // The window needs the small sizes only (64 and 96 for 32 and 48 on a screen of twice the
    // density); the desktop takes the large ones from the icon theme, and decoding them here
    // would only delay the first paint.
    for (int size : { 16, 32, 48, 64, 96 })
        icon.addFile(QStringLiteral(":/icons/MAINICON-%1.png").arg(size), QSize(size, size));
    return icon;
}

static void CentreOnScreen(QWidget& window)
{
    const QRect screen = window.screen()->availableGeometry();
    const QSize size = window.frameGeometry().size();
    window.move(screen.center() - QPoint(size.width() / 2, size.height() / 2));
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The application name, not the display name: the latter would be appended to every caption.
    QApplication::setApplicationName(QString::fromUtf8(kAppTitle));
    QApplication::setWindowIcon(MainIcon());

    // The one generator of the run, seeded once: it deals and picks the random designs.
    TMt64Random random(TMt64Random::ClockSeed());
    TQtCuePlayer cues;
    TMainFrm window(random, &cues);
    CentreOnScreen(window);
    window.show();
    return QApplication::exec();
}
