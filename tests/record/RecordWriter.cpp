// Plays games through a record keeper into a folder, as a second run of the game would:
//   record_writer FOLDER OPPONENT GAMES
// Wins and losses alternate, a win first. The keeper writes after every game.
#include "RecordKeeper.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    const std::optional<TOpponent> opponent = OpponentFromWord(arguments[2].toStdString());
    const int games = arguments[3].toInt();
    if (!opponent || games <= 0)
        return 2;
    TRecordKeeper keeper(arguments[1]);
    bool problem = false;
    QObject::connect(&keeper, &TRecordKeeper::ProblemFound, [&problem] { problem = true; });
    keeper.OpponentChosen(*opponent);
    for (int i = 0; i < games; ++i) {
        keeper.GameStarted();
        keeper.GameFinished(i % 2 == 0 ? TGameResult::Won : TGameResult::Lost);
    }
    return problem || keeper.Storage() != TRecordKeeper::TStorage::File ? 1 : 0;
}
