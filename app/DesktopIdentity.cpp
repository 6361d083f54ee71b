/*
 * Sets the icon and desktop entry name application-wide, so later windows get both.
 */
#include "app/DesktopIdentity.h"

#include <QApplication>

#include "appinfo/AppInfo.h"
#include "ui/window/AppIcon.h"

void ApplyDesktopIdentity() {
    QApplication::setWindowIcon(AppIcon());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kTarvexDesktopId));
}
