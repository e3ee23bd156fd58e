#include "runtime/media/SoundLibrary.h"

#include <stdexcept>

namespace rt {

std::map<std::string, std::shared_ptr<const PcmBuffer>>& SoundLibrary::sounds() {
    static std::map<std::string, std::shared_ptr<const PcmBuffer>> s;
    return s;
}

void SoundLibrary::registerPcm(const std::string& name, std::vector<std::int16_t> samples,
                               int channels, int rate) {
    if (channels != 1 && channels != 2)
        throw std::invalid_argument("sound " + name + ": channel count must be 1 or 2");
    if (rate <= 0) throw std::invalid_argument("sound " + name + ": sample rate must be positive");
    if (samples.size() % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument("sound " + name + ": samples are not whole frames");
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->name = name;
    pcm->samples = std::move(samples);
    pcm->channels = channels;
    pcm->rate = rate;
    sounds()[name] = std::move(pcm);
}

std::shared_ptr<const PcmBuffer> SoundLibrary::find(const std::string& name) {
    auto it = sounds().find(name);
    return it == sounds().end() ? nullptr : it->second;
}

std::vector<std::string> SoundLibrary::names() {
    std::vector<std::string> out;
    for (const auto& [name, pcm] : sounds()) out.push_back(name);
    return out;
}

void SoundLibrary::clear() {
    sounds().clear();
}

}  // namespace rt
