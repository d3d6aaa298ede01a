/*
 * Gives Qt a factory that chooses the accessible interface by class name and answers null for
 * other objects, leaving them to Qt's own.
 */
#include "AccessibleFactory.h"

#include "AnnouncerAccessible.h"
#include "TableAccessible.h"

#include <QAccessible>
#include <QWidget>

namespace {

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Qt asks again with each base class's name, so a subclass gets this interface too.
    if (className == QLatin1String("TTableView"))
        return new TTableAccessible(widget);
    if (className == QLatin1String("TAnnouncer"))
        return new TAnnouncerAccessible(widget);
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
}
