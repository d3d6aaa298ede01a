// The main window's part in the player's record: which keeper hears the game, the statistics
// window, and the record's problems said to the player.
#include "MainWin.h"

#include "AppTitle.h"
#include "StatisticsWindow.h"
#include "ui_MainFrm.h"

#include <QMessageBox>

void TMainFrm::SetRecordKeeper(TRecordKeeper* record)
{
    TRecordKeeper* const keeper = record ? record : &m_runRecord;
    disconnect(m_record, &TRecordKeeper::ProblemFound, this, &TMainFrm::ShowRecordProblem);
    m_reports.Replace(*m_record, *keeper);
    m_record = keeper;
    connect(m_record, &TRecordKeeper::ProblemFound, this, &TMainFrm::ShowRecordProblem);
    const QAction* chosen = ui->OpponentGroup->checkedAction();
    m_record->OpponentChosen(
        chosen ? TOpponent(chosen->property("Tag").toInt()) : TOpponent::Classic);
}

void TMainFrm::ShowStatistics()
{
    m_record->Load();
    if (!m_statistics) {
        m_statistics = new TStatisticsWindow(*m_record, this);
        m_statistics->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_statistics->Refresh();
    m_statistics->open();
}

void TMainFrm::ShowRecordProblem(const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, AppTitle(), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("RecordProblem"));
    box->open();
}
