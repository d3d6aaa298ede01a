#pragma once

// The statistics window's chart, painted with QPainter: on the left a bar per opponent and rule
// set, its share of wins; on the right a line per opponent, the share of wins over a sliding
// window of its last games, so that a player sees whether they are getting better. A screen
// reader gets the same figures as text (the accessible description); the chart takes the focus
// so that it can be reached by keyboard.
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class TRecordChart : public QWidget
{
    Q_OBJECT

public:
    struct TSeries
    {
        QString name;
        std::optional<double> share; // 0..1; none before the first finished game
        std::vector<double> trend; // 0..1 each, oldest first
        int games = 0; // the finished games the trend is taken from
    };

    // The games each point of a line covers.
    static constexpr int kWindow = 10;

    explicit TRecordChart(QWidget* parent = nullptr);

    void SetSeries(std::vector<TSeries> series);
    const std::vector<TSeries>& Series() const { return m_series; }
    // The figures the chart shows, as sentences.
    QString Description() const;

    QSize sizeHint() const override { return { 560, 220 }; }
    QSize minimumSizeHint() const override { return { 360, 160 }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintBars(class QPainter& painter, QRect area) const;
    void PaintLines(class QPainter& painter, QRect area) const;
    static QColor SeriesColor(std::size_t index);

    std::vector<TSeries> m_series;
};
