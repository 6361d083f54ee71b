#pragma once

class ExchangeEngine;
class InfoExchange;

// The read-everything batch (cmdFrame3Receive): a composite command that keeps the command
// buttons locked across its exchanges and stops at the first failure. For now it reads the
// module information; the channel, non-operate and calibration groups join it later.
class ReadAllBatch {
public:
    ReadAllBatch(ExchangeEngine& engine, InfoExchange& info);

    // Runs the batch; true when every exchange succeeded.
    bool Run();

private:
    ExchangeEngine& engine_;
    InfoExchange& info_;
};
