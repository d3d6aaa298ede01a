#pragma once

// "Игра" → "Статистика…": the player's record as a table per opponent and rule set, a chart of
// the share of wins, the same figures as text for a screen reader, where the record lives, and
// "Сбросить", which asks before it clears. Everything in it is reached by Tab.
#include "Record.h"

#include <QDialog>

#include <memory>
#include <vector>

class QMessageBox;
class TRecordKeeper;
namespace Ui {
class TStatisticsWindow;
}

class TStatisticsWindow : public QDialog
{
    Q_OBJECT

public:
    // Shows `keeper`'s record, and follows its changes while open. The keeper outlives it.
    explicit TStatisticsWindow(TRecordKeeper& keeper, QWidget* parent = nullptr);
    ~TStatisticsWindow() override;

    // The rows shown: every opponent of this version under every rule set, then any other key the
    // record holds.
    static std::vector<TRecordKey> Rows(const TRecord& record);
    void Refresh();
    // "Сбросить": asks (the box does not wait), and clears the record on "Yes".
    QMessageBox* AskReset();

private:
    void FitTable();
    QString PlaceText() const;

    std::unique_ptr<Ui::TStatisticsWindow> ui;
    TRecordKeeper& m_keeper;
};
