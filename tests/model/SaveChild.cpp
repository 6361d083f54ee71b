// The process that the kill-during-save test kills: saves one of two records over the file it
// is given, saying on stdout just before the save starts and once it has returned, then waits
// to be killed. A third argument "nobody" makes it drop to that user first, so that a folder
// it may not write to refuses it even when the test runs as root.
#include <cstdio>
#include <cstring>

#include <pwd.h>
#include <unistd.h>

#include <QString>

#include "model/ConfigFile.h"
#include "model/ModuleTable.h"
#include "model/TypeCatalogue.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4)
        return 2;
    if (argc == 4) {
        const passwd* user = ::getpwnam(argv[3]);
        if (user == nullptr || ::setgid(user->pw_gid) != 0 || ::setuid(user->pw_uid) != 0)
            return 3;
    }
    ModuleTable table;
    table.InitialiseModules();
    ModuleRecord& record = table.Current();
    if (std::strcmp(argv[2], "new") == 0) {
        // Changes all over the image, so that a file mixed of both images shows.
        SetModelType(record, 3);
        record.SerialNumber = 0x4321;
        for (ChannelRecord& channel : record.Channels) {
            channel.Balance = 777;
            channel.CalibrationGain.fill(15000);
            channel.Unit = MakeTextField(QStringLiteral("kN"));
        }
    }
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    const ConfigWriteResult result = WriteConfigFile(QString::fromLocal8Bit(argv[1]), record);
    std::fputs(result.Written ? "saved\n" : "failed\n", stdout);
    std::fflush(stdout);
    for (;;)
        ::pause();
}
