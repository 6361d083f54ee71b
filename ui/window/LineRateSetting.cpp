/*
 * Ties one checkable menu entry to the engine and the saved settings: the constructor restores the
 * state, and each later toggle goes to both.
 */
#include "ui/window/LineRateSetting.h"

#include <QAction>
#include <QMenu>

#include "protocol/ExchangeEngine.h"
#include "ui/texts/LineRateTexts.h"
#include "ui/window/WindowSettings.h"

LineRateSetting::LineRateSetting(QMenu& menu, ExchangeEngine& engine, QObject* parent)
    : QObject(parent), engine_(engine) {
    menu.addSeparator()->setObjectName(QStringLiteral("MnuOperate_S3"));
    action_ = menu.addAction(QString());
    action_->setObjectName(QStringLiteral("MnuOperate_LineRate"));
    action_->setCheckable(true);
    action_->setChecked(WindowSettings::Value(WindowSettings::kLineRate, false).toBool());
    // The signal is not connected yet, so the restored state is handed over here, and nothing is
    // written back at start-up.
    Take(action_->isChecked());
    connect(action_, &QAction::toggled, this, [this](bool on) {
        Take(on);
        WindowSettings::SetValue(WindowSettings::kLineRate, on);
    });
}

void LineRateSetting::Take(bool on) {
    engine_.SetLineRate(on);
}

// The entry is created with an empty text and stays blank until this is called.
void LineRateSetting::ApplyTexts(UiLanguage language) {
    action_->setText(LineRateTexts::MnuOperate_LineRate.In(language));
    action_->setStatusTip(LineRateTexts::StatusTip.In(language));
    action_->setToolTip(LineRateTexts::StatusTip.In(language));
}
