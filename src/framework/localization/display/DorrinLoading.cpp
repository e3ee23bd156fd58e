/*
 * Picks between two logo children by portal type while the clip is being built, logging a child
 * that is absent instead of failing.
 */
#include "framework/localization/display/DorrinLoading.h"

#include "framework/localization/CountryInfo.h"
#include "framework/localization/PortalType.h"
#include "quillet/utils/debug/Trace.h"

namespace framework {

DorrinLoading::DorrinLoading(std::shared_ptr<const rt::Timeline> timeline)
    : rt::MovieClip(std::move(timeline)) {
    if (CountryInfo::Instance().portal() == PortalType::PORTAL_TYPE_DORRIN) {
        if (auto logo = getChildByName("logo")) {
            logo->setVisible(false);
        } else {
            quillet::Trace("||error||", "logo not in DorrinLoading");
        }
        // On this portal a missing "logo" is only logged; the clip stays visible, unlike in the
        // branch below.
        return;
    }
    if (auto other = getChildByName("logodorrin")) {
        other->setVisible(false);
    } else {
        quillet::Trace("||error||", "logodorrin not in DorrinLoading");
        setVisible(false);
    }
}

}  // namespace framework
