#pragma once

#include <QStringList>
#include <QTranslator>

#include <optional>

// A language is named by its code ("ru", "en", "uk", ...). The game offers Russian, the language
// its texts are written in, and every language whose catalogue is built into it: adding a
// language is adding its catalogue, nothing in the code lists them.
using TLanguage = QString;

// The game's catalogue and Qt's own for one language, installed in the running application for as
// long as this lives. Make it before the first widget: the windows take their texts once, as they
// are built.
class TTranslations
{
public:
    // The game's own language, used where nothing else is asked for.
    static TLanguage Russian();
    // The codes of the languages offered, sorted: Russian and one per built-in catalogue.
    static QStringList Offered();

    // The language the desktop asks for, from its list of languages in order of preference
    // (QLocale::system().uiLanguages(), which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG): the
    // first one offered, and Russian when none is (the C locale too).
    static TLanguage DesktopLanguage(const QStringList& uiLanguages);
    static TLanguage DesktopLanguage();
    // The language of the option --language, by its code; nothing for a code not offered.
    static std::optional<TLanguage> Named(const QString& code);

    // Whether Qt's own catalogue is installed too, for the texts of Qt's standard buttons and
    // menus. The command line's help leaves it out: its usage lines stay as Qt writes them.
    enum class TQtTexts { Included, Left };

    explicit TTranslations(const TLanguage& language, TQtTexts qtTexts = TQtTexts::Included);
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

private:
    QTranslator m_game;
    QTranslator m_qt;
};
