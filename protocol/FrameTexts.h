#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "protocol/CoreEvents.h"
#include "protocol/WindowInterface.h"

struct ModuleRecord;

// The frame texts that the pages show, as pure functions of a record or of the bytes of a
// frame: the previews of what a send would write, the text of a request as it goes out, and the
// texts of an accepted answer. Whoever shows them (the window, a test's recorder) applies them.

struct LabelText {
    LabelId Label;
    QString Text;
};
using LabelTexts = std::vector<LabelText>;

// Whether a label is shown now; the balance writes into the one of a pair in sight.
using LabelShown = std::function<bool(LabelId)>;

// The information frame of `record` with `code` (0x12 for the preview, 0x40.. for an answer's
// text): the beckon and the write go to every module, the others to the card number. Empty
// when the serial number fits no frame.
QString InfoFrameText(const ModuleRecord& record, uint8_t code);

// The frames of channel groups 1-4 and 5-8 with `code`, in their send labels. A group with a
// value that no frame can carry is left out: its label keeps its text.
LabelTexts ChannelFrameTexts(const ModuleRecord& record, uint8_t code);
// The same for the non-operate groups.
LabelTexts NoOperateFrameTexts(const ModuleRecord& record, uint8_t code);

// The text of a request about to go out, in the label of its kind; none for the calibration
// blocks, which show no request.
LabelTexts RequestTexts(const QByteArray& request, const LabelShown& shown);

// The texts that an accepted answer shows: a group's answer and the balance's as their frames
// came, in the one return label of their own; the module information rebuilt from the record it
// was stored into.
LabelTexts AnswerTexts(const ModuleRecord& record, const FrameEvent& answer,
                       const LabelShown& shown);
