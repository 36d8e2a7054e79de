#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>

#include "engine/audio/WavFile.h"
#include "engine/base/FatalError.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr size_t VOICE_COUNT = 48;
constexpr float MIN_PITCH = 0.01f;
// OpenAL caps a source's gain at 1 but not the listener's, so sources are turned down by this much and
// the listener up.
constexpr float HEADROOM = 8;
// A one-shot that started less than this many samples (20 ms at 44.1 kHz) ago is one with a new start of
// the same clip.
constexpr ALint TWIN_SAMPLES = 882;
constexpr size_t SAME_CLIP_VOICES = 3;
// A stretch of 12 ms: short enough that a blow is heard with the frame that shows it.
constexpr Uint16 SPEAKER_FRAMES = 512;

ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// Even a mono clip becomes a stereo buffer. Those go straight to the speakers, where a mono buffer would
// be placed in a room and come out at a level that depends on the device.
ALuint Upload(WavFile wav) {
    if (wav.channels == 1) {
        std::vector<int16_t> both;
        both.reserve(wav.samples.size() * 2);
        for (const int16_t sample : wav.samples) {
            both.insert(both.end(), 2, sample);
        }
        wav.samples = std::move(both);
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto size = static_cast<ALsizei>(wav.samples.size() * sizeof(int16_t));
    alBufferData(buffer, AL_FORMAT_STEREO16, wav.samples.data(), size, wav.sampleRate);
    return buffer;
}

} // namespace

