/*
 * Turns an XML resource into a tree of plain elements and feeds their attributes to named fields.
 * Load parses the text, then Convert copies the parser's nodes, giving each its "file:line" as it
 * goes. The parser's document is gone once Load returns, so the elements own their strings.
 * ReadInto puts the element's place before the message of a failure.
 */
#include "engine/scene/XmlFile.h"

#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"

#include <pugixml.hpp>

#include <algorithm>

namespace Engine {
namespace {

// Says "file:line" for offsets into a file's text, which it is asked about in ascending order.
class Locator {
public:
    Locator(std::string_view file, std::string_view text) : file(file), text(text) {}

    std::string PlaceOf(std::ptrdiff_t offset) {
        offset = std::clamp(offset, counted, std::ssize(text));
        line += std::count(text.begin() + counted, text.begin() + offset, '\n');
        counted = offset;
        return fmt::format("{}:{}", file, line);
    }

private:
    std::string_view file;
    std::string_view text;
    std::ptrdiff_t counted = 0;
    std::ptrdiff_t line = 1;
};

XmlElement Convert(const pugi::xml_node& node, Locator& locator) {
    // The place is taken before the children are converted, because a parent's offset is lower
    // than theirs.
    XmlElement element{.name = node.name(), .place = locator.PlaceOf(node.offset_debug())};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.push_back({attribute.name(), attribute.value()});
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(Convert(child, locator));
    }
    return element;
}

} // namespace

XmlElement XmlElement::Load(std::string_view path) {
    const std::string file = fmt::format("{}.xml", path);
    const std::string text = Resources::Read(file);
    Locator locator(file, text);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw Error("{}: {}", locator.PlaceOf(result.offset), result.description());
    return Convert(document.document_element(), locator);
}

const std::string* XmlElement::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const std::string& XmlElement::Get(std::string_view attribute) const {
    const std::string* value = Find(attribute);
    if (!value)
        throw Error("{}: <{}> needs the attribute \"{}\"", place, name, attribute);
    return *value;
}

// Attributes are applied in order, so those before a bad one are already set when it throws.
void XmlElement::ReadInto(const Fields& fields, const Links& links) const {
    for (const auto& [attribute, value] : attributes) {
        Field* field = fields.Find(attribute);
        if (!field)
            throw Error("{}: {} has no field \"{}\"", place, name, attribute);
        try {
            field->Parse(value, links);
        } catch (const Error& error) {
            throw Error("{}: {}.{}: {}", place, name, attribute, error.what());
        }
    }
}

void XmlElement::ReadInto(const Fields& fields) const {
    // Throws only when the parsing of a value asks for an object; the other overload then adds the
    // place and the attribute.
    ReadInto(fields, {.resolve = [](std::string_view) -> SceneObject& {
                 throw Error("only a component can refer to objects");
             }});
}

} // namespace Engine
