/*
 * Filters standard icon requests by both pixmap and asking widget, passing the rest to the base
 * style.
 */
#include "app/lean_style.h"

#include <QMenuBar>

QIcon LeanStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    const bool overflowButton = standardIcon == SP_ToolBarHorizontalExtensionButton
                                || standardIcon == SP_ToolBarVerticalExtensionButton;
    // A null widget or a tool bar fails the cast and keeps its icon.
    if (overflowButton && qobject_cast<const QMenuBar*>(widget))
        return QIcon();
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