// Everything is mixed on a loopback device, so that the bus limiter can act on the sum: for the speakers,
// SDL asks for each stretch from its own thread.
struct Mixer::Device {
    static std::unique_ptr<Mixer> OpenMixer() {
        ALCdevice* handle = alcLoopbackOpenDeviceSOFT(nullptr);
        if (!handle) {
            return nullptr;
        }
        auto device = std::make_unique<Device>();
        device->handle = handle;
        // Our own limiter takes the sum as it is, above full scale too.
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     LOOPBACK_RATE,
                                     ALC_OUTPUT_LIMITER_SOFT,
                                     ALC_FALSE,
                                     ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     0};
        device->context = alcCreateContext(handle, attributes);
        if (!device->context || !alcMakeContextCurrent(device->context)) {
            return nullptr;
        }
        return std::unique_ptr<Mixer>(new Mixer(std::move(device)));
    }

    bool OpenSpeakers() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        hasAudioSystem = true;
        const SDL_AudioSpec wanted{.freq = LOOPBACK_RATE,
                                   .format = AUDIO_F32SYS,
                                   .channels = 2,
                                   .samples = SPEAKER_FRAMES,
                                   .callback = FillSpeakers,
                                   .userdata = this};
        speakers = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (speakers == 0) {
            return false;
        }
        SDL_PauseAudioDevice(speakers, 0);
        return true;
    }

    ~Device() {
        if (speakers != 0) {
            SDL_CloseAudioDevice(speakers);
        }
        if (hasAudioSystem) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        alcCloseDevice(handle);
    }

    void Render(std::span<float> stereo) {
        alcRenderSamplesSOFT(handle, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
        limiter.Process(stereo);
    }

    static void FillSpeakers(void* device, Uint8* stream, int bytes) {
        static_cast<Device*>(device)->Render(
            {reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    bool hasAudioSystem = false;
    SDL_AudioDeviceID speakers = 0;
    BusLimiter limiter{LOOPBACK_RATE};
};

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
    std::unique_ptr<Mixer> mixer = Device::OpenMixer();
    return mixer && mixer->device->OpenSpeakers() ? std::move(mixer) : nullptr;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
    return Device::OpenMixer();
}

Mixer::Mixer(std::unique_ptr<Device> device) : device(std::move(device)), voices(VOICE_COUNT) {
    for (Voice& voice : voices) {
        alGenSources(1, &voice.source);
        alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    SetVolume(1);
}

Mixer::~Mixer() {
    for (const Voice& voice : voices) {
        alDeleteSources(1, &voice.source);
    }
    for (const auto& [name, buffer] : buffers) {
        alDeleteBuffers(1, &buffer);
    }
}

Mixer::VoiceId Mixer::Start(const AudioClip& clip, const Playback& playback) {
    const ALuint buffer = BufferOf(clip);
    if (buffer == 0) {
        if (startObserver) {
            startObserver(clip, playback, NO_VOICE);
        }
        return NO_VOICE;
    }
    if (Voice* twin = JustStarted(buffer, playback)) {
        twin->playback.gain = std::max(twin->playback.gain, playback.gain);
        Apply(*twin);
        if (startObserver) {
            startObserver(clip, playback, twin->id);
        }
        return NO_VOICE;
    }
    if (!playback.loop) {
        MakeRoomFor(buffer);
    }
    Voice& voice = LeastNeededVoice();
    voice.id = ++lastId;
    voice.playback = playback;
    alSourceRewind(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(voice);
    if (startObserver) {
        startObserver(clip, playback, voice.id);
    }
    return voice.id;
}

void Mixer::Adjust(VoiceId id, const Playback& playback) {
    if (Voice* voice = Find(id)) {
        voice->playback = playback;
        Apply(*voice);
    }
}

// Stopping a source in mid-wave clicks, whereas a change of gain is ramped. So it runs out in silence.
void Mixer::Stop(VoiceId id) {
    if (Voice* voice = Find(id)) {
        voice->playback.gain = 0;
        voice->playback.loop = false;
        Apply(*voice);
        voice->id = NO_VOICE;
        if (StateOf(voice->source) != AL_PLAYING) {
            alSourceStop(voice->source);
        }
    }
}

bool Mixer::HasEnded(VoiceId id) {
    const Voice* voice = Find(id);
    return !voice || StateOf(voice->source) == AL_STOPPED;
}

void Mixer::SetVolume(float volume) {
    alListenerf(AL_GAIN, std::max(volume, 0.0f) * HEADROOM);
}

void Mixer::SetPaused(bool paused) {
    isPaused = paused;
    for (const Voice& voice : voices) {
        if (voice.id != NO_VOICE) {
            Apply(voice);
        }
    }
}

std::vector<float> Mixer::Listen(float seconds) {
    const std::vector<float> both = ListenStereo(seconds);
    std::vector<float> left(both.size() / 2);
    for (size_t i = 0; i < left.size(); ++i) {
        left[i] = both[i * 2];
    }
    return left;
}

// What plays on the speakers is theirs alone: a second listener would take stretches from them. The mix is
// made in stretches of the speakers' size, since a change of gain glides over the whole of the stretch in
// which it is heard first.
std::vector<float> Mixer::ListenStereo(float seconds) {
    const auto frames = static_cast<size_t>(std::lround(seconds * LOOPBACK_RATE));
    std::vector<float> both(frames * 2);
    if (device->speakers != 0) {
        return both;
    }
    for (size_t start = 0; start < both.size(); start += SPEAKER_FRAMES * 2) {
        device->Render(
            std::span(both).subspan(start, std::min<size_t>(SPEAKER_FRAMES * 2, both.size() - start)));
    }
    return both;
}

BusLimiter::Reduction Mixer::TakeLimiting() {
    return device->speakers == 0 ? device->limiter.TakeReduction() : BusLimiter::Reduction();
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    return id != NO_VOICE && voice != voices.end() ? &*voice : nullptr;
}

bool Mixer::SoundsOneShotOf(const Voice& voice, unsigned buffer) {
    ALint playing = 0;
    alGetSourcei(voice.source, AL_BUFFER, &playing);
    const ALint state = StateOf(voice.source);
    return voice.id != NO_VOICE && !voice.playback.loop && static_cast<unsigned>(playing) == buffer &&
           (state == AL_PLAYING || state == AL_INITIAL);
}

Mixer::Voice* Mixer::JustStarted(unsigned buffer, const Playback& playback) {
    if (playback.loop) {
        return nullptr;
    }
    const auto twin = std::ranges::find_if(voices, [&](const Voice& voice) {
        ALint offset = 0;
        alGetSourcei(voice.source, AL_SAMPLE_OFFSET, &offset);
        return SoundsOneShotOf(voice, buffer) && offset < TWIN_SAMPLES;
    });
    return twin == voices.end() ? nullptr : &*twin;
}

// A clip started over and over, such as a hit for every bullet of a burst, would pile its tails up into a
// roar that buries everything else. Beyond a few, the oldest fades out for the newest.
void Mixer::MakeRoomFor(unsigned buffer) {
    std::vector<VoiceId> sounding;
    for (const Voice& voice : voices) {
        if (SoundsOneShotOf(voice, buffer)) {
            sounding.push_back(voice.id);
        }
    }
    if (sounding.size() >= SAME_CLIP_VOICES) {
        Stop(std::ranges::min(sounding));
    }
}

Mixer::Voice& Mixer::LeastNeededVoice() {
    return *std::ranges::min_element(voices, {}, [](const Voice& voice) {
        const ALint state = StateOf(voice.source);
        const bool isBusy = state == AL_PLAYING || (voice.id != NO_VOICE && state != AL_STOPPED);
        return std::tuple(isBusy, voice.playback.loop, voice.id);
    });
}

// A damaged file costs its sound, not the game.
unsigned Mixer::BufferOf(const AudioClip& clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip.Name(), 0);
    if (isNew) {
        try {
            entry->second = Upload(WavFile::Read(clip.Path()));
        } catch (const FatalError& error) {
            Log::Error("{}", error.what());
        }
    }
    return entry->second;
}

void Mixer::Apply(const Voice& voice) const {
    const Playback& playback = voice.playback;
    alSourcef(voice.source, AL_GAIN, std::max(playback.gain, 0.0f) / HEADROOM);
    alSourcef(voice.source, AL_PITCH, std::max(playback.pitch, MIN_PITCH));
    alSourcei(voice.source, AL_LOOPING, playback.loop);

    const ALint state = StateOf(voice.source);
    if (playback.paused || isPaused) {
        alSourcePause(voice.source);
    } else if (state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(voice.source);
    }
}

} // namespace engine
