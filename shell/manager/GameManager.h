#pragma once

#include "engine/core/Error.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Template.h"
#include "foundation/events/GameEventType.h"
#include "foundation/timing/Timer.h"
#include "puzzle/board/Block.h"
#include "puzzle/database/PuzzleRewardType.h"
#include "puzzle/profile/GameAuthority.h"
#include "puzzle/stages/GameClearResult.h"
#include "shell/framework/Chain.h"
#include "shell/framework/PopupBase.h"
#include "shell/framework/SceneType.h"
#include "shell/manager/GameSettings.h"

namespace PellanArt {
enum class AdLocation;
}
namespace Tarnex::EventBusSystem {
class EventParam;
}

class AdsPlayControl;
class BackButtonControl;
class BankOpener;
class BannerCheck;
class BlockThemeInfos;
class DailyPuzzleChecker;
class DailyPuzzleController;
class GameBlockPool;
class GameControllerBase;
class GameStorage;
class IngameCoinControl;
class PlayerGetChecker;
class PlayerInfos;
class PopupControl;
class ProfileSticker;
class ReviewControl;
class SceneChanger;

// The hub of the main scene. It starts the game's services in order, and is the one door through which the rest of the
// game changes screens, opens popups, builds cats and blocks, plays sounds and shows ads. Each section below has a
// source file of its own.
class GameManager final : public Engine::Component, public GameAuthority {
public:
    using SceneObject = Engine::SceneObject;

    // Empty until the main scene exists.
    static inline Engine::Handle<GameManager> instance;

    // Tuning.

    bool Cheat() const { return gameSettings.cheat; }
    int PuzzleCountHome() const { return gameSettings.puzzleCountHome; }
    int PuzzleCountTravel() const { return gameSettings.puzzleCountTravel; }
    int CatMaxLevel() const override { return gameSettings.catMaxLevel; }
    int RewardRateCoin() const { return gameSettings.rewardRateCoin; }
    int RewardRateHint() const { return gameSettings.rewardRateHint; }
    int TitleAdRewardCountHint() const { return gameSettings.titleAdRewardCountHint; }
    int TitleAdRewardCountCoin() const { return gameSettings.titleAdRewardCountCoin; }

    // Reads the puzzles, the content tables and the stage records.
    static void InitTable(bool copyDatabaseAfresh);

    // Screens. A change happens behind the transition cover, a moment after the call.

    void ChangeTo(SceneType type);
    void ChangeToPrev();
    void ChangeToSelectStage(int levelID);
    void ChangeToGame(int puzzleID);
    void ChangeToDailyPuzzle();
    SceneType GetCurSceneType() const;
    void OpenPausePanel();
    void TurnDailyPuzzle(bool on);

    // Popups.

    // Null when the type is open already, and for the shop. `onClose` runs once the popup has fully closed.
    template <class Panel = PopupBase>
    Panel* OpenPopup(PopupType type, Action onClose = {}) {
        return As<Panel>(OpenAnyPopup(type, std::move(onClose)));
    }
    // For a step of a chain: when the popup is refused, `next` runs at once instead of when it closes.
    template <class Panel = PopupBase>
    Panel* OpenPopupOrGoOn(PopupType type, const Action& next) {
        Panel* panel = OpenPopup<Panel>(type, next);
        if (!panel)
            Engine::Call(next);
        return panel;
    }
    // Null unless that type is open.
    template <class Panel = PopupBase>
    Panel* GetOpeningPopup(PopupType type) const {
        return As<Panel>(GetAnyOpeningPopup(type));
    }
    PopupType GetTopPopupType() const;
    bool IsScreenBlocked() const;
    bool IsPopupOpening() const;
    void ClosePopupWithoutTween(PopupType type);
    void ClosePopup(PopupType type);
    void OpenBlock();
    void CloseBlock();
    void OpenLoading();
    void CloseLoading();
    void OpenLoading_DataSave();
    void CloseLoading_DataSave();
    void OpenLoading_DataLoad();
    void CloseLoading_DataLoad();
    // A notice that is open already takes the new text.
    void OpenNotice(std::string text);

    // Levels and cats.

    bool IsLevelLocked(int levelID) const override;
    bool IsLevelUnlocked(int levelID) const { return !IsLevelLocked(levelID); }
    void UnlockLevel(int levelID);
    // Among the packs of the home tab for "normal", and of the travel tab for any other type.
    int GetUnlockedLevelCount(std::string_view levelType) const;
    std::vector<int> GetUnlockedLevelIDs() const;
    int GetTotalStarNum(int levelID) const;
    bool IsLevelMode(int levelID) const;
    std::string GetLevelString(int level) const;

