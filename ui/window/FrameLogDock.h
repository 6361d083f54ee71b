#pragma once

#include <vector>

#include <QDockWidget>

#include "model/UiLanguage.h"
#include "protocol/CoreEvents.h"

class Core;
class FrameLogModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTimer;

// The frame log: every frame that the core writes or reads, one row each, in a dock of the
// main window. Whether it is open is remembered from one run to the next.
class FrameLogDock : public QDockWidget {
    Q_OBJECT
public:
    FrameLogDock(Core& core, QWidget* parent);
    ~FrameLogDock() override;

    void ApplyTexts(UiLanguage language);
    // The model, with every frame that has arrived so far in it.
    FrameLogModel& Model() {
        Flush();
        return *model_;
    }
    // The rows that the card filter lets through, as lines of the given format.
    QStringList VisibleLines(bool csv);

    // How long the frames of a burst gather before they are shown.
    static constexpr int kFlushMs = 50;

signals:
    // A note for the window's status bar.
    void StatusNote(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static void RememberOpen(bool open);
    void Arrived(const FrameEvent& event);
    // The frames that arrived since the last flush go into the model together.
    void Flush();
    void FilterChanged(const QString& text);
    void FocusFilter();
    // Each header as wide as its caption at least, in whichever language it is in.
    void SizeColumns();
    // The row of the model as a line of the saved log.
    QString LogLine(int row, bool csv) const;
    void CopyRows();
    void SaveLog();

    FrameLogModel* model_;
    QSortFilterProxyModel* filter_;
    QTableView* table_;
    QLabel* cardLabel_;
    QLineEdit* cardFilter_;
    QPushButton* clear_;
    QPushButton* copy_;
    QPushButton* save_;
    UiLanguage language_ = UiLanguage::Chinese;
    std::vector<FrameEvent> pending_;
    QTimer* flushTimer_;
    bool following_ = true; // the view keeps the newest row in sight
};
