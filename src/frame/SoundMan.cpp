/*
 * Keeps one lazily made player behind static calls that forward to it. Loading fills two separate
 * pools, one for music and one for effects, and playing looks the key up there before it touches a
 * source. Sources are reached through EnsureObject, which builds the scene object on demand, so
 * registration needs no scene. The mute flag and the key of the music last asked for outlive that
 * object and decide what unmuting starts.
 */
#include "frame/SoundMan.h"

#include "engine/core/Scene.h"
#include "frame/AudioFader.h"

std::unique_ptr<SoundMan> SoundMan::_singleton;

SoundMan& SoundMan::GetInstance() {
    if (!_singleton) _singleton.reset(new SoundMan());
    return *_singleton;
}

void SoundMan::Reset() {
    // The object goes first, because the reference to it is lost with the player.
    if (_singleton && _singleton->_object) engine::Destroy(_singleton->_object.get());
    _singleton.reset();
}

bool SoundMan::EnsureObject() {
    // An object already marked for destruction counts as gone, so a new one is built and all
    // source references are replaced together.
    if (_object && !_object->IsDestroying()) return true;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return false;
    engine::GameObject* o = scene->CreateObject("Sound");
    _object = o;
    engine::AudioSource* music = o->AddComponent<engine::AudioSource>();
    music->streamed = true;
    _sourceBgm = music;
    _sourceSeDefault = o->AddComponent<engine::AudioSource>();
    for (auto& s : _sourceSeArray)
        s = o->AddComponent<engine::AudioSource>();
    _fader = o->AddComponent<AudioFader>();
    return true;
}

engine::AudioSource* SoundMan::GetAudioSource(eType type, int channel) {
    if (!EnsureObject()) return nullptr;
    if (type == eType::Bgm) return _sourceBgm.get();
    if (channel >= 0 && channel < SE_CHANNEL) return _sourceSeArray[static_cast<size_t>(channel)].get();
    return _sourceSeDefault.get();
}

AudioFader* SoundMan::fader() {
    return EnsureObject() ? _fader.get() : nullptr;
}

const SoundMan::Data* SoundMan::FindBgm(std::string_view key) const {
    const auto it = _poolBgm.find(key);
    return it == _poolBgm.end() ? nullptr : &it->second;
}

const SoundMan::Data* SoundMan::FindSe(std::string_view key) const {
    const auto it = _poolSe.find(key);
    return it == _poolSe.end() ? nullptr : &it->second;
}

void SoundMan::Load(std::map<std::string, Data, std::less<>>& pool, const std::string& key,
                    const std::string& resName) {
    // The old entry must go first, since emplace leaves an existing key untouched. Pointers that
    // FindBgm or FindSe gave for this key end here.
    pool.erase(key);
    Data d{key, "Sounds/" + resName, nullptr};
    d.Clip = engine::AudioClip::Load(d.ResName);  // a missing one is logged there
    pool.emplace(key, std::move(d));
}

void SoundMan::LoadBgm(const std::string& key, const std::string& resName) {
    SoundMan& s = GetInstance();
    s.Load(s._poolBgm, key, resName);
}

void SoundMan::LoadSe(const std::string& key, const std::string& resName) {
    SoundMan& s = GetInstance();
    s.Load(s._poolSe, key, resName);
}

bool SoundMan::DoPlayBgm(const std::string& key, bool loop) {
    // Asking again for the same key changes nothing, not even the loop setting.
    if (key == playingBGM) return true;
    if (const Data* d = FindBgm(key)) {
        // Stopping also clears playingBGM, which is why the new key is stored only at the end.
        DoStopBgm();
        if (AudioFader* f = fader()) f->Clear();
        if (engine::AudioSource* s = GetAudioSource(eType::Bgm)) {
            s->loop = loop;
            s->clip = d->Clip;
            s->SetVolume(1);
            s->SetPitch(1);
            if (!isMute) s->Play();
        }
    }
    // Stored while muted as well, so that DoSetMute knows there is music to start later.
    playingBGM = key;
    return true;
}

bool SoundMan::DoStopBgm() {
    if (engine::AudioSource* s = GetAudioSource(eType::Bgm)) s->Stop();
    playingBGM.clear();
    return true;
}

// The lookup comes before the mute test, so an unregistered key gives false even when muted. A
// missing scene still counts as success.
bool SoundMan::DoPlaySe(const std::string& key, int channel, float volume) {
    const Data* d = FindSe(key);
    if (!d) return false;
    if (isMute) return true;
    engine::AudioSource* s = GetAudioSource(eType::Se, channel);
    if (!s) return true;
    if (channel >= 0 && channel < SE_CHANNEL) {
        s->clip = d->Clip;
        s->SetVolume(volume);
        s->Play();
    } else {
        // Overlapping effects share this source, and the volume is set on the source rather than
        // passed along with the clip.
        s->SetVolume(volume);
        s->PlayOneShot(d->Clip);
    }
    return true;
}

void SoundMan::DoSetMute(bool mute) {
    // Set before the source is fetched, so the flag holds even when there is no scene. Only the
    // music source is stopped here; new effects are held back by the test in DoPlaySe.
    isMute = mute;
    engine::AudioSource* s = GetAudioSource(eType::Bgm);
    if (!s) return;
    if (mute) {
        s->Stop();
    } else if (!playingBGM.empty()) {
        // Only music that was asked for comes back: a track stopped on purpose stays stopped.
        s->Play();
    }
}

bool SoundMan::PlayBgm(const std::string& key, bool loop) {
    return GetInstance().DoPlayBgm(key, loop);
}

bool SoundMan::StopBgm() {
    return GetInstance().DoStopBgm();
}

bool SoundMan::FadeBgm(float targetVolume, float duration) {
    SoundMan& s = GetInstance();
    if (s.isMute || s.playingBGM.empty()) return true;
    if (AudioFader* f = s.fader()) f->Fade(s.GetAudioSource(eType::Bgm), targetVolume, duration);
    return true;
}

void SoundMan::SetBgmPitch(float pitch) {
    SoundMan& s = GetInstance();
    if (s.isMute || s.playingBGM.empty()) return;
    if (engine::AudioSource* src = s.GetAudioSource(eType::Bgm)) src->SetPitch(pitch);
}

bool SoundMan::PlaySe(const std::string& key, int channel, float volume) {
    return GetInstance().DoPlaySe(key, channel, volume);
}

void SoundMan::SetMute(bool mute) {
    GetInstance().DoSetMute(mute);
}

bool SoundMan::GetMute() {
    return GetInstance().isMute;
}
