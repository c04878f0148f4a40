/*
 * Passes the product's key to the phone's store for prices and purchases. A purchase runs in
 * order: the analytics event, the store's answer, GameManager's processing, then the caller's
 * callback.
 */
#include "economy/shop/Product.h"

#include "engine/host/Phone.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventBus.h"
#include "foundation/settings/Constants.h"
#include "shell/manager/GameManager.h"

#include <map>

std::string Product::Price() const {
    return Engine::Phone::Current().PriceOf(std::string(key));
}

std::string Product::PriceInSentence() const {
    return Engine::Phone::Current().PriceInSentence(std::string(key));
}

void Product::ShowPrice(Engine::Label& label) const {
    // The label is given a copy of the product to ask, so this object need not outlive it.
    label.SetTextFrom([product = *this] { return product.Price(); });
}

void Product::Take(std::function<void(std::string_view)> onTaken) const {
    EventBus::Dispatch(GameEventType::ClickProduct,
                       std::map<std::string, std::string>{{"name", name}, {"price", Price()}});
    Engine::Phone::Current().Purchase(std::string(key), [key = key, onTaken = std::move(onTaken)](bool success) {
        if (!success)
            return;
        // Processed before onTaken runs, so the callback can rely on the purchase having been
        // handled.
        GameManager::instance->OnProcessPurchase(key);
        onTaken(key);
    });
}

bool Product::IsPlan(std::string_view key) {
    return key == Constants::PID_SUBS_W_1 || key == Constants::PID_SUBS_M_1 || key == Constants::PID_SUBS_Y_1;
}
