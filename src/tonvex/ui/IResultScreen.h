#pragma once

namespace tonvex {

// The run totals a level result screen shows, which the screen manager hands to the game-over
// screen: total for one player, onePTotal and twoPTotal for two.
class IResultScreen {
public:
    virtual ~IResultScreen() = default;
    virtual int total() const = 0;
    virtual int onePTotal() const = 0;
    virtual int twoPTotal() const = 0;
};

}  // namespace tonvex
