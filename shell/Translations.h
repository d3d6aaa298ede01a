#pragma once

#include <QStringList>
#include <QTranslator>

#include <optional>

// The languages the game speaks. Russian is the one its texts are written in.
enum class TLanguage { Russian, English };

// The game's catalogue and Qt's own for one language, installed in the running application for as
// long as this lives. Make it before the first widget: the windows take their texts once, as they
// are built.
class TTranslations
{
public:
    // The language the desktop asks for, from its list of languages in order of preference
    // (QLocale::system().uiLanguages(), which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG): the
    // first Russian or English one, and Russian when there is neither (the C locale too).
    static TLanguage DesktopLanguage(const QStringList& uiLanguages);
    static TLanguage DesktopLanguage();
    // The language of the option --language: "ru" or "en"; nothing for another word.
    static std::optional<TLanguage> Named(const QString& code);

    // Whether Qt's own catalogue is installed too, for the texts of Qt's standard buttons and
    // menus. The command line's help leaves it out: its usage lines stay as Qt writes them.
    enum class TQtTexts { Included, Left };

    explicit TTranslations(TLanguage language, TQtTexts qtTexts = TQtTexts::Included);
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

private:
    QTranslator m_game;
    QTranslator m_qt;
};
