/*
 * Takes the cat's pictures, one to keep when the popup closes and one to share. Both go through
 * TakeProfileShot, which hands the image to a callback, so whatever needs the picture or must wait
 * for it stands inside that callback. The kept picture leaves the stickers out, while the shared
 * one shows them.
 */
#include "economy/profile/PanelProfile.h"
#include "economy/stickers/ProfileSticker.h"
#include "economy/stickers/ProfileStickerBorder.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Phone.h"
#include "foundation/events/EventBus.h"
#include "platform/permission/PermissionCheck.h"
#include "shell/manager/GameManager.h"

namespace {

constexpr auto STORAGE_PERMISSION = "android.permission.WRITE_EXTERNAL_STORAGE";

// A picture is not worth stopping the game for: a failure is logged, and leaves the file as it was.
bool SavePicture(const Engine::Image& picture, const std::string& path) {
    // Engine errors alone are caught here; any other exception passes on to the caller.
    try {
        Engine::Files::Replace(path, picture.EncodePng());
        return true;
    } catch (const Engine::Error& error) {
        Engine::Log::Error(fmt::format("the cat's picture was not saved: {}", error.what()));
        return false;
    }
}

void Share(const Engine::Image& picture) {
    const std::string path = Engine::Application::CacheFolder() + "/shared img.png";
    if (!SavePicture(picture, path))
        return;
    Engine::Phone::Current().ShowShareSheet({.file = path, .subject = "Subject goes here", .text = "Cat Profile"},
                                            [](const std::string& result, const std::string& target) {
                                                Engine::Log::Info("Share result: " + result +
                                                                  ", selected app: " + target);
                                            });
}

} // namespace

// An editable cat is photographed first, and the popup closes from the callback. The stickers are
// shown again before anything else happens. The file is written before OnSaveProfileShot goes out,
// so a listener that loads it finds the new picture, or the former one if saving failed.
void PanelProfile::OnClick_Close() {
    if (!isEditable) {
        CloseSelf();
        return;
    }
    ShowStickers(false);
    TakeProfileShot(profileCamera, [this](const Engine::Image& shot) {
        ShowStickers(true);
        SavePicture(shot, GameManager::GetCatProfilePicFilePath(catID));
        EventBus::Dispatch(GameEventType::OnSaveProfileShot, catID);
        CloseSelf();
    });
}

void PanelProfile::OnClick_Share() {
    TakeProfileShot(shareCamera, [](const Engine::Image& shot) {
        Engine::Log::Info("[Trel] OnTakeProfileShotForShare");
        GameManager::instance->PlaySound("SFX_TakePicture");
        // The image is copied into this handler, because the permission answer can come after the
        // callback's reference has ended.
        PermissionCheck::instance().Check(STORAGE_PERMISSION, [shot](bool hasPermission) {
            Engine::Log::Info(fmt::format("[trel] OnTakeProfileShotForShare::hasPermission: {0}", hasPermission));
            if (hasPermission)
                Share(shot);
        });
    });
}

void PanelProfile::TakeProfileShot(const ProfileCamera& camera, ScreenShotMaker::Callback onEnd) {
    // The border lives under the same root as the cat and would otherwise be in the picture.
    stickerBorder->Detach();
    camera.TakeProfileShot(*catProfileRoot, std::move(onEnd));
}

void PanelProfile::ShowStickers(bool shown) {
    for (const int id : curStickers.Ids())
        curStickers.Find(id)->Show(shown);
}
