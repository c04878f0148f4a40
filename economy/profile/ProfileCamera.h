#pragma once

#include "engine/scene/Fields.h"
#include "foundation/screenshot/ScreenShotMaker.h"

namespace Engine {
class BoxCollider;
}

// Photographs the decorated cat: a picture maker, the frame whose inside it captures, and its camera.
struct ProfileCamera {
    // Their names in scene data end in `suffix`.
    void DeclareFields(Engine::Fields& fields, const std::string& suffix);

    // `subject` stands under the maker until the end of this frame, and is back in its place when `onEnd` runs.
    void TakeProfileShot(Engine::SceneObject& subject, ScreenShotMaker::Callback onEnd) const;

    Engine::Handle<ScreenShotMaker> profileShotMaker;
    Engine::Handle<Engine::BoxCollider> picFrame;
    Engine::Handle<Engine::Camera> shotCam;
};
