/*
 * Keeps two constant tables, one of controls and one of text labels, that pair each id with the
 * name of its widget. Row n holds the id whose value is n, so a lookup by id is a plain array
 * index without a search. Compile-time checks hold the tables to that order and length, and a row
 * moved or dropped stops the build. The accessors hand out views and references into static
 * storage, which stay valid for the whole run and copy nothing.
 */
#include "protocol/ControlTable.h"

#include <array>

namespace {

// The busy lock in the order the window lists it.
constexpr std::array kControls = {
    ControlEntry{ControlId::cmdBeckon, "cmdBeckon", true},
    ControlEntry{ControlId::cmdFrame1Receive, "cmdFrame1Receive", true},
    ControlEntry{ControlId::cmdFrame1Send, "cmdFrame1Send", true},
    ControlEntry{ControlId::cmdFrame2Receive, "cmdFrame2Receive", true},
    ControlEntry{ControlId::cmdFrame2Send, "cmdFrame2Send", true},
    ControlEntry{ControlId::cmdFrame3Receive, "cmdFrame3Receive", true},
    ControlEntry{ControlId::cmdFrame3Send, "cmdFrame3Send", true},
    ControlEntry{ControlId::cmdModuleInfoReceive, "cmdModuleInfoReceive", true},
    ControlEntry{ControlId::cmdModuleInfoSend, "cmdModuleInfoSend", true},
    ControlEntry{ControlId::cmdNoOperateReceive_0, "cmdNoOperateReceive_0", true},
    ControlEntry{ControlId::cmdNoOperateReceive_1, "cmdNoOperateReceive_1", true},
    ControlEntry{ControlId::cmdNoOperateSend_0, "cmdNoOperateSend_0", true},
    ControlEntry{ControlId::cmdNoOperateSend_1, "cmdNoOperateSend_1", true},
    ControlEntry{ControlId::cmdReceive_0, "cmdReceive_0", true},
    ControlEntry{ControlId::cmdReceive_1, "cmdReceive_1", true},
    ControlEntry{ControlId::cmdSend_0, "cmdSend_0", true},
    ControlEntry{ControlId::cmdSend_1, "cmdSend_1", true},
    ControlEntry{ControlId::cmdBalance, "cmdBalance", true},
    ControlEntry{ControlId::lblModule_11, "lblModule_11", true},
    ControlEntry{ControlId::cmbModuleIndex, "cmbModuleIndex", true},
    ControlEntry{ControlId::TabStrip1, "TabStrip1", false},
    ControlEntry{ControlId::Frame1, "Frame1", false},
    ControlEntry{ControlId::Frame2, "Frame2", false},
    ControlEntry{ControlId::Frame3, "Frame3", false},
    ControlEntry{ControlId::Frame6, "Frame6", false},
    ControlEntry{ControlId::ProgressBarModule, "ProgressBarModule", false},
    ControlEntry{ControlId::MnuOperate_Balance, "MnuOperate_Balance", false},
    ControlEntry{ControlId::MnuOperate_Read, "MnuOperate_Read", false},
    ControlEntry{ControlId::MnuOperate_Send, "MnuOperate_Send", false},
};

// Labels take no part in the busy lock, so their rows carry no flag. The order must follow the
// values of LabelId, as above.
constexpr std::array kLabels = {
    LabelEntry{LabelId::lblModuleString, "lblModuleString"},
    LabelEntry{LabelId::lblModuleReturnString, "lblModuleReturnString"},
    LabelEntry{LabelId::lblModuleOperateString_0, "lblModuleOperateString_0"},
    LabelEntry{LabelId::lblModuleOperateString_1, "lblModuleOperateString_1"},
    LabelEntry{LabelId::lblModuleOperateString_2, "lblModuleOperateString_2"},
    LabelEntry{LabelId::lblModuleOperateString_3, "lblModuleOperateString_3"},
    LabelEntry{LabelId::lblModuleOperateReturnString_0, "lblModuleOperateReturnString_0"},
    LabelEntry{LabelId::lblModuleOperateReturnString_1, "lblModuleOperateReturnString_1"},
    LabelEntry{LabelId::lblModuleOperateReturnString_2, "lblModuleOperateReturnString_2"},
    LabelEntry{LabelId::lblModuleOperateReturnString_3, "lblModuleOperateReturnString_3"},
    LabelEntry{LabelId::lblModuleNoOperateString_0, "lblModuleNoOperateString_0"},
    LabelEntry{LabelId::lblModuleNoOperateString_1, "lblModuleNoOperateString_1"},
    LabelEntry{LabelId::lblModuleNoOperateString_2, "lblModuleNoOperateString_2"},
    LabelEntry{LabelId::lblModuleNoOperateString_3, "lblModuleNoOperateString_3"},
    LabelEntry{LabelId::lblModuleNoOperateReturnString_0, "lblModuleNoOperateReturnString_0"},
    LabelEntry{LabelId::lblModuleNoOperateReturnString_1, "lblModuleNoOperateReturnString_1"},
    LabelEntry{LabelId::lblModuleNoOperateReturnString_2, "lblModuleNoOperateReturnString_2"},
    LabelEntry{LabelId::lblModuleNoOperateReturnString_3, "lblModuleNoOperateReturnString_3"},
};

// Every id has its row, at the position of its value.
constexpr bool RowsInIdOrder() {
    // Evaluated by the compiler alone. cmdBeckon has value 0 and cmdFrame1Receive value 1; with
    // their two rows swapped, i = 0 would meet id 1 and the result would be false.
    for (size_t i = 0; i < kControls.size(); ++i) {
        if (size_t(kControls[i].Id) != i)
            return false;
    }
    for (size_t i = 0; i < kLabels.size(); ++i) {
        if (size_t(kLabels[i].Id) != i)
            return false;
    }
    return true;
}
static_assert(RowsInIdOrder());
// The order check walks only the rows present, so it would pass a table cut short at its end; the
// length is compared with the last id for that reason. Here 29 rows meet a last value of 28. An id
// added after MnuOperate_Send needs its row and must take that name's place here.
static_assert(kControls.size() == size_t(ControlId::MnuOperate_Send) + 1);
// The same for the labels: 18 rows, last value 17.
static_assert(kLabels.size() == size_t(LabelId::lblModuleNoOperateReturnString_3) + 1);

} // namespace

std::span<const ControlEntry> Controls() {
    return kControls;
}

const ControlEntry& ControlEntryOf(ControlId id) {
    // The index is not checked at run time, so the id must be one of the declared values.
    return kControls[size_t(id)];
}

std::span<const LabelEntry> Labels() {
    return kLabels;
}
