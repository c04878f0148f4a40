#pragma once

#include <string_view>

namespace Engine {

class Fields;

// Settings kept in data/: a file of one element, whose attributes are the fields.
class Asset {
public:
    virtual ~Asset() = default;

    // Sets the fields that the resource gives; the others keep their values. False when there is no such resource.
    bool Load(std::string_view path);

    virtual void DeclareFields(Fields& fields) = 0;
};

} // namespace Engine
