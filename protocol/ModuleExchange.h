#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

#include "protocol/CoreEvents.h"
#include "protocol/ExchangeEngine.h"

struct ModuleRecord;

// A request built from a record, or the text of the "Error" message that says why there is none.
struct PreparedRequest {
    std::optional<QByteArray> Frame;
    QString Fault;

    static PreparedRequest Of(QByteArray frame) { return {std::move(frame), {}}; }
    static PreparedRequest Refused(QString fault) { return {std::nullopt, std::move(fault)}; }
};

// What the exchange classes share. Each one is the engine's handler for the answers of its
// kind, and each starts its exchanges with the same steps: the engine's start steps with the
// exchange's page frame, the request built from the target record ("Error" and the exchange
// failed when it cannot be), then the request sent to the record's port, whose failure to open
// says "Open COM port fail." under the exchange's own title. A derived class keeps its requests
// and its answers.
class ModuleExchange {
public:
    ModuleExchange(const ModuleExchange&) = delete;
    ModuleExchange& operator=(const ModuleExchange&) = delete;
    virtual ~ModuleExchange() = default;

protected:
    using RequestBuilder = std::function<PreparedRequest(const ModuleRecord& record)>;

    // Registers the handler of the answers of `operation`: HandleAnswer.
    ModuleExchange(ExchangeEngine& engine, ExchangeEngine::OperationKind operation,
                   ControlId pageFrame);

    // The whole start of an exchange of command `code`; true when the request went out.
    // `showText` false: the request's text is shown nowhere.
    bool Start(uint8_t code, const RequestBuilder& build, const QString& openFailureTitle,
               bool showText = true);
    // The engine's start steps alone, for an exchange that sends in a way of its own.
    bool Begin(uint8_t code);

    // Checks an answer of this kind and, when it takes it, stores it.
    virtual FrameVerdict HandleAnswer(const QByteArray& candidate, uint8_t responseCode) = 0;

    ExchangeEngine& engine_;

private:
    const ExchangeEngine::OperationKind operation_;
    const ControlId pageFrame_;
};
