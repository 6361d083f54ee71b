// The advice beside a port that did not open for lack of permission, for the owner, group and
// mode a device can have: join its group where the group may open it, else a udev rule; and the
// words of the other failures to open, in both languages.
#include <QTest>

#include "protocol/PortOpenDetail.h"

// Builds a PortOpenError by hand for each table row and compares the whole text that
// PortOpenDetail makes of it, so no port is opened and no device has to exist. Qt Test pairs each
// function ending in _data with the test of the same name: the first fills a table, the second
// runs once per row and fetches its cells by column name. One pair varies owner, group and mode
// under a refused permission; the other varies the kind of failure, the reason, the refused
// setting and the holding process. As the comparison is exact, a changed word, space or
// punctuation mark in the advice means changing the rows too.
class PortOpenDetailTest : public QObject {
    Q_OBJECT

private slots:
    // A row's cells must be streamed in the order of these columns, with matching types, and
    // permissionAdvice() has to fetch them under the same names.
    void permissionAdvice_data() {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("group");
        // The permission bits as a number, written in octal: 0660 is 432 in decimal and appears in
        // the text as four octal digits. -1 stands for a mode that could not be learnt.
        QTest::addColumn<int>("mode");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("detail");
        // Shared by the two rows that must read alike: a mode known to let the group in, and a
        // mode that is unknown.
        const QString join = QStringLiteral(
            "/dev/ttyUSB0: Permission denied. The device belongs to the group \"dialout\": join "
            "it with \"sudo usermod -aG dialout $USER\", then log out and in again.");
        QTest::newRow("root:dialout 0660") << "root"
                                           << "dialout" << 0660 << UiLanguage::English << join;
        // Without a mode nothing speaks against the group, so the advice is still to join it, and
        // the text mentions no mode.
        QTest::newRow("root:dialout, mode unknown")
            << "root"
            << "dialout" << -1 << UiLanguage::English << join;
        // The group's name comes from the error and appears twice, in the sentence and in the
        // command. A text fixed to "dialout" would pass the rows above but not this one.
        QTest::newRow("root:uucp 0660")
            << "root"
            << "uucp" << 0660 << UiLanguage::English
            << "/dev/ttyUSB0: Permission denied. The device belongs to the group \"uucp\": join "
               "it with \"sudo usermod -aG uucp $USER\", then log out and in again.";
        // The group digit of 0600 is 0, so joining a group would not help and the udev rule is
        // offered. KERNEL takes the last part of the device path, ttyUSB0, while the rule's group
        // is "dialout" although the error's group is root.
        QTest::newRow("root:root 0600")
            << "root"
            << "root" << 0600 << UiLanguage::English
            << "/dev/ttyUSB0: Permission denied. The device is owned by root:root with mode "
               "0600: only root may open it, and no group gives access. A udev rule in "
               "/etc/udev/rules.d/ (KERNEL==\"ttyUSB0\", GROUP=\"dialout\", MODE=\"0660\"), then "
               "\"sudo udevadm trigger\", lets the group \"dialout\" open it; then join that "
               "group.";
        // By the mode alone this would be a case for joining, since the group digit is 6. The name
        // root overrides that: membership of root's group is not advised, and the text is that of
        // 0600 but for the mode.
        QTest::newRow("root:root 0660: joining root is no answer")
            << "root"
            << "root" << 0660 << UiLanguage::English
            << "/dev/ttyUSB0: Permission denied. The device is owned by root:root with mode "
               "0660: only root may open it, and no group gives access. A udev rule in "
               "/etc/udev/rules.d/ (KERNEL==\"ttyUSB0\", GROUP=\"dialout\", MODE=\"0660\"), then "
               "\"sudo udevadm trigger\", lets the group \"dialout\" open it; then join that "
               "group.";
        // A suitable group name is not enough: the middle digit is 0, so the rule is advised even
        // though "dialout" already owns the device. The rule's MODE is what changes matters here.
        QTest::newRow("root:dialout 0600: the group gets nothing")
            << "root"
            << "dialout" << 0600 << UiLanguage::English
            << "/dev/ttyUSB0: Permission denied. The device is owned by root:dialout with mode "
               "0600: only root may open it, and no group gives access. A udev rule in "
               "/etc/udev/rules.d/ (KERNEL==\"ttyUSB0\", GROUP=\"dialout\", MODE=\"0660\"), then "
               "\"sudo udevadm trigger\", lets the group \"dialout\" open it; then join that "
               "group.";
        // The group digit 4 is read without write. A port has to be opened for both, 4 + 2 = 6, so
        // this counts as no access for the group.
        QTest::newRow("root:dialout 0640: read only for the group")
            << "root"
            << "dialout" << 0640 << UiLanguage::English
            << "/dev/ttyUSB0: Permission denied. The device is owned by root:dialout with mode "
               "0640: only root may open it, and no group gives access. A udev rule in "
               "/etc/udev/rules.d/ (KERNEL==\"ttyUSB0\", GROUP=\"dialout\", MODE=\"0660\"), then "
               "\"sudo udevadm trigger\", lets the group \"dialout\" open it; then join that "
               "group.";
        // Root is not bound by the mode bits, so it is named beside any other owner. When the
        // owner is root itself, as above, the name stands once.
        QTest::newRow("another user's device, 0600")
            << "anna"
            << "anna" << 0600 << UiLanguage::English
            << "/dev/ttyUSB0: Permission denied. The device is owned by anna:anna with mode "
               "0600: only anna and root may open it, and no group gives access. A udev rule in "
               "/etc/udev/rules.d/ (KERNEL==\"ttyUSB0\", GROUP=\"dialout\", MODE=\"0660\"), then "
               "\"sudo udevadm trigger\", lets the group \"dialout\" open it; then join that "
               "group.";
        // The sentence and its punctuation are Chinese, with full-width colon, brackets and full
        // stop, but the system's reason, the rule and the command stay as they are, since the user
        // has to copy them.
        QTest::newRow("root:root 0600, Chinese")
            << "root"
            << "root" << 0600 << UiLanguage::Chinese
            << QString::fromUtf8(
                   "/dev/ttyUSB0：Permission denied。该设备属于 root:root，权限 0600：只有 root "
                   "可以打开它，加入用户组也无济于事。要让用户组“dialout”使用它，可在 "
                   "/etc/udev/rules.d/ 中写一条 udev 规则（KERNEL==\"ttyUSB0\", "
                   "GROUP=\"dialout\", MODE=\"0660\"），运行“sudo udevadm trigger”，再加入该组。");
        // With neither owner nor group known there is no group to join and nothing to say about
        // who may open the device, so the text falls back to a general request.
        QTest::newRow("group unknown")
            << ""
            << "" << -1 << UiLanguage::English
            << "/dev/ttyUSB0: Permission denied. Ask for the right to use the device.";
        QTest::newRow("root:dialout 0660, Chinese")
            << "root"
            << "dialout" << 0660 << UiLanguage::Chinese
            << QString::fromUtf8("/dev/ttyUSB0：Permission denied。该设备属于用户组“dialout”：用"
                                 "“sudo usermod -aG dialout $USER”加入该组，然后注销并重新登录。");
        // Group root rules out joining even when the mode is unknown. The clause about the mode is
        // then left out: "anna:root" is followed directly by who may open the device, where the
        // 0600 row has the mode in between.
        QTest::newRow("another user's device in root's group, mode unknown, Chinese")
            << "anna"
            << "root" << -1 << UiLanguage::Chinese
            << QString::fromUtf8(
                   "/dev/ttyUSB0：Permission denied。该设备属于 anna:root：只有 anna 和 root "
                   "可以打开它，加入用户组也无济于事。要让用户组“dialout”使用它，可在 "
                   "/etc/udev/rules.d/ 中写一条 udev 规则（KERNEL==\"ttyUSB0\", "
                   "GROUP=\"dialout\", MODE=\"0660\"），运行“sudo udevadm trigger”，再加入该组。");
        QTest::newRow("group unknown, Chinese")
            << ""
            << "" << -1 << UiLanguage::Chinese
            << QString::fromUtf8(
                   "/dev/ttyUSB0：Permission denied。请向管理员申请该设备的访问权限。");
    }
    void permissionAdvice() {
        QFETCH(QString, owner);
        QFETCH(QString, group);
        QFETCH(int, mode);
        QFETCH(UiLanguage, language);
        QFETCH(QString, detail);
        // A new error for each row, so nothing carries over from the row before. Fields not set
        // here keep the values that PortOpenError starts with.
        PortOpenError error;
        error.What = PortOpenError::Kind::PermissionDenied;
        // The expected texts spell out this path and the reason below, and the rule's KERNEL value
        // follows from the path, so a change here has to be made in the rows as well.
        error.Device = QStringLiteral("/dev/ttyUSB0");
        error.Reason = QStringLiteral("Permission denied");
        error.Owner = owner;
        error.Group = group;
        error.Mode = mode;
        QCOMPARE(PortOpenDetail(error, language), detail);
    }

