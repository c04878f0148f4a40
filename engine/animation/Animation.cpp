/*
 * Poses objects from keyframe clips. OnCreated links the tracks of the clips to targets, which are
 * objects with their resting poses and are shared between clips. CrossFade picks the current
 * state, OnAnimate moves its time on, and Pose turns that time into offsets from rest, which Apply
 * writes to the objects. Keeping offsets lets a new clip fade out whatever the last one left.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Clip.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace Engine {

static const Registration<Animation> registration;

const std::string& Animation::State::Name() const {
    return clip->name;
}

float Animation::State::Length() const {
    return clip->length;
}

void Animation::DeclareFields(Fields& fields) {
    fields.Add("clips", clipFile);
    fields.Add("clip", defaultClip);
    fields.Add("autoPlay", autoPlay);
}

void Animation::OnCreated() {
    static_assert(Offsets().size() == Clip::PROPERTY_COUNT);
    for (const Clip& clip : Clip::Load(clipFile)) {
        State& state = states.emplace_back();
        // This and current are plain pointers: Clip::Load keeps its clips for good, and states
        // must not grow once a clip can play.
        state.clip = &clip;
        state.wrapMode = clip.wrapMode;
        for (const Clip::Track& track : clip.tracks) {
            state.targetOfTrack.push_back(TargetIndex(track.target));
            targets[state.targetOfTrack.back()].movedProperties |= 1u << track.property;
        }
    }
    // An unknown default clip throws here, at creation, and not at the first Play.
    defaultClip = defaultClip.empty() ? states.front().Name() : GetState(defaultClip).Name();
}

std::size_t Animation::TargetIndex(std::string_view path) {
    SceneObject* object = Object().FindNearest(path);
    if (!object)
        throw Error("{}.xml: no object \"{}\" below {}", clipFile, path, Object().Path());
    const auto found = std::ranges::find_if(targets, [&](const Target& target) { return target.object == object; });
    if (found != targets.end())
        return found - targets.begin();
    targets.push_back(
        {object, object->LocalPosition(), object->LocalAngles(), object->LocalScale(), object->Opacity()});
    // An index and not a pointer, since targets may still grow and move.
    return targets.size() - 1;
}

Animation::State& Animation::GetState(std::string_view name) {
    const auto found = std::ranges::find(states, name, &State::Name);
    if (found == states.end())
        throw Error("{} has no clip \"{}\"", Object().Path(), name);
    return *found;
}

void Animation::Play(std::string_view name) {
    CrossFade(name, 0);
}

void Animation::CrossFade(std::string_view name, float seconds) {
    State& state = GetState(name);
    // Another clip is rewound; the current one keeps its time and only starts a new fade.
    if (current != &state)
        Stop();
    current = &state;
    fadeSeconds = seconds;
    fadeTime = 0;
    for (Target& target : targets)
        target.fadingFrom = target.shown;
    Pose();
}

void Animation::Stop() {
    if (current)
        current->time = 0;
    current = nullptr;
}

void Animation::OnActivated() {
    if (autoPlay && !current)
        Play();
}

void Animation::OnDeactivated() {
    Stop();
}

void Animation::OnAnimate() {
    if (!current)
        return;
    State& state = *current;
    const float length = state.Length();
    const float before = state.time;
    const float after = before + Time::Delta() * state.speed;
    // A length of 0 would make mod divide by 0, so such a clip counts as once and ends on its
    // first step.
    const bool once = state.wrapMode == WrapMode::once || length <= 0;
    const bool ended = once && (after >= length || after < 0);

    const float period = state.wrapMode == WrapMode::pingPong ? 2 * length : length;
    state.time = once ? after : glm::mod(after, period);
    // The last pose is shown at full weight, even if the clip is shorter than its fade.
    fadeTime = ended ? fadeSeconds : fadeTime + Time::Delta();
    Pose();
    if (ended)
        Stop();

    // Last, and from a copy: a listener may play another clip or change the events.
    for (const Event& event : std::vector(state.events)) {
        // With a length of 1 and after exactly 1, an event at 1 is not earlier than after, so
        // ended lets it through.
        if (event.time >= before && (event.time < after || ended) && !IsDestroyed())
            Object().SendMessage(event.method);
    }
}

void Animation::Pose() {
    const Clip& clip = *current->clip;
    const float time = WrapTime(current->wrapMode, current->time, clip.length);
    const float weight = fadeTime < fadeSeconds ? fadeTime / fadeSeconds : 1;

    // Every target fades, also those that the new clip does not move, so they return to rest.
    for (Target& target : targets)
        std::ranges::transform(target.fadingFrom, target.shown.begin(), [=](float old) { return old * (1 - weight); });
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const Clip::Track& track = clip.tracks[i];
        Target& target = targets[current->targetOfTrack[i]];
        // Position and rotation keys are offsets, scale keys are factors and opacity keys are
        // absolute. A scale key of 1.5 at weight 0.5 adds 0.25; an opacity key of 0.2 on an object
        // resting at 0.8 adds -0.6 at weight 1.
        const float neutral = track.property == Clip::Opacity ? target.opacity : track.property >= Clip::Scale ? 1 : 0;
        target.shown[track.property] += (track.ValueAt(time) - neutral) * weight;
    }
    for (const Target& target : targets) {
        // The object may have been destroyed since OnCreated.
        if (target.object)
            Apply(target);
    }
}

// Only what some clip moves is written, so that code can still set the rest.
void Animation::Apply(const Target& target) {
    SceneObject& object = *target.object;
    const Offsets& offset = target.shown;
    const auto moves = [&](Clip::Property property) { return (target.movedProperties >> property & 1) != 0; };

    if (moves(Clip::X) || moves(Clip::Y)) {
        const Vec3 now = object.LocalPosition();
        object.SetLocalPosition({moves(Clip::X) ? target.position.x + offset[Clip::X] : now.x,
                                 moves(Clip::Y) ? target.position.y + offset[Clip::Y] : now.y, now.z});
    }
    if (moves(Clip::Rz))
        object.SetLocalAngles(target.angles + Vec3(0, 0, offset[Clip::Rz]));
    if (moves(Clip::Scale) || moves(Clip::Sx) || moves(Clip::Sy))
        object.SetLocalScale(target.scale * Vec3(1 + offset[Clip::Sx], 1 + offset[Clip::Sy], 1) *
                             (1 + offset[Clip::Scale]));
    if (moves(Clip::Opacity))
        object.SetOpacity(glm::clamp(target.opacity + offset[Clip::Opacity], 0.0f, 1.0f));
}

} // namespace Engine
