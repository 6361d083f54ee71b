#pragma once

#include "protocol/Frame.h"

// Why an answer of the non-operate or calibration blocks was not stored. Every fault looks the
// same to the user ("Return data fail."); the kinds are kept apart for the callers' tests.
enum class AnswerFault {
    None,
    Rejected,      // a common acceptance step failed; Check says which
    NotWhole,      // N is not 51: a short frame would store zeros for what it does not carry
    OutsideTables, // a block whose channels lie beyond the tables, or of the other kind
};

struct AppliedAnswer {
    AnswerFault Fault = AnswerFault::Rejected;
    Rejection Check = Rejection::NoFrame;

    bool Accepted() const { return Fault == AnswerFault::None; }
};
