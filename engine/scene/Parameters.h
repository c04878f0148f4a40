#pragma once

#include <map>
#include <string>

namespace Engine {

// The values of a template's parameters, and the braces in its attributes that use them.
class Parameters {
public:
    bool Has(std::string_view name) const { return values.contains(name); }
    void Set(const std::string& name, std::string value) { values[name] = std::move(value); }

    // `text` with each {name} and {arithmetic} replaced. Throws Error for an unknown name or bad arithmetic.
    std::string Fill(std::string_view text) const;

private:
    class Calculator;

    std::map<std::string, std::string, std::less<>> values;
};

} // namespace Engine
