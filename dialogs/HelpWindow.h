#pragma once

#include "model/UiLanguage.h"
#include <QWidget>

class QTextBrowser;

// The help viewer: the program's own help document, in the language of the window.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(UiLanguage language, QWidget* parent = nullptr);

    // Shows the window at the document's contents; a window that was closed opens again centred
    // on the main window.
    void ShowContents();

    QTextBrowser* Browser;

private:
    // Over the middle of the main window, where the user is looking.
    void CentreOnParent();
};
