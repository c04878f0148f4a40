/*
 * Opens and closes popups by type and keeps the open ones in a list that decides their depths.
 * Init fills an array indexed by type and has to run first, since PopupOf throws for an empty
 * slot. Each opening or closing raises the blocker, and the callbacks given to the popup lower it
 * again.
 */
#include "shell/framework/PopupControl.h"

#include "engine/scene/Fields.h"
#include "foundation/events/EventBus.h"
#include "shell/framework/PopupBase.h"

#include <algorithm>

static const Engine::Registration<PopupControl> registration;

void PopupControl::DeclareFields(Engine::Fields& fields) {
    fields.Add("block", block);
}

void PopupControl::Init() {
    for (std::size_t slot = 0; slot < popups.size(); ++slot) {
        const auto type = static_cast<PopupType>(slot);
        if (Engine::SceneObject* object = Object().FindChild(NameOf(type))) {
            popups[slot] = object->Get<PopupBase>();
            popups[slot]->Init(type);
            object->Hide();
        }
    }
}

PopupBase* PopupControl::Open(PopupType type, Action onClose) {
    return type == PopupType::shop ? nullptr : ForceOpen(type, std::move(onClose));
}

PopupBase* PopupControl::ForceOpen(PopupType type, Action onClose) {
    if (IsOpen(type))
        return nullptr;
    // A missing popup throws here, before the blocker is up or the list has changed.
    PopupBase& popup = PopupOf(type);
    OpenBlock();
    popup.Open([this] { CloseBlock(); },
               [this, onClose = std::move(onClose)] {
                   CloseBlock();
                   Engine::Call(onClose);
               });
    openPopups.push_back(type);
    SetPopupDepth();
    EventBus::Dispatch(GameEventType::OpenPanel, type);
    return &popup;
}

void PopupControl::Close(PopupType type, bool tween) {
    // The type leaves the list before the popup starts to close, so IsOpen is already false when
    // the close action runs.
    if (std::erase(openPopups, type) == 0)
        return;
    OpenBlock();
    PopupOf(type).Close(tween);
    EventBus::Dispatch(GameEventType::ClosePanel, type);
}

PopupBase* PopupControl::GetOpeningPopup(PopupType type) const {
    return IsOpen(type) ? &PopupOf(type) : nullptr;
}

bool PopupControl::IsBlocked() const {
    return block->IsActive() || IsOpen(PopupType::loading) || IsOpen(PopupType::transition);
}

bool PopupControl::IsOpen(PopupType type) const {
    return std::ranges::count(openPopups, type) > 0;
}

PopupBase& PopupControl::PopupOf(PopupType type) const {
    // The value of none is -1 and would turn into a huge index, so it is caught first and ends in
    // the same error as an empty slot.
    PopupBase* popup = type == PopupType::none ? nullptr : popups.at(static_cast<std::size_t>(type)).Get();
    if (!popup)
        throw Engine::Error("the scene has no popup \"{}\"", NameOf(type));
    return *popup;
}

void PopupControl::SetPopupDepth() {
    // With pause, loading and hint opened in that order, the depths are 10, 1100 and 30: a popup
    // of fixed depth still uses up a step.
    int stacked = 0;
    for (const PopupType type : openPopups) {
        stacked += DEPTH_BASE;
        PopupOf(type).SetDepth(type == PopupType::loading      ? DEPTH_LOADING
                               : type == PopupType::transition ? DEPTH_TRANSITION
                                                               : stacked);
    }
}
