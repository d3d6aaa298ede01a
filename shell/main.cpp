#include "AppTitle.h"
#include "CommandLine.h"
#include "DeferredCuePlayer.h"
#include "DisplayCheck.h"
#include "MainWin.h"
#include "Mt64Random.h"
#include "RecordKeeper.h"
#include "Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <unistd.h>

static QIcon MainIcon()
{
    QIcon icon;
    // The window needs the small sizes only (64 and 96 for 32 and 48 on a screen of twice the
    // density); the desktop takes the large ones from the icon theme, and decoding them here
    // would only delay the first paint.
    for (int size : { 16, 32, 48, 64, 96 })
        icon.addFile(QStringLiteral(":/icons/MAINICON-%1.png").arg(size), QSize(size, size));
    return icon;
}

static void CentreOnScreen(QWidget& window)
{
    const QRect screen = window.screen()->availableGeometry();
    const QSize size = window.frameGeometry().size();
    window.move(screen.center() - QPoint(size.width() / 2, size.height() / 2));
}

static constexpr std::string_view kProgram = "talvei";

// Help and version are printed only if they can be; otherwise the exit status says so.
static int Print(const QString& text, std::string_view what)
{
    if (CommandLine::Print(stdout, text.toUtf8().toStdString()))
        return 0;
    return CommandLine::CannotWrite(kProgram, what, errno);
}

// Qt's own options, which QApplication takes out of the command line later; they must pass here.
static void AcceptQtOptions(QCommandLineParser& parser)
{
    const char* const withValue[] = { "style", "stylesheet", "qmljsdebugger", "platform",
        "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
        "qwindowtitle", "session", "display", "geometry" };
    const char* const flags[] = { "widgetcount", "reverse" };
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The game's own options, described in the language of the translations installed when they
// are made: the command line is read with them before the language is known, and the help is
// written with them made again in that language.
struct TGameOptions
{
    static QString Tr(const char* text) { return QCoreApplication::translate("main", text); }

    const QCommandLineOption help { { "h", "help", "?" },
        Tr(QT_TRANSLATE_NOOP("main", "Показать эту справку и выйти.")) };
    const QCommandLineOption version { { "v", "version" },
        Tr(QT_TRANSLATE_NOOP("main", "Показать версию и выйти.")) };
    const QCommandLineOption language { QStringLiteral("language"),
        Tr(QT_TRANSLATE_NOOP("main",
               "Играть на этот раз на языке LANGUAGE: %1. По умолчанию — язык рабочего стола, если "
               "он из них, а для любого другого — русский."))
            .arg(TTranslations::Offered().join(QStringLiteral(", "))),
        QStringLiteral("LANGUAGE") };
    const QCommandLineOption noStatistics { QStringLiteral("no-statistics"),
        Tr(QT_TRANSLATE_NOOP("main",
               "Не читать и не записывать статистику игр ($XDG_DATA_HOME/talvei/record.json): "
               "статистика этого запуска ведётся до его конца. Так же, когда задана переменная "
               "окружения %1 (не пустая и не 0)."))
            .arg(QLatin1String(TRecordKeeper::kDisableVariable)) };

    void AddTo(QCommandLineParser& parser) const
    {
        // Qt's options are single-dash words (-platform xcb).
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(Tr(QT_TRANSLATE_NOOP("main",
            "Тальвеи: карточная игра «нападение и защита» для одного человека против "
            "компьютера.\n"
            "Клавиши: F5 новая игра, F2 сброшенные карты, F3 прочитать стол, F4 подсказка,\n"
            "F6 последний ход, Ctrl+плюс, Ctrl+минус и Ctrl+0 масштаб, Esc выход. Фон стола\n"
            "Desk.bmp и звуки читаются из текущей папки. Принимаются и параметры самого Qt\n"
            "(-platform NAME, -style NAME, ...). Подробнее в talvei(6).")));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(language);
        parser.addOption(noStatistics);
        AcceptQtOptions(parser);
    }
};

// The help in the language of the run, Qt's own words ("Usage", "Options") too.
static QString HelpText()
{
    QCommandLineParser parser;
    const TGameOptions options;
    options.AddTo(parser);
    return parser.helpText();
}

static int Refuse(const QString& message)
{
    return CommandLine::Refuse(kProgram, message.toUtf8().toStdString());
}

// Qt's message quotes an unknown option whole; a long one is shortened, as every argument is.
static QString ShortenedError(const QCommandLineParser& parser)
{
    QString text = parser.errorText();
    for (const QString& name : parser.unknownOptionNames()) {
        const std::string quoted = CommandLine::Quote(name.toStdString());
        text.replace(QLatin1Char('\'') + name + QLatin1Char('\''), QString::fromStdString(quoted));
    }
    return text;
}

static std::optional<std::string> OptionValue(const QCommandLineParser& parser, const char* name)
{
    const QString option = QString::fromLatin1(name);
    if (!parser.isSet(option))
        return std::nullopt;
    return parser.value(option).toStdString();
}

// What Qt is told about the display to open, which the display check must know too, and the
// language of the run.
struct TRunOptions
{
    std::optional<std::string> platform;
    std::optional<std::string> display;
    TLanguage language = TTranslations::Russian();
    // Whether the player's record is read and written (--no-statistics, TALVEI_NO_STATISTICS).
    bool keepRecord = true;
};

// --language NAME, or else the desktop's language.
static std::optional<TLanguage> ChosenLanguage(
    const QCommandLineParser& parser, const QString& option)
{
    if (!parser.isSet(option))
        return TTranslations::DesktopLanguage();
    return TTranslations::Named(parser.value(option));
}

// --help, --version and a wrong command line are answered before QApplication looks for a
// display, so that they work where there is none; only a core application exists meanwhile. The
// help is in the language of the run; the messages of a wrong command line are in English, as
// the driver's are.
static std::optional<int> ReadCommandLine(int& argc, char* argv[], TRunOptions& options)
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TALVEI_VERSION));
    QCommandLineParser parser;
    const TGameOptions game;
    game.AddTo(parser);
    if (!parser.parse(QCoreApplication::arguments()))
        return Refuse(ShortenedError(parser));
    const std::optional<TLanguage> chosen = ChosenLanguage(parser, game.language.names().first());
    if (!chosen)
        return Refuse(QStringLiteral("unknown language ")
            + QString::fromStdString(CommandLine::Quote(parser.value(game.language).toStdString()))
            + QStringLiteral(" (%1)").arg(TTranslations::Offered().join(QStringLiteral(", "))));
    options.language = *chosen;
    if (parser.isSet(game.help)) {
        const TTranslations translations(options.language);
        return Print(HelpText(), "the help");
    }
    if (parser.isSet(game.version))
        return Print(QStringLiteral("talvei %1\n").arg(QCoreApplication::applicationVersion()),
            "the version");
    if (!parser.positionalArguments().isEmpty())
        return Refuse(QStringLiteral("unexpected argument ")
            + QString::fromStdString(
                CommandLine::Quote(parser.positionalArguments().first().toStdString())));
    options.keepRecord
        = !parser.isSet(game.noStatistics) && !TRecordKeeper::DisabledByEnvironment();
    options.platform = OptionValue(parser, "platform");
    options.display = OptionValue(parser, "display");
    return std::nullopt;
}

