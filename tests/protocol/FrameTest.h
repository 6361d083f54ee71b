/*
 * Declares the frame tests; each _data slot supplies the rows of its namesake.
 */
#pragma once

#include <QObject>

// Frame building, acceptance and rendering.
class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void buildsRequests_data();
    void buildsRequests();
    void acceptance_data();
    void acceptance();
    void rendersSevenBytes();
    void rendersFiftyFiveBytesAsFourLines();
};
