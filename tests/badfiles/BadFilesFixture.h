#pragma once

#include "MainWin.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

// The main window started in a folder of its own, after the test has put there whatever files it
// likes (Desk.bmp, the cues). Every message box that opens is closed at once and counted, however
// many there are, so a second box shows as a count and never as a hang.
class TBadFilesFixture
{
public:
    TBadFilesFixture();
    ~TBadFilesFixture();

    // Writes a file into the folder; "folder" makes a directory of that name instead.
    void Put(const QString& name, const QByteArray& content);
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    void Start(ICuePlayer* cues);

    TMainFrm& window() { return *m_window; }
    QStringList messages;

private:
    QTemporaryDir m_folder;
    QString m_oldFolder;
    QTimer m_boxCloser;
    std::unique_ptr<TMainFrm> m_window;
};
