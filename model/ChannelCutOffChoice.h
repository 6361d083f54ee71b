#pragma once

#include <array>

#include "model/UiLanguage.h"
#include <QString>

// The two cut-off frequencies that a module's divisor can give near a wanted frequency, as the
// cut-off text box and the frequency dialog offer them. No widgets.

// The highest cut-off of a filter type in Hz.
double TopFrequency(int filterType);

struct CutOffOffer {
    // Option 0: the frequency of the divisor (not below the wanted one); option 1: that of the
    // next larger divisor. Outside the filter's limits both read the limit text instead.
    std::array<QString, 2> Captions;
    int Code = 0;       // the divisor of option 0
    bool Valid = false; // the captions are frequencies and Code belongs to them
};

// The offer for a wanted frequency under a filter type: the 150 kHz divisors for filter type 4,
// the 100 kHz ones otherwise.
CutOffOffer CutOffOfferFor(double frequency, int filterType, UiLanguage language);

// The CutOff that stores option 0 or 1 of an offer's code: the divisor of the frequency the
// option shows, that is the next larger divisor for option 1 (code + 2 with the 100 kHz
// divisors, code + 1 with the 150 kHz ones), except at the lowest frequency where both options
// show the same divisor.
int CutOffForOption(int code, int option, int filterType);
