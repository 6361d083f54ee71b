#include "dialogs/HelpWindow.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/WindowTexts.h"

HelpWindow::HelpWindow(int language, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(WindowTexts::HelpCaption.In(language));
    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("HelpBrowser"));
    Browser->setOpenExternalLinks(true);
    Browser->setSource(QUrl(WindowTexts::HelpDocument.In(language)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    resize(720, 640);
}

void HelpWindow::ShowContents() {
    Browser->scrollToAnchor(QStringLiteral("contents"));
    show();
    raise();
    activateWindow();
}
