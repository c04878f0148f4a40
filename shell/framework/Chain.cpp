/*
 * Runs steps through callbacks: each `next` shares ownership of the list, which keeps it alive
 * between popups, and calling it after the last step does nothing.
 */
#include "shell/framework/Chain.h"

#include <memory>

namespace {

void RunFrom(const std::shared_ptr<const std::vector<ChainStep>> steps, std::size_t index) {
    if (index < steps->size())
        (*steps)[index]([steps, index] { RunFrom(steps, index + 1); });
}

} // namespace

void RunChain(std::vector<ChainStep> steps) {
    RunFrom(std::make_shared<const std::vector<ChainStep>>(std::move(steps)), 0);
}
