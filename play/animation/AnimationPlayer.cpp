/*
 * Starts clips on an Animation and finds out by polling each frame when they have ended. Every
 * start passes through Begin, which notes the name and callback and marks the player as playing;
 * OnUpdate clears that mark and calls back once the Animation has stopped.
 */
#include "play/animation/AnimationPlayer.h"

#include "engine/scene/Fields.h"

static const Engine::Registration<AnimationPlayer> registration;

AnimationPlayer* AnimationPlayer::Of(Engine::SceneObject& object) {
    const auto* animation = object.FindBelow<Engine::Animation>();
    // The player goes on the Animation's own object, because Bind looks only there.
    return animation ? &animation->Object().GetOrAdd<AnimationPlayer>() : nullptr;
}

void AnimationPlayer::Play(std::string_view name, bool rewind, Action onEnd) {
    Begin(name, std::move(onEnd));
    if (name.empty()) {
        anim->Play();
        return;
    }
    if (rewind)
        SetAniTime(name, 0);
    anim->Play(name);
}

void AnimationPlayer::CrossFade(std::string_view name, float fadeLength, Action onEnd) {
    Begin(name, std::move(onEnd));
    anim->CrossFade(name, fadeLength);
}

void AnimationPlayer::Stop() {
    if (anim)
        anim->Stop();
    isPlaying = false;
}

void AnimationPlayer::Pause(std::string_view name) {
    // Play rewinds the clip and drops the earlier callback; the zero speed then holds it.
    Play(name);
    anim->GetState(name).speed = 0;
}

void AnimationPlayer::Resume(std::string_view name, Action onEnd) {
    anim->GetState(name).speed = 1;
    // No rewind here, or the clip would lose its place.
    Play(name, false, std::move(onEnd));
}

void AnimationPlayer::Skip() {
    // Calls nothing back itself: OnUpdate does, once the clip has stopped.
    if (!aniName.empty())
        SetAniTime(aniName, anim->GetState(aniName).Length());
}

void AnimationPlayer::SetWrapMode(std::string_view name, Engine::WrapMode mode) {
    if (anim)
        anim->GetState(name).wrapMode = mode;
}

void AnimationPlayer::SetAniTime(std::string_view name, float time) {
    anim->GetState(name).time = time;
}

void AnimationPlayer::SetAniSpeed(float speed) {
    // Covers every clip, so a speed above zero also releases one held by Pause.
    for (Engine::Animation::State& state : anim->States())
        state.speed = speed;
}

std::vector<std::string> AnimationPlayer::GetClipNames() const {
    std::vector<std::string> names;
    for (const Engine::Animation::State& state : anim->States())
        names.push_back(state.Name());
    return names;
}

void AnimationPlayer::OnUpdate() {
    if (!isPlaying || anim->IsPlaying())
        return;
    // Cleared before the callback, which may start another clip; clearing it afterwards would
    // erase that new start.
    isPlaying = false;
    Engine::Call(onEnd);
}

void AnimationPlayer::Bind() {
    if (!anim)
        anim = Object().Find<Engine::Animation>();
}

void AnimationPlayer::Begin(std::string_view name, Action callback) {
    Bind();
    aniName = name;
    onEnd = std::move(callback);
    isPlaying = true;
}