    const std::vector<int>& GetPlayerIdListForSelectOrder() const;
    const std::vector<int>& GetSubscriptionPlayerIdList() const override;
    bool HasPlayer(int id) const;
    std::string GetString_CatLevel(int catID) const;
    void SetDebugRunAway(int id);

    static std::string GetCatProfilePicDir();
    static std::string GetCatProfilePicFilePath(int catID);
    static void DeleteProfilePictures();

    // Answers that are the same for every pack.
    static std::string GetSpriteName_Plate(int /*levelID*/) { return ""; }
    static std::string GetModeName(int /*levelID*/) { return ""; }
    static int GetThemePrice(int /*levelID*/) { return 0; }
    static int GetBlockTheme(int /*levelID*/, int /*stageID*/) { return 0; }
    static int GetHintCountForUseInCurrentStage() { return 1; }

    // Sound.

    // The music starts even while it is switched off, silently, and is heard as soon as it is switched on.
    void PlayBGM(const std::string& name);
    void PauseBgm(float fadeOutDuration);
    void UnpauseBgm(float fadeInDuration);
    void PlaySound(std::string_view soundID);
    void StopSound(std::string_view soundID);
    // Muting leaves the player's switches alone, and resuming applies them again.
    void MuteAllSound();
    void ResumeSound();

    // The factory of cats and what they wear. The ForUI forms put their result on the UI's layer.

    // Throws Error for a cat that has none.
    Engine::Template GetPlayerTemplate(int id) const;
    // A picture of the cat on the current cushion, which no finger can move.
    SceneObject& CreatePlayer(int id, SceneObject& pivot);
    SceneObject& CreatePlayerForUI(int id, SceneObject& pivot);
    // Replaces the cushion that is there.
    SceneObject& CreateCushion(int id, SceneObject& pivotRoot);
    SceneObject& CreateCushionForUI(int id, SceneObject& pivotRoot);
    // The item's template from the folder `rootPath`, at its place on the body.
    SceneObject& CreateCatItem(int id, std::string_view rootPath, SceneObject& pivotRoot);
    SceneObject& CreateCatItemForUI(int id, std::string_view rootPath, SceneObject& pivotRoot);
    SceneObject& CreateItem(int id, SceneObject& pivotRoot);
    SceneObject& CreateItemForUI(int id, SceneObject& pivotRoot);
    ProfileSticker& CreateStickerForUI(int id, int depth, SceneObject& pivotRoot,
                                       Engine::Vec3 localPos = Engine::Vec3(0));
    void RemoveCatItem(SceneObject& root, std::string_view itemType);

    // Blocks, from the pool.

    Engine::Template GetBlockTemplate(const std::string& theme, BlockOrientation::Orientation orientation,
                                      Tarnex::BlockType type, int length) const;
    // `modeType` is the level whose style a fixed obstacle takes.
    SceneObject& GetBlock(int modeType, BlockOrientation::Orientation orientation, Tarnex::BlockType type, int length);
    // Each call draws anew.
    std::string GetObstacleFixedType(int levelID) const;
    // Chooses the stage's cat and its cushion first, and may send another cat on a walk.
    SceneObject& GetPlayerBlock();
    SceneObject& GetDailyPlayerBlock(int index);
    SceneObject& GetHintBlock_2();
    SceneObject& GetHintBlock_3();
    void ClearBlocks();
    void UpdateCatBlock();
    void ClearCoins();
    void OnChangePlayer();

    // The chains of popups after a clear, and their steps. A step calls `onEnd` when its popup has closed, or at once
    // when it has nothing to show.

    void HandleClearStage(Tarnex::GameClearResult gameResult, PopupType popupType);
    void HandleClearDailyPuzzle();

    void HandleAttendance(Action onEnd);
    void OpenPanel_Subscription(Action onClose);
    void HandleRunAwayCat(Action onEnd);
    void HandleCatLevelUp(Action onEnd);
    void OpenPanel_NewPlayer(std::function<void(int newCatCount)> onEnd);
    // The same as a step of a chain, which leaves the number of new cats for the later steps.
    ChainStep NewCatStep(std::shared_ptr<int> newCatCount);
    void HandleRewardByCatCount(int newCatCount, Action onEnd);
    void HandleItemRewardByCondition(int curValue, std::string_view conditionType, Action onEnd,
                                     std::function<void(int itemId)> canHandle = {});
    void HandleRewardByClearCount(Action onEnd);
    void HandleBankRewardToReceive(Action onEnd);
    void HandleReview(int rewardCount, Action onEnd);
    void HandleLevelUnlock(std::function<void(bool moveToLevelSelect)> onEnd);

