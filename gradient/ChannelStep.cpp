/*
 * Works out the gain once at construction, so each AddTo only adds and rounds.
 */
#include "ChannelStep.h"

// The quotient is rounded before lineSize scales it; multiplying first could give a different
// gain.
TExactChannelStep::TExactChannelStep(std::int32_t byteDifference, std::int32_t bandLength,
                                     std::int32_t lineSize)
    : gain_(ExtendedProduct(ExtendedQuotient(byteDifference, bandLength), lineSize)) {}

TReal48 TExactChannelStep::AddTo(TReal48 value) const {
    return RoundToReal48(ExtendedSum(ToExtended(value), gain_));
}
