#pragma once

#include <QWidget>

// The hint's mark around the action button when pressing it is best: the band the hinted card
// wears (HintOutline.h), drawn just outside the button on the table. It covers only the band, so
// the button and clicks on it are untouched.
class THintFrame : public QWidget
{
    Q_OBJECT

public:
    explicit THintFrame(QWidget* parent);

    // Puts the band around `target` (in the parent's coordinates) and shows it.
    void Surround(QRect target);

protected:
    void paintEvent(QPaintEvent* event) override;
};
