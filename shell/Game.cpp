/*
 * Makes the run-long objects in code and marks them to outlive scene changes; meant to be called
 * once, as a second call would make a second set.
 */
#include "shell/Game.h"

#include "audio/SoundSetting.h"
#include "audio/VoiceGuide.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "shell/StationBack.h"
#include "shell/base/GameManager.h"

void startGame(plat::World& world, const std::string& firstScene) {
  GameManager::Instance();
  applySoundSetting();
  plat::Object* back = world.create("StationBack");
  back->keepAcrossScenes();
  back->add<StationBack>();
  plat::Object* voice = world.create("VoiceGuide");
  voice->keepAcrossScenes();
  voice->add<plat::AudioSource>();
  voice->add<VoiceGuide>();
  // Making these two for a title start as well would give the run two of each.
  if (firstScene == "Main") return;  // the title scene holds its own copies
  for (const char* service : {"MobAdsNetwork", "BgSound"}) world.instantiate(service);
}
