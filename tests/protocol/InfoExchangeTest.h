#pragma once

#include <QObject>

// The module information block: requests, answers, the frame shown, the card number change.
class InfoExchangeTest : public QObject {
    Q_OBJECT
private slots:
    void writeFrameOfTheExample();
    void answerIdentifiesModel_data();
    void answerIdentifiesModel();
    void serialBytes_data();
    void serialBytes();
    void blockOneIsRejected();
    void passThroughBytes();
    void otherCardAnswersRead();
    void beckonTakesWholeModule();
    void previewWaitsWhileShowingResponse();
    void cardNumberChange_data();
    void cardNumberChange();
    void cardNumberFollowsTheAnswer_data();
    void cardNumberFollowsTheAnswer();
};
