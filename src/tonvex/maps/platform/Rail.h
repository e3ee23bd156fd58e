#pragma once
#include <memory>
#include <vector>

#include "tonvex/maps/platform/AbstractPlatForm.h"

namespace tonvex {

// A rail piece: no art and no entry in its cell; it only takes its cell's position and joins
// the rail list, whose order is the order in which a mine cart visits the pieces. Kinds 3, 4,
// 5, 6, 9, 10, 11 and 12 are corners; any other kind starts no turn.
class Rail : public AbstractPlatForm {
public:
    using RailList = std::vector<std::shared_ptr<Rail>>;

    Rail(const std::shared_ptr<Game>& run, int railNum = 0);
    static std::shared_ptr<Rail> create(const std::shared_ptr<Game>& run, int x, int y,
                                        int railNum = 0);

    void init(int x, int y) override;
    int railNum() const { return railNum_; }

    // The list the carts share: pieces appended later join their path; a list put in its place
    // later does not.
    static const std::shared_ptr<RailList>& railArr() { return railArr_; }
    static void railArr(std::shared_ptr<RailList> list) { railArr_ = std::move(list); }
    static void addRailArr(const std::shared_ptr<Rail>& rail) { railArr_->push_back(rail); }

protected:
    void addMap(int, int) override {}
    void setMc() override {}

private:
    int railNum_;
    static inline std::shared_ptr<RailList> railArr_ = std::make_shared<RailList>();
};

}  // namespace tonvex
