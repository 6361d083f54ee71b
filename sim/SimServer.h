#pragma once

#include <memory>
#include <vector>

#include <QFile>
#include <QObject>
#include <QSocketNotifier>
#include <QTextStream>

#include "sim/PseudoTerminal.h"
#include "sim/RequestAssembler.h"
#include "sim/SimBus.h"
#include "sim/SimOptions.h"

// Serves each configured bus on its own pseudo-terminal: reads requests from the master side,
// plays the bus's answer schedule back on timers, and logs both. POSIX only.
class SimServer : public QObject {
    Q_OBJECT
public:
    explicit SimServer(QObject* parent = nullptr);
    ~SimServer() override;

    // Opens the pseudo-terminals and links; false with error set when one cannot be made.
    bool Start(const SimOptions& options, QString& error);
    // The slave device of each bus, in the order of the options.
    QStringList DevicePaths() const;

private:
    struct Served {
        int number = 0; // counted from 1, for the log
        SimBus bus;
        PseudoTerminal pty;
        RequestAssembler assembler;
        std::unique_ptr<QSocketNotifier> notifier;
        QString link;
    };
    void OnReadable(Served& served);
    void Vanish(Served& served);
    void Log(const Served& served, const QString& text);

    std::vector<std::unique_ptr<Served>> buses_;
    QFile logFile_;
    QTextStream log_;
};
