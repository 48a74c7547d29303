/*
 * Loads WAV clips so that format and length are known without an audio device, and makes the
 * mixer's chunk on demand. Load first tries the chunk headers; if they suffice, only the path is
 * kept and chunk() has readFile fetch the bytes later. Otherwise the whole file goes through
 * FromWav, where SDL decodes it. Either way wav_ ends up with the undecoded file bytes, from which
 * chunk() can build again whenever the device generation changes.
 */
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/core/FileBytes.h"
#include "platform/core/Log.h"
#include "platform/core/SdlLibrary.h"

namespace platform {

namespace {
// Initializing this constant registers the loader during static initialization. Nothing reads its
// value, hence the attribute.
[[maybe_unused]] const bool clipLoaderRegistered = [] {
    Assets::RegisterLoader<AudioClip>([](const std::string& path) { return AudioClip::Load(Assets::FullPath(path)); });
    return true;
}();

struct PcmFormat {
    int frequency = 0, channels = 0, samples = 0;
};

// Reads a little-endian number of up to four bytes, highest byte first: 0x44 0xAC gives 0xAC44,
// which is 44100.
uint32_t le(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// The format of a plain 8- or 16-bit PCM file whose data chunk is whole, from its chunk headers;
// false for anything else, which SDL then reads in full (and judges) as before.
bool readPlainPcm(std::ifstream& in, PcmFormat& out) {
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<uint64_t>(in.tellg());
    in.seekg(0);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::string(riff, riff + 4) != "RIFF" ||
        std::string(riff + 8, riff + 12) != "WAVE")
        return false;
    bool haveFormat = false;
    uint32_t blockAlign = 0;
    // The first chunk follows the 12-byte RIFF header. The offset has 64 bits so that adding
    // 32-bit chunk sizes cannot wrap around.
    uint64_t at = 12;
    unsigned char header[8];
    while (at + 8 <= fileSize && in.seekg(static_cast<std::streamoff>(at)) && in.read(reinterpret_cast<char*>(header), 8)) {
        const std::string id(header, header + 4);
        const uint32_t size = le(header + 4, 4);
        if (id == "fmt ") {
            unsigned char f[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(f), 16)) return false;
            const uint32_t tag = le(f, 2), channels = le(f + 2, 2), rate = le(f + 4, 4), bits = le(f + 14, 2);
            blockAlign = le(f + 12, 2);
            // Tag 1 is uncompressed PCM. The last test ties the frame size to the format, so 2
            // channels of 16 bits need 4 bytes. It also guarantees a nonzero blockAlign for the
            // division in the data branch.
            if (tag != 1 || channels < 1 || channels > 8 || rate < 1 || rate > 384000 || (bits != 8 && bits != 16) ||
                blockAlign != channels * bits / 8)
                return false;
            out.frequency = static_cast<int>(rate);
            out.channels = static_cast<int>(channels);
            haveFormat = true;
        } else if (id == "data") {
            // The format has to come before the data, the chunk must lie inside the file, and it
            // must hold whole frames. With 4-byte frames, 176400 bytes give 44100 samples per
            // channel.
            if (!haveFormat || at + 8 + size > fileSize || size % blockAlign != 0) return false;
            out.samples = static_cast<int>(size / blockAlign);
            return true;
        }
        // RIFF chunks are padded to an even length, so a chunk of 5 bytes advances by 8 + 5 + 1 =
        // 14.
        at += 8 + static_cast<uint64_t>(size) + (size & 1);
    }
    return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& fullPath) {
    if (std::string why = PlainFileProblem(fullPath); !why.empty())
        throw AssetError(fullPath + ": cannot open the audio clip (" + why + ")");
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) throw AssetError(fullPath + ": cannot open the audio clip");
    PcmFormat pcm;
    if (readPlainPcm(in, pcm)) {
        std::shared_ptr<AudioClip> clip(new AudioClip());
        clip->file_ = fullPath;
        clip->name_ = fullPath;
        clip->setFormat(pcm.frequency, pcm.channels, pcm.samples);
        clip->set_path(fullPath);
        return clip;
    }
    // The header scan may have left the stream in a failed state, in which seeking and reading do
    // nothing, so the flags are cleared before the rewind.
    in.clear();
    in.seekg(0);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto clip = FromWav(std::move(bytes), fullPath);
    clip->set_path(fullPath);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::vector<unsigned char> wav, const std::string& name) {
    std::string why;
    const SdlLibrary* sdl = SdlLibrary::Load(why);
    if (!sdl) throw AssetError(name + ": cannot read WAV clips (" + why + ")");
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = sdl->RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // The 1 makes SDL close rw, whether or not the load succeeds.
    if (!rw || !sdl->LoadWAV_RW(rw, 1, &format, &buffer, &length))
        throw AssetError(name + ": not a readable WAV clip (" + sdl->GetError() + ")");
    // The decoded samples are not kept; only the format and byte length are needed here, and the
    // length is used below.
    sdl->FreeWAV(buffer);
    int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format.format) / 8) * format.channels;
    if (frameBytes <= 0 || format.freq <= 0) throw AssetError(name + ": WAV clip has no sample format");
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->wav_ = std::move(wav);
    clip->name_ = name;
    clip->setFormat(format.freq, format.channels, static_cast<int>(length / static_cast<Uint32>(frameBytes)));
    return clip;
}

// The frequency must not be zero; both callers have checked it. 88200 samples at 44100 Hz make 2
// seconds.
void AudioClip::setFormat(int frequency, int channels, int samples) {
    frequency_ = frequency;
    channels_ = channels;
    samples_ = samples;
    length_ = static_cast<float>(samples_) / static_cast<float>(frequency_);
}

AudioClip::~AudioClip() {
    if (chunk_) MixerLibrary::loaded()->FreeChunk(chunk_);
}

// Clearing file_ marks the bytes as read, so this happens once. After a failure file_ stays set
// and the next chunk() call tries again. The preset error text serves a read that succeeds with no
// bytes.
bool AudioClip::readFile() {
    std::vector<unsigned char> bytes;
    std::string error = "the file is empty";
    if (!ReadFileBytes(file_, bytes, error)) bytes.clear();
    if (bytes.empty()) {
        Log::Error(name_ + ": cannot read the audio clip (" + error + ")");
        return false;
    }
    wav_ = std::move(bytes);
    file_.clear();
    return true;
}

Mix_Chunk* AudioClip::chunk() {
    const MixerLibrary* mix = MixerLibrary::loaded();
    if (!mix) return nullptr;
    int gen = AudioDevice::generation();
    // A chunk is reused only within the device generation it was made for.
    if (chunk_ && chunkGeneration_ == gen) return chunk_;
    if (chunk_) mix->FreeChunk(chunk_);
    // Reset before the steps that can fail, so that an early return leaves no pointer to the freed
    // chunk and a later call starts over.
    chunk_ = nullptr;
    chunkGeneration_ = gen;
    if (!file_.empty() && !readFile()) return nullptr;
    const SdlLibrary& sdl = SdlLibrary::Get();  // loaded with the mixer
    SDL_RWops* rw = sdl.RWFromConstMem(wav_.data(), static_cast<int>(wav_.size()));
    chunk_ = rw ? mix->LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk_) Log::Error(name_ + ": the mixer cannot take this clip (" + sdl.GetError() + ")");
    return chunk_;
}

}  // namespace platform
