/*
 * Works out the folder anew from the environment on each call; an unset or empty variable also
 * gives the fallback.
 */
#include "UserDataHome.h"

#include <QDir>
#include <QFile>

QString UserDataHome()
{
    const QString variable = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    if (!variable.isEmpty() && QDir::isAbsolutePath(variable))
        return QDir::cleanPath(variable);
    return QDir(QDir::homePath()).filePath(QStringLiteral(".local/share"));
}
