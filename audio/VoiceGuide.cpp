/*
 * Speaks one line at a time through the component's own source. The static calls guide, say and
 * cheerUp change the state, and update drops lines of a past scene, ducks the music, starts the
 * waiting line and repeats an idle guide line. Cheer-ups sound on another source, so they are
 * tracked here only by their expected end time. There is one waiting slot, and a later line
 * overwrites it.
 */
#include "audio/VoiceGuide.h"

#include "audio/BgSoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Type.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

VoiceGuide* VoiceGuide::instance = nullptr;

namespace {
const bool registered = [] {
  plat::stateRegistry().add("VoiceGuide.saying", [] {
    return nlohmann::json(VoiceGuide::instance ? VoiceGuide::instance->saying() : "");
  });
  return true;
}();
}  // namespace

PLAT_DEFINE_TYPE(VoiceGuide, (void)t)

void VoiceGuide::awake() {
  instance = this;
}

void VoiceGuide::onDestroy() {
  if (instance == this) instance = nullptr;
}

plat::AudioSource* VoiceGuide::source() {
  return object().get<plat::AudioSource>();
}

void VoiceGuide::guide(const std::string& line) {
  VoiceGuide* g = instance;
  if (!g) return;
  const std::string& scene = g->world().sceneName();
  g->idle_ = 0;
  g->repeats_ = 0;
  // The scene is compared too, so the same line is spoken again when another scene asks for it.
  if (line == g->line_ && scene == g->lineScene_) return;
  g->line_ = line;
  g->lineScene_ = scene;
  if (!line.empty()) g->speak(line);
}

void VoiceGuide::say(const std::string& line) {
  VoiceGuide* g = instance;
  if (!g || line.empty()) return;
  if (g->cheerUpSounds()) {
    g->pending_ = line;
    g->pendingScene_.clear();  // said in whichever scene the cheer-up ends
    return;
  }
  g->start(line, "");  // an opener answers what the child just did: a guide line gives way
}

bool VoiceGuide::cheerUp(const plat::AudioClip& clip) {
  VoiceGuide* g = instance;
  if (!g || !clip) return true;
  if (g->cheerUpSounds()) return false;
  if (g->voiceSounds()) {
    if (auto* s = g->source()) s->stop();
    g->saying_.clear();
  }
  // A 1.5 second clip begun at real time 20 holds back other voices until 21.5. The line it
  // stopped is not queued again; a guide line returns through the idle repeat.
  g->cheerUpEnds_ = g->world().time.realTime + clip->length;
  g->idle_ = 0;
  return true;
}

bool VoiceGuide::cheerUpSounds() const {
  return world().time.realTime < cheerUpEnds_;
}

bool VoiceGuide::voiceSounds() const {
  const auto* s = object().get<plat::AudioSource>();
  return s && s->isPlaying();
}

void VoiceGuide::speak(const std::string& path) {
  if (voiceSounds() || cheerUpSounds()) {
    pending_ = path;
    pendingScene_ = world().sceneName();
  } else {
    start(path, world().sceneName());
  }
}

void VoiceGuide::start(std::string path, std::string scene) {
  pending_.clear();
  sayingScene_ = std::move(scene);
  plat::AudioSource* s = source();
  if (!s) return;
  s->clip = plat::loadClip(path);
  s->loop = false;
  s->play();
  saying_ = s->isPlaying() ? path : "";
  idle_ = 0;
  world().log.write("voice: " + path);
}

void VoiceGuide::update() {
  const plat::Input& in = plat::input();
  const bool touched = in.pointerWentDown() || in.pointerHeld() || !in.touches().empty();
  if (touched) {
    idle_ = 0;
    repeats_ = 0;
  }
  if (voiceSounds() && !sayingScene_.empty() && sayingScene_ != world().sceneName())
    if (auto* s = source()) s->stop();  // what the last scene asked is done
  if (!voiceSounds()) saying_.clear();
  // Acts only on a change, so the music volume is set once when speech begins and once when it
  // ends.
  if (const bool speaking = voiceSounds() || cheerUpSounds(); speaking != ducking_) {
    ducking_ = speaking;
    if (auto* music = BgSoundController::Instance()) music->duck(speaking);
  }
  if (voiceSounds() || cheerUpSounds()) return;
  // An empty scene marks a line from say, which survives a scene change; a guide line waiting for
  // a past scene is dropped.
  if (!pendingScene_.empty() && pendingScene_ != world().sceneName()) pending_.clear();
  if (!pending_.empty()) {
    start(pending_, pendingScene_);
    return;
  }
  if (line_.empty() || lineScene_ != world().sceneName() || repeats_ >= kRepeats) return;
  // Reached only in silence, so the wait is counted from the end of the last voice. After kRepeats
  // repeats the line stays quiet until a touch or a guide call resets the count.
  idle_ += plat::time().deltaTime;
  if (idle_ < kIdleSeconds) return;
  ++repeats_;
  start(line_, lineScene_);
}
