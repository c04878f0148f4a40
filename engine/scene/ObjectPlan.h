#pragma once

#include "engine/scene/XmlFile.h"

namespace Engine {

// A tree of scene data with its templates, parameters, repeats and conditions worked out: what is left to build.
struct ObjectPlan {
    // One use of one file. A reference is looked for no further up than the root of the file that it was written in.
    using FileUse = int;

    struct FieldValues {
        XmlElement element;
        FileUse writtenIn;
    };

    // A template's own values for a component come first, then those of each file that uses it.
    using ComponentPlan = std::vector<FieldValues>;

    // The object's own attributes, in the same order.
    std::vector<XmlElement> settings;
    std::vector<FileUse> rootOf;
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan> children;

    // The plan of a whole file, worked out once. Throws Error.
    static const ObjectPlan& Of(const std::string& path);
};

} // namespace Engine
