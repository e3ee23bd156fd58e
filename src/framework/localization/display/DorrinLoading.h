#pragma once
#include <memory>

#include "framework/Template/IDestroyable.h"
#include "runtime/display/MovieClip.h"

namespace framework {

// A loader's two placed logos, "logo" (the publisher's) and "logodorrin": the one that does not
// belong to the portal type is hidden when it is made. Without "logodorrin" the whole art hides.
class DorrinLoading : public rt::MovieClip, public IDestroyable {
public:
    explicit DorrinLoading(std::shared_ptr<const rt::Timeline> timeline);
    void destroy() override {}
};

}  // namespace framework
