// The reference for the start-up figures: the least a Qt Widgets program with the game's window
// does before its window is on the screen. An empty main window whose client area is the game's
// 632 x 414, under a menu bar with the game's three titles (so the bar costs the same to lay out
// and draw), built with the same Qt, compiler and flags as the game.
//
//   build/default/bench/empty_window
//
// scripts/bench-startup times it beside the game; only that ratio is compared, since the absolute
// times follow the load of the machine.
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* client = new QWidget(&window);
    client->setFixedSize(632, 414);
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Игра"));
    game->addAction(
        QStringLiteral("Выход"), QKeySequence(Qt::Key_Escape), &window, &QWidget::close);
    window.menuBar()->addMenu(QStringLiteral("&Параметры"));
    window.menuBar()->addMenu(QStringLiteral("&?"));
    window.show();
    return QApplication::exec();
}
