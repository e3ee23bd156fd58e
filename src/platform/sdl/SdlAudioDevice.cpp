/*
 * Plays PCM buffers through SDL_mixer channels and reports the end of each voice on the main loop.
 * A started sound is wrapped as a WAV image, converted by the mixer into a cached chunk, and
 * recorded both by voice id and in its channel's queue. The mixer's callback posts just a channel
 * number; the loop later matches it to the oldest voice queued there and runs that voice's
 * finished callback. A generation counter, raised on opening and closing, lets late posts from an
 * earlier device be dropped.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/system/Log.h"
#include "runtime/system/MainLoop.h"

namespace sdl {

namespace {

// Writes the low byte first whatever the host's byte order: 0x1234 in 2 bytes becomes 34 12.
void putLe(std::vector<Uint8>& out, Uint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<Uint8>(value >> (8 * i)));
}

// A RIFF/WAVE image of `pcm` from `startFrame`, which SDL_mixer converts to the device format.
std::vector<Uint8> wavImage(const rt::PcmBuffer& pcm, std::size_t startFrame) {
    const Uint32 channels = static_cast<Uint32>(pcm.channels);
    // Stereo with 1000 frames from frame 200 gives 800 * 2 * 2 = 3200 bytes. startFrame must not
    // exceed frames(), or the unsigned subtraction wraps; play rules that out before it asks for a
    // chunk.
    const Uint32 dataBytes =
        static_cast<Uint32>((pcm.frames() - startFrame) * channels * sizeof(std::int16_t));
    std::vector<Uint8> out;
    out.reserve(44 + dataBytes);
    for (char c : std::string_view("RIFF")) out.push_back(static_cast<Uint8>(c));
    // The RIFF size leaves out its own 8 leading bytes, so the 44-byte header counts as 36.
    putLe(out, 36 + dataBytes, 4);
    for (char c : std::string_view("WAVEfmt ")) out.push_back(static_cast<Uint8>(c));
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // integer PCM
    putLe(out, channels, 2);
    putLe(out, static_cast<Uint32>(pcm.rate), 4);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    putLe(out, static_cast<Uint32>(pcm.rate) * channels * 2, 4);
    putLe(out, channels * 2, 2);
    putLe(out, 16, 2);
    for (char c : std::string_view("data")) out.push_back(static_cast<Uint8>(c));
    putLe(out, dataBytes, 4);
    // Samples are interleaved, so frame 200 of a stereo buffer begins at sample 400.
    for (std::size_t i = startFrame * channels; i < pcm.samples.size(); ++i)
        putLe(out, static_cast<Uint16>(pcm.samples[i]), 2);
    return out;
}

}  // namespace

// Does not own the device. Posted closures look it up when they run, so they neither keep a device
// alive nor reach a destroyed one.
SdlAudioDevice* SdlAudioDevice::current_ = nullptr;
// Atomic because the mixer's callback reads it on the audio thread while the main thread raises
// it.
std::atomic<unsigned> SdlAudioDevice::generation_{0};

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::open(int frequency, int channels) {
    if (current_) {
        rt::Log::write("audio device already open");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        rt::Log::write(std::string("no audio device: ") + SDL_GetError());
        return nullptr;
    }
    // The 2 is stereo output and 1024 the buffer length in sample frames; the `channels` parameter
    // counts mixing channels instead.
    if (Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        rt::Log::write(std::string("no audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer answers with the number it really allocated, and started_ gets one queue for each
    // of those.
    channels = Mix_AllocateChannels(std::max(1, channels));
    auto device = std::make_shared<SdlAudioDevice>(Token{}, channels);
    current_ = device.get();
    ++generation_;
    Mix_ChannelFinished(&SdlAudioDevice::onChannelFinished);
    return device;
}

SdlAudioDevice::SdlAudioDevice(Token, int channels)
    : started_(static_cast<std::size_t>(channels)) {}

// Halting comes before freeing, so no channel still reads a chunk, and chunks are freed while the
// mixer is open. Finished callbacks of voices still playing are not run.
SdlAudioDevice::~SdlAudioDevice() {
    ++generation_;  // ends posted by the halt below belong to no device
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (current_ == this) current_ = nullptr;
}

void SdlAudioDevice::onChannelFinished(int channel) {
    unsigned generation = generation_.load();
    // The generation is captured when the channel ends, not when the closure runs, so deliver can
    // tell that the device has changed in between.
    rt::MainLoop::instance().post([generation, channel] { deliver(generation, channel); });
}

// Pops one voice for each reported end. If voice 5 is stopped on channel 3 and voice 8 starts
// there before the loop runs, the queue is 5, 8; the first end takes 5 and the next takes 8.
void SdlAudioDevice::deliver(unsigned generation, int channel) {
    SdlAudioDevice* self = current_;
    if (!self || generation != generation_.load() || channel < 0 ||
        static_cast<std::size_t>(channel) >= self->started_.size())
        return;
    auto& queue = self->started_[static_cast<std::size_t>(channel)];
    if (queue.empty()) return;
    VoiceId voice = queue.front();
    queue.pop_front();
    self->complete(voice);
}

void SdlAudioDevice::complete(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;  // stopped
    // The entry is moved out and erased before the call, so the callback may itself start or stop
    // voices.
    Finished done = std::move(it->second.finished);
    voices_.erase(it);
    if (done) done();
}

// The key includes the start frame, so one sound started at two offsets yields two chunks. Chunks
// stay cached until the device is destroyed.
Mix_Chunk* SdlAudioDevice::chunkFor(const std::shared_ptr<const rt::PcmBuffer>& pcm,
                                    std::size_t startFrame) {
    auto key = std::make_pair(pcm.get(), startFrame);
    auto it = chunks_.find(key);
    if (it != chunks_.end()) return it->second.chunk;
    std::vector<Uint8> wav = wavImage(*pcm, startFrame);
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // The 1 makes the mixer close `rw`, on failure too. The chunk has its own memory, so `wav` can
    // go when this method returns.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        rt::Log::write("sound " + pcm->name + " cannot be converted: " + Mix_GetError());
        return nullptr;
    }
    chunks_.emplace(key, CachedChunk{pcm, chunk});
    return chunk;
}

std::optional<rt::AudioDevice::VoiceId> SdlAudioDevice::play(
    std::shared_ptr<const rt::PcmBuffer> pcm, double startMs, int plays, Finished finished) {
    if (!pcm) return std::nullopt;
    std::size_t startFrame = pcm->frameAt(startMs);
    VoiceId voice = next_++;
    if (startFrame >= pcm->frames()) {
        // Nothing left to play: the sound ends at once, on the next turn of the loop.
        voices_.emplace(voice, Voice{-1, std::move(finished)});
        unsigned generation = generation_.load();
        rt::MainLoop::instance().post([generation, voice] {
            if (current_ && generation == generation_.load()) current_->complete(voice);
        });
        return voice;
    }
    Mix_Chunk* chunk = chunkFor(pcm, startFrame);
    if (!chunk) return std::nullopt;
    // -1 picks a free channel. The last argument counts repeats after the first pass: 3 plays give
    // 2, and 0 or 1 play gives 0.
    int channel = Mix_PlayChannel(-1, chunk, std::max(1, plays) - 1);
    if (channel < 0 || static_cast<std::size_t>(channel) >= started_.size()) return std::nullopt;
    // Even a sound that has already ended is queued in time, because its end is delivered by a
    // later turn of the main loop.
    started_[static_cast<std::size_t>(channel)].push_back(voice);
    voices_.emplace(voice, Voice{channel, std::move(finished)});
    return voice;
}

// Erasing the voice drops its finished callback. Its queue entry stays until the channel's end is
// delivered; complete then finds no voice and does nothing.
void SdlAudioDevice::stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    int channel = it->second.channel;
    voices_.erase(it);
    // The voice on that channel is ours only when it is the newest start there; an older voice
    // has already ended and the channel may be playing someone else.
    if (channel >= 0) {
        const auto& queue = started_[static_cast<std::size_t>(channel)];
        if (!queue.empty() && queue.back() == voice) Mix_HaltChannel(channel);
    }
}

void SdlAudioDevice::setMasterVolume(double volume) {
    Mix_MasterVolume(static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

}  // namespace sdl
