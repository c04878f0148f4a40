#pragma once

#include "engine/core/Action.h"

#include <string>

namespace Engine {
class Label;
}

// Something that the phone's store hands out: a pack, the ad-free option or a membership plan.
struct Product {
    std::string_view key;
    // What the analytics call it.
    std::string name;
    // The hints or coins of a pack.
    int amount = 0;

    std::string Price() const;
    // The price as it reads within a sentence.
    std::string PriceInSentence() const;
    // Shows the price on the label, and asks for it again after a change of language, which may change how the store
    // writes it.
    void ShowPrice(Engine::Label& label) const;

    // Asks the store for it. `onTaken` runs only once it has been handed over.
    void Take(std::function<void(std::string_view key)> onTaken) const;

    static bool IsPlan(std::string_view key);
};
