/*
 * Builds the whole box in the constructor: first the widgets with their texts, then the layouts
 * that place them. The texts are fetched once, in the language passed in, so a box already built
 * doesn't follow a later change of language. Every widget has the box as its parent and is deleted
 * with it.
 */
#include "dialogs/AboutBox.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DialogTexts.h"

AboutBox::AboutBox(UiLanguage language, const QIcon& icon, QWidget* parent,
                   const QString& configPath)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(DialogTexts::AboutCaption.In(language));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(icon.pixmap(48, 48));
    lblTitle = new QLabel(DialogTexts::AboutTitle.In(language), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    // The title starts from the label's own font, so it follows the user's font size: 10 points
    // become 14.
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = new QLabel(DialogTexts::AboutVersionPrefix.In(language) + VersionText(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblConfigFile = new QLabel(DialogTexts::AboutConfigFile.In(language) + QLatin1Char('\n') +
                                   QDir::toNativeSeparators(configPath),
                               this);
    lblConfigFile->setObjectName(QStringLiteral("lblConfigFile"));
    // The path to copy into a file manager or a terminal.
    lblConfigFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Shows the path letter for letter; by default a label guesses the format, and a folder name
    // that looks like markup could be rendered as such. The line break before the path also works
    // in plain text.
    lblConfigFile->setTextFormat(Qt::PlainText);
    for (int i = 0; i < 2; ++i) {
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1_%1").arg(i));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        Line1[size_t(i)] = line;
    }
    cmdOK = new QPushButton(DialogTexts::AboutOk.In(language), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Enter presses this button wherever the focus is on a widget that doesn't use the key itself.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* heading = new QGridLayout;
    // The icon spans both rows, beside the title and the version.
    heading->addWidget(picIcon, 0, 0, 2, 1, Qt::AlignTop);
    heading->addWidget(lblTitle, 0, 1);
    heading->addWidget(lblVersion, 1, 1);
    // Spare width goes to the text column, so the icon stays next to the title.
    heading->setColumnStretch(1, 1);
    heading->setHorizontalSpacing(16);

    auto* buttons = new QHBoxLayout;
    // The stretch in front pushes the button to the right edge.
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(Line1[0]);
    layout->addWidget(lblDescription);
    layout->addWidget(lblConfigFile);
    layout->addWidget(Line1[1]);
    layout->addLayout(buttons);
    setMinimumWidth(320);
}

QString AboutBox::VersionText() {
    return QStringLiteral("%1.%2.%3")
        .arg(TARVEX_VERSION_MAJOR)
        .arg(TARVEX_VERSION_MINOR)
        .arg(TARVEX_VERSION_PATCH);
}
