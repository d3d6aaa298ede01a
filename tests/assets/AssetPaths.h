#pragma once

#include <QString>

// Where the build wrote the generated pictures and the files beside the program.
inline QString assetsDir()
{
    return QStringLiteral(TALVEI_ASSETS_DIR);
}
inline QString runDir()
{
    return QStringLiteral(TALVEI_RUN_DIR);
}
