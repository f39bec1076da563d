// What a grown-up reads is read at arm's length: on a 6-inch phone in landscape (844 x 390 CSS
// px, the picture filling its height) every text of the first launch's notice, of the privacy
// information and of the grown-ups' gate is at least 16 CSS px tall. The world's texts are
// measured against the camera's view height, the gate's (on a canvas) against the canvas's
// reference height, which fills the phone's height the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/render/TextLabel.h"
#include "platform/view/Canvas.h"
#include "shell/base/GrownUpsGate.h"
#include "tests/support/GameFixture.h"

namespace {

constexpr float kPhoneViewPx = 390;  // the picture's height on the phone, in CSS px
constexpr float kReadablePx = 16;    // body text read at arm's length
constexpr float kCanvasHeight = 1080;

// Every label under `root`, shown now or not (the storage line shows only without storage).
void expectReadable(const plat::Object& root, float viewHeight) {
  const float least = viewHeight * kReadablePx / kPhoneViewPx;
  if (const auto* label = root.get<plat::TextLabel>()) {
    const float size = label->size * std::abs(root.lossyScale().y);
    EXPECT_GE(size, least) << root.path() << " \"" << label->text << "\" is "
                           << size / viewHeight * kPhoneViewPx << " CSS px on the phone";
  }
  for (const plat::Object* child : root.children()) expectReadable(*child, viewHeight);
}

class GrownUpsTexts : public testing_support::GameFixture {
 public:
  GrownUpsTexts() { w.prefs.openInMemory(); }
};

TEST_F(GrownUpsTexts, TheNoticeThePrivacyInformationAndTheGateReadAtArmsLength) {
  ASSERT_TRUE(w.loadSceneNow("Main"));
  seconds(0.5);
  const float viewHeight = 2 * plat::Camera::main()->size;
  for (const char* panel : {"privacyPanel", "privacyInfo"}) {
    const plat::Object* found = nullptr;  // shown or not: the information panel is hidden
    for (const auto& o : w.objects())
      if (o->name == panel) found = o.get();
    ASSERT_NE(found, nullptr) << panel;
    expectReadable(*found, viewHeight);
  }
  GrownUpsGate* gate = GrownUpsGate::ask([] {});
  ASSERT_NE(gate, nullptr);
  seconds(0.5);
  ASSERT_NE(gate->object().get<plat::Canvas>(), nullptr);
  expectReadable(gate->object(), kCanvasHeight);
}

}  // namespace
