#pragma once

#include <deque>
#include <functional>
#include <vector>

#include <QAbstractTableModel>

#include "model/UiLanguage.h"
#include "protocol/CoreEvents.h"

// The frames of the frame log, the newest last, at most Capacity of them: a frame that arrives
// at the limit pushes the oldest out. Appending touches one row at each end and no other, so a
// view redraws only what it shows, however long the log is. The command and verdict cells are
// in the window's language; the lines that the dock copies and saves are made from the frames,
// in English.
class FrameLogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Time, Port, Card, Direction, Command, Bytes, Verdict, ColumnCount };
    static constexpr int Capacity = 10000;

    explicit FrameLogModel(QObject* parent = nullptr);

    void SetLanguage(UiLanguage language);
    // What the port column shows for a port number; the number itself until this is set.
    void SetPortNames(std::function<QString(int16_t)> portName) { portName_ = std::move(portName); }
    QString PortName(int16_t port) const;
    void Append(const FrameEvent& event);
    // Several frames at once: one insertion, and at most one removal, for all of them.
    void Append(std::vector<FrameEvent> events);
    void Clear();
    const FrameEvent& At(int row) const { return frames_[size_t(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::deque<FrameEvent> frames_;
    // Of the headers and of the command and verdict cells; the dock gives the window's.
    UiLanguage language_ = UiLanguage::English;
    std::function<QString(int16_t)> portName_;
};