// A closed standard descriptor would be taken by the next file Qt opens (an event descriptor, a
// font), and the help or a warning written into that. Each closed one is held by /dev/null opened
// the wrong way round, so that using it still fails as it would on a closed descriptor.
static void HoldClosedStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        const int held = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            dup2(held, fd);
            close(held);
        }
    }
}

int main(int argc, char* argv[])
{
    HoldClosedStandardDescriptors();
    TRunOptions options;
    if (const std::optional<int> status = ReadCommandLine(argc, argv, options))
        return *status;
    // Without a display Qt would abort; the check's connection is let go once Qt has its own.
    auto check = std::make_optional<TDisplayCheck>(options.platform, options.display);
    if (check->problem()) {
        std::fprintf(stderr, "talvei: cannot open the display (%s)\n", check->problem()->c_str());
        return 1;
    }
    QApplication app(argc, argv);
    check.reset();
    // Chosen once, before the first widget; nothing is saved for the next run.
    const TTranslations translations(options.language);
    // The application name, not the display name: the latter would be appended to every caption.
    QApplication::setApplicationName(AppTitle());
    // The dock matches the window to its menu entry by this name (the app id on Wayland) and by
    // the X window class "talvei", the entry's StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral(TALVEI_APP_ID));
    QApplication::setWindowIcon(MainIcon());

    TDeferredCuePlayer cues(
        TDeferredCuePlayer::PluginBesideProgram(QCoreApplication::applicationDirPath()));
    // The player's record of games, in the user's data folder unless this run keeps none.
    const std::unique_ptr<TRecordKeeper> record = options.keepRecord
        ? std::make_unique<TRecordKeeper>(TRecordKeeper::DefaultFolder())
        : std::make_unique<TRecordKeeper>();
    // The run's random streams (the deal, the random designs, an opponent, the hint) are seeded
    // once, from the clock.
    TMainFrm window(TMt64Random::ClockSeed(), &cues);
    window.SetRecordKeeper(record.get());
    // The sound libraries are loaded once the window is on the screen, while the player is still
    // looking at it: no cue comes before the player acts, and the first would load them anyway.
    // The record is read then too: a damaged one is said over the window, not before it.
    QObject::connect(&window, &TMainFrm::FirstFrameShown, [&cues, &record] {
        cues.Load();
        record->Load();
    });
    // A game left in the middle by closing the window counts as abandoned.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&record] { record->RunEnding(); });
    CentreOnScreen(window);
    window.show();
    return QApplication::exec();
}
