#pragma once

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <cmath>

// A test on an empty scene of its own. An exception in any hook fails it.
class SceneTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 1 / 60.0;

    SceneTest() {
        Engine::Time::ReplaceSleeplessClock([] { return sleepless; });
    }
    ~SceneTest() override {
        Engine::Scene::Clear();
        Engine::Time::ReplaceSleeplessClock({});
    }

    // Builds a tree from scene data.
    static Engine::SceneObject& Build(std::string xml, Engine::SceneObject* parent = nullptr) {
        static int count = 0;
        const std::string path = fmt::format("Test/{}", ++count);
        Engine::Resources::Provide(path + ".xml", std::move(xml));
        return Engine::Template(path).Instantiate(parent);
    }

    static void RunFrames(int count = 1, double seconds = FRAME) {
        for (int i = 0; i < count; ++i) {
            sleepless += seconds;
            Engine::Scene::RunFrame(seconds, Engine::Input::Dispatch);
        }
    }

    // The computer sleeps, and no frame runs meanwhile.
    static void Sleep(double seconds) { sleepless += seconds; }

    static void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / FRAME))); }

private:
    // Engine::Time::Sleepless, which follows the frames here.
    static inline double sleepless = 0;
    Engine::FatalErrors fatalErrors;
};
