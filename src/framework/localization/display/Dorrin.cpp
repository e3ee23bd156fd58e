/*
 * Sets its own visibility from the current portal type; nothing here looks at it again.
 */
#include "framework/localization/display/Dorrin.h"

#include "framework/localization/CountryInfo.h"
#include "framework/localization/PortalType.h"

namespace framework {

Dorrin::Dorrin() {
    setVisible(CountryInfo::Instance().portal() == PortalType::PORTAL_TYPE_DORRIN);
}

}  // namespace framework
