#pragma once

#include <QObject>

// Which frames are an exchange's answer: another block's or another card's whole answer is
// passed over while the answer is still awaited; a short or malformed one is rejected.
class AnswerMatchTest : public QObject {
    Q_OBJECT
private slots:
    void framesBeforeTheAnswer_data();
    void framesBeforeTheAnswer();
};
