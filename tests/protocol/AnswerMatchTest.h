#pragma once

#include <QObject>

// Which frames are an exchange's answer: another block's, another card's or another request's
// whole answer is passed over while the answer is still awaited; a short or malformed one, or a
// request's own bytes coming back, is rejected. Bytes in front of the answer's start do not count
// towards its length, at the poll tick and at line rate alike.
class AnswerMatchTest : public QObject {
    Q_OBJECT
private slots:
    void framesBeforeTheAnswer_data();
    void framesBeforeTheAnswer();
    void countedFromItsStart_data();
    void countedFromItsStart();
};
