#pragma once

#include <string>

namespace Engine {

class SceneObject;

// A tree of objects in scene data, by its resource path, that can be built any number of times.
class Template {
public:
    Template() = default;
    explicit Template(std::string path) : path(std::move(path)) {}

    const std::string& Path() const { return path; }
    bool Exists() const;

    // Builds it under `parent`, or at the top of the scene, in the pose its file gives. Throws Error for a missing or
    // faulty file, and then leaves nothing behind.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

private:
    std::string path;
};

void ParseValue(std::string_view text, Template& value);

} // namespace Engine
