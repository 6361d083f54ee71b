#pragma once

#include <functional>

#include <QObject>

class QLineEdit;
class QString;

// The key filter of a number box: the digits and backspace, or with decimals also one decimal
// point (never a digit in front of a leading minus). Keys that type no character (arrows,
// Delete, Enter) and shortcuts pass; text that an input method commits is checked the same way.
class ChannelKeyFilter : public QObject {
    Q_OBJECT
public:
    // `decimal` says, at each key, whether the box takes decimals now.
    ChannelKeyFilter(QLineEdit& box, std::function<bool()> decimal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Passes(int key) const;

    QLineEdit& box_;
    std::function<bool()> decimal_;
};

// Whether the filter passes `key` typed into a box holding `text`, with the caret and selection
// given; `decimal` as above.
bool ChannelKeyPasses(int key, bool decimal, const QString& text, int caret, int selection);

// Gives `box` the filter of a number box that always takes decimals.
void DecimalNumberKeys(QLineEdit& box);
