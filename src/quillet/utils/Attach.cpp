/*
 * Creates library symbols by name, leaving the lookup and the check of their kind to rt::Library
 * and rt::Sound. Only bitmap data can be cached, in a list of name and data pairs that lookups
 * search from the front.
 */
#include "quillet/utils/Attach.h"

#include <stdexcept>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Sound.h"
#include "runtime/system/ServiceSlot.h"

namespace quillet {

std::shared_ptr<rt::MovieClip> Attach::getMovieClip(const std::string& name) {
    return rt::Library::createAs<rt::MovieClip>(name);
}

std::shared_ptr<rt::Sprite> Attach::getSprite(const std::string& name) {
    return rt::Library::createAs<rt::Sprite>(name);
}

std::shared_ptr<rt::DisplayObject> Attach::getDisplayObject(const std::string& name) {
    return rt::Library::create(name);
}

std::shared_ptr<rt::Sound> Attach::getSound(const std::string& name) {
    return rt::Sound::create(name);
}

std::vector<std::pair<std::string, std::shared_ptr<rt::BitmapData>>>& Attach::cache() {
    static constinit rt::ServiceSlot<
        std::vector<std::pair<std::string, std::shared_ptr<rt::BitmapData>>>>
        slot;
    return slot.get();
}

std::shared_ptr<rt::BitmapData> Attach::getBitmapData(const std::string& name, bool useCache) {
    if (useCache) {
        for (const auto& [cachedName, data] : cache())
            if (cachedName == name) return data;
    }
    auto bitmap = rt::Library::createAs<rt::Bitmap>(name);
    if (!bitmap->bitmapData() || bitmap->bitmapData()->disposed())
        throw std::runtime_error("bitmap symbol without pixels: " + name);
    // The clone separates the result from the bitmap instance, which is dropped on return. With
    // the cache on, later callers share this one object and see each other's changes.
    auto data = bitmap->bitmapData()->clone();
    if (useCache) cache().emplace_back(name, data);
    return data;
}

void Attach::clearBitmapDataCache() {
    // A caller still holding cached data finds it disposed, since the cache hands out the object
    // itself.
    for (auto& entry : cache()) entry.second->dispose();
    cache().clear();
}

}  // namespace quillet
