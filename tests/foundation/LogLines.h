#pragma once

#include "engine/core/Log.h"

#include <memory>
#include <vector>

// The lines that the log gets from now on.
inline std::shared_ptr<std::vector<std::string>> CollectLogLines() {
    auto lines = std::make_shared<std::vector<std::string>>();
    Engine::Log::AddListener(Engine::Log::Threads::Any,
                             [lines](const std::string& message, auto&&...) { lines->push_back(message); });
    return lines;
}
