#pragma once

#include <array>

#include <QDialog>
#include <QIcon>

#include "model/ConfigFile.h"
#include "model/UiLanguage.h"

class QFrame;
class QLabel;
class QPushButton;

// frmAbout: names the program and its version.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    // `icon` is the program's own; `configPath` the default configuration file of the window.
    AboutBox(UiLanguage language, const QIcon& icon, QWidget* parent = nullptr,
             const QString& configPath = DefaultConfigPath());

    // major.minor.revision of this build.
    static QString VersionText();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    // Where the default configuration file is: an installed program keeps it in the user's
    // data folder, which a user would not guess.
    QLabel* lblConfigFile;
    std::array<QFrame*, 2> Line1{};
    QPushButton* cmdOK;
};
