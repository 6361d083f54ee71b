/*
 * Keeps the list saved_, the port registry, the settings and the remove menu in step as network
 * addresses come and go. LoadSaved fills the list and the registry from the settings. Add and
 * Remove then update both, rebuild the menu from saved_ and only after that refresh the ports.
 */
#include "ui/window/NetworkPortMenu.h"

#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QSettings>

#include "model/MessageTexts.h"
#include "protocol/ModuleCommands.h"
#include "serial/NetworkAddress.h"
#include "serial/PortList.h"
#include "serial/SavedNetworkPorts.h"
#include "ui/texts/NetworkPortTexts.h"
#include "ui/window/WindowBridge.h"

NetworkPortMenu::NetworkPortMenu(QMenu& file, QAction* before, PortRegistry& ports,
                                 ModuleCommands& commands, WindowBridge& bridge, QWidget& window,
                                 std::function<void(int)> choose)
    : QObject(&file), ports_(ports), commands_(commands), bridge_(bridge), window_(window),
      choose_(std::move(choose)) {
    addEntry_ = new QAction(&file);
    addEntry_->setObjectName(QStringLiteral("MnuFile_AddNetworkPort"));
    file.insertAction(before, addEntry_);
    removeMenu_ = new QMenu(&file);
    removeMenu_->setObjectName(QStringLiteral("MnuFile_RemoveNetworkPort"));
    file.insertMenu(before, removeMenu_);
    connect(addEntry_, &QAction::triggered, this, [this] { Add(); });
    // The list is empty until LoadSaved runs, so the submenu starts with its greyed entry.
    RebuildRemoveMenu();
}

void NetworkPortMenu::LoadSaved() {
    saved_ = SavedNetworkPorts::Read(QSettings());
    for (const QString& address : saved_)
        ports_.AddDevice(address);
    RebuildRemoveMenu();
}

void NetworkPortMenu::ApplyTexts(UiLanguage language) {
    language_ = language;
    addEntry_->setText(NetworkPortTexts::MnuFile_AddNetworkPort.In(language));
    removeMenu_->setTitle(NetworkPortTexts::MnuFile_RemoveNetworkPort.In(language));
    // The greyed entry of an empty list is translated too, so the menu is built anew.
    RebuildRemoveMenu();
}

void NetworkPortMenu::Add() {
    QInputDialog dialog(&window_);
    dialog.setObjectName(QStringLiteral("dlgAddNetworkPort"));
    dialog.setWindowTitle(NetworkPortTexts::AddTitle.In(language_));
    dialog.setLabelText(NetworkPortTexts::AddPrompt.In(language_));
    dialog.setTextValue(QStringLiteral("rfc2217://"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    // Nothing has been changed up to here, so an address that does not parse leaves only the
    // message, with the parser's error as its detail.
    const std::optional<NetworkAddress> address =
        NetworkAddress::Parse(dialog.textValue().trimmed(), error);
    if (!address) {
        bridge_.ShowDetailedMessage(MessageTexts::InputDataError.In(language_),
                                    MessageTexts::TitleModuleSetup.In(language_), error,
                                    MessageButtons::Ok);
        return;
    }
    // The parsed address's own text is kept instead of what was typed, so that the duplicate check
    // compares one form.
    const QString text = address->Text();
    const int number = ports_.AddDevice(text);
    if (!saved_.contains(text)) {
        saved_.append(text);
        QSettings settings;
        SavedNetworkPorts::Write(settings, saved_);
    }
    RebuildRemoveMenu();
    commands_.RefreshSerialPorts(true);
    // An address already remembered gets here too and is chosen again; calling an empty
    // std::function would throw.
    if (number > 0 && choose_)
        choose_(number);
    bridge_.ShowStatus(NetworkPortTexts::Added(language_, text));
}

void NetworkPortMenu::Remove(const QString& address) {
    saved_.removeAll(address);
    QSettings settings;
    SavedNetworkPorts::Write(settings, saved_);
    ports_.RemoveDevice(address);
    RebuildRemoveMenu();
    commands_.RefreshSerialPorts(true);
    bridge_.ShowStatus(NetworkPortTexts::Removed(language_, address));
}

void NetworkPortMenu::RebuildRemoveMenu() {
    // Clearing deletes the menu's own actions and their connections with them.
    removeMenu_->clear();
    if (saved_.isEmpty()) {
        QAction* none = removeMenu_->addAction(NetworkPortTexts::NoNetworkPort.In(language_));
        none->setEnabled(false);
        return;
    }
    for (const QString& address : saved_) {
        QAction* entry = removeMenu_->addAction(address);
        // The address is captured by value, because the loop's reference points into saved_, which
        // Remove changes.
        connect(entry, &QAction::triggered, this, [this, address] { Remove(address); });
    }
}
