#pragma once

#include "engine/core/Error.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Fields;
struct Links;

// An element of a data file, which remembers where it was written so that an error can say.
struct XmlElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    std::string place;

    // The root element of the resource `path` + ".xml". Throws Error.
    static XmlElement Load(std::string_view path);

    const std::string* Find(std::string_view attribute) const;
    // Throws Error when it is missing.
    const std::string& Get(std::string_view attribute) const;

    // Sets one field for each attribute. Throws Error for an attribute that is not a field, or a bad value.
    void ReadInto(const Fields& fields, const Links& links) const;
    void ReadInto(const Fields& fields) const;

    // Runs `step`, putting this element's file and line before the message of any Error.
    template <class Step>
    auto Locate(Step&& step) const {
        try {
            return step();
        } catch (const Error& error) {
            throw Error("{}: {}", place, error.what());
        }
    }
};

} // namespace Engine
