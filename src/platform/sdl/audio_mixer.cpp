/*
 * Keeps one voice for each open channel of the sound service and plays it through SDL_mixer. Each
 * update compares the service's channels with the held voices: voices whose channel is gone are
 * ended, new channels are started, then volume and pause are passed on. Chunks decoded from files
 * are shared through a cache stamped with the update count, while a track's chunk belongs to its
 * voice. The mixer must be updated regularly, since ending voices and ageing the cache happen
 * nowhere else while it lives.
 */
#include "platform/sdl/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/platform.h"

namespace platform::sdl {

namespace {

constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kFirstMixChannels = 16;

// Appends the lowest byte first, as WAV wants it whatever the machine's own order: 0x0102 in two
// bytes becomes 02, 01.
void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Decoded sound as the mixer takes it: a WAV in memory, which it converts to the device's
// rate and channels as it does files.
Mix_Chunk* chunkOf(const Pcm& pcm) {
    if (pcm.rate <= 0 || pcm.channels <= 0 || pcm.samples.size() > (1u << 30)) return nullptr;
    const auto data = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(pcm.rate);
    const auto channels = static_cast<std::uint32_t>(pcm.channels);
    std::string wav = "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
    // data chunk's head make 36. With 100 samples, data is 200 and the size 236.
    put(wav, 36 + data, 4);
    wav += "WAVEfmt ";
    put(wav, 16, 4);
    put(wav, 1, 2);  // PCM
    put(wav, channels, 2);
    put(wav, rate, 4);
    put(wav, rate * channels * 2, 4);
    put(wav, channels * 2, 2);
    put(wav, 16, 2);
    wav += "data";
    put(wav, data, 4);
    for (std::int16_t s : pcm.samples) put(wav, static_cast<std::uint16_t>(s), 2);
    // The mixer decodes into a buffer of its own, so the local string may go when the function
    // returns. The final 1 has the mixer close the reader.
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

}  // namespace

std::unique_ptr<AudioMixer> AudioMixer::open(Platform& platform) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform.log.warning(std::string("no sound: SDL audio does not start: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        platform.log.warning(std::string("no sound: the audio device does not open: ") +
                             Mix_GetError());
        // Undoes what was started so far, so that a failed open leaves no audio subsystem running.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kFirstMixChannels);
    return std::unique_ptr<AudioMixer>(new AudioMixer(platform));
}

AudioMixer::~AudioMixer() {
    // Voices are halted before the cached chunks they play are freed, and both come before the
    // device closes.
    for (auto& [id, voice] : voices_) end(voice);
    for (auto& [file, decoded] : decoded_)
        if (decoded.chunk) Mix_FreeChunk(decoded.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::update() {
    ++update_;
    std::vector<SoundChannelState> channels = platform_.sounds.channels();
    std::set<Sounds::Channel> open;
    for (const SoundChannelState& c : channels) open.insert(c.id);
    // Ended voices go first, so the mixer channels they held are free for the sounds started below
    // in the same update.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (open.count(it->first)) {
            ++it;
            continue;
        }
        end(it->second);
        it = voices_.erase(it);
    }
    for (const SoundChannelState& c : channels) {
        auto it = voices_.find(c.id);
        // A silent voice is stored as well, so a sound that could not start is not tried again at
        // each update while its channel stays open.
        if (it == voices_.end()) it = voices_.emplace(c.id, start(c)).first;
        Voice& voice = it->second;
        if (voice.mix_channel < 0) continue;
        Mix_Volume(voice.mix_channel,
                   static_cast<int>(std::lround(std::clamp(c.volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
        // A voice starts out unpaused, so a channel that opens paused is paused here in the same
        // update that started it.
        if (c.paused != voice.paused) {
            if (c.paused)
                Mix_Pause(voice.mix_channel);
            else
                Mix_Resume(voice.mix_channel);
            voice.paused = c.paused;
        }
        if (auto decoded = decoded_.find(voice.file); decoded != decoded_.end())
            decoded->second.used = update_;
    }
    // Runs after the playing files were stamped with the current update, so none of those can be
    // dropped.
    forgetUnused();
}

int AudioMixer::playing() const {
    // Counts over all mixer channels; a paused one still counts as playing.
    return Mix_Playing(-1);
}

void AudioMixer::end(Voice& voice) {
    // Halting comes before freeing, as the mixer may still be reading the chunk. A chunk from the
    // cache is left alone, since other voices may share it.
    if (voice.mix_channel >= 0) Mix_HaltChannel(voice.mix_channel);
    if (voice.own_chunk && voice.chunk) Mix_FreeChunk(voice.chunk);
    voice = {};
}

AudioMixer::Voice AudioMixer::start(const SoundChannelState& channel) {
    Voice voice;
    if (channel.track) {
        const Pcm* pcm = channel.track->pcm();
        voice.chunk = pcm ? chunkOf(*pcm) : nullptr;
        voice.own_chunk = true;
    } else if (std::string file = platform_.media.soundFileFound(channel.name); !file.empty()) {
        voice.chunk = chunkFor(file);
        voice.file = file;
    }
    if (!voice.chunk) return voice;
    int mix_channel = freeMixChannel();
    // The volume first: the first samples mixed are already at the channel's loudness.
    Mix_Volume(mix_channel, static_cast<int>(std::lround(std::clamp(channel.volume, 0.0, 1.0) *
                                                         MIX_MAX_VOLUME)));
    voice.mix_channel = Mix_PlayChannel(mix_channel, voice.chunk, 0);
    if (voice.mix_channel < 0)
        platform_.log.warning("sound " + channel.name + " does not play: " + Mix_GetError());
    return voice;
}

Mix_Chunk* AudioMixer::chunkFor(const std::string& file) {
    auto it = decoded_.find(file);
    if (it != decoded_.end()) {
        it->second.used = update_;
        return it->second.chunk;
    }
    std::string path = platform_.data.resolve(file).string();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) platform_.log.error(path + ": the sound does not decode: " + Mix_GetError());
    // A failed decode is stored as null, which keeps later starts from decoding and logging again
    // until the entry is forgotten.
    decoded_[file] = {chunk, update_};
    return chunk;
}

// A mixer channel that none of the voices holds, allocating more when all are taken (one
// that finished on its own is still held: its sound channel may not have ended yet).
int AudioMixer::freeMixChannel() {
    std::set<int> held;
    for (const auto& [id, voice] : voices_)
        if (voice.mix_channel >= 0) held.insert(voice.mix_channel);
    // An argument of -1 asks for the count without changing it. With 16 channels all held, the
    // count becomes 32 and channel 16, the first new one, is returned.
    int count = Mix_AllocateChannels(-1);
    for (int i = 0; i < count; ++i)
        if (!held.count(i)) return i;
    Mix_AllocateChannels(count * 2);
    return count;
}

void AudioMixer::forgetUnused() {
    for (auto it = decoded_.begin(); it != decoded_.end();) {
        // A file last used at update 100 is still kept at 700 and goes at 701.
        if (update_ - it->second.used <= kKeepUpdates) {
            ++it;
            continue;
        }
        // A file that did not decode is forgotten too, so a mended file plays again.
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        it = decoded_.erase(it);
    }
}

}  // namespace platform::sdl
