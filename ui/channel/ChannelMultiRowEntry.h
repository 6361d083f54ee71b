#pragma once

#include <optional>

#include <QObject>
#include <QString>

class ChannelEditorHost;
class QLabel;
class QWidget;
struct ChannelEditorWidgets;

// A typed value for several selected rows of one column at once: the input box for whole numbers
// and reference values, frmFrequence for the cut-off.
class ChannelMultiRowEntry : public QObject {
    Q_OBJECT
public:
    ChannelMultiRowEntry(ChannelEditorHost& grid, const ChannelEditorWidgets& widgets);

    // A click on the balance or an adjustment column.
    void WholeNumbers();
    // A click on the gauge factor, sensitivity or range column.
    void ReferenceValues();
    // A click on the cut-off column of a filter with divisors.
    void CutOff();

private:
    bool SeveralRows() const;
    void PrepareEditorRow(bool referenceCaption);
    // The input box's answer, trimmed; empty when cancelled.
    QString AskInputBox(const QString& defaultAnswer);
    void CollapseSelection();
    // "Input data error.", with what the column's text box takes; nothing is stored.
    void Refuse(int column);

    ChannelEditorHost& grid_;
    QWidget* frame_;
    QLabel* caption_;
};
