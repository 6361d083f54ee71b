#pragma once

#include <QString>

// Beside the card number list while it holds another number than the module answers to.
namespace CardNumberTexts {

inline QString ModuleCard(int language, int moduleCard) {
    return language == 1 ? QString::fromUtf8("（模块现为%1号卡）").arg(moduleCard)
                         : QStringLiteral("(the module is card %1)").arg(moduleCard);
}

// The note's tool tip, and what a screen reader says of the list.
inline QString ChosenNotYetTaken(int language, int moduleCard, int chosen) {
    return language == 1 ? QString::fromUtf8("模块现为%1号卡；修改模块卡号后改为%2。")
                               .arg(moduleCard)
                               .arg(chosen)
                         : QStringLiteral("The module is card %1; the card number change sets %2.")
                               .arg(moduleCard)
                               .arg(chosen);
}

} // namespace CardNumberTexts
