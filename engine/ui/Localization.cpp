/*
 * Parses the XML texts into a table with a row for each key and a column for each language, built
 * in full by the first call that needs it. After that the rows stay as they are: SetLanguage moves
 * the index of the current column, and lookups read through it. Loading throws on an incomplete or
 * repeated text, so an index into languages fits the rows too.
 */
#include "engine/ui/Localization.h"

#include "engine/core/Resources.h"
#include "engine/scene/XmlFile.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

constexpr std::string_view FOLDER = "Texts";
constexpr std::string_view EXTENSION = ".xml";

// Turns a backslash followed by n, two characters in the file, into one line feed.
std::string WithLineBreaks(std::string text) {
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}

struct Table {
    std::vector<std::string> languages;
    // For each key, its text in each of the languages.
    std::map<std::string, std::vector<std::string>, std::less<>> texts;
    std::size_t current = 0;

    Table() {
        for (const std::string& path : Resources::List(FOLDER)) {
            if (!path.ends_with(EXTENSION))
                continue;
            const XmlElement file = XmlElement::Load(path.substr(0, path.size() - EXTENSION.size()));
            for (const XmlElement& text : file.children)
                text.Locate([&] { Add(text); });
        }
    }

    void Add(const XmlElement& element) {
        const std::string* key = element.Find("key");
        if (element.name != "Text" || !key)
            throw Error("expected a <Text> with a key");
        for (const auto& [name, value] : element.attributes) {
            if (name == "key" || std::ranges::count(languages, name) > 0)
                continue;
            // The first text, added while texts is still empty, sets the languages and their
            // order. Later ones may order their attributes differently, since the row is filled by
            // name, but a new code would leave the earlier rows a column short.
            if (!texts.empty())
                throw Error("unknown language {}", name);
            languages.push_back(name);
        }

        std::vector<std::string> row;
        for (const std::string& language : languages) {
            const std::string* text = element.Find(language);
            if (!text)
                throw Error("the text {} is missing in {}", *key, language);
            row.push_back(WithLineBreaks(*text));
        }
        if (!texts.emplace(*key, std::move(row)).second)
            throw Error("the text {} is given twice", *key);
    }
};

// Kept until the program ends. If loading throws, the next call tries again.
Table& GetTable() {
    static Table table;
    return table;
}

} // namespace

const std::vector<std::string>& Localization::Languages() {
    return GetTable().languages;
}

const std::string& Localization::Language() {
    static const std::string none;
    const Table& table = GetTable();
    return table.languages.empty() ? none : table.languages[table.current];
}

void Localization::SetLanguage(std::string_view code) {
    Table& table = GetTable();
    const auto found = std::ranges::find(table.languages, code);
    if (found == table.languages.end())
        throw Error("unknown language {}", code);
    // An unknown code has thrown by now, so a failed switch keeps the previous language.
    table.current = found - table.languages.begin();
}

bool Localization::Has(std::string_view key) {
    return GetTable().texts.contains(key);
}

// Sorted, as the map holds them.
std::vector<std::string> Localization::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, row] : GetTable().texts)
        keys.push_back(key);
    return keys;
}

// The reference outlives a switch but still gives the old language's text, so call again to follow
// it.
const std::string& Localization::Get(std::string_view key) {
    const Table& table = GetTable();
    const auto found = table.texts.find(key);
    if (found == table.texts.end())
        throw Error("unknown text key {}", key);
    return found->second.at(table.current);
}

const std::string& Localization::GetIn(std::string_view key, std::string_view language) {
    const Table& table = GetTable();
    const auto found = table.texts.find(key);
    if (found == table.texts.end())
        throw Error("unknown text key {}", key);
    const auto column = std::ranges::find(table.languages, language);
    if (column == table.languages.end())
        throw Error("unknown language {}", language);
    return found->second.at(column - table.languages.begin());
}

// The check builds the table if nothing has yet, so an error in a text file can surface here.
void ParseValue(std::string_view text, TextKey& value) {
    if (!text.empty() && !Localization::Has(text))
        throw Error("unknown text key {}", text);
    value.key = text;
}

} // namespace Engine
