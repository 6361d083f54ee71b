/*
 * Finds the window's labels by object name and then reads and writes them by id. FindLabels must
 * run once the labels exist; before that, Apply changes nothing and the queries report hidden and
 * empty. The previews build write frames from the table's current record and hold back while the
 * engine is showing a response.
 */
#include "ui/pages/FrameLabels.h"

#include <QLabel>
#include <QWidget>

#include "model/ModuleTable.h"
#include "protocol/ControlTable.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/Frame.h"

FrameLabels::FrameLabels(ModuleTable& table, const ExchangeEngine& engine)
    : table_(table), engine_(engine) {}

void FrameLabels::FindLabels(QWidget& window) {
    for (const LabelEntry& entry : Labels()) {
        QLabel* label = window.findChild<QLabel*>(QString::fromLatin1(entry.ObjectName));
        // A missing label ends the program at once, where Apply would later skip it silently.
        if (!label)
            qFatal("The window has no label named %s", entry.ObjectName);
        labels_.insert(int(entry.Id), label);
    }
}

void FrameLabels::Apply(const LabelTexts& texts) {
    for (const LabelText& text : texts) {
        if (QLabel* label = labels_.value(int(text.Label)))
            label->setText(text.Text);
    }
}

bool FrameLabels::IsShown(LabelId label) const {
    const QLabel* widget = labels_.value(int(label));
    // isHidden reads the label's own flag, so a label on a page out of sight can still count as
    // shown.
    return widget && !widget->isHidden();
}

LabelShown FrameLabels::Shown() const {
    // Captures `this`, so the returned function must not outlive this object.
    return [this](LabelId label) { return IsShown(label); };
}

QString FrameLabels::Text(LabelId label) const {
    const QLabel* widget = labels_.value(int(label));
    return widget ? widget->text() : QString();
}

void FrameLabels::ShowInfoPreview() {
    if (!engine_.ShowingResponse())
        Apply({{LabelId::lblModuleString, InfoFrameText(table_.Current(), FrameCode::Write)}});
}

void FrameLabels::ShowChannelPreview() {
    if (!engine_.ShowingResponse())
        Apply(ChannelFrameTexts(table_.Current(), FrameCode::Write));
}

void FrameLabels::ShowNoOperatePreview() {
    if (!engine_.ShowingResponse())
        Apply(NoOperateFrameTexts(table_.Current(), FrameCode::Write));
}
