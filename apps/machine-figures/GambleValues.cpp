/*
 * Builds the fixed table afresh on each call; both expected returns come to exactly 1.
 */
#include "apps/machine-figures/GambleValues.h"

std::vector<GambleValue> GambleValues::doubleUp() {
    return {{"colour", 2, 1.0 / 2}, {"suit", 4, 1.0 / 4}};
}
