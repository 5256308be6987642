#pragma once

#include <QProxyStyle>

// The desktop's style, less the icon of the menu bar's overflow button. The
// window's size is fixed and its menus fit, so the button never shows; but
// the style reads that icon from PNG files without naming the format, and
// Qt then loads every image plugin at start-up to ask which one reads them.
class LeanStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
};
