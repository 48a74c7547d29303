#include "platform/audio/AudioClip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <fstream>
#include <iterator>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
[[maybe_unused]] const bool clipLoaderRegistered = [] {
    Assets::RegisterLoader<AudioClip>([](const std::string& path) { return AudioClip::Load(Assets::FullPath(path)); });
    return true;
}();
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) throw AssetError(fullPath + ": cannot open the audio clip");
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto clip = FromWav(std::move(bytes), fullPath);
    clip->set_path(fullPath);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::vector<unsigned char> wav, const std::string& name) {
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length))
        throw AssetError(name + ": not a readable WAV clip (" + SDL_GetError() + ")");
    SDL_FreeWAV(buffer);
    int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format.format) / 8) * format.channels;
    if (frameBytes <= 0 || format.freq <= 0) throw AssetError(name + ": WAV clip has no sample format");
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->wav_ = std::move(wav);
    clip->name_ = name;
    clip->frequency_ = format.freq;
    clip->channels_ = format.channels;
    clip->samples_ = static_cast<int>(length / static_cast<Uint32>(frameBytes));
    clip->length_ = static_cast<float>(clip->samples_) / static_cast<float>(format.freq);
    return clip;
}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

Mix_Chunk* AudioClip::chunk() {
    int gen = AudioDevice::generation();
    if (chunk_ && chunkGeneration_ == gen) return chunk_;
    if (chunk_) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(wav_.data(), static_cast<int>(wav_.size()));
    chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    chunkGeneration_ = gen;
    if (!chunk_) Log::Error(name_ + ": the mixer cannot take this clip (" + Mix_GetError() + ")");
    return chunk_;
}

}  // namespace platform
