#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quillet/utils/QuilletUtilsVersion.h"

namespace rt {
class BitmapData;
class DisplayObject;
class MovieClip;
class Sound;
class Sprite;
}  // namespace rt

namespace quillet {

// Makes a new, independent instance of an art-library symbol from its linkage name, as the kind
// the caller needs. A name the library lacks, or a symbol of another kind, throws
// std::runtime_error naming it. The program has one library, so there is no domain to choose.
class Attach {
public:
    static std::shared_ptr<rt::MovieClip> getMovieClip(const std::string& name);
    static std::shared_ptr<rt::Sprite> getSprite(const std::string& name);
    static std::shared_ptr<rt::DisplayObject> getDisplayObject(const std::string& name);
    static std::shared_ptr<rt::Sound> getSound(const std::string& name);
    // A bitmap-data symbol: a symbol whose instance is a bitmap, copied at its size. With
    // `cache`, the first instance made for a name is kept and returned at every later call.
    static std::shared_ptr<rt::BitmapData> getBitmapData(const std::string& name,
                                                         bool cache = false);
    // Disposes every cached bitmap data and forgets them.
    static void clearBitmapDataCache();

private:
    static std::vector<std::pair<std::string, std::shared_ptr<rt::BitmapData>>>& cache();
};

}  // namespace quillet
