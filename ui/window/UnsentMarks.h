#pragma once

#include <QObject>

#include "model/UnsentFields.h"

class GridControl;
class InfoPanel;
class ModuleTable;
class UnsentEdits;
class QWidget;

// Marks what the current module does not hold yet: the cells of the channel, non-operate and
// calibration grids and the boxes of the information page whose values a send has still to
// take there, each bold on a tinted background with the note "not sent" as its tool tip.
class UnsentMarks : public QObject {
    Q_OBJECT
public:
    UnsentMarks(const ModuleTable& table, const UnsentEdits& edits, GridControl& channels,
                GridControl& noOperate, GridControl& calibration, InfoPanel& info,
                QObject* parent = nullptr);

    // What is unsent, or what the boxes show, may have changed.
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString ChannelMark(int row, int col) const;
    QString NoOperateMark(int row, int col) const;
    QString CalibrationMark(int row, int col) const;
    void MarkBox(QWidget* box, bool marked) const;
    QString Note() const;

    const ModuleTable& table_;
    const UnsentEdits& edits_;
    GridControl& channels_;
    GridControl& noOperate_;
    GridControl& calibration_;
    InfoPanel& info_;
    UnsentFields unsent_;
    bool remarking_ = false;
};
