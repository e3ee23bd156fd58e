#pragma once
#include <memory>

namespace rt {
class SharedObject;
}

namespace tonvex::data {

// The clothes-unlock save "tonvex4_Avatar_0.05" on the shared path "/": under "avatar", for
// each robot key "robot0".."robot5", the flags "cloth1".."cloth6" (true: unlocked).
//
// A damaged table (a robot or cloth key missing, a flag that is no boolean) reads as locked for
// what is missing; unlockAvatar creates the missing keys. Nothing is rewritten until flush.
class Cookie {
    class Guard {
        friend class Cookie;
        Guard() = default;
    };

public:
    static constexpr const char* NAME = "tonvex4_Avatar_0.05";
    static constexpr const char* KEY = "avatar";
    static constexpr int ROBOTS = 6;
    static constexpr int CLOTHES = 6;

    explicit Cookie(Guard) {}
    static Cookie& instance();

    // Opens the save and puts the all-locked table in when there is none (not written yet).
    void init();
    bool isAvatarEnable(int robot, int cloth) const;
    void unlockAvatar(int robot, int cloth);
    // Writes the save; a refused write is logged and the table stays in memory.
    void flush();
    bool checkAllUnlocked() const;
    // The save object's record; null before init or when the store was refused.
    std::shared_ptr<rt::SharedObject> data() const { return so_; }
    void del();
    void clear();

private:
    std::shared_ptr<rt::SharedObject> so_;
};

}  // namespace tonvex::data
