#pragma once

#include "engine/ui/WrapContent.h"

// A wrap content that says when it has wrapped.
class CustomWrapContent final : public Engine::WrapContent {
public:
    Action onWrapContent;

    void Wrap() override;
};
