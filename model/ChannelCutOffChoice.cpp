/*
 * Turns a wanted cut-off frequency into two captions and a divisor code, and later turns the
 * chosen option back into the code to store. The filter type selects the frequency limits and the
 * divisor step, so both calls need the same one.
 */
#include "model/ChannelCutOffChoice.h"

#include <cmath>

#include "model/InputRules.h"
#include "model/NumberFormat.h"

namespace {

constexpr int kFilter150k = 4;
// From this divisor on both options show the lowest frequency.
constexpr int kLowestFrequencyCode = 65534;

} // namespace

double TopFrequency(int filterType) {
    return FrequencyLimits(filterType).Highest;
}

CutOffOffer CutOffOfferFor(double frequency, int filterType, UiLanguage language) {
    CutOffOffer offer;
    FrequencyCheck check = FrequencyCheck::Within;
    if (std::isfinite(frequency))
        check = CheckFrequency(frequency, FrequencyLimits(filterType));
    else
        check = FrequencyCheck::TooHigh;
    // Code stays 0 and Valid false here, so the captions must not be taken for a choice.
    if (check != FrequencyCheck::Within) {
        offer.Captions.fill(FrequencyCheckText(check, language));
        return offer;
    }
    const DivisorChoice divisor =
        filterType == kFilter150k ? DivisorFor150k(frequency) : DivisorFor100k(frequency);
    // Both captions are empty in this case.
    if (!divisor.Changed)
        return offer;
    offer.Captions = {NumberFormat::Frequency(divisor.Upper),
                      NumberFormat::Frequency(divisor.Lower)};
    offer.Code = divisor.Code;
    offer.Valid = true;
    return offer;
}

int CutOffForOption(int code, int option, int filterType) {
    // Code 100 with option 1 gives 102, or 101 for filter type 4; stopping at 65534 keeps the
    // result within 65535.
    if (option != 1 || code >= kLowestFrequencyCode)
        return code;
    return code + (filterType == kFilter150k ? 1 : 2);
}
