#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Where the build puts the compiled catalogues, one talvei_<code>.qm each (Russian's holds its
// plural forms alone).
const QString kCatalogues = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("talvei_");
const QString kSuffix = QStringLiteral(".qm");

} // namespace

TLanguage TTranslations::Russian()
{
    return QStringLiteral("ru");
}

QStringList TTranslations::Offered()
{
    QStringList codes { Russian() };
    const QStringList files
        = QDir(kCatalogues).entryList({ kPrefix + u'*' + kSuffix }, QDir::Files, QDir::Name);
    for (const QString& file : files)
        codes << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
    codes.removeDuplicates();
    codes.sort();
    return codes;
}

TLanguage TTranslations::DesktopLanguage(const QStringList& uiLanguages)
{
    const QStringList offered = Offered();
    for (const QString& name : uiLanguages) {
        // "C" is a locale of its own, whose language Qt calls English: it is not a choice.
        if (name.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0)
            continue;
        const QLocale locale(name);
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        // "en_US" and "en-GB" name English: the language's own code decides.
        const QString code = locale.name().section(u'_', 0, 0);
        if (offered.contains(code))
            return code;
    }
    return Russian();
}

TLanguage TTranslations::DesktopLanguage()
{
    return DesktopLanguage(QLocale::system().uiLanguages());
}

std::optional<TLanguage> TTranslations::Named(const QString& code)
{
    if (Offered().contains(code))
        return code;
    return std::nullopt;
}

// The game's catalogue is built into the program; Qt's own comes from the system's Qt, and a
// system without it shows Qt's standard texts in English.
TTranslations::TTranslations(const TLanguage& language, TQtTexts qtTexts)
{
    if (m_game.load(kCatalogues + u'/' + kPrefix + language))
        QCoreApplication::installTranslator(&m_game);
    if (qtTexts == TQtTexts::Included
        && m_qt.load(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

TTranslations::~TTranslations()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_game);
}
