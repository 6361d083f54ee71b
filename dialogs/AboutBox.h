#pragma once

#include <array>

#include <QDialog>
#include <QIcon>

class QFrame;
class QLabel;
class QPushButton;

// frmAbout: names the program and its version.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    // `icon` is the program's own.
    AboutBox(int language, const QIcon& icon, QWidget* parent = nullptr);

    // major.minor.revision of this build.
    static QString VersionText();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    std::array<QFrame*, 2> Line1{};
    QPushButton* cmdOK;
};
