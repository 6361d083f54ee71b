#pragma once

#include <QHash>

#include "protocol/FrameTexts.h"

class ExchangeEngine;
class ModuleTable;
class QLabel;
class QWidget;

// The frame text labels of the pages: found once by their objectNames, written from the core's
// frame texts. The previews are rebuilt from the current record after an edit, unless an
// answer is being shown right now.
class FrameLabels {
public:
    FrameLabels(ModuleTable& table, const ExchangeEngine& engine);

    // Looks up the labels; runs once the window's widgets exist.
    void FindLabels(QWidget& window);

    void Apply(const LabelTexts& texts);
    bool IsShown(LabelId label) const;
    LabelShown Shown() const;
    QString Text(LabelId label) const;

    // RenderInfoFrame, RenderChannelFrames and RenderNoOperateFrames with the write code: what a
    // send of the current record would write.
    void ShowInfoPreview();
    void ShowChannelPreview();
    void ShowNoOperatePreview();

private:
    ModuleTable& table_;
    const ExchangeEngine& engine_;
    QHash<int, QLabel*> labels_;
};