    // The rules of awards.

    bool IsFirstStageInFirstLevel() const;
    // How many clears the next clear bonus takes.
    int GetClearCountForReward() const;
    void SetNextClearBonusReward();
    // The amount that a video pays.
    int GetRewardNumRandomly(PuzzleRewardType rewardType);
    int GetRewardHintNum();

    int GetClearRewardPassCount() const;
    int IncrClearRewardPassCount();
    void ClearClearRewardPassCount();

    // Ads. An interstitial's `onEnd` runs whether or not one was shown.

    void InitAds();
    void ShowBanner();
    void HideBanner();
    void ForcePlayInterstitial(Action onEnd, PellanArt::AdLocation location);
    void HandleInterstitial(Action onEnd, PellanArt::AdLocation location);
    // The store has handed over a product: some of them end the ads.
    void OnProcessPurchase(std::string_view key);
    void OnInterstitialComplete(bool success) { Engine::Call(onInterstitialComplete, success); }

    // The phone's game services and the cloud.

    void LoginSocial(std::function<void(bool success)> onResult, bool forceRetry);
    bool IsSocialLoggedIn() const;
    void LogoutSocial(Action onEnd);
    bool IsSavedDataInCloud() const;
    // The cloud dialog's buttons lead here, and in this build no further.
    void SaveData() {}
    void LoadData() {}

private:
    template <class Panel>
    static Panel* As(PopupBase* popup) {
        auto* panel = dynamic_cast<Panel*>(popup);
        if (popup && !panel)
            throw Engine::Error("the popup is not a {}", Engine::TypeName<Panel>());
        return panel;
    }
    PopupBase* OpenAnyPopup(PopupType type, Action onClose);
    PopupBase* GetAnyOpeningPopup(PopupType type) const;

    void DeclareFields(Engine::Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;

    void Init();
    Engine::Routine CheckDateSynchronized();
    // A chain goes on after its clear popup's act only once a video asked for during the act has played, and what it
    // brought (its gift or its failure notice) has closed: the popups that follow would otherwise open under or before
    // the video's. It goes on in the frame in which the last of them closes, so that the dimming passes from one to the
    // next. The popups that follow stand over the clear popup: if that has gone meanwhile, the chain ends there, and
    // what it still had to give comes with the next.
    void AfterRewardVideo(PopupType clearPopup, Action next);
    void GoOnAfterRewardVideo();
    Engine::Routine WaitForRewardVideo();
    void InitAttendance();
    void CheckNewModes();
    void OnGameEvent_NoParam(GameEventType type);
    void OnGameEvent(GameEventType type, const Tarnex::EventBusSystem::EventParam& param);

    void SetCurPlayer();
    void SetRunAway();

    void TryShowingAD(std::function<void(bool)> onEnd);
    void ShowingAD();
    void HandleADEnd();
    void OnAdTimeOut(std::function<void(bool)> onEnd);

    int bundleVersion = 0;
    GameSettings gameSettings;

    Engine::Handle<SceneChanger> sceneChanger;
    Engine::Handle<PopupControl> popupControl;
    Engine::Handle<PlayerInfos> playerInfos;
    Engine::Handle<BlockThemeInfos> blockThemeInfos;
    Engine::Handle<PlayerGetChecker> playerGetChecker;
    Engine::Handle<GameBlockPool> gameBlockPool;
    Engine::Handle<AdsPlayControl> adsPlayControl;
    Engine::Handle<GameControllerBase> gameController;
    Engine::Handle<DailyPuzzleController> dailyPuzzleController;
    Engine::Handle<ReviewControl> reviewControl;
    Engine::Handle<GameStorage> gameStorage;
    Engine::Handle<DailyPuzzleChecker> dailyPuzzleChecker;
    Engine::Handle<BannerCheck> bannerCheck;
    Engine::Handle<IngameCoinControl> coinControl;
    Engine::Handle<BankOpener> bankOpener;
    Engine::Handle<BackButtonControl> backButtonControl;

    std::function<void(bool)> onInterstitialComplete;
    Action afterRewardVideo;
    PopupType afterRewardVideoOver = PopupType::none;
    Engine::Task rewardVideoWait;
    // Gives up on an ad that does not show.
    Timer timer;
};