    // Kind and refused setting travel as int and are cast back to their enums in otherFailures().
    void otherFailures_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("refused");
        QTest::addColumn<qint64>("holder");
        QTest::addColumn<UiLanguage>("language");
        QTest::addColumn<QString>("detail");
        using K = PortOpenError::Kind;
        const QString device = QStringLiteral("/dev/ttyUSB0");
        const int none = int(LineSetting::None);
        // Takes the enums as they are and does the casts and the UTF-8 decoding in one place; the
        // streaming order must stay that of the columns above.
        const auto row = [&](const char* name, K kind, const QString& path, const char* reason,
                             LineSetting refused, qint64 holder, UiLanguage language,
                             const char* detail) {
            QTest::newRow(name) << int(kind) << path << QString::fromUtf8(reason) << int(refused)
                                << holder << language << QString::fromUtf8(detail);
        };
        // Kind None gives an empty text although a device is set. The zero is written qint64(0)
        // because Qt Test checks a streamed cell against its column's type, and a plain 0 would be
        // an int.
        QTest::newRow("nothing failed")
            << int(K::None) << device << "" << none << qint64(0) << UiLanguage::Chinese << "";
        // No device path exists for a number missing from the list, so the text has no "device:"
        // in front.
        row("no such port", K::NoDevice, QString(), "", LineSetting::None, 0, UiLanguage::English,
            "The port list has no port of that number.");
        row("no such port, Chinese", K::NoDevice, QString(), "", LineSetting::None, 0,
            UiLanguage::Chinese, "端口表中没有该编号的串口。");
        // An empty reason is replaced by a general phrase, so that the colon after the device is
        // not left with nothing behind it.
        row("no reason", K::Other, device, "", LineSetting::None, 0, UiLanguage::English,
            "/dev/ttyUSB0: it did not open.");
        row("no reason, Chinese", K::Other, device, "", LineSetting::None, 0, UiLanguage::Chinese,
            "/dev/ttyUSB0：无法打开。");
        // A reason that already ends in a full stop gets no second one: "Busy." stays "Busy.",
        // whereas "Permission denied" above has one added.
        row("a reason with its full stop", K::Other, device, "Busy.", LineSetting::None, 0,
            UiLanguage::English, "/dev/ttyUSB0: Busy.");
        row("a Chinese reason with its full stop", K::Other, device, "忙。", LineSetting::None, 0,
            UiLanguage::Chinese, "/dev/ttyUSB0：忙。");
        // A holder's process number other than 0 makes the statement definite and is quoted in it.
        // The system's reason comes first, as a sentence of its own.
        row("held by a program", K::InUse, device, "Device or resource busy", LineSetting::None,
            4711, UiLanguage::English,
            "/dev/ttyUSB0: Device or resource busy. Another program (PID 4711) is using the "
            "port.");
        row("held by a program, Chinese", K::InUse, device, "Device or resource busy",
            LineSetting::None, 4711, UiLanguage::Chinese,
            "/dev/ttyUSB0：Device or resource busy。另一个程序（PID 4711）正在使用该串口。");
        // Holder 0 means that the process is not known, so "is using" weakens to "may be using".
        row("held, no lock file", K::InUse, device, "", LineSetting::None, 0, UiLanguage::English,
            "/dev/ttyUSB0: it did not open. Another program may be using the port.");
        row("held, no lock file, Chinese", K::InUse, device, "", LineSetting::None, 0,
            UiLanguage::Chinese, "/dev/ttyUSB0：无法打开。可能有其他程序正在使用该串口。");
        // The row passes just which setting was refused; the value 4800 is supplied on the other
        // side of the call. The same holds for 8 data bits, no parity and 1 stop bit below, so
        // these rows change if the line settings do.
        row("baud rate refused", K::SettingRefused, device, "", LineSetting::BaudRate, 0,
            UiLanguage::English, "/dev/ttyUSB0: refused the setting \"4800 baud\".");
        row("baud rate refused, Chinese", K::SettingRefused, device, "", LineSetting::BaudRate, 0,
            UiLanguage::Chinese, "/dev/ttyUSB0：不接受“4800波特”设置。");
        // Here the reason follows the setting after a colon, within the same sentence, instead of
        // standing directly behind the device.
        row("data bits refused, with the reason", K::SettingRefused, device, "Invalid argument",
            LineSetting::DataBits, 0, UiLanguage::English,
            "/dev/ttyUSB0: refused the setting \"8 data bits\": Invalid argument.");
        row("data bits refused, with the reason, Chinese", K::SettingRefused, device,
            "Invalid argument", LineSetting::DataBits, 0, UiLanguage::Chinese,
            "/dev/ttyUSB0：不接受“8位数据”设置：Invalid argument。");
        row("parity refused, Chinese", K::SettingRefused, device, "", LineSetting::Parity, 0,
            UiLanguage::Chinese, "/dev/ttyUSB0：不接受“无校验”设置。");
        row("stop bits refused, Chinese", K::SettingRefused, device, "", LineSetting::StopBits, 0,
            UiLanguage::Chinese, "/dev/ttyUSB0：不接受“1位停止位”设置。");
        // A refusal that does not say which setting still gives a full sentence, with a general
        // word in the setting's place.
        row("a setting unnamed", K::SettingRefused, device, "", LineSetting::None, 0,
            UiLanguage::English, "/dev/ttyUSB0: refused the setting \"line\".");
        row("a setting unnamed, Chinese", K::SettingRefused, device, "", LineSetting::None, 0,
            UiLanguage::Chinese, "/dev/ttyUSB0：不接受“通讯”设置。");
    }
    void otherFailures() {
        QFETCH(int, kind);
        QFETCH(QString, device);
        QFETCH(QString, reason);
        QFETCH(int, refused);
        QFETCH(qint64, holder);
        QFETCH(UiLanguage, language);
        QFETCH(QString, detail);
        // Owner, Group and Mode are left alone, as these rows concern failures other than a
        // refused permission.
        PortOpenError error;
        error.What = PortOpenError::Kind(kind);
        error.Device = device;
        error.Reason = reason;
        error.Refused = LineSetting(refused);
        error.HolderPid = holder;
        QCOMPARE(PortOpenDetail(error, language), detail);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc file has to be
// included after the class because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(PortOpenDetailTest)
#include "tst_protocol_port_open_detail.moc"
