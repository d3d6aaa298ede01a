#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

QString Code(TLanguage language)
{
    return language == TLanguage::English ? QStringLiteral("en") : QStringLiteral("ru");
}

} // namespace

TLanguage TTranslations::DesktopLanguage(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        // "C" is a locale of its own, whose language Qt calls English: it is not a choice.
        if (name.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0)
            continue;
        if (language == QLocale::Russian)
            return TLanguage::Russian;
        if (language == QLocale::English)
            return TLanguage::English;
    }
    return TLanguage::Russian;
}

TLanguage TTranslations::DesktopLanguage()
{
    return DesktopLanguage(QLocale::system().uiLanguages());
}

std::optional<TLanguage> TTranslations::Named(const QString& code)
{
    if (code == QLatin1String("ru"))
        return TLanguage::Russian;
    if (code == QLatin1String("en"))
        return TLanguage::English;
    return std::nullopt;
}

// The game's catalogue is built into the program (Russian's holds its plural forms alone); Qt's
// own comes from the system's Qt, and a system without it shows Qt's standard texts in English.
TTranslations::TTranslations(TLanguage language, TQtTexts qtTexts)
{
    if (m_game.load(QStringLiteral(":/i18n/talvei_") + Code(language)))
        QCoreApplication::installTranslator(&m_game);
    if (qtTexts == TQtTexts::Included
        && m_qt.load(QStringLiteral("qtbase_") + Code(language),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

TTranslations::~TTranslations()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_game);
}
