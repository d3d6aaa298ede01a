/*
 * Fills the dialog from the keeper's record when it is built and again at each Changed signal.
 * Refresh takes the keys and their order from Rows, makes one table row and one chart series of
 * each, then fits the table and copies the chart's description into the text below. AskReset
 * clears the keeper alone and leaves it to that signal to bring the view up to date.
 */
#include "StatisticsWindow.h"

#include "AppTitle.h"
#include "RecordChart.h"
#include "RecordKeeper.h"
#include "StatisticsTexts.h"
#include "ui_StatisticsWindow.h"

#include <QDir>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <set>

TStatisticsWindow::TStatisticsWindow(TRecordKeeper& keeper, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TStatisticsWindow>())
    , m_keeper(keeper)
{
    ui->setupUi(this);
    connect(ui->CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->ResetButton, &QPushButton::clicked, this, &TStatisticsWindow::AskReset);
    connect(&m_keeper, &TRecordKeeper::Changed, this, &TStatisticsWindow::Refresh);
    // The signal tells of later changes only, so the first filling is done here, once setupUi has
    // made the widgets.
    Refresh();
}

// Defined here, where the generated Ui class is complete: the unique_ptr needs the full type to
// delete it.
TStatisticsWindow::~TStatisticsWindow() = default;

// The classic rules are put in by hand, so an empty record still gives three rows. A record with
// one game under "passing" gives six: the three opponents under "classic", then the same three
// under "passing", as the set sorts the rule names. Keys with an opponent outside the three follow
// at the end, in the record's order.
std::vector<TRecordKey> TStatisticsWindow::Rows(const TRecord& record)
{
    std::vector<TRecordKey> rows;
    std::set<TRecordKey> shown;
    std::set<std::string> rules { TRecordKeeper::kClassicRules };
    for (const auto& [key, tally] : record.Tallies())
        rules.insert(key.rules);
    for (const std::string& rule : rules)
        for (TOpponent opponent : { TOpponent::Classic, TOpponent::Strong, TOpponent::Master }) {
            rows.push_back({ std::string(OpponentWord(opponent)), rule });
            shown.insert(rows.back());
        }
    for (const auto& [key, tally] : record.Tallies())
        if (!shown.count(key))
            rows.push_back(key);
    return rows;
}

static QTableWidgetItem* Cell(const QString& text, bool number)
{
    auto* item = new QTableWidgetItem(text);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

void TStatisticsWindow::Refresh()
{
    const TRecord& record = m_keeper.Record();
    const std::vector<TRecordKey> rows = Rows(record);
    // Comes before the cells are set, as setItem needs the row to exist; it also drops rows left
    // over from a longer record.
    ui->RecordTable->setRowCount(int(rows.size()));
    std::vector<TRecordChart::TSeries> series;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TTally& tally = record.Tally(rows[r]);
        QString name = StatisticsTexts::opponentName(rows[r].opponent);
        // In the order of the table's columns. A longest winning streak of 0 is passed as an empty
        // TStreak, so that it reads as a dash and not as a count of no wins.
        const QString cells[]
            = { name, StatisticsTexts::rulesName(rows[r].rules), QString::number(tally.Finished()),
                  QString::number(tally.Won()), QString::number(tally.Lost()),
                  QString::number(tally.Drawn()), QString::number(tally.Abandoned()),
                  StatisticsTexts::share(tally.WinShare()), StatisticsTexts::streak(tally.Streak()),
                  StatisticsTexts::streak(tally.LongestWinningStreak() > 0
                          ? TStreak { TOutcome::Won, tally.LongestWinningStreak() }
                          : TStreak {}) };
        // Columns 2 to 7 hold bare figures and are aligned right; names and streaks are words and
        // stay left. The table owns the items and deletes the ones they replace.
        for (int c = 0; c < int(std::size(cells)); ++c)
            ui->RecordTable->setItem(int(r), c, Cell(cells[c], c >= 2 && c <= 7));
        // Under one rule set the opponent alone names a line; under more the rules are added.
        if (rows[r].rules != TRecordKeeper::kClassicRules)
            name += QStringLiteral(" (%1)").arg(StatisticsTexts::rulesName(rows[r].rules));
        // Abandoned games are left out of the count: of 10 last outcomes with 2 abandoned, the
        // series gets 8.
        const auto games = std::count_if(tally.Last().begin(), tally.Last().end(),
            [](TOutcome outcome) { return outcome != TOutcome::Abandoned; });
        series.push_back({ name, tally.WinShare(),
            tally.RollingWinShare(std::size_t(TRecordChart::kWindow)), int(games) });
    }
    FitTable();
    // The chart must have its new series before it is asked for the description, or the text would
    // tell of the old ones.
    ui->Chart->SetSeries(std::move(series));
    ui->ChartFigures->setText(ui->Chart->Description());
    ui->Place->setText(PlaceText());
}

// The whole table shows, without scroll bars: a few rows of short figures.
void TStatisticsWindow::FitTable()
{
    QTableWidget& table = *ui->RecordTable;
    table.resizeColumnsToContents();
    table.resizeRowsToContents();
    // frameWidth is the width of one side. With a frame of 1, a header of 24 and three rows of 30,
    // the height comes to 24 + 2 + 90 = 116.
    const int frame = 2 * table.frameWidth();
    int height = table.horizontalHeader()->height() + frame;
    for (int r = 0; r < table.rowCount(); ++r)
        height += table.rowHeight(r);
    table.setMinimumWidth(table.horizontalHeader()->length() + frame);
    table.setFixedHeight(height);
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QString TStatisticsWindow::PlaceText() const
{
    const QString path = QDir::toNativeSeparators(m_keeper.FilePath());
    switch (m_keeper.Storage()) {
    case TRecordKeeper::TStorage::File:
        return tr("Статистика хранится в файле %1.").arg(path);
    case TRecordKeeper::TStorage::RunOnly:
        return tr("В этом запуске статистика не сохраняется: она ведётся только до выхода из "
                  "игры.");
    case TRecordKeeper::TStorage::RunOnlyUnwritable:
        return tr("Статистику не удаётся записать в файл %1: она ведётся только до выхода из "
                  "игры.")
            .arg(path);
    }
    return QString();
}

// The box is returned while it is still open and deletes itself on closing, so the pointer must
// not be kept beyond that.
QMessageBox* TStatisticsWindow::AskReset()
{
    auto* box = new QMessageBox(QMessageBox::Question, AppTitle(),
        tr("Стереть всю статистику? Это нельзя отменить."), QMessageBox::Yes | QMessageBox::No,
        this);
    // Enter pressed without thought then keeps the record.
    box->setDefaultButton(QMessageBox::No);
    box->setObjectName(QStringLiteral("ResetQuestion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this, box] {
        // Only a click on "Yes" clears; closing the box in another way leaves the record alone.
        if (box->clickedButton() == box->button(QMessageBox::Yes))
            m_keeper.Reset();
    });
    box->open();
    return box;
}
