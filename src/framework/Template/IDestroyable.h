#pragma once

namespace framework {

// The teardown contract of the framework's components: release listeners, children and
// references. A second call does nothing more.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void destroy() = 0;
};

}  // namespace framework
