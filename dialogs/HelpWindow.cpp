/*
 * Shows the help document in a top-level window that is built once and can be reused: closing it
 * only hides it, and ShowContents brings it back. The document is loaded in the constructor, so
 * ShowContents has only to scroll, place and raise.
 */
#include "dialogs/HelpWindow.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "dialogs/DialogTexts.h"

// Qt::Window makes it a separate window although it has a parent, which still owns it.
HelpWindow::HelpWindow(UiLanguage language, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(DialogTexts::HelpCaption.In(language));
    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Web links open in the system's browser instead of replacing the help text.
    Browser->setOpenExternalLinks(true);
    Browser->setAccessibleName(DialogTexts::HelpContents.In(language));
    Browser->setSource(QUrl(DialogTexts::HelpDocument.In(language)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    resize(720, 640);

    // A window of its own, closed as such windows are: Escape, or the platform's close keys.
    auto* close = new QShortcut(this);
    QList<QKeySequence> keys = {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& platform : QKeySequence::keyBindings(QKeySequence::Close)) {
        // A key bound twice would make the shortcut ambiguous and do nothing.
        if (!keys.contains(platform))
            keys.append(platform);
    }
    close->setKeys(keys);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::ShowContents() {
    Browser->scrollToAnchor(QStringLiteral("contents"));
    // A window that is still open stays where the user put it.
    if (!isVisible())
        CentreOnParent();
    show();
    // show does nothing for a window already open, which may lie behind others.
    raise();
    activateWindow();
}

void HelpWindow::CentreOnParent() {
    const QWidget* owner = parentWidget();
    if (!owner)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(owner->window()->frameGeometry().center());
    move(frame.topLeft());
}
