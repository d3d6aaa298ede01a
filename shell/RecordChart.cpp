/*
 * Paints one list of series twice, as bars and as lines, and words the same list for screen
 * readers. SetSeries replaces the list, then renews the accessible description and asks for a
 * repaint, so picture and text stay in step. Each paint starts from the widget's current size and
 * keeps nothing between calls. Both halves get their scale from PlotArea, which returns the
 * rectangle where 0..1 is mapped to pixels, and a series' index picks the same colour in both.
 */
#include "RecordChart.h"

#include "StatisticsTexts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

TRecordChart::TRecordChart(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    // paintEvent draws no background of its own; this fill in the Base colour clears the old
    // picture.
    setAutoFillBackground(true);
}

void TRecordChart::SetSeries(std::vector<TSeries> series)
{
    m_series = std::move(series);
    setAccessibleDescription(Description());
    update();
}

QString TRecordChart::Description() const
{
    // All shares come first, then all trends. The test is for presence, so a share of 0 is still
    // told.
    QStringList sentences;
    for (const TSeries& series : m_series)
        if (series.share)
            sentences << StatisticsTexts::shareOf(series.name, series.share);
    for (const TSeries& series : m_series)
        if (!series.trend.empty()) {
            // Until kWindow games are finished the sentence names the real number: 4 games give 4,
            // 25 give 10.
            const int window = std::clamp(series.games, 1, kWindow);
            sentences << StatisticsTexts::trend(
                series.name, window, series.trend.front(), series.trend.back());
        }
    if (sentences.isEmpty())
        return StatisticsTexts::noGames();
    return sentences.join(QLatin1Char(' '));
}

// Colours told apart also by those who confuse red and green.
QColor TRecordChart::SeriesColor(std::size_t index)
{
    static const QColor colours[] = { QColor(0, 114, 178), QColor(230, 159, 0), QColor(0, 158, 115),
        QColor(204, 121, 167), QColor(86, 180, 233), QColor(213, 94, 0) };
    return colours[index % std::size(colours)];
}

void TRecordChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect inner = rect().adjusted(8, 8, -8, -8);
    // 80 pixels a series, but at most a third of the width: 544 pixels inside give two series 160
    // and three 181. An empty list counts as one.
    const int barsWidth = std::min(inner.width() / 3, 80 * std::max<int>(1, int(m_series.size())));
    PaintBars(painter, QRect(inner.topLeft(), QSize(barsWidth, inner.height())));
    PaintLines(painter, inner.adjusted(barsWidth + 16, 0, 0, 0));
}

// The scale's lines at 0, 50 and 100 %, with their figures at the left.
static QRect PlotArea(QPainter& painter, QRect area, const QPalette& palette)
{
    const int labelWidth = painter.fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 4;
    const int legend = painter.fontMetrics().height() + 4;
    const QRect plot = area.adjusted(labelWidth, legend / 2, 0, -legend);
    painter.setPen(palette.color(QPalette::Mid));
    for (int percent : { 0, 50, 100 }) {
        // Multiplied before dividing, since percent / 100 in integers would be 0 for 50.
        const int y = plot.bottom() - plot.height() * percent / 100;
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(palette.color(QPalette::Text));
        painter.drawText(QRect(area.left(), y - 10, labelWidth - 4, 20),
            Qt::AlignRight | Qt::AlignVCenter, StatisticsTexts::share(percent / 100.0));
        painter.setPen(palette.color(QPalette::Mid));
    }
    return plot;
}

void TRecordChart::PaintBars(QPainter& painter, QRect area) const
{
    const QRect plot = PlotArea(painter, area, palette());
    // The empty scale stays visible, and the division by the number of series below is never by
    // zero.
    if (m_series.empty())
        return;
    const int slot = plot.width() / int(m_series.size());
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        const QRect place(plot.left() + int(i) * slot, plot.top(), slot, plot.height());
        if (m_series[i].share) {
            const int height = int(plot.height() * *m_series[i].share);
            // A fifth of the slot stays free on either side: a slot of 80 gives a bar of 48.
            painter.fillRect(QRect(place.left() + slot / 5, plot.bottom() - height,
                                 slot - 2 * (slot / 5), height),
                SeriesColor(i));
        }
        painter.setPen(palette().color(QPalette::Text));
        const QString name
            = painter.fontMetrics().elidedText(m_series[i].name, Qt::ElideRight, slot - 2);
        painter.drawText(
            QRect(place.left(), plot.bottom() + 2, slot, painter.fontMetrics().height()),
            Qt::AlignCenter, name);
    }
}

void TRecordChart::PaintLines(QPainter& painter, QRect area) const
{
    const QRect plot = PlotArea(painter, area, palette());
    std::size_t longest = 0;
    for (const TSeries& series : m_series)
        longest = std::max(longest, series.trend.size());
    int legendX = plot.left();
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        const std::vector<double>& trend = m_series[i].trend;
        painter.setPen(QPen(SeriesColor(i), 2));
        if (!trend.empty()) {
            // The lines end together at the right: the newest game of each is now.
            QPainterPath path;
            for (std::size_t k = 0; k < trend.size(); ++k) {
                // With a longest trend of 21 points, one of 5 takes places 16 to 20. A longest of
                // 1 would divide by zero, so its point goes straight to the right edge.
                const std::size_t x = longest - trend.size() + k;
                const QPointF point(plot.left()
                        + (longest > 1 ? plot.width() * double(x) / double(longest - 1)
                                       : plot.width()),
                    plot.bottom() - plot.height() * trend[k]);
                if (k == 0)
                    path.moveTo(point);
                else
                    path.lineTo(point);
            }
            painter.drawPath(path);
            // A path of one point has no line to stroke, so a small circle marks it.
            if (trend.size() == 1)
                painter.drawEllipse(path.currentPosition(), 3, 3);
        }
        const QString name = m_series[i].name;
        const int y = plot.bottom() + 4 + painter.fontMetrics().ascent();
        // Still in the series' pen; the text colour is set only after this sample. A series
        // without a trend gets its legend entry too.
        painter.drawLine(legendX, y - 4, legendX + 14, y - 4);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(legendX + 18, y, name);
        legendX += 18 + painter.fontMetrics().horizontalAdvance(name) + 16;
    }
}
