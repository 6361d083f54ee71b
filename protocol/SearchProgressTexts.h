#pragma once

#include "model/LanguageText.h"
#include "model/UiLanguage.h"

#include <QString>

// What the search's progress bar says of where the search is: the card number probed on a port,
// then the module being read and how far.
namespace SearchProgressTexts {

// "ttyUSB0: card 7 of 17": the probe's place among the card numbers of its port.
inline QString Probing(UiLanguage language, const QString& port, int probe, int probes) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "%1: card %2 of %3", "")}
        .In(language)
        .arg(port)
        .arg(probe)
        .arg(probes);
}

// "reading card 5 RX-830: 3/17": the exchange going out among those of the module's read.
inline QString Reading(UiLanguage language, int card, const QString& model, int exchange,
                       int planned) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "reading card %1 %2: %3/%4", "")}
        .In(language)
        .arg(card)
        .arg(model)
        .arg(exchange)
        .arg(planned);
}

} // namespace SearchProgressTexts
