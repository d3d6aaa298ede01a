#include "MainWindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

QImage TMainWindowFixture::Tile()
{
    QImage tile(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            tile.setPixel(x, y, qRgb(x * 6, y * 8, 200));
    return tile;
}

bool TMainWindowFixture::HaveDesigns()
{
    return !QImage(QStringLiteral(":/cards/O1.gif")).isNull();
}

// A message box during start-up blocks in its own event loop; this closes it from inside that
// loop and keeps its title and text. Once the fixture is gone the request is dropped.
// A main window already on the screen at that moment is noted in the text.
static void CloseMessageBox(QObject* context, QStringList& messages)
{
    QTimer::singleShot(0, context, [&messages] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            QString text = box->windowTitle() + QStringLiteral(": ") + box->text();
            for (QWidget* window : QApplication::topLevelWidgets())
                if (qobject_cast<TMainFrm*>(window) && window->isVisible())
                    text += QStringLiteral(" (over the main window)");
            messages << text;
            box->accept();
        }
    });
}

TMainWindowFixture::TMainWindowFixture(bool withTile, std::uint64_t seed)
    : m_oldFolder(QDir::currentPath())
{
    if (withTile)
        Tile().save(m_folder.filePath(QStringLiteral("Desk.bmp")), "BMP");
    QDir::setCurrent(m_folder.path());
    CloseMessageBox(&m_context, messages);
    m_window = std::make_unique<TMainFrm>(seed, &cues);
    m_window->show();
    m_window->activateWindow();
}

TMainWindowFixture::~TMainWindowFixture()
{
    m_window.reset();
    QDir::setCurrent(m_oldFolder);
}

void TMainWindowFixture::Position(const TPosition& p, TStage stage)
{
    m_window->Game().SetPosition(MakeState(p), stage);
    m_window->Game().SetStage(stage); // the window mirrors the stage it is told of
    m_window->LayoutPlayerHand();
    m_window->RedrawTable();
}
