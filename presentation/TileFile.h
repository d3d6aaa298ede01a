#pragma once

#include <QImage>
#include <QString>

class QFile;

// The table tile read from its file, or why it cannot be: the file is opened only if it is a
// regular file (a named pipe would hold the start-up in open() until someone writes to it) and
// read as a BMP picture only, the format fixed rather than guessed from the content, so that a
// file of the tile's name reaches no other image decoder.
class TTileFile
{
public:
    explicit TTileFile(const QString& path);

    // The picture, or a null image when the file cannot be used.
    const QImage& image() const { return m_image; }
    bool isUsable() const { return !m_image.isNull(); }
    bool isMissing() const { return m_missing; }
    // Why the file cannot be used, in a few words ("not a BMP picture"); empty when it can.
    const QString& problem() const { return m_problem; }

private:
    bool open(const QString& path, QFile& file);
    void read(QFile& file);

    QImage m_image;
    bool m_missing = false;
    QString m_problem;
};
