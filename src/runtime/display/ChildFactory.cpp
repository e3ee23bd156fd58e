/*
 * Makes a timeline's child by calling the stored function if there is one, otherwise by asking the
 * library for the symbol.
 */
#include "runtime/display/ChildFactory.h"

#include <stdexcept>

#include "runtime/display/Library.h"

namespace rt {

DisplayObjectPtr ChildFactory::create() const {
    DisplayObjectPtr made = fn_ ? (*fn_)() : Library::create(symbol_);
    if (!made)
        throw std::runtime_error("timeline child factory made nothing" +
                                 (symbol_.empty() ? std::string() : ": " + symbol_));
    return made;
}

}  // namespace rt
