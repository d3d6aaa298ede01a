#pragma once

#include <QWidget>

class QImage;

// The main window's client area. It shows the table picture at (0, 0) and nothing else: all
// drawing is done beforehand in the picture, so painting is a single copy.
//
// To a screen reader it is the table, "Стол", described in words (TTableAccessible).
class TTableView : public QWidget
{
    Q_OBJECT

public:
    explicit TTableView(QWidget* parent = nullptr);

    // The picture to show; it must outlive the view.
    void SetPicture(const QImage* picture);
    // The window's scale (1 for 100 %): the picture, drawn in the table's own logical pixels, is
    // shown that many times larger, and is made for the view's ratio times the scale.
    void SetScale(qreal scale) { m_scale = scale; }

    // What lies on the table, in words; a screen reader is told when it changes.
    void SetDescription(const QString& description);
    // Tells a screen reader the description again, unchanged.
    void DescribeAgain();

signals:
    // The picture was made for another device pixel ratio than the view has now (the window
    // came to another screen): it is shown scaled until it is made again for the view's ratio
    // (times the scale).
    void PictureRatioDiffers();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* m_picture = nullptr;
    qreal m_scale = 1;
};
