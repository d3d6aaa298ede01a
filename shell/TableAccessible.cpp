/*
 * Adds the focusable flag to the state QAccessibleWidget reports, leaving its other flags
 * unchanged.
 */
#include "TableAccessible.h"

TTableAccessible::TTableAccessible(QWidget* table)
    : QAccessibleWidget(table, QAccessible::Pane)
{ }

QAccessible::State TTableAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    return state;
}
