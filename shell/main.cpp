#include "AppTitle.h"
#include "DeferredCuePlayer.h"
#include "MainWin.h"
#include "Mt64Random.h"
#include "RandomStreams.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>

#include <cstdio>
#include <optional>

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

static void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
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

static void Describe(QCommandLineParser& parser)
{
    // Qt's options are single-dash words (-platform xcb).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromUtf8(
        "Тальвеи: an attack-and-defence card game for one player against the computer.\n"
        "Keys: F5 new game, F2 discarded cards, Esc exit. The table tile Desk.bmp and the\n"
        "sound cues are read from the current folder. Qt's own options (-platform NAME,\n"
        "-style NAME, ...) are taken too. More in talvei(6)."));
}

static int Refuse(const QString& program, const QString& message)
{
    Print(stderr,
        QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, message));
    return 2;
}

// --help, --version and a wrong command line are answered before QApplication looks for a
// display, so that they work where there is none; only a core application exists meanwhile.
static std::optional<int> ReadCommandLine(int& argc, char* argv[])
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TALVEI_VERSION));
    const QString program = QStringLiteral("talvei");
    QCommandLineParser parser;
    Describe(parser);
    const QCommandLineOption help({ "h", "help", "?" }, QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(
        { "v", "version" }, QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    AcceptQtOptions(parser);
    if (!parser.parse(QCoreApplication::arguments()))
        return Refuse(program, parser.errorText());
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, program + ' ' + QCoreApplication::applicationVersion() + '\n');
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return Refuse(program,
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    return std::nullopt;
}

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = ReadCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    // The application name, not the display name: the latter would be appended to every caption.
    QApplication::setApplicationName(QString::fromUtf8(kAppTitle));
    // The dock matches the window to its menu entry by this name (the app id on Wayland) and by
    // the X window class "talvei", the entry's StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral(TALVEI_APP_ID));
    QApplication::setWindowIcon(MainIcon());

    // The run's random streams, seeded once: the deal, the random designs, an opponent.
    TRandomStreams random(TMt64Random::ClockSeed());
    TDeferredCuePlayer cues(
        TDeferredCuePlayer::PluginBesideProgram(QCoreApplication::applicationDirPath()));
    TMainFrm window(random, &cues);
    // The sound libraries are loaded once the window is on the screen, while the player is still
    // looking at it: no cue comes before the player acts, and the first would load them anyway.
    QObject::connect(&window, &TMainFrm::FirstFrameShown, [&cues] { cues.Load(); });
    CentreOnScreen(window);
    window.show();
    return QApplication::exec();
}
