#include "ModalToolWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

namespace {

// QDialog closes on Esc and presses its default button on Enter; these windows close only by the
// mouse or by the close box.
bool isClosingKey(const QKeyEvent* event)
{
    const int key = event->key();
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

ModalToolWindow::ModalToolWindow(QWidget* parent)
    : QDialog(parent,
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setModal(true);
}

void ModalToolWindow::keyPressEvent(QKeyEvent* event)
{
    if (isClosingKey(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ModalToolWindow::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void ModalToolWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    emit clicked();
}

// Shown before the platform window appears, so the window opens where it belongs.
void ModalToolWindow::showEvent(QShowEvent* event)
{
    const QScreen* screen
        = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(event);
}
