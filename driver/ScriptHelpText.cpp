// The help of talvei-script as the game writes it, in Russian; each catalogue translates it, and
// the build copies the translations into the driver, which reads no catalogue when it runs.
#include "ScriptHelpText.h"

// The catalogues' tools find the text by this mark; the driver links nothing of Qt.
#define QT_TRANSLATE_NOOP(context, text) text

const char* const kScriptHelpRussian = QT_TRANSLATE_NOOP("ScriptHelp",
    "Использование: talvei-script [параметры]\n"
    "Играет в Тальвеи без окна: читает команды со стандартного ввода, по одной в строке,\n"
    "и отвечает на каждую одной строкой JSON на стандартный вывод.\n"
    "\n"
    "Команды: deal D1 ... D36, new SEED, play N, pass N, press, rules classic|passing,\n"
    "sound on|off, animation on|off, opponent classic|strong|master, hint, state,\n"
    "save FILE, load FILE [N];\n"
    "пустая строка или комментарий # остаются без ответа. Ответы одни и те же\n"
    "на любом языке.\n"
    "Протокол описан в talvei-script(6).\n"
    "\n"
    "Параметры:\n"
    "  -h, --help     Показать эту справку и выйти.\n"
    "  -v, --version  Показать версию и выйти.\n");
