#pragma once

#include "model/UiLanguage.h"
#include <QObject>

class ExchangeEngine;
class QAction;
class QMenu;

// The window's line-rate setting: a checkable entry at the end of a menu, remembered from one
// run to the next and off on a fresh install. Checked, the engine takes each answer as soon as
// it is complete instead of at the protocol's next poll tick.
class LineRateSetting : public QObject {
    Q_OBJECT
public:
    LineRateSetting(QMenu& menu, ExchangeEngine& engine, QObject* parent);

    void ApplyTexts(UiLanguage language);
    QAction* Action() const { return action_; }

private:
    void Take(bool on);

    ExchangeEngine& engine_;
    QAction* action_;
};
