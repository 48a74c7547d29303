#pragma once
// A sound loaded from a WAV file. Its length is known without an audio device; the mixer's copy is
// made when a device first plays it. A plain PCM file is known by its chunk headers alone, and
// its samples are read only then.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Asset.h"

struct Mix_Chunk;

namespace platform {

class AudioClip : public Asset {
public:
    // Throws AssetError naming the file when it is missing or not a readable WAV.
    static std::shared_ptr<AudioClip> Load(const std::string& fullPath);
    // A WAV held in memory; `name` is used in error messages.
    static std::shared_ptr<AudioClip> FromWav(std::vector<unsigned char> wav, const std::string& name);
    ~AudioClip() override;

    float length() const { return length_; }  // seconds
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return samples_; }  // per channel

    // The mixer's chunk for the current device; nullptr without one.
    Mix_Chunk* chunk();

private:
    AudioClip() = default;
    void setFormat(int frequency, int channels, int samples);
    bool readFile();
    std::vector<unsigned char> wav_;
    std::string file_;  // where wav_ is still to be read from; empty once read or when made in memory
    std::string name_;
    float length_ = 0;
    int frequency_ = 0, channels_ = 0, samples_ = 0;
    Mix_Chunk* chunk_ = nullptr;
    int chunkGeneration_ = 0;
};

}  // namespace platform
