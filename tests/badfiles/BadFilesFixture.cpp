/*
 * Runs the main window inside a temporary current folder and answers its message boxes. Put() must
 * come before Start(), and the box closer ticks only during Start(), from whatever event loop is
 * running, including that of an open box.
 */
#include "BadFilesFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>

TBadFilesFixture::TBadFilesFixture()
    : m_oldFolder(QDir::currentPath())
{
    m_boxCloser.setInterval(0);
    QObject::connect(&m_boxCloser, &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messages << box->text();
            box->accept();
        }
    });
}

TBadFilesFixture::~TBadFilesFixture()
{
    // The window goes first, while its folder is still the current one.
    m_window.reset();
    QDir::setCurrent(m_oldFolder);
}

void TBadFilesFixture::Put(const QString& name, const QByteArray& content)
{
    const QString path = m_folder.filePath(name);
    if (content == "folder") {
        QDir().mkdir(path);
        return;
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

void TBadFilesFixture::Start(ICuePlayer* cues)
{
    QDir::setCurrent(m_folder.path());
    m_boxCloser.start();
    m_window = std::make_unique<TMainFrm>(7, cues);
    m_window->show();
    m_boxCloser.stop();
}
