/*
 * Keeps the board's objects as its own children and lends them out by showing them; hiding one
 * gives it back. Init has to run before Clear, which moves the ghosts, and UpdatePlayer before
 * GetPlayerBlock, which needs a cat. Obstacles are made in advance when a theme event arrives, and
 * one by one when a list runs out.
 */
#include "play/board/GameBlockPool.h"

#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "platform/content/ContentManager.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/manager/GameManager.h"

#include <algorithm>

using Engine::SceneObject;
using Engine::Template;
using Tarnex::BlockType;

static const Engine::Registration<GameBlockPool> registration;

static constexpr int GHOST_DEPTH = -1;

static Template FixedTemplate(std::string_view type) {
    return Template(fmt::format("Block/Fixed/{}", type));
}

static void HideAll(const auto& list) {
    for (const auto& object : list)
        object->Hide();
}

// The theme is only noted here; no obstacle is made until an event or a request calls for one. The
// daily cats are added to their list, so a second call would double them.
void GameBlockPool::Init(const std::string& theme) {
    blockTheme = theme;
    EventBus::Subscribe(this, &GameBlockPool::OnGameEvent);
    for (int step = 1; step <= Constants::DAILY_PUZZLE_STEP_COUNT; ++step)
        dailyPlayers.emplace_back(CreateHidden(Template(fmt::format("Daily/DailyPlayer_{}", step))));
    hintObj_2 = CreateHintBlock(hintBlockTemplate_2);
    hintObj_3 = CreateHintBlock(hintBlockTemplate_3);
}

// The four shapes cover both axes, and any length but 2 counts as 3, so the search finds a shape
// for either orientation. The block type matters only to the template of a newly made object.
SceneObject& GameBlockPool::GetBlock(BlockOrientation::Orientation orientation, BlockType blockType, int length) {
    Shape& shape = *std::ranges::find_if(shapes, [&](const Shape& candidate) {
        return candidate.orientation == orientation && (candidate.length == 2) == (length == 2);
    });
    return Take(shape.blocks, GameManager::instance->GetBlockTemplate(blockTheme, orientation, blockType, length));
}

SceneObject& GameBlockPool::GetObstacleFixedBlock(std::string_view type) {
    return Take(blockFixedList, FixedTemplate(type));
}

SceneObject& GameBlockPool::GetPlayerBlock() {
    player->Show();
    return *player;
}

// The others are hidden first, so one daily cat shows at a time. Index 0 is DailyPlayer_1, and an
// index out of range throws.
SceneObject& GameBlockPool::GetDailyPlayerBlock(int index) {
    HideAll(dailyPlayers);
    dailyPlayers.at(index)->Show();
    return *dailyPlayers.at(index);
}

// The ghosts are moved away rather than hidden, unlike the rest. The cat may not have been built
// yet.
void GameBlockPool::Clear() {
    hintObj_2->SetPosition(OUT_OF_SIGHT);
    hintObj_3->SetPosition(OUT_OF_SIGHT);
    if (player)
        player->Hide();
    HideAll(dailyPlayers);
    for (const Shape& shape : shapes)
        HideAll(shape.blocks);
    HideAll(blockFixedList);
}

void GameBlockPool::UpdatePlayer() {
    if (player)
        player->Destroy();
    // Drops the handles to what the old cat wore before the list is passed on for the new one.
    blockLists.clear();
    CreatePlayerBlock();
}

void GameBlockPool::UpdatePlayerBlock() {
    ContentManager::UpdateCatDecoration(blockLists, player.Get(), UserStorage::CurPlayer);
}

void GameBlockPool::DeclareFields(Engine::Fields& fields) {
    fields.Add("hintBlockTemplate_2", hintBlockTemplate_2);
    fields.Add("hintBlockTemplate_3", hintBlockTemplate_3);
}

void GameBlockPool::OnGameEvent(GameEventType type, const EventParam& param) {
    if (type == GameEventType::ChangeBlockTheme) {
        blockTheme = param.As<std::string>();
        CreateBlocks();
    } else if (type == GameEventType::ChangeFixedBlockTheme) {
        const auto& style = param.As<std::string>();
        // An empty or unchanged style leaves the present objects alone, while a block theme
        // rebuilds its lists even if it is the same.
        if (style.empty() || style == obstacleFixedType)
            return;
        obstacleFixedType = style;
        CreateObstacleFixedBlocks();
    }
}

void GameBlockPool::CreateBlocks() {
    for (auto& [orientation, length, blocks] : shapes)
        Refill(blocks, GameManager::instance->GetBlockTemplate(blockTheme, orientation, BlockType::obstacle, length));
}

void GameBlockPool::CreateObstacleFixedBlocks() {
    Refill(blockFixedList, FixedTemplate(obstacleFixedType));
}

void GameBlockPool::CreatePlayerBlock() {
    player = CreateHidden(GameManager::instance->GetPlayerTemplate(UserStorage::CurPlayer));
    GameManager::instance->CreateCushion(UserStorage::CurCushion, *player);
    if (!UserStorage::GetMyCatIDs().empty()) {
        // The cat is already in place by now, so an exception while dressing it is logged and the
        // cat is still usable.
        try {
            ContentManager::CreateCatDecoration(blockLists, *player, UserStorage::CurPlayer);
        } catch (const std::exception&) {
            Engine::Log::Error("---ItemERROR----");
        }
    }
}

SceneObject& GameBlockPool::CreateHintBlock(const Template& source) {
    SceneObject& ghost = source.Instantiate(&Object());
    ghost.SetPosition(OUT_OF_SIGHT);
    ghost.GetBelow<Engine::Sprite>().depth = GHOST_DEPTH;
    return ghost;
}

SceneObject& GameBlockPool::CreateHidden(const Template& source) {
    SceneObject& object = source.Instantiate(&Object());
    object.Hide();
    return object;
}

// Destroys the objects on the board too, not just the free ones, so references handed out earlier
// must not be used afterwards.
void GameBlockPool::Refill(List& list, const Template& source) {
    for (const auto& object : std::exchange(list, {}))
        object->Destroy();
    for (int i = 0; i < DEFAULT_BLOCK_POOL_SIZE; ++i)
        list.emplace_back(CreateHidden(source));
}

// With five objects all shown, a sixth request makes a sixth, which stays in the list for later
// stages. Showing the object is what marks it as taken; without that the next call would hand out
// the same one.
SceneObject& GameBlockPool::Take(List& list, const Template& source) {
    const auto free = std::ranges::find_if(list, [](const auto& object) { return !object->IsActive(); });
    SceneObject& object = free != list.end() ? **free : *list.emplace_back(CreateHidden(source));
    object.Show();
    return object;
}
