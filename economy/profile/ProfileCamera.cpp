/*
 * Takes a picture of a scene object by moving it under the screenshot maker, fitting the camera to
 * the frame and putting everything back before the result is handed on.
 */
#include "economy/profile/ProfileCamera.h"

#include "engine/input/BoxCollider.h"

namespace {

// The object ends at its new parent's origin, keeping its local rotation and scale. This holds for
// the way back too, so a subject should sit at its parent's origin to begin with.
void MoveUnder(Engine::SceneObject& object, Engine::SceneObject& parent) {
    object.SetParent(&parent, Engine::SceneObject::Keep::LocalPose);
    object.SetLocalPosition(Engine::Vec3(0));
}

} // namespace

// The suffix lets two cameras share one component's fields: "ForShare" gives "picFrameForShare",
// and an empty one gives "picFrame".
void ProfileCamera::DeclareFields(Engine::Fields& fields, const std::string& suffix) {
    fields.Add("profileShotMaker" + suffix, profileShotMaker);
    fields.Add("picFrame" + suffix, picFrame);
    fields.Add("shotCam" + suffix, shotCam);
}

void ProfileCamera::TakeProfileShot(Engine::SceneObject& subject, ScreenShotMaker::Callback onEnd) const {
    // Remembered for the way back. The subject must have a parent, since the callback dereferences
    // it.
    const Engine::Handle<Engine::SceneObject> home = subject.Parent();
    MoveUnder(subject, profileShotMaker->Object());
    picFrame->Show();

    const Engine::Rect bounds = picFrame->WorldBounds();
    shotCam->Object().SetPosition({bounds.Center(), shotCam->Object().Position().z});
    // The picture's size is the frame's size on screen: corners at (100, 200) and (400, 600) give
    // 300 by 400 pixels.
    const glm::ivec2 size = shotCam->WorldToScreen(bounds.max) - shotCam->WorldToScreen(bounds.min);
    profileShotMaker->TakeScreenShot(
        size.x, size.y, [frame = picFrame, moved = Engine::Handle(&subject), home, onEnd](const Engine::Image& shot) {
            MoveUnder(*moved, *home);
            frame->Hide();
            onEnd(shot);
        });
}
