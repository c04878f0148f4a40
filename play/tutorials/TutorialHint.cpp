/*
 * Takes one overlay through three captions, of which ShowStep displays one at a time with its
 * spotlight. The click count tells the steps apart: the lesson starts at 0, and SetTutoDeco sets
 * it to 3 for the decoration. Init has to run first, as it finds the guide and builds the
 * captions.
 */
#include "play/tutorials/TutorialHint.h"

#include "engine/scene/Fields.h"
#include "engine/scene/ShowOnly.h"
#include "engine/ui/Label.h"
#include "puzzle/profile/UserStorage.h"

static const Engine::Registration<TutorialHint> registration;

namespace {

constexpr float GUIDE_X_LEFT = -245;
constexpr float GUIDE_X_CENTRE = 0;
// The decoration step counts on from here, clear of the two clicks of the lesson itself.
constexpr int CLICKS_BEFORE_DECORATION = 3;

} // namespace

void TutorialHint::DeclareFields(Engine::Fields& fields) {
    TutorialBase::DeclareFields(fields);
    fields.Add("spotlights", spotlights);
}

void TutorialHint::Init() {
    TutorialBase::Init();
    hintRoot = Object().FindChild("SprHintGuide");
    // Without a guide the captions are not built, and ShowStep returns early for the same reason.
    if (!hintRoot)
        return;
    handObject = hintRoot->FindChild("SprIcon");

    // Scene data gives the label the second caption's key.
    Engine::Label& first = Engine::Handle(hintRoot->FindChild("Label"))->Get<Engine::Label>();
    // The copies are made before the first label gets its own key. The empty key leaves the second
    // copy with the one from the scene data, which would be lost if SetKey(locKey1) ran earlier.
    captions = {first, CopyLable(first, ""), CopyLable(first, locKey3)};
    first.SetKey(locKey1);
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i]->Object().SetName(fmt::format("Lable_step_{}", i + 1));
    ShowStep(Step::Hint);
}

Engine::Label& TutorialHint::CopyLable(Engine::Label& source, std::string_view key) const {
    auto& copy = source.Object().Clone(hintRoot.Get()).Get<Engine::Label>();
    if (!key.empty())
        copy.SetKey(key);
    return copy;
}

void TutorialHint::ShowStep(Step step) {
    if (!hintRoot)
        return;
    Engine::Vec3 position = hintRoot->LocalPosition();
    position.x = step == Step::Moves ? GUIDE_X_CENTRE : GUIDE_X_LEFT;
    hintRoot->SetLocalPosition(position);
    Engine::ShowOnly(captions, step);
    Engine::ShowOnly(spotlights, step);
    handObject->SetActive(step == Step::Decoration);
}

void TutorialHint::SetTutoDeco(Action onStepFinished) {
    OnTutoDec1Finished = std::move(onStepFinished);
    clickCount = CLICKS_BEFORE_DECORATION;
    ShowStep(Step::Decoration);
    Show();
}

void TutorialHint::OnClick_Close() {
    // The first click finds 0, shows Moves and leaves 1. The second finds 1, leaves 2 and closes.
    // After SetTutoDeco a click finds 3, leaves 4 and closes, and 4 is the count that runs the
    // callback.
    if (clickCount++ == 0) {
        ShowStep(Step::Moves);
        return;
    }
    TutorialBase::OnClick_Close();
    // Tutorial_End has already gone out when the callback runs.
    if (clickCount == CLICKS_BEFORE_DECORATION + 1)
        Engine::Call(OnTutoDec1Finished);
}

void TutorialHint::CheckTutorialPlaying() {
    UserStorage::HintTutorial = true;
}
