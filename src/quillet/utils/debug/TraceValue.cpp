/*
 * Hands number formatting to the runtime, which keeps its header out of TraceValue.h.
 */
#include "quillet/utils/debug/TraceValue.h"

#include "runtime/utils/Numbers.h"

namespace quillet {

std::string TraceValue::numberText(double n) {
    return rt::numberToString(n);
}

}  // namespace quillet
