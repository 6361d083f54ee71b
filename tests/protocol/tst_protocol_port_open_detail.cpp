// The advice beside a port that did not open for lack of permission, for the owner, group and
// mode a device can have: join its group where the group may open it, else a udev rule.
#include <QTest>

#include "protocol/PortOpenDetail.h"

class PortOpenDetailTest : public QObject {
    Q_OBJECT

private slots:
    void permissionAdvice_data() {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("mode");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("detail");
        const QString join = QStringLiteral(
            "/dev/ttyUSB0: Permission denied. The device belongs to the group \"dialout\": join "
            "it with \"sudo usermod -aG dialout $USER\", then log out and in again.");
        QTest::newRow("root:dialout 0660") << "root"
                                           << "dialout" << 0660 << UiLanguage::English << join;
        QTest::newRow("root:dialout, mode unknown")
            << "root"
            << "dialout" << -1 << UiLanguage::English << join;
        QTest::newRow("root:uucp 0660")
            << "root"
            << "uucp" << 0660 << UiLanguage::English
            << "/dev/ttyUSB0: Permission denied. The device belongs to the group \"uucp\": join "
               "it with \"sudo usermod -aG uucp $USER\", then log out and in again.";
        QTest::newRow("root:root 0600")
            << "root"
            << "root" << 0600 << UiLanguage::English
            << "/dev/ttyUSB0: Permission denied. The device is owned by root:root with mode "
               "0600: only root may open it, and no group gives access. A udev rule in "
               "/etc/udev/rules.d/ (KERNEL==\"ttyUSB0\", GROUP=\"dialout\", MODE=\"0660\"), then "
               "\"sudo udevadm trigger\", lets the group \"dialout\" open it; then join that "
               "group.";
        QTest::newRow("root:root 0660: joining root is no answer")
            << "root"
            << "root" << 0660 << UiLanguage::English
            << "/dev/ttyUSB0: Permission denied. The device is owned by root:root with mode "
               "0660: only root may open it, and no group gives access. A udev rule in "
               "/etc/udev/rules.d/ (KERNEL==\"ttyUSB0\", GROUP=\"dialout\", MODE=\"0660\"), then "
               "\"sudo udevadm trigger\", lets the group \"dialout\" open it; then join that "
               "group.";
        QTest::newRow("root:dialout 0600: the group gets nothing")
            << "root"
            << "dialout" << 0600 << UiLanguage::English
            << "/dev/ttyUSB0: Permission denied. The device is owned by root:dialout with mode "
               "0600: only root may open it, and no group gives access. A udev rule in "
               "/etc/udev/rules.d/ (KERNEL==\"ttyUSB0\", GROUP=\"dialout\", MODE=\"0660\"), then "
               "\"sudo udevadm trigger\", lets the group \"dialout\" open it; then join that "
               "group.";
        QTest::newRow("root:dialout 0640: read only for the group")
            << "root"
            << "dialout" << 0640 << UiLanguage::English
            << "/dev/ttyUSB0: Permission denied. The device is owned by root:dialout with mode "
               "0640: only root may open it, and no group gives access. A udev rule in "
               "/etc/udev/rules.d/ (KERNEL==\"ttyUSB0\", GROUP=\"dialout\", MODE=\"0660\"), then "
               "\"sudo udevadm trigger\", lets the group \"dialout\" open it; then join that "
               "group.";
        QTest::newRow("another user's device, 0600")
            << "anna"
            << "anna" << 0600 << UiLanguage::English
            << "/dev/ttyUSB0: Permission denied. The device is owned by anna:anna with mode "
               "0600: only anna and root may open it, and no group gives access. A udev rule in "
               "/etc/udev/rules.d/ (KERNEL==\"ttyUSB0\", GROUP=\"dialout\", MODE=\"0660\"), then "
               "\"sudo udevadm trigger\", lets the group \"dialout\" open it; then join that "
               "group.";
        QTest::newRow("root:root 0600, Chinese")
            << "root"
            << "root" << 0600 << UiLanguage::Chinese
            << QString::fromUtf8(
                   "/dev/ttyUSB0：Permission denied。该设备属于 root:root，权限 0600：只有 root "
                   "可以打开它，加入用户组也无济于事。要让用户组“dialout”使用它，可在 "
                   "/etc/udev/rules.d/ 中写一条 udev 规则（KERNEL==\"ttyUSB0\", "
                   "GROUP=\"dialout\", MODE=\"0660\"），运行“sudo udevadm trigger”，再加入该组。");
        QTest::newRow("group unknown")
            << ""
            << "" << -1 << UiLanguage::English
            << "/dev/ttyUSB0: Permission denied. Ask for the right to use the device.";
    }
    void permissionAdvice() {
        QFETCH(QString, owner);
        QFETCH(QString, group);
        QFETCH(int, mode);
        QFETCH(UiLanguage, language);
        QFETCH(QString, detail);
        PortOpenError error;
        error.What = PortOpenError::Kind::PermissionDenied;
        error.Device = QStringLiteral("/dev/ttyUSB0");
        error.Reason = QStringLiteral("Permission denied");
        error.Owner = owner;
        error.Group = group;
        error.Mode = mode;
        QCOMPARE(PortOpenDetail(error, language), detail);
    }
};

QTEST_GUILESS_MAIN(PortOpenDetailTest)
#include "tst_protocol_port_open_detail.moc"
