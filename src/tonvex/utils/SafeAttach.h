#pragma once
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace tonvex {

// Art made by name during play, where a symbol the library lacks must not end the frame: the
// symbol as a clip, or an empty clip and one log line per missing name.
class SafeAttach {
public:
    static std::shared_ptr<rt::MovieClip> clip(const std::string& name);

    SafeAttach() = delete;
};

}  // namespace tonvex
